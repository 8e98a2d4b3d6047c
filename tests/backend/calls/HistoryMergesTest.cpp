/*
 * Checks how rows from fetched pages combine with rows already held: merged by id, patched into
 * one month, cut to a snapshot or rebuilt for an account, and which months a filter still has to
 * fetch. A row is identified by its id, and sorted lists run from the newest date down, with the
 * greater id first on equal dates. Most expectations compare ids alone; a few look at a field to
 * see which version of a row survived.
 */
#include "CallsTestSupport.h"

#include "backend/calls/HistoryMerges.h"

#include <gtest/gtest.h>

namespace fenlark::backend {
namespace {

using records::BudgetTransaction;
using testing::ids;
using testing::row;
using Ids = std::vector<std::string>;
using Rows = std::vector<BudgetTransaction>;

TEST(HistoryMergesTest, MergeReplacesByIdAppendsNewRowsAndSortsWhenAsked)
{
    const Rows history = {row("h3", "2025-03-03"), row("h2", "2025-03-02"), row("h1", "2025-03-01")};
    // h2 comes twice with different amounts to show which copy wins. n1 is newer than the whole
    // history, so appending and sorting put it in different places.
    const Rows given = {row("n1", "2025-03-05"), row("h2", "2025-03-02", -1), row("h2", "2025-03-02", -2), row("n0", "2025-02-01")};

    const Rows unsorted = mergeHistoryRows(history, given, false);
    // Unsorted, h2 keeps its old position and the new rows follow in the order given.
    EXPECT_EQ(ids(unsorted), (Ids{"h3", "h2", "h1", "n1", "n0"}));
    EXPECT_EQ(unsorted[1].amount, -2) << "the last row of an id given twice";

    EXPECT_EQ(ids(mergeHistoryRows(history, given, true)), (Ids{"n1", "h3", "h2", "h1", "n0"}));
    EXPECT_EQ(ids(mergeHistoryRows({}, {}, true)), Ids{});
}

// A page marked done stands for the whole month: March rows it lacks are removed, February's stay.
// A page not done only adds or replaces, so {m3, m1} without m2 changes nothing and gives no
// value.
TEST(HistoryMergesTest, LiveMonthPages)
{
    // March rows m3 (newest) to m1, and one February row.
    const Rows history = {row("m3", "2025-03-20"), row("m2", "2025-03-10"), row("m1", "2025-03-01"), row("f1", "2025-02-27")};
    BudgetTransaction renamed = history[1];
    renamed.description = "Renamed";
    // The same id as f1, now dated in March. The held copy still says February, so it must be
    // found by id, not by month, or f1 would be listed twice.
    BudgetTransaction moved = history[3];
    moved.date = "2025-03-05";
    moved.month = "2025-03";

    const struct
    {
        const char *name;
        Rows current;
        Rows page;
        bool isDone;
        std::optional<Ids> expected; // no value: nothing published
    } cases[] = {
        {"first page into an empty history", {}, {row("m1", "2025-03-01"), row("m3", "2025-03-20")}, false, Ids{"m3", "m1"}},
        {"unchanged page, not done", history, {history[0], history[1], history[2]}, false, std::nullopt},
        {"unchanged page, done", history, {history[0], history[1], history[2]}, true, std::nullopt},
        {"page lacking a row, not done", history, {history[0], history[2]}, false, std::nullopt},
        {"page lacking a row, done", history, {history[0], history[2]}, true, Ids{"m3", "m1", "f1"}},
        {"empty page, done", history, {}, true, Ids{"f1"}},
        {"empty page, not done", history, {}, false, std::nullopt},
        {"changed row re-sorted", history, {renamed}, false, Ids{"m3", "m2", "m1", "f1"}},
        {"row whose date moved into the month", history, {history[0], history[1], history[2], moved}, true,
         Ids{"m3", "m2", "f1", "m1"}},
        {"new row of the same date ordered by id", history, {row("m2z", "2025-03-10")}, false, Ids{"m3", "m2z", "m2", "m1", "f1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto patched = patchedHistory(c.current, "2025-03", c.page, c.isDone);
        // Has to be an ASSERT, because the dereference of c.expected below relies on both sides
        // having a value.
        ASSERT_EQ(patched.has_value(), c.expected.has_value());
        if (patched) {
            EXPECT_EQ(ids(*patched), *c.expected);
        }
    }
    // The ids are the same before and after a rename, so only the description proves the
    // replacement.
    const auto withRenamed = patchedHistory(history, "2025-03", {renamed}, false);
    ASSERT_TRUE(withRenamed);
    EXPECT_EQ((*withRenamed)[1].description, "Renamed");
}

TEST(HistoryMergesTest, TheSnapshotKeepsTheFirstTwoHundredRows)
{
    Rows history;
    // Ids count down from t1000 to t751, and the 200th is t801. As text t999 is greater than
    // t1000, so a sort by id would change the first row.
    for (int i = 0; i < 250; ++i)
        history.push_back(row("t" + std::to_string(1000 - i), "2025-03-01"));
    const Rows snapshot = historySnapshotRows(history);
    ASSERT_EQ(snapshot.size(), snapshotHistoryRowLimit);
    EXPECT_EQ(snapshot.front().id, "t1000");
    EXPECT_EQ(snapshot.back().id, "t801");
    EXPECT_EQ(historySnapshotRows(Rows(history.begin(), history.begin() + 3)).size(), 3u);
}

TEST(HistoryMergesTest, AccountPagesListEachTransactionOnceWithTheFirstPageWinning)
{
    // Shares its id with a row of the first page; the description tells which copy was kept.
    BudgetTransaction older = row("b", "2025-03-02");
    older.description = "from an older page";
    const Rows firstPage = {row("a", "2025-03-01"), row("b", "2025-03-02")};
    const Rows olderPages = {row("c", "2025-02-01"), older, row("d", "2025-03-02")};

    const Rows rows = rebuiltAccountTransactions(firstPage, olderPages);
    EXPECT_EQ(ids(rows), (Ids{"d", "b", "a", "c"}));
    EXPECT_EQ(rows[1].description, "Shop");
}

TEST(HistoryMergesTest, MonthsAFilterStillHasToFetch)
{
    const struct
    {
        const char *month;
        std::optional<std::string> oldest;
        bool needed;
    } cases[] = {
        {"2025-04", std::nullopt, true}, {"2025-03", "2025-03", true}, {"2025-01", "2025-03", true},
        {"2025-04", "2025-03", false},   {"2024-12", "2025-01", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.month);
        EXPECT_EQ(needsFilterFetch(c.month, c.oldest), c.needed);
    }
    // 2025-04 is later than the oldest month and 2025-02 is in the second set, so both drop out.
    // The oldest month itself is still fetched.
    EXPECT_EQ(monthsToFetchForFilter({"2025-01", "2025-02", "2025-03", "2025-04"}, {"2025-02"}, std::string("2025-03")),
              (std::set<std::string>{"2025-01", "2025-03"}));
}

} // namespace
} // namespace fenlark::backend
