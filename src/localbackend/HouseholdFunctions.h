#pragma once

#include "localbackend/FunctionTable.h"

#include <functional>

namespace fenlark::localbackend {

// The household's data functions the app reads at start-up (accounts, categories, budgets,
// transactions, review inbox, ...), the signed-in person's profile, the household bootstrap, and
// the simple transaction writes.
// Every read is limited to the caller's household; every write checks that the documents it
// touches belong to that household and that the caller's role may write.
void registerHouseholdFunctions(FunctionTable &table);

// What the other transaction functions share with these, so that a row, a page and a cursor read
// the same everywhere.
using RowRecord = std::function<QJsonObject(const QJsonObject &)>;
// A transaction as the app reads it (its account, category and tags filled in); the look-ups are
// kept for the one call, which `ctx` must outlive.
RowRecord transactionRecords(const CallContext &ctx);
// One newest-first page of `query` after the cursor in the arguments' `paginationOpts`.
FunctionResult newestFirstPage(const CallContext &ctx, DocumentQuery query, const QJsonObject &args, const RowRecord &row);
// A page's cursor: the position of its last row, as opaque text, and back.
QString pageCursor(const PagePosition &position);
std::optional<PagePosition> cursorPosition(const QString &cursor);

} // namespace fenlark::localbackend
