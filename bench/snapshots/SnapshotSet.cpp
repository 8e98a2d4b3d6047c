// The snapshot set the hydration benchmark reads: realistic records of every kind a session
// keeps, filled from their field lists with plausible values; here the facade's, the stores' in
// SnapshotStoreFiles.cpp. Kept apart from the timed loops, which need none of the fill code.
#include "SnapshotFill.h"

#include "backend/records/AccountTrustState.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTransaction.h"
#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "backend/records/CloseReadiness.h"
#include "backend/records/InstitutionLogo.h"
#include "backend/records/ReviewCounts.h"
#include "backend/records/ReviewQueueItem.h"
#include "backend/records/TransactionSummary.h"
#include "backend/records/TransferSuggestion.h"
#include "backend/snapshots/SnapshotFileNames.h"

#include <QCoreApplication>

#include <cstdlib>

namespace fenlark::bench {
namespace {

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "snapshots_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

} // namespace

SnapshotSet &snapshotSet()
{
    static SnapshotSet *set = [] {
        application();
        auto *s = new SnapshotSet;
        s->settings = std::make_shared<QSettings>(s->dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        s->cache = std::make_shared<snapshots::OfflineSnapshotCache>(s->settings, s->dir.filePath(QStringLiteral("OfflineSnapshots")));
        s->cache->prepare("user_bench:org_bench");
        Filler f;
        records::NetWorthHistory netWorth;
        f.fill(netWorth, "");
        netWorth.points.resize(90);
        for (auto &point : netWorth.points)
            f.fill(point, "");
        // The facade's twelve hydration keys first, then snapshots of the stores.
        add(*s, "backend.accounts", f.list<records::BudgetAccount>(12));
        add(*s, "backend.accountTrust", f.list<records::AccountTrustState>(12));
        add(*s, "backend.institutionLogos", f.list<records::InstitutionLogo>(10));
        add(*s, "backend.categories", f.list<records::BudgetCategory>(40));
        add(*s, "backend.categoryBudgetBreakdown", f.list<records::CategoryBudgetBreakdownItem>(30));
        add(*s, "backend.transactionSummary.2025-03", f.list<records::TransactionSummary>(1).front());
        add(*s, "backend.recentTransactions.2025-03", f.list<records::BudgetTransaction>(60));
        add(*s, "backend.transactionHistory", f.list<records::BudgetTransaction>(200));
        add(*s, "backend.reviewCounts", f.list<records::ReviewCounts>(1).front());
        add(*s, "backend.closeReadiness", f.list<records::CloseReadiness>(1).front());
        add(*s, "backend.review.pending", f.list<records::ReviewQueueItem>(50));
        add(*s, "backend.review.transferSuggestions", f.list<records::TransferSuggestion>(6));
        addStoreSnapshots(*s, f, netWorth);
        s->cache->newestSnapshotDateAfterQueuedWork();
        s->cache->resetState(); // memory empty, as after a start: every read goes to disk
        s->folder = std::make_unique<snapshots::SnapshotFolder>(s->cache->folderPath());
        s->folder->ensure();
        for (const SnapshotFile &file : s->files) {
            auto content = s->folder->readFile(snapshots::snapshotFileName(file.key));
            if (!content || !file.decode(*content))
                std::abort();
            s->bytes += content->size();
            s->contents.push_back(std::move(*content));
        }
        return s;
    }();
    return *set;
}

} // namespace fenlark::bench
