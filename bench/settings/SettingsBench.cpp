// Run it under `taskset -c 0` (one core). The data export's backend on the generator's household
// (size 23 over ten years: some 96,000 transactions), as its owner reads it. Each page figure
// comes with its floor measured in the same run: plain SQL reading the same 1,001 rows (a page
// and the one that tells whether more follow) through the same index, each row's stored text
// read whole. Goal: a page of 1,000 transactions at most twice its floor, at the start of the
// history and half way down it, read again (its rows decoded already) and walked page after page
// as an export reads them (every row new to the store's decoded cache).
#include "GeneratedStore.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/settings/SettingsFunctions.h"
#include "localbackend/store/SqliteStatement.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace fenlark::localbackend;
using fenlark::bench::GeneratedStore;
using namespace Qt::Literals::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

const QDate kToday(2025, 3, 15);

GeneratedStore &household()
{
    static GeneratedStore h(kToday, [](FunctionTable &functions) { registerSettingsFunctions(functions); });
    return h;
}

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double meanOf(int n, const std::function<void()> &work)
{
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i)
        work();
    return secondsOf(Clock::now() - start) / n;
}

// The accounts the owner may not see, as the store's queries leave them out (one JSON list).
std::string hiddenAccounts()
{
    GeneratedStore &h = household();
    CallContext ctx{h.store, h.tokens, Identity{u"user_bench"_s, 0}, {}, {}, QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch()};
    FunctionTable::resolveHousehold(ctx);
    QJsonArray ids;
    for (const auto &id : ctx.hiddenAccounts())
        ids.append(id);
    return QJsonDocument(ids).toJson(QJsonDocument::Compact).toStdString();
}

std::string pageArgs(const QJsonValue &cursor)
{
    return QJsonDocument(QJsonObject{{u"table"_s, u"transactions"_s}, {u"cursor"_s, cursor}}).toJson(QJsonDocument::Compact).toStdString();
}

// Where the page `pages` pages into the history begins: its cursor, and the last row before it.
struct Position {
    QJsonValue cursor = QJsonValue::Null;
    QString day, id;
};
Position positionAfter(int pages)
{
    Position at;
    for (int i = 0; i < pages; ++i) {
        const QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(household().reply("users:exportUserDataPage", pageArgs(at.cursor)))).object();
        const QJsonObject last = reply.value(u"rows"_s).toArray().last().toObject();
        at = {reply.value(u"continueCursor"_s), last.value(u"date"_s).toString(), last.value(u"_id"_s).toString()};
    }
    return at;
}

// Plain SQL over the page's rows as the call reads them, from `at` down, each row's text read.
std::function<void()> floorOf(const Position &at, const std::string &hidden)
{
    GeneratedStore &h = household();
    // The page's position as one bound (?3), which SQLite reads as the index range it starts at.
    const std::string sql = std::string("SELECT day, length(body) FROM documents WHERE tbl = ?5 AND household = ?1")
        + (at.id.isEmpty() ? "" : " AND (day < ?3 OR (day = ?3 AND id < ?4))")
        + " AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?2))) ORDER BY day DESC, id DESC LIMIT 1001";
    return [&h, sql, at, hidden] {
        h.plain(sql, 1, [&](SqliteStatement &s) {
            s.bind(1, h.household).bind(2, QString::fromStdString(hidden)).bind(5, u"transactions"_s);
            if (!at.id.isEmpty())
                s.bind(3, at.day).bind(4, at.id);
        });
    };
}

