// The feed builder: its scopes, equal inputs, history pages appended or rebuilt, feed order, month totals
// without transfers, row models (split pills, tags, amounts), labels after midnight, search
// rows; the month summaries; and the list model and change tracker under the model tester.
#include "features/transactions/LedgerRows.h"

#include "backend/facade/TransactionListModel.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "features/transactions/feed/page/HistoryChangeTracker.h"
#include "features/transactions/feed/page/SearchPreparation.h"
#include "features/transactions/feed/page/TransactionsFeedBuilder.h"
#include "features/transactions/feed/page/TransactionsFeedModel.h"
#include "features/transactions/feed/rules/FeedScope.h"
#include "features/transactions/feed/rules/MonthSummary.h"
#include "features/ledgerkit/feed/rules/PillColors.h"
#include "features/transactions/page/FeedSelectionModel.h"
#include "features/ledgerkit/picker/rules/CategoryPickerGroup.h"
#include "features/transactions/rules/SearchText.h"
#include "support/FakeTimers.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <limits>

namespace fenlark::transactions {
namespace {

using records::BudgetTransaction;
using testing::category;
using testing::row;
using testing::tag;
using Outcome = TransactionsFeedBuilder::Outcome;

// A list page's sources: the history (held here, as the facade holds it), its revisions, and
// the rest of the input.
struct FeedBench
{
    std::vector<BudgetTransaction> history;
    // The counters mirror what the builder is told. Every change raises revision, while rewrite
    // stays at the last change that may have touched any row. Setting a history gives 1 and 1,
    // appending a page then gives 2 and 1, and editing row 4 gives 3 and 1 with the edit {3, 4,
    // 4}.
    std::uint64_t revision = 0;
    std::uint64_t rewrite = 0;
    // Edits pile up until the next whole history. A refresh does not clear them, so the builder
    // has to tell by their revisions which ones it has already taken in.
    std::vector<HistoryEdit> edits;
    TransactionsFeedInput input;
    TransactionsFeedBuilder builder;

    // A fixed day keeps the labels the same on every run; rows dated 2026-03-05 read "Today"
    // unless a test moves it.
    FeedBench() { input.today = "2026-03-05"; }

    void setHistory(std::vector<BudgetTransaction> rows)
    {
        history = std::move(rows);
        // Both counters take the new value, which says that nothing from the earlier history may
        // be reused. The old edits are dropped with it, since their indexes point into rows that
        // are gone.
        rewrite = ++revision;
        edits.clear();
    }
    // Changes one row in place, as a local patch does.
    template<class Change>
    void editRow(std::size_t index, Change change)
    {
        // An index past the end throws from at() before any edit is recorded, so the edit list
        // cannot name a row that does not exist.
        change(history.at(index));
        // First and last are both included in the range, so a single row has its index in both
        // places.
        edits.push_back({++revision, std::uint32_t(index), std::uint32_t(index)});
    }
    void appendHistory(std::vector<BudgetTransaction> rows)
    {
        // Leaving rewrite alone is what lets the builder extend its feed: it says that the rows
        // before the new ones are as they were.
        history.insert(history.end(), rows.begin(), rows.end());
        ++revision;
    }
    Outcome refresh()
    {
        // All four history fields are taken from the bench on every refresh, so a test may change
        // history or rewrite directly and have it seen here, while the same fields set on input
        // would be overwritten.
        input.history = history;
        input.historyRevision = revision;
        input.historyRewriteRevision = rewrite;
        input.historyEdits = edits;
        return builder.refresh(input);
    }
    const TransactionsFeed &feed() const { return builder.feed(); }
    std::vector<std::string> visibleIds() const
    {
        std::vector<std::string> ids;
        // Feed rows refer to transactions and do not carry the ids themselves, so each one is
        // looked up through the builder.
        for (const FeedRow &r : feed().rows)
            ids.push_back(builder.transaction(r).id.str());
        return ids;
    }
    std::vector<std::string> dayLabels() const
    {
        std::vector<std::string> labels;
        for (const FeedDay &d : feed().days)
            labels.push_back(d.label.toStdString());
        return labels;
    }
};

// The ids in the order a full stable sort gives: newest date text first, then the latest
// created, a missing creation time last.
std::vector<std::string> fullSortIds(const std::vector<BudgetTransaction> &rows)
{
    // Indexes are sorted instead of rows, so the history stays as it is and equal rows keep their
    // history order through the stable sort.
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Minus infinity puts a missing time below every finite one in a descending order. Since -0.0
    // and 0.0 compare equal, rows with those times tie and stay as they came.
    const auto creation = [&rows](std::size_t i) { return rows[i].creationTime.value_or(-std::numeric_limits<double>::infinity()); };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Dates are compared as text and never parsed. "2026-3-4" therefore comes ahead of
        // "2026-03-04", because '3' is greater than '0' at the first place where they differ.
        if (rows[a].date.str() != rows[b].date.str())
            return rows[a].date.str() > rows[b].date.str();
        return creation(a) > creation(b);
    });
    std::vector<std::string> ids;
    for (const std::size_t i : order)
        ids.push_back(rows[i].id.str());
    return ids;
}

// Each day group holds exactly the rows of its date text.
void expectDaysHoldTheirDates(FeedBench &bench, const char *name)
{
    // Walking each group's range through the builder catches a wrong firstRow or rowCount, which a
    // check of the visible ids alone would miss.
    for (const FeedDay &day : bench.feed().days)
        for (std::uint32_t k = day.firstRow; k < day.firstRow + day.rowCount; ++k)
            EXPECT_EQ(bench.builder.transaction(bench.feed().rows[k]).date.str(), day.id) << name;
}

// Rows come newest first, as a history page does, and each amount is the negative of its day. The
// totals are easy to follow: days 4 to 5 spend 5 + 4 = 9.
std::vector<BudgetTransaction> daysOfMarch(int from, int to)
{
    std::vector<BudgetTransaction> rows;
    for (int day = to; day >= from; --day)
        rows.push_back(row("d" + std::to_string(day), QDate(2026, 3, day).toString(Qt::ISODate).toStdString(), -day));
    return rows;
}

TEST(TransactionsFeedTest, AnEqualInputBuildsNothingAndTheTailIsTheLastEightRows)
{
    FeedBench bench;
    // The first refresh counts as a rebuild even over an empty history, since there is no earlier
    // feed to be equal to.
    EXPECT_EQ(bench.refresh(), Outcome::Rebuilt);
    EXPECT_TRUE(bench.feed().months.empty());
    EXPECT_EQ(bench.feed().visibleTotal, 0);
    EXPECT_TRUE(bench.feed().tailIds.empty());

    bench.setHistory(daysOfMarch(1, 5));
    EXPECT_EQ(bench.refresh(), Outcome::Rebuilt);
    EXPECT_EQ(bench.feed().tailIds.size(), 5u);
    // Neither the revisions nor the rest of the input moved since the last refresh, so the builder
    // may keep its feed as it is.
    EXPECT_EQ(bench.refresh(), Outcome::Unchanged);

    std::vector<BudgetTransaction> twenty;
    // The rows share one date and have no creation time, so the feed keeps their history order.
    // With 20 rows the last eight begin at r13.
    for (int i = 1; i <= 20; ++i)
        twenty.push_back(row("r" + std::to_string(i), "2026-02-01", -1));
    bench.setHistory(twenty);
    bench.refresh();
    EXPECT_EQ(bench.feed().tailIds, (std::vector<std::string>{"r13", "r14", "r15", "r16", "r17", "r18", "r19", "r20"}));
}

TEST(TransactionsFeedTest, FeedOrderIsDateThenCreationWithMissingLastThenHistory)
{
    FeedBench bench;
    // Five kinds of place are covered: creation 20, two ties at 15 that keep their order, 10, then
    // two rows with no time. "old" has the highest creation time, 50, yet ends last because its
    // date is older.
    bench.setHistory({row("old", "2026-03-01", -1, "Expense", 50), row("none1", "2026-03-04", -1),
                      row("early", "2026-03-04", -1, "Expense", 10), row("late", "2026-03-04", -1, "Expense", 20),
                      row("none2", "2026-03-04", -1), row("tieA", "2026-03-04", -1, "Expense", 15),
                      row("tieB", "2026-03-04", -1, "Expense", 15)});
    bench.refresh();
    EXPECT_EQ(bench.visibleIds(), (std::vector<std::string>{"late", "tieA", "tieB", "early", "none1", "none2", "old"}));
}

