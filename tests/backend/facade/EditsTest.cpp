/*
 * Drives edits, deletions and series links through a signed-in facade on a fake backend, checking
 * the JSON each write sends and what the loaded rows look like afterwards. The fixture feeds the
 * same two rows to the history, the recent list and one account's detail, so tests can check that
 * the copies stay in step. A write is subscribed first, because the fake records a request on
 * subscription; then the newest request of that name is answered or failed, and the event queue is
 * drained before rows are read. Some tests skip the backend and patch the rows through the
 * facade's local methods.
 */
#include "FacadeHarness.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/records/ImportRollbackResult.h"
#include "backend/records/RecurringCreateFromTransactionResult.h"
#include "backend/records/RecurringLinkTransactionResult.h"
#include "backend/facade/AccountDetailModel.h"
#include "backend/facade/LedgerCalls.h"
#include "backend/facade/LedgerEdits.h"
#include "backend/facade/TransactionHistoryModel.h"

#include "backend/records/TransactionPage.h"
#include "backend/records/RecordCodec.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::backend::testing {
namespace {

using namespace records;
using snapshots::testing::transaction;
using Edit = FenlarkBackend::TransactionEdit;

BudgetCategory category(std::string id, std::string name)
{
    BudgetCategory c;
    c.id = std::move(id);
    c.name = std::move(name);
    c.type = "Expense";
    c.isActive = true;
    return c;
}

class EditsTest : public ::testing::Test
{
protected:
    // Signing in comes first because it arms the live queries, and send() asserts that a live
    // query of the given name exists.
    void SetUp() override
    {
        h.signInAndArm();
        h.send("categories:getCategories", std::vector{category("cat_new", "Dining"), category("cat_1", "Groceries")});
        BudgetTag tag{"tag_1", "Trip", "#ff0000"};
        h.send("tags:getTags", std::vector{tag});
        // The order matters: t1 becomes row 0 and t2 row 1, which the test of announced rows
        // counts on.
        auto rows = std::vector{transaction("t1", "2025-03-05", -20), transaction("t2", "2025-03-04", -7)};
        // Only t1 starts with a category line and a decision, so tests can see the line replaced
        // and the decision dropped.
        rows[0].categoryLines = {TransactionCategoryLine{"cat_1", -20}};
        rows[0].categorizationDecision = TransactionCategorizationDecision{};
        TransactionPage page;
        page.page = rows;
        page.isDone = true;
        // Three live queries share this name, so a piece of their arguments picks the right one:
        // the page size here, then the month, then the account.
        h.live("transactions:getTransactions", R"("numItems":50)")->send(records::encode(page).value());
        h.send("transactions:getTransactions", page, "\"month\"");
        // The detail has to be presented before its query is looked up by accountId.
        h.facade->presentAccountDetail("acc_1");
        h.live("transactions:getTransactions", "\"accountId\"")->send(records::encode(page).value());
        // A request's own send() does not run the event loop, so the rows only settle into the
        // models here.
        h.drain();
    }
    // Sends the edit and answers it: success unless an error is given.
    std::string edit(Edit e, std::optional<ClientError> error = std::nullopt)
    {
        // The token is held until after the drain so that the subscription is still there when the
        // answer arrives.
        auto token = h.facade->updateTransaction(std::move(e)).subscribe([](std::string) {});
        auto call = h.call("transactions:updateTransaction");
        // JSON null stands for the result of a mutation that returns nothing.
        error ? call->fail(*error) : call->answer("null");
        h.drain();
        // The arguments come back as the exact string sent, so comparisons also pin the key order
        // and the absence of keys.
        return call->args;
    }
    // The id must be among the loaded rows, since the search result is dereferenced directly. The
    // reference points into the model's own list: read it before the next edit, or copy the row to
    // compare it later.
    const BudgetTransaction &historyRow(const std::string &id)
    {
        const auto &rows = h.facade->history().transactionHistory();
        return *std::find_if(rows.begin(), rows.end(), [&](const auto &r) { return r.id == id; });
    }

