// The snapshot set the hydration benchmark reads: realistic records of every kind a session
// keeps, filled from their field lists with plausible values. Kept apart from the timed loops,
// which need none of the fill code.
#include "SnapshotSet.h"

#include "backend/records/AccountTrustState.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "backend/records/BudgetTag.h"
#include "backend/records/BudgetTransaction.h"
#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "backend/records/CategoryMonthlyTrend.h"
#include "backend/records/CloseReadiness.h"
#include "backend/records/ImportHistoryItem.h"
#include "backend/records/InstitutionLogo.h"
#include "backend/records/NetWorthHistory.h"
#include "backend/records/ReconciliationDetail.h"
#include "backend/records/RecordFields.h"
#include "backend/records/RecordType.h"
#include "backend/records/ReviewCounts.h"
#include "backend/records/ReviewQueueItem.h"
#include "backend/records/ReviewRule.h"
#include "backend/records/TransactionSummary.h"
#include "backend/records/TransferSuggestion.h"
#include "backend/snapshots/SnapshotFileNames.h"

#include <QCoreApplication>

#include <cstdlib>
#include <random>
#include <string_view>
#include <tuple>

namespace fenlark::bench {
namespace {

// Fills any record with plausible values, led by the field's JSON key; nested lists get a
// few elements.
class Filler
{
public:
    template<class T>
    void fill(T &value, std::string_view key)
    {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, records::Text>) {
            value = text(key);
        } else if constexpr (std::is_same_v<T, double>) {
            value = std::uniform_int_distribution<int>(-250000, 250000)(m_random) / 100.0;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            value = std::uniform_int_distribution<int>(0, 400)(m_random);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = (m_random() & 1) != 0;
        } else if constexpr (records::isStdOptional<T>) {
            fill(value.emplace(), key);
        } else if constexpr (requires { typename T::value_type; value.push_back(typename T::value_type{}); }) {
            value.resize(3);
            for (auto &item : value)
                fill(item, key);
        } else {
            std::apply([&](const auto &...fields) { (fill(value.*(fields.member), fields.key), ...); },
                       T::jsonFields().fields);
        }
    }

    template<class T>
    std::vector<T> list(std::size_t count)
    {
        std::vector<T> values(count);
        for (T &value : values)
            fill(value, "");
        return values;
    }

private:
    std::string text(std::string_view key)
    {
        if (key == "_id" || key.ends_with("Id")) {
            static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
            std::string id(32, 'a');
            for (char &c : id)
                c = alphabet[m_random() % 36];
            return id;
        }
        const int day = 1 + static_cast<int>(m_random() % 28);
        if (key == "date" || key.ends_with("Date") || key == "asOf")
            return "2025-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        if (key == "month" || key.ends_with("Month"))
            return "2025-03";
        static constexpr const char *words[] = {"Corner Market", "Everyday Checking", "Groceries", "Rent",
                                                "Northwind Utilities", "Coffee", "Transfer to savings"};
        return std::string(words[m_random() % 7]) + " " + std::to_string(m_random() % 10000);
    }

    std::mt19937 m_random{20250315};
};

template<class T>
void add(SnapshotSet &set, std::string key, const T &value)
{
    set.cache->write(value, key);
    set.files.push_back({key,
                         [](const simdjson::padded_string &json) {
                             // The area's compiled codec, as the cache's reads use it.
                             std::string error;
                             return records::recordType<T>().decode(std::string_view(json.data(), json.size()), true, error) != nullptr;
                         },
                         [key](snapshots::OfflineSnapshotCache &c, int &pending) {
                             c.read<T>(key, [&pending](std::optional<T> v) {
                                 if (!v)
                                     std::abort();
                                 --pending;
                             });
                         }});
}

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
        add(*s, "macAnalytics.netWorth3M.2025-03-15", netWorth);
        add(*s, "bench.categoryGroups", f.list<records::BudgetCategoryGroup>(8));
        add(*s, "bench.tags", f.list<records::BudgetTag>(15));
        add(*s, "bench.reviewRules", f.list<records::ReviewRule>(25));
        add(*s, "bench.importHistory", f.list<records::ImportHistoryItem>(20));
        add(*s, "bench.categoryTrends", f.list<records::CategoryMonthlyTrend>(12));
        add(*s, "bench.rollovers", f.list<records::BudgetRolloverMonthlySummary>(30));
        add(*s, "bench.reconciliation", f.list<records::ReconciliationDetail>(1).front());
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
