#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// What a person says about an account-check issue: that a changed posted amount is correct (the
// issue is settled and goes) or that they have seen it (it stays, marked). The issue must be the
// caller's household's, on an account the caller may see (else NOT_FOUND, nothing written), and
// the caller's role one that writes.
void registerAccountCheckFunctions(FunctionTable &table);

// The demo's two open issues: the brokerage's bank link asks to be renewed, and last week's
// dinner on the card posted for more than it first showed. Runs last, so the ids the other demo
// parts made stay as they were.
void seedAccountChecksDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

} // namespace fenlark::localbackend