// A history that is almost in feed order (a row created after its neighbours, a day backfilled
// late, many rows moved) comes out as a full stable sort orders it, equal rows as they came.
TEST(TransactionsFeedTest, AnAlmostOrderedHistoryIsOrderedAsAFullSortWould)
{
    struct Case
    {
        const char *name;
        int moves;
    };
    // The number of moves goes from none to a third of the 1200 rows, so a shortcut for nearly
    // ordered input and a full sort both have to give the same answer.
    for (const Case c : {Case{"in order", 0}, Case{"one row out of place", 1}, Case{"a few", 7}, Case{"many", 400}}) {
        std::vector<BudgetTransaction> rows;
        // Six rows share a day, which gives 200 days. Row 3 gets the creation time 100000 - 3 =
        // 99997 and row 4 gets 100000 - 4 + 1 = 99997, so the fourth and fifth rows of each day
        // tie.
        for (int i = 0; i < 1200; ++i) {
            const QDate day = QDate(2026, 3, 1).addDays(-i / 6);
            // Two rows of a day share a creation time, so ties are there to keep.
            rows.push_back(row("r" + std::to_string(i), day.toString(Qt::ISODate).toStdString(), -1, "Expense",
                               double(100000 - i + (i % 6 == 4 ? 1 : 0))));
        }
        // A fixed seed makes the moves the same on every run. The arithmetic is unsigned, so it
        // wraps around without undefined behaviour.
        std::uint32_t seed = 7;
        for (int m = 0; m < c.moves; ++m) {
            seed = seed * 1103515245u + 12345u;
            const std::size_t from = seed % rows.size();
            seed = seed * 1103515245u + 12345u;
            const std::size_t to = seed % rows.size();
            // The row is copied out before the erase, which would otherwise leave nothing to
            // insert. The target was drawn from the full size, so it may be 1199 while 1199 rows
            // are left; that is the end position, where inserting is still valid.
            BudgetTransaction moved = rows[from];
            rows.erase(rows.begin() + std::ptrdiff_t(from));
            rows.insert(rows.begin() + std::ptrdiff_t(to), moved);
        }
        std::vector<std::size_t> order(rows.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&rows](std::size_t a, std::size_t b) {
            if (rows[a].date.str() != rows[b].date.str())
                return rows[a].date.str() > rows[b].date.str();
            // Creation times can be dereferenced without a check because the loop above gives one
            // to every row.
            return *rows[a].creationTime > *rows[b].creationTime;
        });
        std::vector<std::string> expected;
        for (const std::size_t i : order)
            expected.push_back(rows[i].id.str());
        FeedBench bench;
        bench.setHistory(rows);
        bench.refresh();
        EXPECT_EQ(bench.visibleIds(), expected) << c.name;
    }

    // A row that came ahead of the day before its own keeps its place before the row it ties with.
    FeedBench bench;
    // The first row is out of place by date, so "newest" has to pass it, and it must still end up
    // before "tie", which has the same date and the same creation time of 9.
    bench.setHistory({row("tieLater", "2026-03-03", -1, "Expense", 9), row("newest", "2026-03-04", -1, "Expense", 5),
                      row("tie", "2026-03-03", -1, "Expense", 9), row("oldest", "2026-03-02", -1, "Expense", 1)});
    bench.refresh();
    EXPECT_EQ(bench.visibleIds(), (std::vector<std::string>{"newest", "tieLater", "tie", "oldest"}));
}

// Plain days order by a number packed from the day and creation time; a history with any other
// date text is ordered by the texts. Both give the order of a full stable sort: date text
// descending, creation descending with a missing one last (-0 ties with 0), then as they came.
TEST(TransactionsFeedTest, EveryDateAndCreationTimeOrdersAsAFullSortWould)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> oddDates; // given to a few rows in place of their day
        bool daysOldestFirst = false;      // each day's rows together, oldest first, some tied
    };
    // The odd texts each leave the plain ten-character day in a different way: too short, too
    // long, or empty. The two cases with oldest rows first do the same for days that lie together
    // but run backwards inside.
    const Case cases[] = {{"plain days", {}},
                          {"plain days, each oldest first", {}, true},
                          {"a day written short", {"2026-3-4"}},
                          {"a date with a time", {"2026-03-04T10:00:00Z", "2026-03-04T09:00:00Z"}},
                          {"an empty date", {""}},
                          {"a day written short among days oldest first", {"2026-3-4"}, true}};
    for (const Case &c : cases) {
        std::vector<BudgetTransaction> rows;
        for (int i = 0; i < 90; ++i) {
            // Without daysOldestFirst the nine days repeat every nine rows, so no day lies
            // together in the history. With it, rows 0 to 8 are the first day, rows 9 to 17 the
            // second, and so on for ten days.
            const QDate day = QDate(2026, 3, 5).addDays(c.daysOldestFirst ? -(i / 9) : -(i % 9));
            std::optional<double> creation;
            if (c.daysOldestFirst) {
                // The first row of each day has no creation time and must move to the day's end.
                // The other eight get 0, 1000, 1000, 2000, 2000, 3000, 3000 and 4000, so they run
                // oldest first with ties in pairs.
                if (i % 9 != 0)
                    creation = double(i % 9 / 2) * 1000;
            } else {
                // Every fifth row is left without a time. The others take multiples of 1000.5, so
                // fractions of a unit are present too and must not be lost in the ordering.
                if (i % 5 != 0)
                    creation = double((i * 37) % 11) * 1000.5;
                // Rows 2, 11, 20 and 29 all fall on 2026-03-03 and get -0.0, 0.0, -0.0 and 0.0 in
                // turn. They must stay in that order, which an ordering by the raw bits of the
                // number would break.
                if (i % 9 == 2 && i < 30)
                    creation = i % 2 == 0 ? -0.0 : 0.0;
            }
            rows.push_back(row("r" + std::to_string(i), day.toString(Qt::ISODate).toStdString(), -1, "Expense", creation));
        }
        // The first odd date goes to row 10 and the second to row 17, so the odd texts sit among
        // ordinary days and not at an edge of the history.
        for (std::size_t k = 0; k < c.oddDates.size(); ++k)
            rows[10 + 7 * k].date = c.oddDates[k];
        std::vector<std::string> expected = fullSortIds(rows);
        FeedBench bench;
        bench.setHistory(rows);
        bench.refresh();
        EXPECT_EQ(bench.visibleIds(), expected) << c.name;
        expectDaysHoldTheirDates(bench, c.name);
    }
}

// Pages come newest day first, but a day's rows may come in any creation order (the backend
// orders a day by id): the days that are out of order are sorted alone, small days and a
// crowded one alike, and a history whose days themselves are out of order still comes out as a
// full stable sort orders it.
TEST(TransactionsFeedTest, RowsOutOfCreationOrderWithinTheirDaysOrderAsAFullSortWould)
{
    struct Case
    {
        const char *name;
        int rowsPerDay;
        bool oneDayBackfilled; // a day's rows again after older days
        const char *longDate;  // given to one row, when set
        bool oldestFirst = false; // each day's rows oldest first, two by two tied
    };
    // Seven rows and ninety rows a day are both tried because a small group and a large one may be
    // sorted in different ways, and the result must not show which way was used.
    const Case cases[] = {{"a few rows a day", 7, false, nullptr},
                          {"a crowded day", 90, false, nullptr},
                          {"crowded days oldest first", 90, false, nullptr, true},
                          {"a day backfilled after older days", 7, true, nullptr},
                          {"a date with a time", 7, false, "2026-03-03T08:00:00.000Z"}};
    for (const Case &c : cases) {
        std::vector<BudgetTransaction> rows;
        std::uint32_t seed = 11;
        for (int day = 0; day < 6; ++day)
            for (int k = 0; k < c.rowsPerDay; ++k) {
                seed = seed * 1103515245u + 12345u;
                // Oldest first gives the times 0, 0, 1, 1, 2 and so on down the day. Otherwise
                // there are just five possible values, 0 to 4000, so ties are certain in a day of
                // ninety rows.
                std::optional<double> creation = c.oldestFirst ? double(k / 2) : double(seed % 5) * 1000; // ties within a day
                // Every sixth row of a day has no time, which puts missing values in the middle of
                // a day's rows and not only at its end.
                if (k % 6 == 5 && !c.oldestFirst)
                    creation.reset();
                const std::string date = QDate(2026, 3, 5).addDays(-day).toString(Qt::ISODate).toStdString();
                rows.push_back(row("r" + std::to_string(rows.size()), date, -1, "Expense", creation));
            }
        // The six days run from 2026-03-05 back to 2026-02-28, so this row's day has already been
        // left behind when it arrives and has to be found again.
        if (c.oneDayBackfilled)
            rows.push_back(row("late", "2026-03-04", -1, "Expense", 1.0));
        // With seven rows a day, row 10 lies in the second day. Its new text is longer than
        // "2026-03-03" and starts with it, so it sorts just ahead of that day and forms a group of
        // its own.
        if (c.longDate)
            rows[10].date = c.longDate;
        std::vector<std::string> expected = fullSortIds(rows);
        FeedBench bench;
        bench.setHistory(rows);
        bench.refresh();
        EXPECT_EQ(bench.visibleIds(), expected) << c.name;
        expectDaysHoldTheirDates(bench, c.name);
        // An older page that comes next is appended after them in order.
        bench.appendHistory({row("older", "2026-02-01", -1, "Expense", 3.0), row("oldest", "2026-01-31", -1, "Expense", 9.0)});
        // Even after days had to be sorted, a page that starts below the oldest day shown is no
        // reason to build the feed again.
        EXPECT_EQ(bench.refresh(), Outcome::Appended) << c.name;
        expected.insert(expected.end(), {"older", "oldest"});
        EXPECT_EQ(bench.visibleIds(), expected) << c.name;
    }
}

