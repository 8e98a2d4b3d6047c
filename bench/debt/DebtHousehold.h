#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {
class LocalDocumentStore;
}

namespace fenlark::bench {

// The debts the benches add to a generated household: 50 loans whose plan runs 480 months and
// 100 payments on each. Inside the caller's write. Returns the first loan's id.
QString addDebts(localbackend::LocalDocumentStore &db, const QString &household, const QDate &today);

} // namespace fenlark::bench
