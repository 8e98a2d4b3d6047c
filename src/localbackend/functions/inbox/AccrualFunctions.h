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

// The demo household's set-asides: the yearly home insurance, nearly funded, and a yearly
// property tax whose bill came in last week; both have this month still to book. The card's
// yearly car insurance stays a suggestion. Made after every earlier document, so each keeps
// its id.
void seedAccrualsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

namespace accruals {

// The categories of the set-asides the caller sees that are active.
QSet<QString> activeCategories(const CallContext &ctx);

} // namespace accruals

} // namespace fenlark::localbackend