    FacadeHarness h;
};

// Expense forces a negative amount, Income and Refund/Return a positive one, whatever sign was
// given: 12.5 as an Expense becomes -12.5. Transfers and payments can run either way, so they keep
// the given sign, as does an edit without a type.
TEST_F(EditsTest, ATypeFixesTheSignOnlyWhereItFixesTheDirection)
{
    const struct
    {
        std::optional<std::string> type;
        double given;
        double sent;
    } cases[] = {
        {"Expense", 12.5, -12.5},       {"Income", -12.5, 12.5},        {"Refund/Return", -3, 3},
        {std::nullopt, -12.5, -12.5},   {"Transfer", -50, -50},         {"Transfer", 50, 50},
        {"Credit Card Payment", -50, -50}, {"Loan Payment", -80, -80},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FenlarkBackend::signedAmount(c.type, c.given), c.sent) << c.type.value_or("no type") << " " << c.given;

    // The same rule through the whole path: t2 already stands at -7, so a flipped sign would show
    // both in the arguments and in the row.
    const std::string args = edit({.transactionId = "t2", .type = "Transfer", .amount = -7.0});
    EXPECT_EQ(args, R"({"transactionId":"t2","type":"Transfer","amount":-7})");
    EXPECT_EQ(historyRow("t2").amount, -7) << "an outgoing side stays outgoing";
}

TEST_F(EditsTest, TheArgumentsCarryOnlyWhatTheEditGives)
{
    // Text is trimmed before it is sent, and blank text differs by field: a blank description goes
    // as an empty string, a blank display name as null. Fields the edit leaves unset, such as type
    // and amount, have no key at all.
    EXPECT_EQ(edit({.transactionId = "t1",
                    .description = "  ",
                    .displayNameOverride = " \n",
                    .note = " see receipt ",
                    .date = QDate(2025, 2, 28),
                    .tagIds = std::vector<std::string>{"tag_1", "tag_gone"}}),
              R"({"transactionId":"t1","description":"","displayNameOverride":null,"note":"see receipt","date":"2025-02-28","tagIds":["tag_1","tag_gone"]})");
    const auto &row = historyRow("t1");
    EXPECT_EQ(row.description, "");
    EXPECT_EQ(row.note, "see receipt");
    EXPECT_EQ(row.date, "2025-02-28");
    // The month follows the edited date, so 2025-02-28 moves the row from 2025-03 to 2025-02.
    EXPECT_EQ(row.month, "2025-02");
    // Both tag ids were sent, but only tag_1 came with the fixture's tag list, so only it can be
    // shown.
    ASSERT_EQ(row.tags.size(), 1u) << "unknown tags are left out locally";
    // The fixture gave t1 a decision; this edit drops it although it names no category.
    EXPECT_FALSE(row.categorizationDecision);

    EXPECT_EQ(edit({.transactionId = "t2", .resolveReview = true}), R"({"transactionId":"t2","resolveReview":true})");
}

TEST_F(EditsTest, AnAcceptedEditPatchesEveryLoadedCopy)
{
    // The search adds one more loaded copy of t1. It has to be drained before its query can be
    // found and answered.
    h.facade->searchTransactions(std::string("corner"));
    h.drain();
    h.answer("transactions:searchTransactionsPaged",
             R"({"transactions":)" + records::encode(std::vector{transaction("t1", "2025-03-05", -20)}).value() + R"(,"matchedCategories":[]})");
    // The amount is given as 31 but the type is Expense, so the copies must hold -31, and the
    // single category line must carry the same signed amount.
    edit({.transactionId = "t1", .type = "Expense", .amount = 31.0, .categoryId = "cat_new"});
    // The account detail is checked twice because its first page is kept apart from the rows it
    // shows.
    for (const std::vector<BudgetTransaction> *rows : {&h.facade->history().transactionHistory(), &h.facade->recentTransactions(),
                             &h.facade->history().transactionSearchResults(), &h.facade->accountDetail("acc_1")->transactions(),
                             &std::as_const(h.facade->accountDetail("acc_1")->firstPage)}) {
        const auto found = std::find_if(rows->begin(), rows->end(), [](const auto &r) { return r.id == "t1"; });
        ASSERT_NE(found, rows->end());
        EXPECT_EQ(found->amount, -31);
        EXPECT_EQ(found->category->id, "cat_new");
        EXPECT_EQ(found->categoryLines, (std::vector{TransactionCategoryLine{"cat_new", -31}}));
    }
    // The cache is read only after its work has settled; the stored history must equal the patched
    // one, or a later start from the snapshot would show the old row.
    h.settle();
    EXPECT_EQ(h.cache().cachedValue<std::vector<BudgetTransaction>>("backend.transactionHistory"), h.facade->history().transactionHistory());
}

TEST_F(EditsTest, ACategoryOnlyEditLeavesOneLineOfTheNewCategory)
{
    // No amount is given, so the new line takes the row's own -20 and replaces the old cat_1 line
    // instead of joining it.
    edit({.transactionId = "t1", .categoryId = "cat_new"});
    const auto &row = historyRow("t1");
    EXPECT_EQ(row.category->id, "cat_new");
    EXPECT_EQ(row.categoryLines, (std::vector{TransactionCategoryLine{"cat_new", -20}})) << "no line of the old category";
    EXPECT_FALSE(row.isCategorySplit);

    // Two lines make a split; -3 and -4 add up to t2's -7.
    edit({.transactionId = "t2",
          .categoryLines = std::vector{TransactionCategoryLine{"cat_1", -3}, TransactionCategoryLine{"cat_new", -4}}});
    EXPECT_TRUE(historyRow("t2").isCategorySplit);
}

TEST_F(EditsTest, ClearingTheDisplayNameShowsTheDescription)
{
    edit({.transactionId = "t1", .displayNameOverride = "Lunch"});
    EXPECT_EQ(historyRow("t1").displayName, "Lunch");
    // Both fields change in one edit, so the name has to be worked out after the new description
    // is in place.
    edit({.transactionId = "t1", .description = "CORNER CAFE", .displayNameOverride = ""});
    EXPECT_FALSE(historyRow("t1").displayNameOverride);
    EXPECT_EQ(historyRow("t1").displayName, "CORNER CAFE") << "the new description, not the old one";
    edit({.transactionId = "t2", .displayNameOverride = ""});
    EXPECT_EQ(historyRow("t2").displayName, "CORNER MARKET");
}

TEST_F(EditsTest, AFailedEditChangesNothing)
{
    // This must be a copy: transactionHistory() hands out the model's own list, and a reference
    // would compare that list with itself.
    const auto before = h.facade->history().transactionHistory();
    std::optional<ClientError> failure;
    // Subscribed by hand rather than through edit(), because the test needs the completion that
    // carries the error.
    auto token = h.facade->updateTransaction({.transactionId = "t1", .amount = -1.0})
                     .subscribe([](std::string) {}, [&](rx::Completion<ClientError> c) {
                         if (c.isFailure())
                             failure = c.error();
                     });
    h.call("transactions:updateTransaction")->fail(ClientError::serverError("Uncaught Error: NOT_FOUND"));
    h.drain();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, "Uncaught Error: NOT_FOUND");
    EXPECT_EQ(h.facade->history().transactionHistory(), before);
}