TEST(TransactionsFeedTest, AnOlderHistoryPageIsAppendedAndANewerOneRebuilds)
{
    FeedBench bench;
    // The first page ends in the middle of 4 March, which sets up the harder append: one that has
    // to grow an existing day.
    bench.setHistory(daysOfMarch(4, 5));
    bench.refresh();
    ASSERT_EQ(bench.feed().days.size(), 2u);

    // The next page continues the last day shown, then goes further back.
    bench.appendHistory({row("d4b", "2026-03-04", -40), row("d2", "2026-03-02", -2)});
    // d4 and d4b share a date and neither has a creation time, so history order decides and d4b
    // belongs directly below d4, at the end of the feed.
    EXPECT_EQ(bench.refresh(), Outcome::Appended);
    EXPECT_EQ(bench.visibleIds(), (std::vector<std::string>{"d5", "d4", "d4b", "d2"}));
    EXPECT_EQ(bench.feed().days.size(), 3u) << "the day of the first new row is not repeated";
    EXPECT_EQ(bench.feed().days[1].rowCount, 2u);
    EXPECT_EQ(bench.feed().months.size(), 1u);
    // The month grows along with its rows: 5 + 4 from the first page and 40 + 2 from the second
    // make 51, with no second March group.
    EXPECT_DOUBLE_EQ(bench.feed().months[0].outflowTotal, 5 + 4 + 40 + 2);
    EXPECT_EQ(bench.feed().tailIds.back(), "d2");

    // A creation time of 99 puts this row above d5, which has none, so adding it at the end of the
    // feed would show it in the wrong place.
    bench.appendHistory({row("newer", "2026-03-05", -1, "Expense", 99)});
    EXPECT_EQ(bench.refresh(), Outcome::Rebuilt) << "a row that belongs higher up";
    EXPECT_EQ(bench.visibleIds().front(), "newer");

    // The page alone could be appended, as d2 is the oldest row so far. The new category list is
    // what rules it out, since rows already shown may depend on it.
    bench.appendHistory({row("d1", "2026-03-01", -1)});
    bench.input.categories = {category("cat_x", "X")};
    EXPECT_EQ(bench.refresh(), Outcome::Rebuilt) << "the category list changed";

    bench.appendHistory({row("f28", "2026-02-28", -1)});
    bench.input.query.search = "row";
    EXPECT_EQ(bench.refresh(), Outcome::Rebuilt) << "no appending while searching";

    // The search is cleared and the feed built once more, so the next step starts from a plain
    // feed and the search cannot be the reason for its rebuild.
    bench.input.query.search.clear();
    bench.refresh();
    // The row is changed behind the bench's back, without editRow, so no edit names it.
    bench.history[0].amount = -6;
    bench.appendHistory({row("f27", "2026-02-27", -1)});
    // Raising rewrite to the current revision is the one sign the builder gets that an earlier row
    // is different. Left at its old value, the step would look like a plain append.
    bench.rewrite = bench.revision;
    EXPECT_EQ(bench.refresh(), Outcome::Rebuilt) << "an earlier row changed too";
}

TEST(TransactionsFeedTest, MonthTotalsLeaveTransfersOutButTheVisibleTotalCountsThem)
{
    FeedBench bench;
    // Nothing in this row itself says transfer; the meta entry added below does. The loan and card
    // rows are known by their type, and the system row by its category.
    auto marked = row("marked", "2026-03-05", -100);
    auto loan = row("loan", "2026-03-05", -200, "Loan Payment");
    auto system = row("system", "2026-03-05", -300);
    system.category.edit().isSystem = true;
    bench.setHistory({row("pay", "2026-03-05", 1000, "Income"), row("food", "2026-03-05", -50), row("refund", "2026-03-05", 20, "Refund/Return"),
                      marked, loan, system, row("card", "2026-03-05", -400, "Credit Card Payment")});
    // The map is keyed by transaction id, so the key and the id inside the entry have to agree for
    // the row to be found.
    auto meta = std::make_shared<TransactionMetaMap>();
    TransactionRowMeta entry;
    entry.id = "marked";
    entry.isTransfer = true;
    meta->emplace(entry.id, entry);
    bench.input.meta = meta;
    bench.refresh();

    const FeedMonth &month = bench.feed().months.at(0);
    EXPECT_DOUBLE_EQ(month.incomeTotal, 1000);
    // Refunds lower the outflow and are not income, which is why the income above stays at 1000.
    EXPECT_DOUBLE_EQ(month.outflowTotal, 30) << "50 spent, 20 refunded";
    // With every row counted the sum is -30, while the month's own totals give a net of 970.
    EXPECT_DOUBLE_EQ(bench.feed().visibleTotal, 1000 - 50 + 20 - 100 - 200 - 300 - 400);
    EXPECT_FALSE(bench.builder.isSelectable("marked"));
    EXPECT_TRUE(bench.builder.isSelectable("loan"));
    // Seven rows are visible and the one marked as a transfer by its meta cannot be selected,
    // which leaves six.
    EXPECT_EQ(bench.feed().selectableCount, 6u);
    const auto loanRow = bench.builder.rowModel(*bench.builder.rowOf("loan"));
    // Being a transfer and being linked are separate facts: the type alone makes the loan a
    // transfer, and it stays selectable because nothing links it.
    EXPECT_TRUE(loanRow.isTransfer);
    EXPECT_FALSE(loanRow.isLinked);
    const auto markedRow = bench.builder.rowModel(*bench.builder.rowOf("marked"));
    EXPECT_TRUE(markedRow.isTransfer && markedRow.isLinked);

    MonthSummaryContext context;
    context.today = "2026-03-05";
    // With no backend summary the feed's own totals are used, and the net is 1000 - 30 = 970.
    EXPECT_EQ(monthSummary(month, true, context), (MonthSummary{1000, 30, 970, std::nullopt}));
    context.historyCanLoadMore = true;
    // The note warns that more rows may still load. It depends on the second argument: with false
    // the same month gets no note.
    EXPECT_EQ(monthSummary(month, true, context).scopeNote, "showing most recent");
    EXPECT_EQ(monthSummary(month, false, context).scopeNote, std::nullopt);
    context.summaryMonth = "2026-03";
    // The expected 2400 comes from the fourth value, not from the -2500 in the second, and the net
    // is worked out again as 4000 - 2400 = 1600 instead of taking the summary's 1500. Numbers from
    // the backend also need no note, although more history can still load.
    context.summary = records::TransactionSummary{4000, -2500, 1500, 2400.0, std::nullopt, 12};
    EXPECT_EQ(monthSummary(month, true, context), (MonthSummary{4000, 2400, 1600, std::nullopt})) << "the backend's numbers";
    // The backend's summary covers the whole month, so once the feed is narrowed its own totals
    // return, and the note about filters wins over the one about loading more.
    context.isScoped = true;
    EXPECT_EQ(monthSummary(month, true, context), (MonthSummary{1000, 30, 970, QStringLiteral("matching your filters")}));
}

// Narrowed to categories, a split row counts only its lines in them: a $103.12 split with
// $30.94 of groceries adds $30.94 to a groceries month, not the whole row.
TEST(TransactionsFeedTest, MonthTotalsNarrowedToCategoriesCountOnlyTheirSplitLines)
{
    // The lines add up to the row, 72.18 + 30.94 = 103.12, so a total over both categories must
    // equal the total over whole rows.
    auto split = row("split", "2026-03-04", -103.12);
    split.isCategorySplit = true;
    split.categoryLines = {{"cat_home", -72.18}, {"cat_food", -30.94}};
    // A split refund checks the sign as well: its 5 of groceries and 7 of household have to lower
    // the outflow line by line.
    auto refund = row("refund", "2026-03-03", 12, "Refund/Return");
    refund.isCategorySplit = true;
    refund.categoryLines = {{"cat_food", 5}, {"cat_home", 7}};
    const std::vector<BudgetTransaction> history{split, row("food", "2026-03-05", -50), refund,
                                                 row("pay", "2026-03-02", 900, "Income")};
    struct Case {
        const char *name;
        std::optional<FeedScope> scope;
        std::set<std::string> filter;
        double outflow, income;
    };
    // Groceries come to 30.94 + 50 - 5 = 75.94 and household to 72.18 - 7 = 65.18, together the
    // whole ledger's 141.12. The pay row is in cat_food, so its 900 shows wherever groceries do
    // and is missing from the household page.
    const Case cases[] = {
        {"whole ledger", std::nullopt, {}, 103.12 + 50 - 12, 900},
        {"filtered to groceries", std::nullopt, {"cat_food"}, 30.94 + 50 - 5, 900},
        {"filtered to both", std::nullopt, {"cat_food", "cat_home"}, 103.12 + 50 - 12, 900},
        {"groceries page", FeedScope::category("cat_food"), {}, 30.94 + 50 - 5, 900},
        {"household page", FeedScope::category("cat_home"), {}, 72.18 - 7, 0},
    };
    for (const Case &c : cases) {
        FeedBench bench;
        bench.setHistory(history);
        if (c.scope)
            bench.input.scope = *c.scope;
        bench.input.query.filters.categoryIds = c.filter;
        bench.refresh();
        ASSERT_EQ(bench.feed().months.size(), 1u) << c.name;
        // Sums of cents are not exact in binary, and the order of adding may change the last
        // digits, so the totals are compared with a small tolerance.
        EXPECT_NEAR(bench.feed().months[0].outflowTotal, c.outflow, 1e-9) << c.name;
        EXPECT_NEAR(bench.feed().months[0].incomeTotal, c.income, 1e-9) << c.name;
    }
}

