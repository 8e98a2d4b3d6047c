#include "backend/records/AccountTrustState.h"
#include "backend/snapshots/SnapshotFolder.h"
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
#include "backend/snapshots/OfflineSnapshotCache.h"
#include "backend/snapshots/SnapshotFileNames.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

// Hydrating a session's snapshots from disk: 20 snapshot files of realistic size, the largest
// the 200-row transaction history, read and decoded into records. Reported beside the bare
// simdjson parse of the same files, read the same way and already in memory.

namespace {

using namespace fenlark;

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

// One snapshot file of the set, with what reads and decodes it as its payload type.
struct SnapshotFile
{
    std::string key;
    std::function<bool(const simdjson::padded_string &)> decode;
    std::function<void(snapshots::OfflineSnapshotCache &, int &pending)> read;
};

struct SnapshotSet
{
    QTemporaryDir dir;
    std::shared_ptr<QSettings> settings;
    std::shared_ptr<snapshots::OfflineSnapshotCache> cache;
    std::unique_ptr<snapshots::SnapshotFolder> folder;
    std::vector<SnapshotFile> files;
    std::vector<simdjson::padded_string> contents; // the files' bytes, read once
    std::size_t bytes = 0;

    template<class T>
    void add(std::string key, const T &value)
    {
        cache->write(value, key);
        files.push_back({key,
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
};

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "snapshots_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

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
        s->add("backend.accounts", f.list<records::BudgetAccount>(12));
        s->add("backend.accountTrust", f.list<records::AccountTrustState>(12));
        s->add("backend.institutionLogos", f.list<records::InstitutionLogo>(10));
        s->add("backend.categories", f.list<records::BudgetCategory>(40));
        s->add("backend.categoryBudgetBreakdown", f.list<records::CategoryBudgetBreakdownItem>(30));
        s->add("backend.transactionSummary.2025-03", f.list<records::TransactionSummary>(1).front());
        s->add("backend.recentTransactions.2025-03", f.list<records::BudgetTransaction>(60));
        s->add("backend.transactionHistory", f.list<records::BudgetTransaction>(200));
        s->add("backend.reviewCounts", f.list<records::ReviewCounts>(1).front());
        s->add("backend.closeReadiness", f.list<records::CloseReadiness>(1).front());
        s->add("backend.review.pending", f.list<records::ReviewQueueItem>(50));
        s->add("backend.review.transferSuggestions", f.list<records::TransferSuggestion>(6));
        s->add("macAnalytics.netWorth3M.2025-03-15", netWorth);
        s->add("bench.categoryGroups", f.list<records::BudgetCategoryGroup>(8));
        s->add("bench.tags", f.list<records::BudgetTag>(15));
        s->add("bench.reviewRules", f.list<records::ReviewRule>(25));
        s->add("bench.importHistory", f.list<records::ImportHistoryItem>(20));
        s->add("bench.categoryTrends", f.list<records::CategoryMonthlyTrend>(12));
        s->add("bench.rollovers", f.list<records::BudgetRolloverMonthlySummary>(30));
        s->add("bench.reconciliation", f.list<records::ReconciliationDetail>(1).front());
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

} // namespace

namespace {

void reportSize(benchmark::State &state, const SnapshotSet &set)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    state.counters["files"] = static_cast<double>(set.files.size());
    state.counters["kB"] = static_cast<double>(set.bytes) / 1024.0;
    for (std::size_t i = 0; i < set.files.size(); ++i) {
        if (set.files[i].key == "backend.transactionHistory")
            state.counters["history_kB"] = static_cast<double>(set.contents[i].size()) / 1024.0;
    }
}

// What hydration does: ask the cache for every key at once; the serial queue reads and decodes
// them, each result comes back through the main thread's event loop.
void BM_Hydrate20_ThroughTheCache(benchmark::State &state)
{
    SnapshotSet &set = snapshotSet();
    for (auto _ : state) {
        int pending = static_cast<int>(set.files.size());
        for (const SnapshotFile &file : set.files)
            file.read(*set.cache, pending);
        while (pending > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    reportSize(state, set);
}

// The queue's work alone: each file read (size-capped, no links) and decoded into its records.
void BM_Hydrate20_ReadAndDecode(benchmark::State &state)
{
    SnapshotSet &set = snapshotSet();
    for (auto _ : state) {
        for (const SnapshotFile &file : set.files) {
            const auto content = set.folder->readFile(snapshots::snapshotFileName(file.key));
            if (!content || !file.decode(*content))
                std::abort();
        }
    }
    reportSize(state, set);
}

// The same files read the same way, only parsed by simdjson into its DOM.
void BM_Hydrate20_ReadAndRawParse(benchmark::State &state)
{
    SnapshotSet &set = snapshotSet();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        for (const SnapshotFile &file : set.files) {
            const auto content = set.folder->readFile(snapshots::snapshotFileName(file.key));
            simdjson::dom::element root;
            if (!content || parser.parse(*content).get(root) != simdjson::SUCCESS)
                std::abort();
            benchmark::DoNotOptimize(root);
        }
    }
    reportSize(state, set);
}

void BM_Hydrate20_DecodeInMemory(benchmark::State &state)
{
    SnapshotSet &set = snapshotSet();
    for (auto _ : state) {
        for (std::size_t i = 0; i < set.files.size(); ++i) {
            if (!set.files[i].decode(set.contents[i]))
                std::abort();
        }
    }
    reportSize(state, set);
}

void BM_Hydrate20_RawParseInMemory(benchmark::State &state)
{
    SnapshotSet &set = snapshotSet();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        for (const simdjson::padded_string &content : set.contents) {
            simdjson::dom::element root;
            if (parser.parse(content).get(root) != simdjson::SUCCESS)
                std::abort();
            benchmark::DoNotOptimize(root);
        }
    }
    reportSize(state, set);
}

} // namespace

BENCHMARK(BM_Hydrate20_ThroughTheCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hydrate20_ReadAndDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hydrate20_ReadAndRawParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hydrate20_DecodeInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hydrate20_RawParseInMemory)->Unit(benchmark::kMicrosecond);
