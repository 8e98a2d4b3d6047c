#pragma once

// The month close benches' account: a closed October, 1,000 uncleared rows in November and
// December and a February of 5,000 rows, four in five cleared, whose reconciliation is open with
// the cleared balance as its statement. Written into the household by the caller's transaction.
#include <QString>

#include <vector>

namespace fenlark::localbackend {
class LocalDocumentStore;
}

namespace fenlark::bench {

struct BenchMonth {
    QString account, session;
    std::vector<QString> cleared;   // February's rows marked cleared
    std::vector<QString> uncleared; // February's rows not
    double clearedTotal = 0;
};

BenchMonth addBenchMonth(localbackend::LocalDocumentStore &db, const QString &household);

} // namespace fenlark::bench