// The pages from `pagesIn` on: one page again and again (`walk` 1), whose rows the store has
// decoded already after the first, or each iteration the next of `walk` pages, rows it has not
// decoded lately, as an export reads them.
void page(benchmark::State &state, int pagesIn, int walk = 1)
{
    GeneratedStore &h = household();
    std::vector<Position> positions{positionAfter(pagesIn)};
    for (int i = 1; i < walk; ++i) {
        const QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(h.reply("users:exportUserDataPage", pageArgs(positions.back().cursor)))).object();
        const QJsonObject last = reply.value(u"rows"_s).toArray().last().toObject();
        positions.push_back({reply.value(u"continueCursor"_s), last.value(u"date"_s).toString(), last.value(u"_id"_s).toString()});
    }
    if (h.reply("users:exportUserDataPage", pageArgs(positions.front().cursor)).empty()) {
        state.SkipWithError("the call was refused");
        return;
    }
    const std::string hidden = hiddenAccounts();
    std::vector<std::function<void()>> floors;
    for (const Position &at : positions)
        floors.push_back(floorOf(at, hidden));
    double seconds = 0, floorSeconds = 0;
    std::size_t bytes = 0, next = 0;
    for (auto _ : state) {
        const std::size_t i = next++ % positions.size();
        floorSeconds += meanOf(1, floors[i]);
        const std::string args = pageArgs(positions[i].cursor);
        const auto start = Clock::now();
        const std::string reply = h.reply("users:exportUserDataPage", args);
        seconds += secondsOf(Clock::now() - start);
        bytes = reply.size();
    }
    const double n = double(state.iterations());
    state.counters["mean_ms"] = seconds / n * 1e3;
    state.counters["floor_ms"] = floorSeconds / n * 1e3;
    state.counters["x_floor"] = seconds / floorSeconds;
    state.counters["reply_kb"] = double(bytes) / 1024;
}

} // namespace

static void BM_ExportFirstPage(benchmark::State &state) { page(state, 0); }
BENCHMARK(BM_ExportFirstPage)->Unit(benchmark::kMillisecond);

static void BM_ExportPageHalfWay(benchmark::State &state) { page(state, 48); }
BENCHMARK(BM_ExportPageHalfWay)->Unit(benchmark::kMillisecond);

// Forty pages from the start, one after another: the store decodes every row anew.
static void BM_ExportPagesWalked(benchmark::State &state) { page(state, 0, 40); }
BENCHMARK(BM_ExportPagesWalked)->Unit(benchmark::kMillisecond);

// The split lines of a page of transactions, and the one answer of every other record.
static void BM_ExportLinesPage(benchmark::State &state)
{
    GeneratedStore &h = household();
    const std::string args = QJsonDocument(QJsonObject{{u"table"_s, u"transactionCategoryLines"_s}, {u"cursor"_s, QJsonValue::Null}})
                                 .toJson(QJsonDocument::Compact).toStdString();
    for (auto _ : state)
        benchmark::DoNotOptimize(h.reply("users:exportUserDataPage", args));
}
BENCHMARK(BM_ExportLinesPage)->Unit(benchmark::kMillisecond);

// Forty pages of split lines one after another, as an export reads them: each pages a thousand
// transactions the store has not decoded lately.
static void BM_ExportLinesPagesWalked(benchmark::State &state)
{
    GeneratedStore &h = household();
    const auto argsAt = [](const QJsonValue &cursor) {
        return QJsonDocument(QJsonObject{{u"table"_s, u"transactionCategoryLines"_s}, {u"cursor"_s, cursor}}).toJson(QJsonDocument::Compact).toStdString();
    };
    std::vector<std::string> pages{argsAt(QJsonValue::Null)};
    for (int i = 1; i < 40; ++i) {
        const QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(h.reply("users:exportUserDataPage", pages.back()))).object();
        if (reply.value(u"isDone"_s).toBool())
            break;
        pages.push_back(argsAt(reply.value(u"continueCursor"_s)));
    }
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(h.reply("users:exportUserDataPage", pages[next++ % pages.size()]));
}
BENCHMARK(BM_ExportLinesPagesWalked)->Unit(benchmark::kMillisecond);

static void BM_ExportBase(benchmark::State &state)
{
    GeneratedStore &h = household();
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = h.reply("users:exportUserDataBase", "{}").size();
    state.counters["reply_kb"] = double(bytes) / 1024;
}
BENCHMARK(BM_ExportBase)->Unit(benchmark::kMillisecond);

