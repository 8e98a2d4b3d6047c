/*
 * Checks the models behind the list pages by feeding them through their setters and watching the
 * Qt signals that come out. A replaced list is compared with the current one and announced as
 * single inserts, removals and changes, while a patch edits the held rows directly; neither path
 * may reset the model, since a view would lose its place. A QAbstractItemModelTester stays
 * attached during these steps and aborts the run when a signal and the model's contents disagree.
 * The last tests cover page state next to the rows: loaded flags, counts and the load generation.
 */
#include "../snapshots/SnapshotTestSupport.h"

#include "backend/facade/AccountDetailModel.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/facade/TransactionHistoryModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace fenlark::backend {
namespace {

using records::BudgetTransaction;
using snapshots::testing::transaction;

// The rows differ only by id, so two lists built from the same ids compare as equal and a test
// controls exactly which row changes.
std::vector<BudgetTransaction> rows(std::initializer_list<const char *> ids)
{
    std::vector<BudgetTransaction> out;
    for (const char *id : ids)
        out.push_back(transaction(id, "2025-03-01"));
    return out;
}

// Reads the ids the way a view does, finding the role by its name. A name the model lacks would
// give role 0, and the comparison would then fail on wrong values.
std::vector<std::string> idsIn(const QAbstractItemModel &model)
{
    const int role = model.roleNames().key("transactionId");
    std::vector<std::string> out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.push_back(model.data(model.index(row, 0), role).toString().toStdString());
    return out;
}

TEST(TransactionListModel, AppliesEachNewListWithTheFewestChanges)
{
    TransactionHistoryModel history;
    QAbstractItemModel &model = *history.rowsModel();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    history.setTransactionHistory(rows({"c", "b", "a"}));
    // Three rows arriving in an empty model are one run, so they are announced once and not once
    // per row.
    EXPECT_EQ(inserted.count(), 1);

    // A new row on top: one insertion of one row, nothing else.
    auto next = rows({"d", "c", "b", "a"});
    history.setTransactionHistory(next);
    EXPECT_EQ(inserted.count(), 2);
    // The arguments of rowsInserted are parent, first and last; first and last both being 0 means
    // a single row at the top.
    EXPECT_EQ(inserted.last().at(1).toInt(), 0);
    EXPECT_EQ(inserted.last().at(2).toInt(), 0);

    // One row changed in place: one dataChanged on that row only.
    next[2].amount = -99;
    history.setTransactionHistory(next);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>().row(), 2);
    EXPECT_EQ(changed.last().at(1).value<QModelIndex>().row(), 2);
    EXPECT_EQ(model.data(model.index(2, 0), model.roleNames().key("amount")).toDouble(), -99);

    // A row gone from the middle.
    history.setTransactionHistory(rows({"d", "c", "a"}));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(idsIn(model), (std::vector<std::string>{"d", "c", "a"}));

    // The same list again changes nothing.
    const int signals = inserted.count() + removed.count() + changed.count();
    history.setTransactionHistory(rows({"d", "c", "a"}));
    EXPECT_EQ(inserted.count() + removed.count() + changed.count(), signals);

    history.setTransactionHistory({});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(resets.count(), 0) << "no resets, only fine-grained changes";
}

// A patch works on the rows in place: removed rows go in runs from the end, changed rows are
// announced at their places after the removals, in runs of neighbours.
TEST(TransactionListModel, APatchAnnouncesItsRowsAtTheirNewPlaces)
{
    TransactionHistoryModel history;
    QAbstractItemModel &model = *history.rowsModel();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    history.setTransactionHistory(rows({"a", "b", "c", "d", "e", "f"}));
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy historyChanged(&history, &TransactionHistoryModel::transactionHistoryChanged);

    // The callback may edit the row it is given, and its return value tells the model what
    // happened to it. Here b, c and e go, while a, d and f get a new amount.
    const auto patch = [](BudgetTransaction &row) {
        if (row.id == "b" || row.id == "c" || row.id == "e")
            return RowPatch::Removed;
        if (row.id == "a" || row.id == "d" || row.id == "f") {
            row.amount = -1;
            return RowPatch::Changed;
        }
        return RowPatch::Kept;
    };
    EXPECT_TRUE(history.patchTransactionHistory(patch));
    EXPECT_EQ(idsIn(model), (std::vector<std::string>{"a", "d", "f"}));
    // The arguments of rowsRemoved are parent, first and last. Working from the end keeps the
    // earlier positions valid: e goes at 4, then b and c still stand at 1 to 2. Taken from the
    // front, e would have moved to 2 before its turn.
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 4) << "the later run first";
    EXPECT_EQ(removed.at(0).at(2).toInt(), 4);
    EXPECT_EQ(removed.at(1).at(1).toInt(), 1);
    EXPECT_EQ(removed.at(1).at(2).toInt(), 2);
    // After the removals the changed rows stand at 0, 1 and 2, so one signal from 0 to 2 covers
    // them, although they stood at 0, 3 and 5 before.
    ASSERT_EQ(changed.count(), 1) << "a, d and f are neighbours now";
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(changed.last().at(1).value<QModelIndex>().row(), 2);
    // The property signal is sent once for the whole patch, however many rows it touched.
    EXPECT_EQ(historyChanged.count(), 1);

    EXPECT_FALSE(history.patchTransactionHistory([](BudgetTransaction &) { return RowPatch::Kept; }));
    EXPECT_EQ(historyChanged.count(), 1) << "a patch that touches nothing says nothing";
}

