#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {
class LocalDocumentStore;
}

namespace fenlark::bench {

// The debts the benches add to a generated household: 50 loans whose plan runs 480 months and
// 100 payments on each, one in five on a card or loan account of the household that owes
// something and had no debt (its balance then the account's). Inside the caller's write. Returns
// the id of the first loan of its own.
QString addDebts(localbackend::LocalDocumentStore &db, const QString &household, const QDate &today);

} // namespace fenlark::bench
