// The feed of the account and category details: months and days newest first with rows in the
// order given, month nets, split breakdowns, the list model's rows, taps and width buckets, and
// the paging footer's forms.
#include "features/transactions/history/HistoryLoadingFooterState.h"
#include "features/transactions/history/TransactionFeedGrouping.h"
#include "features/transactions/history/TransactionFeedListModel.h"

#include "backend/records/BudgetTransaction.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace fenlark::transactions {
namespace {

// An expense in the one category "Food" whatever the sign of the amount, so a test that needs
// income sets the type afterwards.
records::BudgetTransaction txn(const char *id, const char *date, double amount)
{
    records::BudgetTransaction t;
    t.id = id;
    t.date = date;
    t.amount = amount;
    t.description = std::string("Shop ") + id;
    t.type = "Expense";
    t.category.edit().id = "food";
    t.category.edit().name = "Food";
    return t;
}

records::BudgetCategory feedCategory(const char *id, const char *name)
{
    records::BudgetCategory c;
    c.id = id;
    c.name = name;
    return c;
}

// Flattens headers and rows to their ids in order, so that one comparison checks grouping, sorting
// and header placement together.
std::vector<std::string> idsOf(const std::vector<TransactionFeedItem> &items)
{
    std::vector<std::string> ids;
    for (const TransactionFeedItem &item : items)
        ids.push_back(item.id);
    return ids;
}

TEST(TransactionFeedTest, MonthsAndDaysNewestFirstRowsInTheOrderGiven)
{
    // The dates come shuffled, and "b" and "d" share March 1 with other days between them, so both
    // the sorting of days and the kept order within a day show in the result.
    const std::vector<records::BudgetTransaction> rows{txn("b", "2025-03-01", -10), txn("c", "2025-02-28", -40),
                                                      txn("a", "2025-03-03", 100), txn("d", "2025-03-01", -5),
                                                      txn("e", "2025-02-28", -60)};
    const auto items = buildTransactionFeedItems(rows, {});
    EXPECT_EQ(idsOf(items), (std::vector<std::string>{"month-2025-03", "day-2025-03-03", "a", "day-2025-03-01", "b", "d",
                                                      "month-2025-02", "day-2025-02-28", "c", "e"}));
    EXPECT_EQ(items[0].label, QStringLiteral("March 2025"));
    // March nets 100 - 10 - 5 = 85, and February, whose header is entry 6, nets -40 - 60 = -100.
    EXPECT_EQ(items[0].total, 85.0);
    EXPECT_EQ(items[6].total, -100.0);
    EXPECT_EQ(items[1].label, QStringLiteral("Monday, Mar 3"));
    EXPECT_EQ(items[2].row, 2u) << "rows refer to the input by index";
    EXPECT_TRUE(buildTransactionFeedItems({}, {}).empty());

    const std::vector<records::BudgetTransaction> even{txn("x", "2025-01-02", 100), txn("y", "2025-01-02", -100)};
    EXPECT_EQ(buildTransactionFeedItems(even, {})[0].total, 0.0);
}

TEST(TransactionFeedTest, UnreadableDatesKeepTheirOwnGroups)
{
    const std::vector<records::BudgetTransaction> rows{txn("a", "someday", -1), txn("b", "", -2)};
    const auto items = buildTransactionFeedItems(rows, {});
    // A date that can't be parsed serves as its own month and day key. The empty date leaves the
    // bare prefixes, so it still gets a month header, a day header and its row.
    EXPECT_EQ(idsOf(items), (std::vector<std::string>{"month-someday", "day-someday", "a", "month-", "day-", "b"}));
    EXPECT_EQ(items[0].label, QStringLiteral("someday"));
    EXPECT_EQ(items[1].label, QStringLiteral("someday"));
    EXPECT_EQ(items[3].label, QString());
}

TEST(TransactionFeedTest, SplitBreakdownsNameTheirCategories)
{
    auto split = txn("s", "2025-03-01", -30);
    split.isCategorySplit = true;
    // Amounts are shown without sign and rounded to cents: -17.496 becomes $17.50 and 0.004
    // becomes $0.00. "gone" is missing from the index and falls back to the word "Category".
    split.categoryLines = {{"rent", -12.5}, {"gone", -17.496}, {"rent2", 0.004}};
    auto empty = txn("e", "2025-03-01", -1);
    empty.isCategorySplit = true;
    // "rent" is given twice and the later name wins, so the breakdown says "Rent" and not "Old".
    const CategoryIndex index = transactionFeedCategoryIndex({feedCategory("rent", "Old"), feedCategory("rent", "Rent"),
                                                              feedCategory("rent2", "Fees")});
    const auto items = buildTransactionFeedItems({split, empty, txn("p", "2025-03-01", -1)}, index);
    // One month header, one day header and three rows; asserted first, since the lines below index
    // up to 4.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[2].splitBreakdown, QStringLiteral("Rent $12.50 \u00B7 Category $17.50 \u00B7 Fees $0.00"));
    EXPECT_EQ(items[3].splitBreakdown, QString()) << "present and empty";
    EXPECT_EQ(items[4].splitBreakdown, std::nullopt);
}

TEST(TransactionFeedTest, TheListModelDrawsRowsAndAnswersTaps)
{
    TransactionFeedListModel model;
    // Attached before the model has data, so the changes made below are checked too, and a broken
    // model contract aborts the run.
    QAbstractItemModelTester tester(model.itemsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto pending = txn("a", "2025-03-03", 20);
    pending.isPending = true;
    pending.type = "Income";
    pending.note = std::string("  \n ");
    pending.tags = {records::BudgetTag{"t1", "Home", "#16A34A"}, records::BudgetTag{"t2", "Work", "#12345"}, records::BudgetTag{"t3", "Trip", ""}};
    model.setTransactions({pending, txn("b", "2025-03-01", -20)}, {});

    const QAbstractItemModel &items = *model.itemsModel();
    // Looks a role up by its name. A name the model doesn't have gives key 0, which is the display
    // role, so a misspelled role reads other data rather than failing here.
    const auto value = [&items](int row, const char *role) { return items.index(row, 0).data(items.roleNames().key(role)); };
    // Entry 0 is the month, 1 and 3 are the days, 2 is "a" and 4 is "b"; the row numbers below
    // rest on this.
    ASSERT_EQ(items.rowCount(), 5);
    EXPECT_EQ(value(1, "label").toString(), QStringLiteral("MONDAY, MAR 3"));
    EXPECT_EQ(value(2, "tint").toInt(), TransactionFeedListModel::TintIncome);
    EXPECT_TRUE(value(2, "amountIsPositive").toBool());
    EXPECT_FALSE(value(4, "amountIsPositive").toBool());
    EXPECT_EQ(value(2, "note").toString(), QString()) << "a blank note is not drawn";
    // Three tags are drawn as two chips and a count of one, while the spoken label still names all
    // three.
    EXPECT_EQ(value(2, "moreTagCount").toInt(), 1);
    EXPECT_EQ(value(2, "tagChips").toList().size(), 2);
    EXPECT_EQ(value(2, "accessibleLabel").toString(),
              QStringLiteral("Shop a, Food, received $20.00, pending, tagged Home, Work, Trip"));
    EXPECT_EQ(value(4, "accessibleLabel").toString(), QStringLiteral("Shop b, Food, spent $20.00"));

    QSignalSpy opened(&model, &TransactionFeedListModel::openRequested);
    QSignalSpy toggled(&model, &TransactionFeedListModel::toggleSelectionRequested);
    QSignalSpy shown(&model, &TransactionFeedListModel::rowShown);
    model.setSelectedIds({QStringLiteral("a")});
    EXPECT_FALSE(value(2, "isSelected").toBool()) << "no selection outside bulk mode";
    model.activate(2);
    model.activate(0);
    EXPECT_EQ(opened.count(), 1);
    model.setBulkMode(true);
    EXPECT_TRUE(value(2, "isSelected").toBool());
    model.activate(2);
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_EQ(opened.count(), 1);
    model.rowAppeared(4);
    model.rowAppeared(4);
    model.rowAppeared(3);
    EXPECT_EQ(shown.count(), 2) << "every appearance of a row, none for headers";

    // The wide column starts at exactly 420, so both sides of the limit are tried.
    model.setListWidth(419);
    EXPECT_EQ(model.categoryColumnWidth(), 96);
    model.setListWidth(420);
    EXPECT_EQ(model.categoryColumnWidth(), 150);
    EXPECT_EQ(model.categoryNameWidth(), 116);

    model.setTransactions({}, {});
    EXPECT_TRUE(model.isEmpty());
}

TEST(TransactionFeedTest, TheFooterAsksForMorePagesOnlyInItsLoadMoreForm)
{
    using F = HistoryLoadingFooterState;
    // Being offline or searching hides the footer even when more pages remain, and loading shows
    // its form whether or not more remain.
    const struct
    {
        bool loading, more, search, offline;
        F::Form form;
    } cases[] = {
        {false, true, false, true, F::Hidden}, {false, true, true, false, F::Hidden}, {true, true, false, false, F::Loading},
        {true, false, false, false, F::Loading}, {false, false, false, false, F::Hidden}, {false, true, false, false, F::LoadMore},
    };
    for (const auto &c : cases)
        EXPECT_EQ(F::formFor(c.loading, c.more, c.search, c.offline), c.form);

    // The steps build on each other: a request goes out when the footer changes into its load-more
    // form while on screen, or comes on screen in that form.
    F footer;
    QSignalSpy requests(&footer, &F::loadMore);
    footer.setCanLoadMore(true);
    footer.setIsOffline(true);
    footer.setIsOnScreen(true);
    EXPECT_EQ(requests.count(), 0) << "offline: nothing shown, nothing asked";
    footer.setIsOffline(false);
    EXPECT_EQ(requests.count(), 1) << "the load-more row came on screen";
    footer.setIsLoading(true);
    EXPECT_EQ(requests.count(), 1) << "no request while a page loads";
    footer.setIsLoading(false);
    EXPECT_EQ(requests.count(), 2) << "a finished load brings the row back while in view";
    footer.setIsOnScreen(false);
    footer.setIsOnScreen(true);
    EXPECT_EQ(requests.count(), 3) << "scrolled out of view and back";
    // Searching hides the row and ending the search brings it back; the footer never left the
    // screen, so that makes request four.
    footer.setIsSearchActive(true);
    footer.setIsSearchActive(false);
    EXPECT_EQ(requests.count(), 4);
    footer.setCanLoadMore(false);
    footer.setIsOnScreen(false);
    footer.setIsOnScreen(true);
    EXPECT_EQ(requests.count(), 4) << "no more pages";
}

} // namespace
} // namespace fenlark::transactions