TEST(TransactionListModel, OneRoleTableGivesNamesAndValues)
{
    TransactionHistoryModel history;
    QAbstractItemModelTester tester(history.searchResultsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto row = transaction("t1", "2025-03-04", -7.25);
    row.displayName = "Corner shop";
    history.setTransactionSearchResults({row});
    const QAbstractItemModel &model = *history.searchResultsModel();
    const auto names = model.roleNames();
    // A set drops repeated names, so its size falls below that of the table when two roles share a
    // name.
    EXPECT_EQ(names.size(), int(std::set<QByteArray>(names.begin(), names.end()).size())) << "no role name twice";
    const QModelIndex first = model.index(0, 0);
    EXPECT_EQ(model.data(first, names.key("title")).toString(), QStringLiteral("Corner shop"));
    EXPECT_EQ(model.data(first, names.key("date")).toString(), QStringLiteral("2025-03-04"));
    EXPECT_EQ(model.data(first, names.key("categoryName")).toString(), QStringLiteral("Groceries"));
    // A role number past the table must give an invalid value instead of reading some other field.
    EXPECT_FALSE(model.data(first, Qt::UserRole + names.size()).isValid());
}

TEST(ReviewQueueModel, StartsDoneButNotLoaded)
{
    ReviewQueueModel review;
    QAbstractItemModelTester tester(review.pendingModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // With nothing loaded there is also nothing more to fetch, so done alone does not mean that
    // the list is known to be empty; the loaded flag tells the two apart.
    EXPECT_TRUE(review.reviewPendingIsDone());
    EXPECT_FALSE(review.reviewPendingHasLoaded());
    EXPECT_FALSE(review.reviewCounts());
    QSignalSpy counts(&review, &ReviewQueueModel::reviewCountsChanged);
    review.setReviewCounts(records::ReviewCounts{3, 1, 0, 4, std::nullopt, std::nullopt});
    // The same counts a second time must not signal again, hence the single signal expected below.
    review.setReviewCounts(records::ReviewCounts{3, 1, 0, 4, std::nullopt, std::nullopt});
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(review.pendingCount(), 3);
}

TEST(AccountDetailModel, ResetMakesLoadsStaleAndKeepsTheRows)
{
    AccountDetailModel model("acc_1");
    QAbstractItemModelTester tester(model.transactionsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.trendRange(), "1M");
    // The generation goes up by one with each reset, so a load that noted the number when it
    // started can tell that its result is out of date.
    EXPECT_EQ(model.loadGeneration, 0);
    EXPECT_LT(model.lastPresentedAt, 0) << "the distant past";

    bool cancelled = false;
    model.trendCancellable = rx::Cancellable([&] { cancelled = true; });
    model.firstPage = rows({"b", "a"});
    // Row b is in both pages, as happens when the list shifts between two loads. The merged list
    // keeps it once, at its place in the first page: b, a, then 0.
    model.olderPages = {transaction("b", "2025-03-01"), transaction("0", "2025-02-01")};
    // The pages are plain fields, so the model's rows follow them only once they are merged here.
    model.rebuildTransactions();
    EXPECT_EQ(idsIn(*model.transactionsModel()), (std::vector<std::string>{"b", "a", "0"}));
    model.setTransactionsLoadingMore(true);

    model.reset();
    // Reset drops the running trend load through its cancellable and clears the loading flag, yet
    // leaves the three rows in place so the page does not go blank.
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(model.loadGeneration, 1);
    EXPECT_FALSE(model.transactionsLoadingMore());
    EXPECT_EQ(model.transactions().size(), 3u);
    model.reset();
    EXPECT_EQ(model.loadGeneration, 2);
}

} // namespace
} // namespace fenlark::backend