TEST_F(EditsTest, DeletingRemovesOrdinaryRowsAndReloadsForPairedOnes)
{
    // An ordinary row is taken out of the loaded lists once the backend accepts, leaving t1 alone
    // in each of the three.
    auto token = h.facade->deleteTransaction("t2").subscribe([](std::string) {});
    h.call("transactions:deleteTransaction")->answer("null");
    h.drain();
    for (const std::vector<BudgetTransaction> *rows : {&h.facade->history().transactionHistory(), &h.facade->recentTransactions(),
                             &h.facade->accountDetail("acc_1")->transactions()})
        EXPECT_EQ(rows->size(), 1u);

    // Only the loaded copy becomes a card payment; this sends no request, so the count taken next
    // is not affected by it.
    h.facade->applyTransactionLocally({.transactionId = "t1", .type = std::string("Credit Card Payment")});
    const std::size_t pagesBefore = h.client->count();
    auto second = h.facade->deleteTransaction("t1").subscribe([](std::string) {});
    h.call("transactions:deleteTransaction")->answer("null");
    h.drain();
    EXPECT_EQ(h.facade->recentTransactions().size(), 1u) << "a card payment's pair changes too: the lists wait for the backend";
    // The deletion accounts for one new request, so anything beyond pagesBefore + 1 comes from
    // reloading.
    EXPECT_GT(h.client->count(), pagesBefore + 1) << "the history reloads";
    // Nobody answers the new history query, so it is still loading here.
    EXPECT_TRUE(h.facade->history().transactionHistoryIsLoading());
}

