#include "localbackend/demo/DemoHouseholdGenerator.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/SqliteConnection.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <vector>

using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;

namespace {

// A database file of the demo household at a size, on which writes are counted.
struct WrittenStore {
    QTemporaryDir dir;
    std::unique_ptr<LocalDocumentStore> store;
    QString household, account, transaction;

    explicit WrittenStore(int size)
    {
        auto opened = LocalDocumentStore::open(dir.filePath(u"writes.db"_s));
        if (!opened)
            return;
        store = std::move(*opened);
        DemoHouseholdGenerator::Options options;
        options.size = size;
        options.years = size > 1 ? 10 : 1;
        options.today = QDate(2025, 3, 15);
        store->initialize([&] {
            household = DemoHouseholdGenerator::generate(*store, options);
            return true;
        }, nullptr);
        const auto rows = store->page(DocumentQuery::from(u"transactions"_s).inHousehold(household), 1).rows;
        transaction = rows.first().value(u"_id"_s).toString();
        account = rows.first().value(u"accountId"_s).toString();
    }

    int logFrames()
    {
        int frames = 0;
        store->withConnection([&](SqliteConnection &db) { frames = db.logFrames(); });
        return frames;
    }

    // The pages one committed write adds to the log (a checkpoint in between is left out).
    double pagesOf(const std::function<void()> &write)
    {
        store->checkpointIfDue();
        const int before = logFrames();
        store->transact([&] {
            write();
            return true;
        });
        const int after = logFrames();
        return after >= before ? double(after - before) : -1;
    }
};

WrittenStore &writtenStore(int size)
{
    static std::map<int, std::unique_ptr<WrittenStore>> stores;
    auto &s = stores[size];
    if (!s)
        s = std::make_unique<WrittenStore>(size);
    return *s;
}

} // namespace

// The pages a commit writes to the log for one write of each kind: a tag, a notification, a
// transaction, and a note on a transaction (its body alone).
static void BM_PagesWrittenPerWrite(benchmark::State &state)
{
    WrittenStore &s = writtenStore(int(state.range(1)));
    if (!s.store)
        return state.SkipWithError("the store did not open");
    int n = 0;
    const auto write = [&]() -> std::function<void()> {
        ++n;
        switch (state.range(0)) {
        case 0: return [&] { s.store->insert(u"tags"_s, {{u"householdId"_s, s.household}, {u"name"_s, u"tag %1"_s.arg(n)}}); };
        case 1:
            return [&] {
                s.store->insert(u"notifications"_s, {{u"householdId"_s, s.household}, {u"kind"_s, u"budget"_s}, {u"status"_s, u"unread"_s},
                                                     {u"title"_s, u"Notice %1"_s.arg(n)}});
            };
        case 2:
            return [&] {
                s.store->insert(u"transactions"_s, {{u"householdId"_s, s.household}, {u"accountId"_s, s.account},
                                                    {u"date"_s, u"2025-03-14"_s}, {u"amount"_s, -12.5}, {u"type"_s, u"Expense"_s},
                                                    {u"description"_s, u"BENCH SHOP %1"_s.arg(n)}, {u"merchantName"_s, u"Bench Shop"_s}});
            };
        default: return [&] { s.store->patch(u"transactions"_s, s.transaction, {{u"note"_s, u"note %1"_s.arg(n)}}); };
        }
    };
    double pages = 0;
    int counted = 0;
    for (auto _ : state) {
        const double p = s.pagesOf(write());
        if (p >= 0) {
            pages += p;
            ++counted;
        }
    }
    state.counters["pages_per_write"] = counted ? pages / counted : 0;
}
BENCHMARK(BM_PagesWrittenPerWrite)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 23}})
    ->ArgNames({"kind", "size"})
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Opening a version-9 database of some 100,000 transactions: its indexes by key made anew over
// the documents that have the key, its sums by account and month added up, in one transaction.
// Each run starts from a copy of the same file, made back into version 9 outside the timing.
// Floor: every document's body read once by plain SQL from the same copy, just before.
static void BM_UpgradeFromVersion9(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString made = dir.filePath(u"made.db"_s), path = dir.filePath(u"upgraded.db"_s);
    {
        auto opened = LocalDocumentStore::open(made);
        if (!opened)
            return state.SkipWithError("the store did not open");
        DemoHouseholdGenerator::Options options;
        options.size = 23;
        options.years = 10;
        options.today = QDate(2025, 3, 15);
        (*opened)->initialize([&] {
            DemoHouseholdGenerator::generate(**opened, options);
            return true;
        }, nullptr);
        (*opened)->checkpointIfDue();
    }
    std::unique_ptr<LocalDocumentStore> upgraded;
    std::vector<double> floors, upgrades;
    for (auto _ : state) {
        state.PauseTiming();
        upgraded.reset();
        for (const QString &file : {path, path + u"-wal"_s, path + u"-shm"_s})
            QFile::remove(file);
        QFile::copy(made, path);
        bool downgraded = false;
        if (auto db = SqliteConnection::open(path, SqliteConnection::Mode::ReadWrite))
            downgraded = (*db)->exec("DROP TABLE document_month_sums; DROP INDEX documents_by_account; DROP INDEX documents_by_category; "
                                     "DROP INDEX documents_by_status; DROP INDEX documents_by_person; "
                                     "CREATE INDEX documents_by_account ON documents (tbl, household, account, day, id, amount); "
                                     "CREATE INDEX documents_by_category ON documents (tbl, household, category, day, id); "
                                     "CREATE INDEX documents_by_status ON documents (tbl, household, status, day, id); "
                                     "CREATE INDEX documents_by_person ON documents (tbl, person); PRAGMA user_version = 9");
        if (!downgraded)
            return state.SkipWithError("the copy was not made back into version 9");
        // The floor: every document read once by plain SQL, on the same file as it is now.
        if (auto db = SqliteConnection::open(path, SqliteConnection::Mode::ReadWrite)) {
            const auto start = std::chrono::steady_clock::now();
            (*db)->integer("SELECT sum(length(body)) FROM documents");
            floors.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        const auto began = std::chrono::steady_clock::now();
        state.ResumeTiming();
        auto opened = LocalDocumentStore::open(path);
        if (!opened)
            return state.SkipWithError("the upgrade failed");
        upgraded = std::move(*opened);
        upgrades.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    if (!floors.empty() && !upgrades.empty()) {
        state.counters["floor_ms"] = floors.back();
        state.counters["x_floor"] = upgrades.back() / floors.back();
    }
}
BENCHMARK(BM_UpgradeFromVersion9)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