TEST(TransactionsFeedTest, RowModelsMakePillsTagsAndAmounts)
{
    FeedBench bench;
    auto split = row("split", "2026-03-05", -30);
    split.isCategorySplit = true;
    // The second line names a category that the input's list does not hold, as may be the case for
    // one deleted since; it must still give a pill.
    split.categoryLines = {{"cat_a", -10}, {"cat_gone", -20}};
    // The flag says split but there are no lines, so the row has to be shown as an ordinary one
    // with its own category. The amount is small enough to round to zero.
    auto flagOnly = row("flag", "2026-03-05", -0.004);
    flagOnly.isCategorySplit = true;
    flagOnly.tags = {tag("t1", "One"), tag("t2", "Two"), tag("t3", "Three")};
    // Half a cent is the smallest amount tried that still counts as money coming in.
    auto inflow = row("in", "2026-03-05", 0.005, "Income");
    inflow.displayName = records::Text("   ");
    inflow.isPending = true;
    bench.setHistory({split, flagOnly, inflow});
    bench.input.categories = {category("cat_a", "Dining", "#ABC")};
    bench.refresh();

    const auto splitRow = bench.builder.rowModel(*bench.builder.rowOf("split"));
    EXPECT_TRUE(splitRow.isSplit);
    ASSERT_EQ(splitRow.pills.size(), 2u);
    // A split's pill ids begin with the line's position, so two lines in the same category would
    // still have different ids. A row that is not split uses the bare category id, as the flag row
    // shows below.
    EXPECT_EQ(splitRow.pills[0].id, "0-cat_a");
    EXPECT_EQ(splitRow.pills[0].name, "Dining");
    // Each digit of the short form is doubled: #ABC is AA, BB, CC, or 170, 187, 204.
    EXPECT_EQ(splitRow.pills[0].colors->dot, QColor(170, 187, 204));
    EXPECT_EQ(splitRow.pills[1].id, "1-cat_gone");
    EXPECT_EQ(splitRow.pills[1].name, "Unknown category");
    // Addresses are compared, not values: an unknown category must use the one shared neutral
    // entry.
    EXPECT_EQ(splitRow.pills[1].colors, &PillColors::forHex(std::nullopt));
    EXPECT_EQ(splitRow.amountText, "($30.00)");

    const auto flagRow = bench.builder.rowModel(*bench.builder.rowOf("flag"));
    EXPECT_FALSE(flagRow.isSplit);
    ASSERT_EQ(flagRow.pills.size(), 1u);
    EXPECT_EQ(flagRow.pills[0].id, "cat_food");
    EXPECT_EQ(flagRow.tags.size(), 2u);
    EXPECT_EQ(flagRow.tags[1].name, "Two");
    // The row has three tags and the model carries two, so one is left for the count.
    EXPECT_EQ(flagRow.extraTagCount, 1);
    // A negative amount that rounds to zero must lose its parentheses too, or it would read as
    // spending of nothing.
    EXPECT_EQ(flagRow.amountText, "$0.00");
    EXPECT_FALSE(flagRow.isInflow);

    const auto inRow = bench.builder.rowModel(*bench.builder.rowOf("in"));
    EXPECT_TRUE(inRow.isInflow);
    EXPECT_TRUE(inRow.isPending);
    EXPECT_EQ(inRow.title, "Row in") << "a blank display name gives way to the description";
    EXPECT_EQ(inRow.accountName, "Everyday Checking");

    // A later input with equal categories in a list of its own: the split still finds its
    // category (the builder's index must not point into the list it replaced).
    bench.setHistory({split, inflow});
    bench.input.categories = {category("cat_a", "Dining", "#ABC")};
    bench.refresh();
    // Overwriting the bench's list without a refresh is the point of this step. A lookup that
    // still reached into this list would meet "Filler" or storage already given up, and "Dining"
    // would not be found.
    bench.input.categories.assign(64, category("cat_filler", "Filler"));
    const auto again = bench.builder.rowModel(*bench.builder.rowOf("split"));
    ASSERT_EQ(again.pills.size(), 2u);
    EXPECT_EQ(again.pills[0].name, "Dining");
}

TEST(TransactionsFeedTest, TodayMovesAfterMidnightAndLabelsShowOtherYears)
{
    FeedBench bench;
    // The last row's month is 13, so it cannot be parsed. As text "2026-13-01" is greater than
    // "2026-03-06", which brings the row from the end of the history to the top of the feed.
    bench.setHistory({row("a", "2026-03-06", -1), row("b", "2026-03-05", -1), row("c", "2025-12-31", -1), row("d", "2026-13-01", -1)});
    bench.refresh();
    // A date that does not parse still sorts and groups by its text.
    EXPECT_EQ(bench.dayLabels(), (std::vector<std::string>{"2026-13-01", "Friday, Mar 6", "Today", "Wednesday, Dec 31, 2025"}));
    EXPECT_EQ(bench.feed().months[0].label, "2026-13") << "a month that does not parse keeps its key";
    EXPECT_EQ(bench.feed().months[1].label, "March 2026");

    bench.input.today = "2026-03-06";
    // The history's revisions are unchanged, so this rebuild comes from the new day alone. Without
    // it "Today" would stay on yesterday's rows.
    EXPECT_EQ(bench.refresh(), Outcome::Rebuilt);
    EXPECT_EQ(bench.dayLabels(), (std::vector<std::string>{"2026-13-01", "Today", "Thursday, Mar 5", "Wednesday, Dec 31, 2025"}));

    bench.input.today = "2027-01-01";
    bench.refresh();
    // Index 0 is still the unreadable date, so the first real day is at index 1. Its year was left
    // out while it was the current one.
    EXPECT_EQ(bench.dayLabels()[1], "Friday, Mar 6, 2026") << "a new year shows the year of last year's days";
}

TEST(TransactionsFeedTest, SearchRowsJoinTheHistoryOnceAndMustMatch)
{
    FeedBench bench;
    // This row is both in the history and among the results below, and it must come out once.
    auto coffee = row("coffee", "2026-03-04", -4);
    coffee.description = "Blue Bottle Coffee";
    bench.setHistory({coffee, row("other", "2026-03-03", -9)});
    auto old = row("old", "2025-01-02", -7);
    old.description = "Coffee beans online";
    // The backend returned this row, but its text lacks the word and it is not an exact match, so
    // it must be dropped.
    auto noWord = row("noword", "2025-01-01", -3);
    noWord.description = "Roastery";
    // No text of this row matches; its id in exactIds is the one reason for it to appear.
    auto exact = row("exact", "2024-12-01", -3);
    exact.description = "Unrelated";
    const std::vector<BudgetTransaction> results{coffee, old, noWord, exact};
    const std::set<std::string> exactIds{"exact"};
    // The typed text is trimmed and lower-cased into the query. It then agrees with the text the
    // results were made for, so their exact matches may be used.
    takeSearch(bench.input, "  Coffee ", {&results, "Coffee", &exactIds});
    EXPECT_EQ(bench.input.query.search, "coffee");
    bench.refresh();
    EXPECT_EQ(bench.visibleIds(), (std::vector<std::string>{"coffee", "old", "exact"}));

    // Texts of neighbouring rows never join into a match.
    FeedBench split;
    // Put side by side, "Roasted cof" and "fee schedule" spell "coffee" across the border of two
    // rows, which a search over joined texts could take for a hit.
    auto first = row("first", "2026-03-04", -1);
    first.description = "Roasted cof";
    auto second = row("second", "2026-03-03", -1);
    second.description = "fee schedule";
    split.setHistory({first, second});
    split.input.query.search = "coffee";
    split.refresh();
    EXPECT_TRUE(split.visibleIds().empty());
    // The same rows searched for "fee" show that the second row can be found, so the empty answer
    // above is no accident of the set-up.
    split.input.query.search = "fee";
    split.refresh();
    EXPECT_EQ(split.visibleIds(), std::vector<std::string>{"second"});

    // "Coffe" is not the text that was answered, so an exact match for "Coffee" proves nothing
    // about it. The rows themselves may stay as candidates, since each still has to contain the
    // typed text: "old" does and "exact" does not.
    takeSearch(bench.input, "Coffe", {&results, "Coffee", &exactIds});
    EXPECT_TRUE(bench.input.exactMatchIds.empty()) << "the results answer another text";
    bench.refresh();
    EXPECT_EQ(bench.visibleIds(), (std::vector<std::string>{"coffee", "old"}));
    EXPECT_EQ(bench.builder.activeTypes(), (std::vector<TransactionTypeScope>{TransactionTypeScope::All, TransactionTypeScope::Expense}))
        << "search results do not add types";
}

