#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {
class LocalDocumentStore;
}

namespace fenlark::bench {

// The savings the benches add to a generated household: 200 goals on its savings accounts and
// 20,000 contributions over its history, every paycheck of the first everyday account split over
// two goals among them. Inside the caller's write. Returns that account's latest paycheck.
QString addSavings(localbackend::LocalDocumentStore &db, const QString &household, const QDate &today);

} // namespace fenlark::bench