// A local patch works on the loaded history in place: the row it changes is announced alone,
// an edit that changes nothing announces nothing, a deleted row is removed; nothing is reset.
TEST_F(EditsTest, APatchAnnouncesOnlyTheRowsItTouches)
{
    QAbstractItemModel *rows = h.facade->history().rowsModel();
    // The tester checks the model on each change signal and aborts the run on an inconsistency, so
    // it must be attached before the first edit.
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<std::pair<int, int>> changed;
    int removed = 0;
    int other = 0;
    QObject::connect(rows, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &first, const QModelIndex &last) { changed.emplace_back(first.row(), last.row()); });
    // Both ends of the range are included, hence the + 1: removing row 0 alone reports 0 to 0 and
    // counts as one.
    QObject::connect(rows, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex &, int first, int last) { removed += last - first + 1; });
    // Insertions, resets and layout changes share one counter, which must still be zero at the
    // end.
    QObject::connect(rows, &QAbstractItemModel::rowsInserted, [&] { ++other; });
    QObject::connect(rows, &QAbstractItemModel::modelReset, [&] { ++other; });
    QObject::connect(rows, &QAbstractItemModel::layoutChanged, [&] { ++other; });
    // Copied, because the later comparison must not look at the live row.
    const BudgetTransaction first = historyRow("t1");

    edit({.transactionId = "t2", .amount = -9.0});
    // One announcement from row 1 to row 1: t2 is the second row, and t1 is not included.
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(historyRow("t2").amount, -9);
    EXPECT_EQ(historyRow("t1"), first);
    edit({.transactionId = "t2", .amount = -9.0});
    EXPECT_EQ(changed.size(), 1u) << "the same edit again changes nothing";

    auto token = h.facade->deleteTransaction("t1").subscribe([](std::string) {});
    h.call("transactions:deleteTransaction")->answer("null");
    h.drain();
    EXPECT_EQ(removed, 1);
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(h.facade->history().transactionHistory()[0].id, "t2");
    EXPECT_EQ(other, 0);
}

TEST_F(EditsTest, SeriesLinksAndBulkCategoriesPatchTheRowsTheyName)
{
    std::optional<RecurringLinkTransactionResult> reply;
    auto token = h.facade->linkTransactionToSeries("t1", "ser_1").subscribe([&](RecurringLinkTransactionResult r) { reply = r; });
    EXPECT_EQ(h.call("recurring:linkTransactionToSeries")->args, R"({"transactionId":"t1","seriesId":"ser_1"})");
    // The request names t1 alone, but the reply lists t1 and t2; the rows to patch are taken from
    // the reply.
    h.call("recurring:linkTransactionToSeries")->answer(R"({"linkedCount":2,"linkedTransactionIds":["t1","t2"]})");
    h.drain();
    ASSERT_TRUE(reply);
    EXPECT_EQ(historyRow("t1").recurringSeriesId, "ser_1");
    EXPECT_EQ(historyRow("t2").recurringSeriesId, "ser_1");

    // A local patch with no request: the new line takes t2's own -7, and t1 keeps its category
    // because it is not in the list.
    h.facade->applyCategoryLocally({"t2"}, category("cat_new", "Dining"));
    EXPECT_EQ(historyRow("t2").categoryLines, (std::vector{TransactionCategoryLine{"cat_new", -7}}));
    EXPECT_EQ(historyRow("t1").category->id, "cat_1");
}

TEST_F(EditsTest, WriteCallsSendTheirFixedArguments)
{
    LedgerCalls calls(*h.facade);
    // Subscribes and reads back the newest request of that name without answering it. Newest first
    // is what lets the two createTag calls below each see their own arguments.
    const auto sent = [&](auto publisher, const std::string &name) {
        auto token = publisher.subscribe([](auto) {});
        return h.call(name)->args;
    };
    EXPECT_EQ(sent(h.facade->mutation("activity:heartbeat"), "activity:heartbeat"), "") << "an empty map goes as no arguments";
    // The name is trimmed, and both the empty third argument and the missing last one leave no key
    // behind.
    EXPECT_EQ(sent(calls.addCategory("  Pets \n", "Expense", std::string(), std::string("#00ff00"), std::nullopt),
                   "categories:addCategory"),
              R"({"name":"Pets","type":"Expense","color":"#00ff00"})");
    // Unlike in addCategory, an empty colour is sent as an empty string here; only a missing one
    // drops the key.
    EXPECT_EQ(sent(calls.createTag("Trip", std::string()), "tags:createTag"), R"({"name":"Trip","color":""})");
    EXPECT_EQ(sent(calls.createTag("Trip", std::nullopt), "tags:createTag"), R"({"name":"Trip"})");
}

} // namespace
} // namespace fenlark::backend::testing
