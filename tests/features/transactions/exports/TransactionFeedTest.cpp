// The feeds' one group builder (groups where the dates move on, labels, a continued page, month
// figures); the embedded feed: the entries built from a list of transactions (months and days newest
// first, rows in the order given, net totals, split breakdowns, the category index), the rules of
// a row (type tints, taps, spoken label), and the list model under QAbstractItemModelTester as
// pages, open questions, bulk mode and width change.
#include "../LedgerRows.h"

#include "features/ledgerkit/feed/rules/FeedGroupBuilder.h"
#include "features/ledgerkit/feed/rules/TransactionFeedItems.h"
#include "features/ledgerkit/feed/page/TransactionFeedListModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <algorithm>
#include <string>
#include <utility>

namespace fenlark::transactions {
namespace {

using testing::category;
using testing::row;
using testing::tag;
using Model = TransactionFeedListModel;

std::vector<std::string> idsOf(const std::vector<TransactionFeedItem> &items)
{
    std::vector<std::string> ids;
    for (const TransactionFeedItem &item : items)
        ids.push_back(item.id);
    return ids;
}

// The entry with this id. The reference points into the vector passed in, so it is good only while
// that vector lives.
const TransactionFeedItem &entry(const std::vector<TransactionFeedItem> &items, std::string_view id)
{
    const auto found = std::find_if(items.begin(), items.end(), [id](const TransactionFeedItem &item) { return item.id == id; });
    EXPECT_NE(found, items.end()) << id;
    return *found;
}

// A split row dated March 3 whose amount stays -20 whatever the lines add up to, and which counts
// as split even with no lines.
records::BudgetTransaction split(std::string id, std::vector<records::TransactionCategoryLine> lines)
{
    records::BudgetTransaction t = row(std::move(id), "2026-03-03", -20);
    t.isCategorySplit = true;
    t.categoryLines = std::move(lines);
    return t;
}

// The feeds' one group builder, over dates handed in feed order: each group written as
// "month label: day label × rows, ..."; a second page continues the feed the first one built.
std::string shapeOf(const TransactionsFeed &feed)
{
    std::string shape;
    for (const FeedMonth &month : feed.months) {
        if (!shape.empty())
            shape += "; ";
        shape += month.label.toStdString() + ":";
        // A month owns the run of feed.days from firstDay on, dayCount long; the days aren't
        // nested in it.
        for (std::uint32_t d = month.firstDay; d < month.firstDay + month.dayCount; ++d) {
            const FeedDay &day = feed.days[d];
            shape += (d == month.firstDay ? " " : ", ") + day.label.toStdString() + " x" + std::to_string(day.rowCount);
            EXPECT_EQ(day.isFirstInMonth, d == month.firstDay) << day.id;
        }
    }
    return shape;
}

TEST(FeedGroupBuilder, StartsAGroupWhereverTheDateMovesOnAndContinuesAnOpenOne)
{
    const struct
    {
        const char *name;
        std::vector<const char *> dates;
        std::size_t secondPage; // where a later page of the same feed starts
        std::string shape;
        // When set, the builder is given a labeler that answers "day " and the date instead of
        // using its own labels.
        bool ownLabels = false;
    } cases[] = {
        {"nothing", {}, 0, ""},
        {"a day's rows stay together", {"2026-03-15", "2026-03-15", "2026-03-01"}, 3, "March 2026: Today x2, Sunday, Mar 1 x1"},
        {"a new month", {"2026-03-01", "2026-02-28"}, 2, "March 2026: Sunday, Mar 1 x1; February 2026: Saturday, Feb 28 x1"},
        {"days of another year show it", {"2025-12-31", "2025-12-30"}, 2,
         "December 2025: Wednesday, Dec 31, 2025 x1, Tuesday, Dec 30, 2025 x1"},
        {"a date back again is a group of its own: the list's order decides", {"2026-03-15", "2026-03-01", "2026-03-15"}, 3,
         "March 2026: Today x1, Sunday, Mar 1 x1, Today x1"},
        {"dates that are no day keep their own groups", {"someday", "someday", ""}, 3, "someday: someday x2; :  x1"},
        {"long dates differ past sixteen characters", {"2026-03-15T10:00:00", "2026-03-15T10:00:00", "2026-03-15T11:00:00"}, 3,
         "March 2026: 2026-03-15T10:00:00 x2, 2026-03-15T11:00:00 x1"},
        {"a later page continues the open day and month", {"2026-03-15", "2026-03-01", "2026-03-01", "2026-02-28"}, 2,
         "March 2026: Today x1, Sunday, Mar 1 x2; February 2026: Saturday, Feb 28 x1"},
        {"a later page that starts another month", {"2026-03-01", "2026-02-28"}, 1,
         "March 2026: Sunday, Mar 1 x1; February 2026: Saturday, Feb 28 x1"},
        {"a list's own day labels", {"2026-03-15", "2026-03-14"}, 2, "March 2026: day 2026-03-15 x1, day 2026-03-14 x1", true},
    };
    for (const auto &c : cases) {
        TransactionsFeed feed;
        // Fixes what "Today" means and which year goes unsaid: days of 2026 omit it, days of
        // December 2025 show it.
        feed.today = "2026-03-15";
        const auto label = [&]() -> FeedGroupBuilder::DayLabel {
            if (!c.ownLabels)
                return {};
            return [](std::string_view date) { return QStringLiteral("day %1").arg(QString::fromUtf8(date.data(), qsizetype(date.size()))); };
        };
        // Feeds the dates as two pages, [0, secondPage) and [secondPage, end), with a new builder
        // for each. An open day or month can therefore continue only from what the feed holds.
        // Where secondPage equals the number of dates, the second builder adds nothing and must
        // leave the feed unchanged.
        for (const auto &[from, to] : {std::pair(std::size_t(0), c.secondPage), std::pair(c.secondPage, c.dates.size())}) {
            FeedGroupBuilder groups(feed, label());
            for (std::size_t i = from; i < to; ++i) {
                const std::string_view date = c.dates[i];
                // The row's index in the list, its day key, no figures, and the full date on
                // request. The views point at string literals, so they stay good after the loop.
                groups.add({std::uint32_t(i)}, FeedDayKey::of(date), {}, [date] { return date; });
            }
        }
        EXPECT_EQ(shapeOf(feed), c.shape) << c.name;
        // The days must cover the rows without gap or overlap: each starts where the one before
        // ended, and the counts add up to all rows. Counts 2 and 1 give first rows 0 and 2.
        std::uint32_t next = 0;
        for (const FeedDay &day : feed.days) {
            EXPECT_EQ(day.firstRow, next) << c.name << " " << day.id;
            next += day.rowCount;
        }
        EXPECT_EQ(next, feed.rows.size()) << c.name;
    }
}

TEST(FeedGroupBuilder, SumsEachMonthsFiguresAndCountsTheRowsThatCanBeSelected)
{
    TransactionsFeed feed;
    feed.today = "2026-03-15";
    const struct
    {
        const char *date;
        bool isLinked;
        // In order: the amount for the feed's visible total, then the month's total, its income
        // and its outflow. The second row differs in the first two, -40 and -30, which tells them
        // apart.
        FeedRowFigures figures;
    } rows[] = {
        {"2026-03-15", false, {100, 100, 100, 0}},
        {"2026-03-02", true, {-40, -30, 0, 0}},
        {"2026-03-01", false, {-20, -20, 0, 20}},
        {"2026-02-28", false, {5, 5, 0, -5}},
    };
    for (std::size_t page : {0, 1})
        for (std::size_t i = page * 2; i < page * 2 + 2; ++i) {
            // A new builder per row, so the sums can't live in the builder; the second March row
            // must add to the month the first one left in the feed.
            FeedGroupBuilder groups(feed);
            groups.add({std::uint32_t(i), false, false, rows[i].isLinked}, FeedDayKey::of(rows[i].date), rows[i].figures,
                       [&] { return std::string_view(rows[i].date); });
        }
    ASSERT_EQ(feed.months.size(), 2u);
    // March: 100 - 30 - 20 = 50, income 100 and outflow 20. February: 5, 0 and -5, so an outflow
    // may be negative.
    const struct { double total, income, outflow; } months[] = {{50, 100, 20}, {5, 0, -5}};
    for (std::size_t m = 0; m < 2; ++m) {
        EXPECT_DOUBLE_EQ(feed.months[m].total, months[m].total) << m;
        EXPECT_DOUBLE_EQ(feed.months[m].incomeTotal, months[m].income) << m;
        EXPECT_DOUBLE_EQ(feed.months[m].outflowTotal, months[m].outflow) << m;
    }
    // Sums the first figure over both months, 45, where the months' own totals add up to 55.
    EXPECT_DOUBLE_EQ(feed.visibleTotal, 100 - 40 - 20 + 5);
    // The linked row is the one of four left out.
    EXPECT_EQ(feed.selectableCount, 3u);
}

// Unlike the group builder, which keeps the order it is given, buildTransactionFeedItems puts
// months and days newest first, so the input may come in any order. Within a day neither amount
// nor creation time moves a row.
TEST(TransactionFeedItems, GroupsByMonthAndDayNewestFirstKeepingEachDaysOrder)
{
    const struct
    {
        const char *name;
        std::vector<records::BudgetTransaction> transactions;
        std::vector<std::string> ids;
    } cases[] = {
        {"nothing", {}, {}},
        {"months and days in any order",
         {row("b", "2026-03-01", -1), row("c", "2026-02-28", -1), row("a", "2026-03-03", -1)},
         {"month-2026-03", "day-2026-03-03", "a", "day-2026-03-01", "b", "month-2026-02", "day-2026-02-28", "c"}},
        {"one day keeps the order given, whatever the amounts or creation",
         {row("small", "2026-03-03", -1, "Expense", 1), row("big", "2026-03-03", 500, "Income", 9)},
         {"month-2026-03", "day-2026-03-03", "small", "big"}},
        {"a date that is no day still forms its group",
         {row("odd", "someday", -1), row("none", "", -1)},
         {"month-someday", "day-someday", "odd", "month-", "day-", "none"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(idsOf(buildTransactionFeedItems(c.transactions, {}, "2026-03-15")), c.ids) << c.name;
}

TEST(TransactionFeedItems, HeadersCarryLabelsAndTheMonthsSignedTotal)
{
    // March holds 100, a transfer of -100 and 0, which net to 0, so transfers count toward the
    // month.
    const auto items = buildTransactionFeedItems(
        {row("a", "2026-03-03", 100), row("b", "2026-03-01", -100, "Transfer"), row("c", "2026-02-28", -40),
         row("d", "2026-02-27", -60), row("odd", "someday", -1), row("none", "", -1),
         row("today", "2026-03-15", 0), row("last year", "2025-12-31", -5)},
        {}, "2026-03-15");
    // Day headers carry no total: March 3 holds a row of 100 and still says 0. The year is named
    // for a day outside the current one.
    const struct { const char *id; QString label; double total; } cases[] = {
        {"month-2026-03", QStringLiteral("March 2026"), 0},
        {"day-2026-03-03", QStringLiteral("Tuesday, Mar 3"), 0},
        {"day-2026-03-15", QStringLiteral("Today"), 0}, // the ledger's day labels
        {"day-2025-12-31", QStringLiteral("Wednesday, Dec 31, 2025"), 0},
        {"month-2025-12", QStringLiteral("December 2025"), -5},
        {"month-2026-02", QStringLiteral("February 2026"), -100},
        {"month-someday", QStringLiteral("someday"), -1},
        {"day-someday", QStringLiteral("someday"), 0},
        {"month-", QString(), -1},
        {"day-", QString(), 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(entry(items, c.id).label, c.label) << c.id;
        EXPECT_DOUBLE_EQ(entry(items, c.id).total, c.total) << c.id;
    }
    EXPECT_TRUE(entry(items, "a").isSelectable);
}

// A category's feed totals what each row gives the category: a split row its lines of it (or,
// listed for its lines of no category, those), any other row its amount; a feed of no one
// category totals the amounts as stored.
TEST(TransactionFeedItems, ACategorysFeedTotalsTheCategorysLines)
{
    const auto two = split("two", {{records::SharedText("food"), -12.5}, {records::SharedText("home"), -7.5}});
    const auto twice = split("twice", {{records::SharedText("food"), -4}, {records::SharedText("food"), -6}, {records::SharedText("home"), -10}});
    const auto none = split("none", {{records::SharedText("home"), -15}, {records::SharedText(""), -5}});
    // Its category is "cat_food", not one of those asked for, yet its whole amount counts in each
    // feed below: a row without lines is not checked against the category.
    const auto plain = row("plain", "2026-03-02", -3);
    // "food" takes -12.5 from "two" and -4 - 6 = -10 from "twice", whose two food lines both
    // count. "uncategorized" stands for lines with an empty id, -5 in "none".
    const struct { const char *category; std::vector<records::BudgetTransaction> rows; double total; } cases[] = {
        {"food", {two, twice, plain}, -12.5 - 10 - 3},
        {"home", {two, twice, none, plain}, -7.5 - 10 - 15 - 3},
        {"uncategorized", {none, plain}, -5 - 3}, // listed for its line of no category
        {"", {two, twice, none, plain}, -20 - 20 - 20 - 3},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(entry(buildTransactionFeedItems(c.rows, {}, "2026-03-15", c.category), "month-2026-03").total, c.total) << c.category;
}

TEST(TransactionFeedItems, SplitRowsNameTheirLinesFromTheIndex)
{
    // The later "food" replaces the earlier one. An id the index lacks, "gone", is named
    // "Category" here, though a pill for it says "Unknown category".
    const TransactionFeedCategoryIndex index = transactionFeedCategoryIndex(
        {category("food", "Groceries (old)"), category("home", "Home"), category("food", "Groceries")});
    const auto items = buildTransactionFeedItems(
        {split("two", {{records::SharedText("food"), -12.5}, {records::SharedText("gone"), -7.5}}),
         split("tiny", {{records::SharedText("home"), 0.004}}), split("empty", {}), row("plain", "2026-03-03", -3)},
        index, "2026-03-15");
    // An empty string and no value are different answers: the first is a split without lines, the
    // second a row that isn't split.
    const struct { const char *id; std::optional<QString> breakdown; } cases[] = {
        {"two", QStringLiteral("Groceries $12.50 \u00B7 Category $7.50")},
        {"tiny", QStringLiteral("Home $0.00")},
        {"empty", QString()},
        {"plain", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(entry(items, c.id).splitBreakdown, c.breakdown) << c.id;
}

// A split row has a pill per line, or per category its lines name where the feed asks for that
// (the first line of each); a split without lines shows its own category.
TEST(TransactionFeedItems, SplitPillsAreItsLinesOrItsCategories)
{
    const TransactionFeedCategoryIndex index = transactionFeedCategoryIndex({category("food", "Groceries"), category("home", "Home")});
    const std::vector<records::TransactionCategoryLine> lines = {
        {records::SharedText("food"), -5}, {records::SharedText("home"), -3}, {records::SharedText("food"), -2},
        {records::SharedText("gone"), -1}};
    const struct
    {
        SplitPills split;
        std::vector<records::TransactionCategoryLine> lines;
        // A pill's id is the line's place and its category. Merging by category keeps the place of
        // the first line, so "gone" stays 3 and not 2 after the second "food" is dropped.
        std::vector<std::string> pills;
    } cases[] = {
        {SplitPills::EachLine, lines, {"0-food Groceries", "1-home Home", "2-food Groceries", "3-gone Unknown category"}},
        {SplitPills::EachCategory, lines, {"0-food Groceries", "1-home Home", "3-gone Unknown category"}},
        {SplitPills::EachCategory, {}, {"cat Category"}},
    };
    for (const auto &c : cases) {
        records::BudgetTransaction t = split("s", c.lines);
        // Set over the category that row() gives, so the pill of a split without lines can be
        // traced to the transaction itself; its id has no line number.
        records::BudgetCategory own = category("cat", "Category");
        t.category = own;
        TransactionFeedLayout layout;
        layout.splitPills = c.split;
        const auto items = buildTransactionFeedItems({t}, index, "2026-03-15", {}, layout);
        std::vector<std::string> pills;
        for (const CategoryPillModel &pill : entry(items, "s").pills)
            pills.push_back(pill.id + " " + pill.name.toStdString());
        EXPECT_EQ(pills, c.pills) << int(c.split) << " with " << c.lines.size() << " lines";
    }
}

// The flags are bulk mode and whether the row can be selected. Outside bulk mode a row opens even
// if it can't be selected; in bulk mode such a row does nothing.
TEST(TransactionFeedRules, Taps)
{
    EXPECT_EQ(Model::tapOf(false, false), Model::Tap::Open);
    EXPECT_EQ(Model::tapOf(true, true), Model::Tap::ToggleSelection);
    EXPECT_EQ(Model::tapOf(true, false), Model::Tap::Nothing);
}

TEST(TransactionFeedRules, TheSpokenLabelOfARow)
{
    // Starts from one plain row and applies the case's edit, so a case shows only what differs
    // from "Harbor Market, Groceries, spent $20.00".
    const auto make = [](auto edit) {
        TransactionFeedItem item;
        item.transaction = row("t", "2026-03-03", -20);
        item.transaction.description = "Harbor Market";
        edit(item);
        return item;
    };
    // The parts keep one order: description, category, split, amount, pending, note, tags, open
    // question, selectability. An amount that rounds to $0.00 drops the verb, so 0.004 says
    // neither "spent" nor "received".
    const struct
    {
        const char *name;
        TransactionFeedItem item;
        bool openQuestion;
        bool bulk;
        QString label;
    } cases[] = {
        {"plain", make([](TransactionFeedItem &) {}), false, false, QStringLiteral("Harbor Market, Groceries, spent $20.00")},
        {"tiny amount", make([](TransactionFeedItem &i) { i.transaction.amount = 0.004; }), false, false,
         QStringLiteral("Harbor Market, Groceries, $0.00")},
        {"everything",
         make([](TransactionFeedItem &i) {
             i.splitBreakdown = QStringLiteral("Groceries $20.00");
             i.transaction.isPending = true;
             i.transaction.note = records::SharedText("  for the party\n");
             i.transaction.tags = {tag("t1", "Party"), tag("t2", "Family")};
             // Spoken because this case is in bulk mode; the next one sets the same flag outside
             // it and the label says nothing.
             i.isSelectable = false;
         }),
         true, true,
         QStringLiteral("Harbor Market, Groceries, split: Groceries $20.00, spent $20.00, pending, for the party, "
                        "tagged Party, Family, open question, can't be selected")},
        {"empty split, blank note, not pending, selectable outside bulk",
         make([](TransactionFeedItem &i) {
             // Present but empty, so the word "split:" is still spoken with nothing after it.
             i.splitBreakdown = QString();
             i.transaction.isPending = false;
             i.transaction.note = records::SharedText(" \n ");
             i.isSelectable = false;
         }),
         false, false, QStringLiteral("Harbor Market, Groceries, split: , spent $20.00")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Model::accessibilityLabel(c.item, c.openQuestion, c.bulk), c.label) << c.name;
}

TEST(TransactionFeedListModel, FollowsPagesQuestionsBulkModeAndWidth)
{
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    std::vector<records::BudgetTransaction> page{row("a", "2026-03-03", -1), row("b", "2026-03-02", 5)};
    model.setItems(buildTransactionFeedItems(page, {}, "2026-03-15"));
    // Month, March 3, "a", March 2, "b": entries 0 to 4, which the indexes below use.
    ASSERT_EQ(model.rowCount(), 5);
    const auto at = [&](int i, int role) { return model.index(i).data(role); };
    // -1 + 5 = 4. A negative amount is written in parentheses, as in ($1.00).
    EXPECT_EQ(at(0, Model::TotalTextRole).toString(), QStringLiteral("$4.00"));
    EXPECT_EQ(at(2, Model::AmountTextRole).toString(), QStringLiteral("($1.00)"));
    EXPECT_FALSE(at(2, Model::IsInflowRole).toBool());
    EXPECT_TRUE(at(4, Model::IsInflowRole).toBool());

    // An older page comes after: its entries are inserted.
    page.push_back(row("c", "2026-02-27", -2));
    // The first five entries are unchanged, so the model appends the February month, its day and
    // "c" in one insertion, and 5 becomes 8. Views keep their place, which a reset would lose.
    model.setItems(buildTransactionFeedItems(page, {}, "2026-03-15"));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(reset.count(), 1); // the first items only
    EXPECT_EQ(model.rowCount(), 8);
    EXPECT_EQ(model.transactionOf("c")->amount, -2);
    // Headers have ids too, but no transaction behind them.
    EXPECT_EQ(model.transactionOf("month-2026-02"), nullptr);

    // An open question marks its row alone, and is spoken.
    changed.clear();
    model.setOpenQuestionIds({"b"});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 4);
    EXPECT_TRUE(at(4, Model::HasOpenQuestionRole).toBool());
    EXPECT_TRUE(at(4, Model::AccessibleNameRole).toString().endsWith(QStringLiteral("open question")));

    // A selection shows only in bulk mode, where rows toggle instead of opening.
    model.setSelectedIds({"a"});
    // The selection is kept while bulk mode is off, and shows once it is on without being set
    // again.
    EXPECT_FALSE(at(2, Model::IsSelectedRole).toBool());
    EXPECT_EQ(at(2, Model::TapRole).value<Model::Tap>(), Model::Tap::Open);
    model.setBulkMode(true);
    EXPECT_TRUE(at(2, Model::IsSelectedRole).toBool());
    EXPECT_EQ(at(2, Model::TapRole).value<Model::Tap>(), Model::Tap::ToggleSelection);
    EXPECT_EQ(at(1, Model::TapRole).value<Model::Tap>(), Model::Tap::Nothing);

    // 420 is wide, 419 narrow; only a crossing is announced.
    QSignalSpy wide(&model, &Model::hasWideCategoryColumnChanged);
    // Going from 420 to 640 stays wide and leaves the count at 1; falling to 300 crosses back and
    // makes it 2. 419 announces nothing because the model starts narrow.
    const struct { qreal width; bool wide; int announced; } widths[] = {{419, false, 0}, {420, true, 1}, {640, true, 1}, {300, false, 2}};
    for (const auto &w : widths) {
        model.setListWidth(w.width);
        EXPECT_EQ(model.hasWideCategoryColumn(), w.wide) << w.width;
        EXPECT_EQ(wide.count(), w.announced) << w.width;
    }

    // Anything but a page at the end resets the list.
    model.setItems(buildTransactionFeedItems({row("z", "2026-04-01", -1)}, {}, "2026-04-02"));
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(model.rowCount(), 3);
}

} // namespace
} // namespace fenlark::transactions