// The builder matches from what it made of the rows once (texts side by side with their
// characters as bits, names asked once per category and tag, the last keystroke's answer
// narrowed): every keystroke shows exactly the rows the plain check of each row keeps, while
// the history grows and rows change under the search.
TEST(TransactionsFeedTest, SearchKeystrokesMatchAsThePlainCheckDoes)
{
    const auto described = [](const char *id, int day, double amount, const char *description) {
        auto t = row(id, QDate(2026, 3, day).toString(Qt::ISODate).toStdString(), amount);
        t.description = description;
        return t;
    };
    // Capitals and accents together check that case is folded beyond ASCII, and the display name
    // differs from the description so that both texts have a word of their own.
    auto cafe = described("cafe", 27, -12.5, "CAFÉ ÉCLAIR");
    cafe.displayName = records::Text("Café Éclair Paris");
    auto tram = described("tram", 26, -1234.56, "Straßenbahn Ticket");
    // "Monatskarte" appears in the note and in no other field, so typing "monatsk" finds the row
    // through the note or not at all.
    tram.note = records::Text("Monatskarte");
    auto split = described("split", 25, -60, "POS 991");
    split.isCategorySplit = true;
    // One category appears twice among the lines. The names have to come from the category list,
    // as the lines carry just ids.
    split.categoryLines = {{"cat_cafe", -20}, {"cat_stay", -20}, {"cat_cafe", -20}};
    auto splitFlag = described("splitflag", 24, -7, "POS 992");
    splitFlag.isCategorySplit = true; // no lines: its own category names it
    auto hotel = described("hotel", 23, 200, "Hotel");
    // The one income row of the history: it must vanish when the same texts are typed again for
    // expenses only. Its tags hold words its description lacks.
    hotel.type = "Income";
    hotel.tags = {tag("tag_v", "Vacation"), tag("tag_w", "Weekend Trip")};
    auto stay = described("stay", 9, -80, "Pension");
    // The name on the row differs from the list's name for cat_stay, so the builder and the plain
    // check agree only if they take the name from the same place.
    stay.category = category("cat_stay", "Ignored here");
    // The word starts after 64 other characters, so a search that looked at just the beginning of
    // a text would miss it.
    const std::string longText = std::string(64, 'x') + "needle";
    std::vector<BudgetTransaction> history{
        described("coffee", 28, -4.5, "Blue Bottle COFFEE #12"), cafe, tram, split, splitFlag, hotel,
        described("edge1", 22, -1, "Roasted cof"), described("edge2", 21, -1, "fee schedule"),
        described("long", 20, -3, longText.c_str()), described("dash", 19, -19.99, "AMZN-Mktp US*2K4"),
        described("greek", 18, -8, "ΤΑΒΈΡΝΑ Σ"), described("emoji", 17, -2, "☕ Morning"), described("blank", 16, -0.5, ""), stay};
    // Enough plain rows that the rows fill several words of bits, the last one in part, with
    // matches both dense and sparse within a word.
    const char *plain[] = {"Trader Joe's", "Cafe Vita", "Shell Oil", "Trader Joe's", "Uber Trip", "Trader Joe's", "Costco"};
    // These rows bring the history to 14 + 150 = 164. With 64 bits to a word that is two full
    // words and 36 bits of a third.
    for (int i = 0; i < 150; ++i) {
        auto t = described(("plain" + std::to_string(i)).c_str(), 1 + i % 6, -(i % 40) - 0.25, plain[i % 7]);
        // Nine of the plain rows, 0, 17, 34 and so on to 136, get this note, which makes "fee" a
        // sparse match next to the dense "Trader Joe's".
        if (i % 17 == 0)
            t.note = records::Text("fee waived");
        history.push_back(t);
    }
    // These dates, 8 and 7 March, lie above the plain rows' days, so the page is not simply the
    // next older one.
    const std::vector<BudgetTransaction> laterPage{described("later1", 8, -4, "Coffee Cart"), described("later2", 7, -1, "Needle & Thread")};

    FeedBench bench;
    bench.input.categories = {category("cat_food", "Groceries"), category("cat_cafe", "Café Crème"),
                              category("cat_stay", "Übernachtung")};
    bench.setHistory(history);
    bench.refresh();
    // The slow answer to compare with. It makes a new query from the present input and tests each
    // row of the bench's history on its own, so it shares none of the facts the builder keeps
    // between keystrokes. The type has to be checked here too, as matchesSearch is asked about the
    // text alone.
    const auto expected = [&] {
        const PreparedQuery query(bench.input.query, bench.input.categories);
        std::vector<std::string> ids;
        for (const BudgetTransaction &t : bench.history)
            if ((bench.input.query.type == TransactionTypeScope::All || t.type == rawValue(bench.input.query.type))
                && query.matchesSearch(t, searchHaystack(t)))
                ids.push_back(t.id.str());
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // Both sides are sorted by id, so this test judges which rows are found and leaves the feed's
    // order to the tests above.
    const auto shown = [&] {
        auto ids = bench.visibleIds();
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // Each text typed one character at a time, after the one before.
    const char *typed[] = {"trader joe", "coffee", "CAFÉ Éclair", "straß", "monatsk", "Gro", "übern", "café cr", "weekend t", "hotel vac",
                           "vacation", "fee", "cof", "needle", "-", "#", "*2k", "12", "12.5", "$1,234.56", "4", "σ", "ταβ",
                           "☕", "e", "é", "pos 99"};
    const auto typeAll = [&](const char *step) {
        for (const char *text : typed) {
            // Cutting a QString and not the UTF-8 bytes keeps a letter such as é whole; a cut
            // between bytes would type half a character.
            const QString whole = QString::fromUtf8(text);
            for (qsizetype n = 1; n <= whole.size(); ++n) {
                bench.input.query.search = preparedSearchText(whole.left(n).toStdString());
                // With nothing left after preparation there would be no search, and the feed would
                // show every row.
                if (bench.input.query.search.empty())
                    continue;
                // A longer text may narrow the answer before it, but the next text starts again
                // from one letter, so the builder also has to notice when narrowing is not
                // allowed.
                bench.refresh();
                EXPECT_EQ(shown(), expected()) << step << ": " << bench.input.query.search;
            }
        }
    };
    typeAll("typed");
    // Typing it all again under a type shows that an answer kept from the unfiltered run is not
    // carried over.
    bench.input.query.type = TransactionTypeScope::Expense;
    typeAll("expenses only");
    bench.input.query.type = TransactionTypeScope::All;

    bench.input.query.search = "co";
    bench.refresh();
    // The page arrives after "co" was answered and there is no refresh before "cof". Narrowing the
    // last answer alone would miss "Coffee Cart", which was never tried against "co".
    bench.appendHistory(laterPage);
    bench.input.query.search = "cof";
    bench.refresh();
    const auto afterPage = shown();
    EXPECT_EQ(afterPage, expected()) << "rows loaded since the last keystroke are all tried";
    // One copy exactly: the new row must be neither left out nor taken in twice.
    EXPECT_EQ(std::count(afterPage.begin(), afterPage.end(), "later1"), 1);

    // Three different facts go stale: row 6's text, row 5's tags and row 3's split lines. Row 3
    // keeps its split flag, so from here on its own category has to name it, as it does for the
    // row after it.
    bench.editRow(6, [](BudgetTransaction &t) { t.description = "Decaf"; });
    bench.editRow(5, [](BudgetTransaction &t) { t.tags.clear(); });
    bench.editRow(3, [](BudgetTransaction &t) { t.categoryLines.clear(); });
    typeAll("after rows changed in place");
}

// The search field's focus prepares the loaded rows a slice per turn of the event loop; a
// keystroke before the last slice, or a history replaced meanwhile, finds what the plain check
// finds, and the slices stop once every row is made.
TEST(TransactionsFeedTest, SearchPreparedInSlicesFindsWhatThePlainCheckFinds)
{
    const char *names[] = {"Trader Joe's", "Cafe Vita", "Shell Oil", "Uber Trip"};
    // The shift moves the names along the rows: r0 is "Trader Joe's" with shift 0 and "Cafe Vita"
    // with shift 1. The ids stay the same, so facts kept from a replaced history would give wrong
    // matches.
    const auto history = [&](int count, int shift) {
        std::vector<BudgetTransaction> rows;
        for (int i = 0; i < count; ++i) {
            auto t = row("r" + std::to_string(i), QDate(2026, 3, 1).addDays(-i / 3).toString(Qt::ISODate).toStdString(), -1 - i);
            t.description = names[(i + shift) % 4];
            rows.push_back(t);
        }
        return rows;
    };
    struct Case
    {
        const char *name;
        int turns;     // turns of the event loop before the keystroke; -1: every turn first
        bool replaced; // the history is replaced after those turns
        bool stopped = false; // the slices still to come are dropped after those turns
    };
    for (const Case c : {Case{"a keystroke at once", 0, false}, Case{"a keystroke after two slices", 2, false},
                         Case{"a keystroke after every slice", -1, false}, Case{"a history replaced after a slice", 1, true},
                         Case{"slices dropped after one", 1, false, true}}) {
        // Fake timers let the test decide when a turn of the event loop happens, so it can stop
        // between any two slices.
        auto timers = std::make_shared<fenlark::testing::FakeTimers>();
        FeedBench bench;
        // Ten rows a slice is far below the 45 rows loaded, so the preparation needs several
        // turns.
        SearchPreparation preparation(bench.builder, timers, 10);
        bench.setHistory(history(45, 0));
        bench.refresh();
        preparation.start();
        // A second start while one is running must not ask for another turn, or each focus of the
        // field would add its own chain of slices.
        preparation.start();
        EXPECT_EQ(timers->pending().size(), 1u) << c.name << ": one slice made, one turn asked for";
        int turns = 0;
        while ((c.turns < 0 || turns < c.turns) && timers->fireNext())
            ++turns;
        if (c.turns < 0) {
            // The call to start makes the first 10 rows itself. The turns then make 10, 10, 10 and
            // the last 5.
            EXPECT_EQ(turns, 4) << c.name << ": 45 rows in slices of 10";
        }
        if (c.replaced) {
            // The new history is shorter, 38 rows against 45, and its names are shifted, so both
            // the count and the contents of what was prepared are out of date.
            bench.setHistory(history(38, 1));
            bench.refresh();
        }
        if (c.stopped) {
            // Stopping must also take back the turn already asked for; a timer left pending would
            // fire later for work nobody wants.
            preparation.stop();
            EXPECT_FALSE(preparation.isRunning()) << c.name;
            EXPECT_TRUE(timers->pending().empty()) << c.name;
        }
        // The text is set directly and in lower case, as a prepared one would be, and the plain
        // check then decides what should be shown.
        const auto matches = [&](const char *typed) {
            bench.input.query.search = typed;
            bench.refresh();
            const PreparedQuery query(bench.input.query, bench.input.categories);
            std::vector<std::string> expected;
            for (const BudgetTransaction &t : bench.history)
                if (query.matchesSearch(t, searchHaystack(t)))
                    expected.push_back(t.id.str());
            auto shown = bench.visibleIds();
            std::sort(shown.begin(), shown.end());
            std::sort(expected.begin(), expected.end());
            // Without this, two empty answers would agree and the comparison would prove nothing.
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(shown, expected) << c.name << ": " << typed;
        };
        matches("tra");
        // The remaining turns run after a search has already been answered. The loop ends only
        // when no timer is asked for any more, so slices that never stopped would hang the test
        // here.
        while (timers->fireNext())
            ;
        EXPECT_FALSE(preparation.isRunning()) << c.name;
        // A second text after all the slices checks that the rows prepared late and those made for
        // the first keystroke fit together.
        matches("trip");
    }
}

TEST(TransactionsFeedTest, ActiveTypesFollowTheHistory)
{
    FeedBench bench;
    // The transfer comes first in the history, yet Expense is listed before it: the order of types
    // is fixed and not that of the rows. "Loan Payment" adds no type to the list.
    bench.setHistory({row("a", "2026-03-05", -1, "Transfer"), row("b", "2026-03-05", -1), row("c", "2026-03-05", -1, "Loan Payment")});
    bench.refresh();
    EXPECT_EQ(bench.builder.activeTypes(), (std::vector<TransactionTypeScope>{TransactionTypeScope::All, TransactionTypeScope::Expense,
                                                                              TransactionTypeScope::Transfer}));
    bench.appendHistory({row("d", "2026-03-01", 5, "Income")});
    bench.input.query.type = TransactionTypeScope::Income;
    bench.refresh();
    // The income row adds the fourth type, next to All, Expense and Transfer. The list is not
    // narrowed by the type chosen at the moment, or there would be no way to pick another.
    EXPECT_EQ(bench.builder.activeTypes().size(), 4u);
    EXPECT_EQ(bench.visibleIds(), std::vector<std::string>{"d"});
}

// A row changed in place has only its own facts made again, and the feed shows the change
// exactly as a build of the changed history from nothing does.
TEST(TransactionsFeedTest, ARowChangedInPlaceShowsAsAFreshBuildWould)
{
    FeedBench bench;
    bench.setHistory(daysOfMarch(1, 5));
    // The rows' descriptions contain this word, so they all stay visible while the search keeps
    // its own facts about each row that the edits must renew.
    bench.input.query.search = "row";
    bench.refresh();
    // The bench rebuilds from its kept facts plus the edits, while the fresh one has seen nothing
    // before. Any fact that an edit failed to renew shows up as a difference between the two.
    const auto sameAsFresh = [&](const char *step) {
        EXPECT_EQ(bench.refresh(), Outcome::Rebuilt) << step;
        FeedBench fresh;
        fresh.input = bench.input;
        // Setting the history gives the fresh bench its own revisions and an empty edit list, and
        // its refresh writes them over the ones copied with the input.
        fresh.setHistory(bench.history);
        fresh.refresh();
        EXPECT_EQ(bench.visibleIds(), fresh.visibleIds()) << step;
        EXPECT_EQ(bench.dayLabels(), fresh.dayLabels()) << step;
        EXPECT_EQ(bench.builder.activeTypes(), fresh.builder.activeTypes()) << step;
        ASSERT_EQ(bench.feed().months.size(), fresh.feed().months.size()) << step;
        for (std::size_t i = 0; i < fresh.feed().months.size(); ++i) {
            // Exact equality is meant: both sides add the same amounts, so even the rounding
            // should agree.
            EXPECT_EQ(bench.feed().months[i].incomeTotal, fresh.feed().months[i].incomeTotal) << step;
            EXPECT_EQ(bench.feed().months[i].outflowTotal, fresh.feed().months[i].outflowTotal) << step;
        }
    };
    // The history holds d5 .. d1, newest first.
    bench.editRow(2, [](BudgetTransaction &t) { t.amount = -30; });
    sameAsFresh("amount");
    // The month is a field of its own on the transaction, so it is changed along with the date.
    // The row moves from second place to the bottom, below d1, and a February group appears.
    bench.editRow(1, [](BudgetTransaction &t) { t.date = "2026-02-27"; t.month = "2026-02"; });
    sameAsFresh("date");
    // Indexes count places in the history, not in the feed, so 3 is still d2 although the edit
    // before this moved a row on screen.
    bench.editRow(3, [](BudgetTransaction &t) { t.type = "Income"; t.amount = 2; });
    sameAsFresh("type");
    bench.input.query.search = "corner";
    // The new search is set before the row gets its matching text, so d1 can be found only if its
    // searchable text is made again.
    bench.editRow(4, [](BudgetTransaction &t) { t.description = "Corner Cafe"; });
    sameAsFresh("description");
    EXPECT_EQ(bench.visibleIds(), std::vector<std::string>{"d1"});
    // The append raises the revision and the edit raises it again, with no refresh between. The
    // builder has to take in both the new row at the end and the change to the first one.
    bench.appendHistory({row("corner", "2026-02-01", -1)});
    bench.editRow(0, [](BudgetTransaction &t) { t.description = "Corner Shop"; });
    sameAsFresh("an edit and a page at once");
    EXPECT_EQ(bench.visibleIds(), (std::vector<std::string>{"d5", "d1", "corner"}));
}

TEST(PillColorsTest, MixesByLuminanceAndFallsBackToNeutral)
{
    struct Case
    {
        const char *hex;
        int percent;
    };
    // Very light and very dark colours both come out at 20, the middle ones at 48, and the light
    // grey #C0C0C0 between them at 36.
    const Case cases[] = {{"#FFFFFF", 20}, {"#000000", 20}, {"#C0C0C0", 36}, {"#808080", 48}, {"#3B82F6", 48}, {"#1E293B", 20}};
    for (const Case &c : cases)
        EXPECT_EQ(pillTextMixPercent(QColor(QString::fromLatin1(c.hex))), c.percent) << c.hex;

    const PillColors &neutral = PillColors::forHex(std::nullopt);
    EXPECT_EQ(&PillColors::forHex(std::string_view("")), &neutral) << "absent and empty share one entry";
    // Wrong length, a colour name, letters outside the hex digits and a doubled hash: each is
    // refused as a whole. They are compared by value here, as a shared entry is expected just for
    // the absent and the empty text.
    for (const char *bad : {"12345", "#12345", "blue", "#GGGGGG", "##123456"})
        EXPECT_EQ(PillColors::forHex(std::string_view(bad)), neutral) << bad;
    EXPECT_EQ(neutral.dot, QColor::fromRgbF(0.5f, 0.5f, 0.5f));
    EXPECT_NE(neutral.text[0], neutral.text[1]) << "the neutral label differs per appearance";

    // Spaces around the text, a missing hash and small letters are all accepted: 1e, 29 and 3b are
    // 30, 41 and 59.
    const PillColors &blue = PillColors::forHex(std::string_view(" 1e293b "));
    EXPECT_EQ(blue.dot, QColor(30, 41, 59));
    EXPECT_EQ(PillColors::forHex(std::string_view("#abc")).dot, QColor(0xaa, 0xbb, 0xcc)) << "three digits stand for six";
    EXPECT_EQ(PillColors::forHex(std::string_view(" #0477D9\t")).dot, QColor(0x04, 0x77, 0xd9));
    // The two indexes are the two appearances. The tolerance leaves room for the rounding of a
    // colour channel when it is stored.
    EXPECT_NEAR(blue.fill[0].alphaF(), 0.125, 0.001);
    EXPECT_NEAR(blue.border[1].alphaF(), 0.25, 0.001);
}

TEST(CategoryPickerGroupTest, GroupsBySortOrderWithOtherLast)
{
    // Without a group the id is left unset, which is a different case from naming a group that is
    // not in the list; both have to end in "other".
    const auto in = [](const char *id, std::optional<const char *> group) {
        auto c = category(id, id);
        if (group)
            c.categoryGroupId = records::Text(*group);
        return c;
    };
    const auto group = [](const char *id, const char *name, double order) {
        records::BudgetCategoryGroup g;
        g.id = id;
        g.name = name;
        g.sortOrder = order;
        return g;
    };
    const std::vector<records::BudgetCategory> categories{in("loose", std::nullopt), in("x", "g_b"), in("y", "g_a"),
                                                          in("z", "g_missing"), in("w", "g_c"), in("v", "g_b")};
    // g_a is listed twice, and the second entry must be ignored: with its order of 0 it would
    // otherwise come first under the name "Dup".
    const auto built = CategoryPickerGroup::build(
        categories, {group("g_a", "Bills", 2), group("g_b", "Fun", 2), group("g_c", "Home", 1), group("g_a", "Dup", 0)});
    std::vector<std::string> ids, names;
    for (const auto &g : built) {
        ids.push_back(g.id);
        names.push_back(g.name.toStdString() + ":" + std::to_string(g.categories.size()));
    }
    // Home leads with order 1. The tie at 2 comes out as g_b before g_a, which is the order the
    // categories name them in and not the order of the group list. "other" holds "loose" and the
    // row with the unknown group.
    EXPECT_EQ(ids, (std::vector<std::string>{"g_c", "g_b", "g_a", "other"}));
    EXPECT_EQ(names, (std::vector<std::string>{"Home:1", "Fun:2", "Bills:1", "Other:2"}));

    // With no groups at all, nothing is lost: every category ends up in the one remaining group.
    const auto ungrouped = CategoryPickerGroup::build(categories, {});
    ASSERT_EQ(ungrouped.size(), 1u);
    EXPECT_EQ(ungrouped[0].categories.size(), categories.size());
    // A group without categories is not shown, so an empty list of categories gives no groups.
    EXPECT_TRUE(CategoryPickerGroup::build({}, {group("g_a", "Bills", 1)}).empty());
}

TEST(TransactionsFeedModelTest, HeadersAndRowsFollowAppendsAndRebuilds)
{
    FeedBench bench;
    // The model reads the builder it is given, so a change is made in two steps throughout:
    // refresh the builder, then hand its outcome to apply.
    TransactionsFeedModel model(&bench.builder);
    // Attached before the first apply, the tester checks each change the model announces and
    // aborts the run if the signals and the row count disagree.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    bench.setHistory(daysOfMarch(4, 5));
    model.apply(bench.refresh());
    ASSERT_EQ(model.rowCount(), 5) << "a month, two days, two rows";
    EXPECT_EQ(model.data(model.index(0), TransactionsFeedModel::KindRole).value<TransactionsFeedModel::Kind>(),
              TransactionsFeedModel::Kind::MonthHeader);
    // The month header sums its rows, 5 + 4; the row below shows its own amount in parentheses.
    EXPECT_EQ(model.data(model.index(0), TransactionsFeedModel::OutflowTextRole).toString(), "$9.00");
    EXPECT_EQ(model.data(model.index(1), TransactionsFeedModel::LabelRole).toString(), "Today");
    EXPECT_EQ(model.data(model.index(2), TransactionsFeedModel::AmountTextRole).toString(), "($5.00)");

    int inserted = 0;
    // Counting rows from the signal, and not from rowCount, is what shows that the append was
    // announced as insertions and not as a reset.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) { inserted += last - first + 1; });
    bench.appendHistory({row("d4b", "2026-03-04", -1), row("f1", "2026-02-01", -1)});
    model.apply(bench.refresh());
    // d4b goes under the day already on screen and needs no header. The February row brings a
    // month, a day and itself.
    EXPECT_EQ(inserted, 4) << "a row, a month, a day, a row";
    // The March header lies above the inserted rows and was not inserted again, yet its total has
    // to follow: 9 + 1 = 10.
    EXPECT_EQ(model.data(model.index(0), TransactionsFeedModel::OutflowTextRole).toString(), "$10.00");

    model.setDark(true);
    const auto pills = model.data(model.index(2), TransactionsFeedModel::PillsRole).toList();
    ASSERT_EQ(pills.size(), 1);
    EXPECT_EQ(pills[0].toMap().value("name").toString(), "Groceries");

    bench.setHistory({row("only", "2026-01-01", -1)});
    model.apply(bench.refresh());
    // The smaller history leaves one month, one day and one row, with nothing of the longer feed
    // behind them.
    EXPECT_EQ(model.rowCount(), 3);
}

// The ledger's rows around the turn of November into December, in three categories and two
// accounts, newest first as the history arrives.
std::vector<BudgetTransaction> aroundTheTurnOfTheMonth()
{
    std::vector<BudgetTransaction> rows;
    // The account id is written both on the transaction and on its account, so whichever of the
    // two a reader of the row uses, the answer is the same.
    const auto add = [&](std::string id, std::string date, std::string categoryId, std::string account) {
        BudgetTransaction t = row(std::move(id), std::move(date), -10);
        t.category = category(categoryId, categoryId);
        t.accountId = account;
        t.account.edit().id = account;
        rows.push_back(std::move(t));
    };
    add("dec12", "2026-12-12", "groceries", "acc_1");
    add("dec03", "2026-12-03", "dining", "acc_2");
    add("dec01", "2026-12-01", "groceries", "acc_2");
    add("nov28", "2026-11-28", "groceries", "acc_1");
    add("nov27", "2026-11-27", "groceries", "acc_2");
    add("nov20", "2026-11-20", "rent", "acc_1");
    add("nov14", "2026-11-14", "groceries", "acc_1");
    add("nov10", "2026-11-10", "groceries", "acc_1");
    add("nov08", "2026-11-08", "groceries", "acc_2");
    add("oct30", "2026-10-30", "dining", "acc_2");
    return rows;
}

// The month a view reads for each entry while it takes the feed's change, as a list view does
// when it lays out again on the change itself.
struct SectionWatch
{
    // The lambdas hold this object's address, so a watch has to stay where it is for as long as
    // the feed can still signal.
    explicit SectionWatch(QAbstractItemModel &feed)
        : feed(feed)
    {
        // All three ways a feed can announce new entries are watched, so the test does not depend
        // on which of them the model picks for a filter.
        QObject::connect(&feed, &QAbstractItemModel::modelReset, [this] { read(); });
        QObject::connect(&feed, &QAbstractItemModel::layoutChanged, [this] { read(); });
        QObject::connect(&feed, &QAbstractItemModel::rowsInserted, [this] { read(); });
    }
    void read()
    {
        const auto names = feed.roleNames();
        // Each read starts again, so sections holds what the latest signal showed. A feed that
        // signalled before its months were up to date would leave the old ones here.
        sections.clear();
        for (int i = 0; i < feed.rowCount(); ++i)
            sections.push_back(feed.index(i, 0).data(names.key("monthKey")).toString().toStdString());
    }
    QAbstractItemModel &feed;
    std::vector<std::string> sections;
};

TEST(TransactionsFeedModelTest, AFilteredFeedsMonthsAndDaysFollowItsRowsDates)
{
    struct Case
    {
        const char *name;
        TransactionsFilterState filter;
        TransactionTypeScope type = TransactionTypeScope::All;
        std::vector<std::string> ids;      // the entries: months, days and rows
        std::vector<std::string> sections; // each entry's month
    };
    TransactionsFilterState groceries;
    groceries.categoryIds = {"groceries"};
    TransactionsFilterState secondAccount;
    secondAccount.accountIds = {"acc_2"};
    TransactionsFilterState november;
    // Both ends fall between rows: 9 November lies after nov08 and before nov10, and 2 December
    // after dec01 and before dec03. A bound applied on the wrong side shows in the ids.
    november.startDate = QDate(2026, 11, 9);
    november.endDate = QDate(2026, 12, 2);
    const std::string dec = "2026-12", nov = "2026-11", oct = "2026-10";
    // The months and days are entries too and carry the month they head, so ids and sections have
    // the same length. In the first case dec03 and nov20 are of other categories, and their day
    // headers must vanish with them.
    const Case cases[] = {
        {"category",
         groceries,
         TransactionTypeScope::All,
         {dec, "2026-12-12", "dec12", "2026-12-01", "dec01", nov, "2026-11-28", "nov28", "2026-11-27", "nov27", "2026-11-14",
          "nov14", "2026-11-10", "nov10", "2026-11-08", "nov08"},
         {dec, dec, dec, dec, dec, nov, nov, nov, nov, nov, nov, nov, nov, nov, nov, nov}},
        {"account",
         secondAccount,
         TransactionTypeScope::All,
         {dec, "2026-12-03", "dec03", "2026-12-01", "dec01", nov, "2026-11-27", "nov27", "2026-11-08", "nov08", oct,
          "2026-10-30", "oct30"},
         {dec, dec, dec, dec, dec, nov, nov, nov, nov, nov, oct, oct, oct}},
        {"dates across the turn",
         november,
         TransactionTypeScope::All,
         {dec, "2026-12-01", "dec01", nov, "2026-11-28", "nov28", "2026-11-27", "nov27", "2026-11-20", "nov20", "2026-11-14",
          "nov14", "2026-11-10", "nov10"},
         {dec, dec, dec, nov, nov, nov, nov, nov, nov, nov, nov, nov, nov, nov}},
        {"no type matches", {}, TransactionTypeScope::Income, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FeedBench bench;
        // A day later than every row, so none of them is labelled as today's.
        bench.input.today = "2026-12-17";
        TransactionsFeedModel model(&bench.builder);
        FeedSelectionModel feed;
        QAbstractItemModelTester tester(&feed, QAbstractItemModelTester::FailureReportingMode::Fatal);
        feed.setFeed(&model);
        bench.setHistory(aroundTheTurnOfTheMonth());
        // The full feed is applied first so that the filter comes as a change to entries already
        // on screen, which is where stale months could remain.
        model.apply(bench.refresh());
        SectionWatch watch(feed);
        watch.read();
        // Shows that the watch reads real months before the filter is set. It also guards the
        // comparison below against a role name that is not found.
        ASSERT_EQ(watch.sections.front(), dec);

        bench.input.query.filters = c.filter;
        bench.input.query.type = c.type;
        model.apply(bench.refresh());
        std::vector<std::string> ids;
        const int idRole = feed.roleNames().key("entryId");
        for (int i = 0; i < feed.rowCount(); ++i)
            ids.push_back(feed.index(i, 0).data(idRole).toString().toStdString());
        EXPECT_EQ(ids, c.ids);
        // This compares what was read inside the signal, with no read after it. The read that
        // follows must give the same, or a view that lays out on the change would differ from one
        // that looks later.
        EXPECT_EQ(watch.sections, c.sections) << "as the view read them on the change";
        watch.read();
        EXPECT_EQ(watch.sections, c.sections);
    }
}

TEST(FeedScopeTest, KeysReadBackAndEachScopeHoldsItsRows)
{
    struct KeyCase
    {
        const char *key;
        std::optional<FeedScope::Kind> kind; // none: not a scope
        const char *id;
    };
    // Keys are matched to the letter, so "Ledger" is refused. A prefix with no id behind it is
    // refused as well, since it would name no account or category.
    const KeyCase keys[] = {
        {"ledger", FeedScope::Kind::Ledger, ""},     {"account:acc_1", FeedScope::Kind::Account, "acc_1"},
        {"category:food", FeedScope::Kind::Category, "food"}, {"account:", std::nullopt, ""},
        {"category:", std::nullopt, ""},              {"Ledger", std::nullopt, ""},
        {"", std::nullopt, ""},                       {"tag:t1", std::nullopt, ""},
    };
    for (const KeyCase &c : keys) {
        SCOPED_TRACE(c.key);
        const auto scope = FeedScope::fromKey(c.key);
        ASSERT_EQ(scope.has_value(), c.kind.has_value());
        if (!scope)
            continue;
        EXPECT_EQ(scope->kind(), *c.kind);
        EXPECT_EQ(scope->id(), c.id);
        // Writing the scope back must give the very text it was read from, so a stored key stays
        // valid.
        EXPECT_EQ(scope->key(), c.key);
    }
    EXPECT_EQ(FeedScope(), FeedScope::ledger());
    // The named constructor follows the same rule as the key: an empty id gives no scope, not one
    // that matches nothing.
    EXPECT_FALSE(FeedScope::account(""));

    BudgetTransaction own = row("own", "2026-03-01", -1);
    // The split keeps cat_food as its own category while its lines say rent and fees, so the table
    // can tell which of the two a scope looks at.
    BudgetTransaction split = row("split", "2026-03-01", -1);
    split.isCategorySplit = true;
    split.categoryLines.resize(2);
    split.categoryLines[0].categoryId = "rent";
    split.categoryLines[1].categoryId = "fees";
    BudgetTransaction elsewhere = row("elsewhere", "2026-03-01", -1);
    elsewhere.accountId = "acc_2";
    const struct
    {
        const char *key;
        bool own, split, elsewhere;
    } holds[] = {
        {"ledger", true, true, true},
        {"account:acc_1", true, true, false},
        {"account:acc_2", false, false, true},
        {"category:cat_food", true, false, true}, // a split row is its lines' categories, not its own
        {"category:fees", false, true, false},
    };
    for (const auto &c : holds) {
        SCOPED_TRACE(c.key);
        const FeedScope scope = *FeedScope::fromKey(c.key);
        EXPECT_EQ(scope.contains(own), c.own);
        EXPECT_EQ(scope.contains(split), c.split);
        EXPECT_EQ(scope.contains(elsewhere), c.elsewhere);
    }
}

TEST(FeedScopeTest, AScopedFeedGroupsItsOwnRowsNewestFirst)
{
    const auto history = [] {
        // The dates are out of order on purpose and no row has a creation time, so b before d and
        // c before e come from the history's order alone.
        std::vector<BudgetTransaction> rows{row("b", "2025-03-01", -10), row("c", "2025-02-28", -40), row("a", "2025-03-03", 100),
                                            row("d", "2025-03-01", -5), row("e", "2025-02-28", -60)};
        // By index, c and e move to the second account and b and d to the rent category, which
        // leaves row a outside both narrowed scopes.
        rows[1].accountId = rows[4].accountId = "acc_2";
        rows[0].category = rows[3].category = category("rent", "Rent");
        return rows;
    };
    const struct
    {
        const char *scope;
        std::vector<std::string> rows, days, months;
    } cases[] = {
        {"ledger", {"a", "b", "d", "c", "e"}, {"2025-03-03", "2025-03-01", "2025-02-28"}, {"2025-03", "2025-02"}},
        {"account:acc_2", {"c", "e"}, {"2025-02-28"}, {"2025-02"}},
        {"category:rent", {"b", "d"}, {"2025-03-01"}, {"2025-03"}},
        {"category:none", {}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scope);
        FeedBench bench;
        bench.input.scope = *FeedScope::fromKey(c.scope);
        bench.setHistory(history());
        bench.refresh();
        // Groups are made from the scoped rows, so a day or month without any row in the scope
        // must not appear; a scope that holds nothing gives no groups at all.
        EXPECT_EQ(bench.visibleIds(), c.rows);
        std::vector<std::string> days, months;
        for (const FeedDay &d : bench.feed().days)
            days.push_back(d.id);
        for (const FeedMonth &m : bench.feed().months)
            months.push_back(m.id);
        EXPECT_EQ(days, c.days);
        EXPECT_EQ(months, c.months);
    }

    // A page loaded later is scoped too.
    FeedBench bench;
    bench.input.scope = *FeedScope::account("acc_2");
    bench.setHistory(history());
    bench.refresh();
    BudgetTransaction older = row("f", "2025-02-01", -1);
    older.accountId = "acc_2";
    // The page brings a row from another account first, then one of this account. The outcome is
    // still an append, and g is left out on the way.
    bench.appendHistory({row("g", "2025-02-02", -1), older});
    EXPECT_EQ(bench.refresh(), Outcome::Appended);
    EXPECT_EQ(bench.visibleIds(), (std::vector<std::string>{"c", "e", "f"}));
}

TEST(FeedScopeTest, UnreadableDatesKeepTheirOwnGroups)
{
    FeedBench bench;
    // As text "someday" is greater than the empty string, so it comes first. Neither date can be
    // read, and each still gets its own month and day instead of sharing a group for bad dates.
    bench.setHistory({row("a", "someday", -1), row("b", "", -2)});
    bench.refresh();
    const TransactionsFeed &feed = bench.feed();
    ASSERT_EQ(feed.months.size(), 2u);
    EXPECT_EQ(feed.months[0].label.toStdString(), "someday");
    EXPECT_EQ(feed.days[0].label.toStdString(), "someday");
    // The empty date stays empty in the label, and its row is shown and not dropped.
    EXPECT_EQ(feed.months[1].label.toStdString(), "");
    EXPECT_EQ(bench.visibleIds(), (std::vector<std::string>{"a", "b"}));
}

TEST(TransactionsFeedModelTest, TheSelectionTellsOnlyTheRowsThatFlipped)
{
    FeedBench bench;
    TransactionsFeedModel model(&bench.builder);
    FeedSelectionModel feed;
    QAbstractItemModelTester tester(&feed, QAbstractItemModelTester::FailureReportingMode::Fatal);
    feed.setFeed(&model);
    bench.setHistory(daysOfMarch(3, 5));
    model.apply(bench.refresh());
    ASSERT_EQ(feed.rowCount(), 7) << "a month, three days, three rows";
    // Positions are asked of the feed model and compared with rows of the selection proxy, which
    // works because the proxy keeps the order and headers of its source.
    const auto entryOf = [&](const char *id) { return *model.entryOf(id); };

    // The spy starts after the feed is filled, so the signals it holds come from the selection and
    // the questions alone.
    QSignalSpy told(&feed, &QAbstractItemModel::dataChanged);
    const auto rowsTold = [&] {
        std::vector<int> rows;
        for (const QList<QVariant> &signal : told) {
            EXPECT_EQ(signal.at(0).toModelIndex(), signal.at(1).toModelIndex()) << "one row at a time";
            rows.push_back(signal.at(0).toModelIndex().row());
        }
        // Clearing makes each call report just what was told since the last one.
        told.clear();
        return rows;
    };
    feed.setSelection({"d5"});
    EXPECT_EQ(rowsTold(), std::vector<int>{entryOf("d5")});
    EXPECT_TRUE(feed.index(entryOf("d5"), 0).data(FeedSelectionModel::SelectedRole).toBool());
    feed.setSelection({"d5", "d3"});
    // d5 was selected before and still is, so it has nothing to tell.
    EXPECT_EQ(rowsTold(), std::vector<int>{entryOf("d3")});
    feed.setSelection({"d3", "gone"});
    // Selection is replaced as a whole: d3 stays, d5 goes, and the row that lost its mark is told
    // just like one that gains it.
    EXPECT_EQ(rowsTold(), std::vector<int>{entryOf("d5")}) << "an id the feed does not show tells nothing";
    feed.setSelection({"d3", "gone"});
    // Setting an equal selection again is silent, even though it holds an id that is not in the
    // feed.
    EXPECT_TRUE(rowsTold().empty());

    feed.setOpenQuestions({"d4"});
    EXPECT_EQ(rowsTold(), std::vector<int>{entryOf("d4")});
    // The open question is part of the spoken title, between the row's title and the account, so
    // it is not told by looks alone.
    EXPECT_EQ(feed.index(entryOf("d4"), 0).data(FeedSelectionModel::AccessibleTitleRole).toString().toStdString(),
              "Row d4, open question, Everyday Checking");
    EXPECT_FALSE(feed.index(0, 0).data(FeedSelectionModel::SelectedRole).toBool()) << "a header is never selected";
}

TEST(HistoryChangeTrackerTest, TellsRowsAddedAtTheEndFromOtherChanges)
{
    backend::TransactionListModel rows;
    // The tracker is attached while the list is still empty, so it sees each change from the first
    // rows on.
    HistoryChangeTracker tracker(&rows);
    const auto start = tracker.revision();
    rows.setRows({row("a", "2026-03-05", -1)});
    EXPECT_GT(tracker.revision(), start);
    const auto afterFirst = tracker.rewriteRevision();
    // The whole list is handed over each time, and nothing says what changed. An equal first row
    // followed by a new one has to be seen as an addition at the end, which leaves a feed free to
    // extend.
    rows.setRows({row("a", "2026-03-05", -1), row("b", "2026-03-04", -1)});
    EXPECT_EQ(tracker.rewriteRevision(), afterFirst) << "rows added at the end";
    // A build at revision r may extend its feed only while the rewrite revision is not past r;
    // rows changed in place since r are listed with their revisions.
    auto built = tracker.revision();
    // One call brings two changes: a's amount goes from -1 to -2 and c is new at the end. Row b is
    // the same and must not be listed.
    rows.setRows({row("a", "2026-03-05", -2), row("b", "2026-03-04", -1), row("c", "2026-03-03", -1)});
    EXPECT_EQ(tracker.rewriteRevision(), afterFirst) << "a row changed in place and rows were added";
    ASSERT_EQ(tracker.edits().size(), 1u);
    // The edit has to be newer than the revision noted before it, or a builder that stopped there
    // would take it for one it already knows.
    EXPECT_GT(tracker.edits()[0].revision, built);
    EXPECT_EQ(tracker.edits()[0].first, 0u);
    EXPECT_EQ(tracker.edits()[0].last, 0u);
    built = tracker.revision();
    // b and c are gone and z stands in front of a, so every index may now mean another row. Old
    // edits would point at the wrong ones, which is why they are dropped along with the raised
    // rewrite revision.
    rows.setRows({row("z", "2026-03-06", -1), row("a", "2026-03-05", -2)});
    EXPECT_GT(tracker.rewriteRevision(), built) << "rows removed, then added";
    EXPECT_TRUE(tracker.edits().empty()) << "a rewrite redoes every row";
}

} // namespace
} // namespace fenlark::transactions
