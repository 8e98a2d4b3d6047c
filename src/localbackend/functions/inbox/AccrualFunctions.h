#pragma once

#include <QDate>
#include <QSet>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;
struct CallContext;

// Set-asides (accruals): money put aside month by month for a lumpy bill. Their list with
// whether months are due to be booked, the bills a reserve can pay, the set-asides the recurring
// history suggests, and their changes: booking the due months, paying a bill from the reserve or
// declining one, starting one from a suggestion and editing one.
void registerAccrualFunctions(FunctionTable &table);

namespace accruals {

// The categories of the set-asides the caller sees that are active.
QSet<QString> activeCategories(const CallContext &ctx);
// How many set-aside suggestions wait in the inbox: bills a reserve can pay and lumpy bills the
// recurring history suggests a set-aside for.
qint64 openSuggestionCount(const CallContext &ctx);

} // namespace accruals

} // namespace fenlark::localbackend
