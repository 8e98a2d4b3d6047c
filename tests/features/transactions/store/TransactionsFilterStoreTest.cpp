// The filter store over the facade on a fake client: the live tags, the paged meta (its
// limits, failures, and its end when the store is released or reset), the tags of a row, and
// the bulk calls with what they bring up to date.
#include "backend/facade/StoreHarness.h"
#include "features/transactions/LedgerRows.h"

#include "backend/facade/TransactionHistoryModel.h"
#include "features/transactions/rules/BulkTexts.h"
#include "features/transactions/store/TransactionsFilterStore.h"
#include "features/transactions/store/TransactionsFilterStoreDescriptor.h"
#include "shell/ServiceDirectory.h"
#include "support/FakeHouseholdAccess.h"
#include "support/WriteGate.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace fenlark::transactions {
namespace {

using backend::testing::Recorder;
using testing::category;
using testing::row;

// The harness finds, counts and answers requests by these function names, so they must match what
// the store sends.
const char *kMeta = "transactions:getTransactionsMinimal";
const char *kTags = "tags:getTags";
const char *kHistory = "transactions:getTransactions";

// The extra text goes in unchanged right after the id, so it has to start with its own comma.
// Without it the row is just {"_id":"t2"}.
std::string metaRow(const std::string &id, const std::string &extra = {})
{
    return R"({"_id":")" + id + "\"" + extra + "}";
}

// The cursor is written even when isDone is true, which lets a test show which of the two ends a
// load.
std::string metaPage(const std::vector<std::string> &rows, bool isDone, const std::string &cursor)
{
    std::string json = R"({"page":[)";
    for (std::size_t i = 0; i < rows.size(); ++i)
        json += (i ? "," : "") + rows[i];
    return json + R"(],"isDone":)" + (isDone ? "true" : "false") + R"(,"continueCursor":")" + cursor + "\"}";
}

// The harness is a base class, so it is built before the store that takes its facade and is
// destroyed after it.
class TransactionsFilterStoreTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // Counts page requests, not loads: a load of two pages adds two.
    std::size_t metaQueries() const { return queries(kMeta); }
    // Answers the newest meta page request.
    void answerMeta(const std::string &json)
    {
        // The pump delivers the answer and lets the store ask for the next page, so a test can
        // look at that request right afterwards.
        h.answer(kMeta, json);
        pump();
    }
    void waitForMeta()
    {
        // Runs the event loop until the load is over. On a timeout the expectation fails, but the
        // test goes on.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !store->metaIsLoading(); }));
    }

    // Held by pointer so that a test can destroy the store midway and build another on the same
    // facade.
    std::unique_ptr<TransactionsFilterStore> store =
        std::make_unique<TransactionsFilterStore>(TransactionsFilterStore::Dependencies{h.facade.get()});
};

TEST_F(TransactionsFilterStoreTest, MetaPagesFollowTheCursorAndTheLaterRowWins)
{
    QSignalSpy loading(store.get(), &TransactionsFilterStore::metaIsLoadingChanged);
    store->loadMeta();
    EXPECT_TRUE(store->metaIsLoading());
    pump();
    ASSERT_TRUE(h.live(kMeta));
    // The first page is asked for with a null cursor and 200 rows.
    EXPECT_NE(h.live(kMeta)->args.find(R"("paginationOpts":{"numItems":200,"cursor":null})"), std::string::npos)
        << h.live(kMeta)->args;
    store->loadMeta();
    EXPECT_EQ(metaQueries(), 1u) << "a running load is not restarted";

    answerMeta(metaPage({metaRow("t1", R"(,"tagIds":["a"])"), metaRow("t2")}, false, "c1"));
    EXPECT_NE(h.live(kMeta)->args.find(R"("cursor":"c1")"), std::string::npos);
    // isDone ends the load here, although the page still offers the cursor "c2".
    answerMeta(metaPage({metaRow("t1", R"(,"isTransfer":true)")}, true, "c2"));
    waitForMeta();

    const auto &meta = *store->metaByTransactionId();
    ASSERT_EQ(meta.size(), 2u);
    EXPECT_EQ(meta.at("t1").isTransfer, true);
    EXPECT_FALSE(meta.at("t1").tagIds) << "the row of the later page replaced the earlier one";
    // One change when the load starts and one when it ends; moving on to the second page signals
    // nothing.
    EXPECT_EQ(loading.count(), 2);

    store->loadMeta();
    pump();
    // Two pages of the first load plus the first page of the new one. The old "c2" is not taken up
    // again.
    EXPECT_EQ(metaQueries(), 3u);
    EXPECT_NE(h.live(kMeta)->args.find(R"("cursor":null)"), std::string::npos) << "a new load starts from the first page";
}

TEST_F(TransactionsFilterStoreTest, MetaStopsAtAnEmptyCursorAndAfterTwentyFivePages)
{
    store->loadMeta();
    pump();
    // isDone is false, so it is the empty cursor that ends this load.
    answerMeta(metaPage({metaRow("t1")}, false, ""));
    waitForMeta();
    EXPECT_EQ(metaQueries(), 1u) << "no cursor, no next page";

    store->loadMeta();
    pump();
    // Every answer offers a further cursor, "c0" up to "c24", so only the page limit can stop the
    // load.
    for (int page = 0; page < TransactionsFilterStore::kMetaPageLimit; ++page)
        answerMeta(metaPage({metaRow("p" + std::to_string(page))}, false, "c" + std::to_string(page)));
    waitForMeta();
    // One request from the load above and 25 from this one. The number is written out, so a
    // changed limit fails here.
    EXPECT_EQ(metaQueries(), 1u + 25u);
    // Only p0 to p24 are left: a completed load replaces the map, and t1 from the load before is
    // gone.
    EXPECT_EQ(store->metaByTransactionId()->size(), 25u);
    EXPECT_FALSE(store->metaErrorMessage()) << "the limit is no failure";
}

TEST_F(TransactionsFilterStoreTest, AFailedPageKeepsThePreviousMap)
{
    store->loadMeta();
    pump();
    answerMeta(metaPage({metaRow("old")}, true, ""));
    waitForMeta();

    store->loadMeta();
    pump();
    // Two good pages come in before the third fails. Neither n1 nor n2 may show up in the map,
    // because a load's rows are published only once it completes.
    answerMeta(metaPage({metaRow("n1")}, false, "c1"));
    answerMeta(metaPage({metaRow("n2")}, false, "c2"));
    h.live(kMeta)->fail(realtime::ClientError::serverError("Page three is gone"));
    pump();
    EXPECT_FALSE(store->metaIsLoading());
    EXPECT_EQ(store->metaErrorMessage(), "Page three is gone");
    ASSERT_EQ(store->metaByTransactionId()->size(), 1u);
    EXPECT_TRUE(store->metaByTransactionId()->contains("old"));

    store->loadMeta();
    // Checked before the pump: loadMeta itself clears the message, without waiting for an answer.
    EXPECT_FALSE(store->metaErrorMessage()) << "a new load clears the message";
    pump();
    h.live(kMeta)->finish(); // no value at all
    pump();
    ASSERT_TRUE(store->metaErrorMessage());
    EXPECT_TRUE(store->metaErrorMessage()->contains(QLatin1String("without returning a value")));
}

// Released or moved to another scope, a store ends its meta load: nothing keeps asking for
// pages on its behalf, and nothing it started writes into it later.
TEST_F(TransactionsFilterStoreTest, ReleaseAndResetEndARunningMetaLoad)
{
    store->loadMeta();
    pump();
    // Kept in a local because its cancelled flag is read after the store is gone.
    const auto request = h.live(kMeta);
    ASSERT_TRUE(request);
    // This resets the pointer and so destroys the store. The store->reset() further down is the
    // store's own method, which empties a store that lives on.
    store.reset();
    EXPECT_TRUE(request->cancelled->load()) << "the released store's page request is cancelled";

    store = std::make_unique<TransactionsFilterStore>(TransactionsFilterStore::Dependencies{h.facade.get()});
    store->subscribeTags();
    store->loadMeta();
    pump();
    const auto second = h.live(kMeta);
    ASSERT_TRUE(second);
    store->reset();
    EXPECT_TRUE(second->cancelled->load()) << "a scope change cancels the load";
    EXPECT_TRUE(h.live(kTags) == std::nullopt) << "and the tag feed";
    EXPECT_FALSE(store->metaIsLoading());
    // A complete last page arriving after the cancel would fill the map if the store still
    // listened.
    second->send(metaPage({metaRow("stale")}, true, ""));
    pump();
    EXPECT_TRUE(store->metaByTransactionId()->empty());

    store->loadMeta();
    pump();
    // One request each for the destroyed store, the load that was reset and this one; the harness
    // counts across stores.
    EXPECT_EQ(metaQueries(), 3u) << "after a reset a load starts afresh";
}

TEST_F(TransactionsFilterStoreTest, TagsAreLiveAndGiveEachRowItsTagsInOrder)
{
    store->loadMeta();
    pump();
    answerMeta(metaPage({metaRow("t1", R"(,"tagIds":["b","x","a"])")}, true, ""));
    waitForMeta();
    EXPECT_TRUE(store->tagsForTransaction("t1").empty()) << "no tag list yet";

    store->subscribeTags();
    pump();
    send(kTags, R"([{"_id":"a","name":"Alpha","color":"#111111"},{"_id":"b","name":"Beta","color":"#222222"}])");
    ASSERT_TRUE(store->tags());
    // The order is that of the row's ids b, x, a, not that of the tag list, and x is dropped
    // because no tag has that id.
    const auto tags = store->tagsForTransaction("t1");
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].name, "Beta");
    EXPECT_EQ(tags[1].name, "Alpha");
    EXPECT_TRUE(store->tagsForTransaction("nobody").empty());

    fail(kTags, "");
    EXPECT_EQ(store->tagsErrorMessage(), TransactionsFilterStore::tagsFailedText());
    EXPECT_EQ(store->tags()->size(), 2u) << "the tags stay";
}

// Every requested row that may take a category gets it in every loaded copy, also rows that
// no longer show in the list that asked; transfers keep theirs.
TEST_F(TransactionsFilterStoreTest, BulkCategoryPatchesEveryEligibleLoadedCopy)
{
    // One row may take the category; the other two are transfers, one by its own type and one only
    // through the meta.
    auto plain = row("plain", "2026-03-05", -10);
    auto transferType = row("card", "2026-03-05", -10, "Credit Card Payment");
    auto metaTransfer = row("marked", "2026-03-05", -10);
    h.facade->history().setTransactionHistory({plain, transferType, metaTransfer});
    // The same row is loaded a second time as a search result, and that copy has to change as
    // well.
    h.facade->history().setTransactionSearchResults({plain});
    // The meta must be in place before the bulk call, or nothing would tell that "marked" is a
    // transfer.
    store->loadMeta();
    pump();
    answerMeta(metaPage({metaRow("marked", R"(,"isTransfer":true)")}, true, ""));
    waitForMeta();

    const auto travel = category("cat_travel", "Travel");
    Recorder<BulkCategoryUpdateResult> result;
    auto keep = result.subscribe(store->bulkUpdateCategory({"plain", "card", "marked"}, travel));
    pump();
    const auto call = h.call("transactions:bulkUpdateTransactionCategory");
    ASSERT_TRUE(call);
    // All three ids are sent, the transfers too. Eligibility only decides which loaded rows are
    // patched here.
    EXPECT_EQ(call->args, R"({"transactionIds":["plain","card","marked"],"categoryId":"cat_travel"})");
    reply("transactions:bulkUpdateTransactionCategory", R"({"updatedCount":1})");
    ASSERT_EQ(result.values.size(), 1u);
    // The reply left this count out, and it stays unset instead of failing the decoding.
    EXPECT_FALSE(result.values[0].skippedSealed);

    const auto &history = h.facade->history().transactionHistory();
    EXPECT_EQ(history[0].category->id, "cat_travel");
    EXPECT_EQ(history[1].category->id, "cat_food") << "a card payment keeps its category";
    EXPECT_EQ(history[2].category->id, "cat_food") << "a row the meta marks keeps its category";
    EXPECT_EQ(h.facade->history().transactionSearchResults()[0].category->id, "cat_travel");

    const std::size_t historyLoads = queries(kHistory);
    Recorder<BulkCategoryUpdateResult> sealed;
    auto keepSealed = sealed.subscribe(store->bulkUpdateCategory({"plain"}, category("cat_home", "Home")));
    pump();
    // A skipped row means the loaded copies can't simply be patched: the store asks for the
    // history again, and the row still shows cat_travel, not cat_home.
    reply("transactions:bulkUpdateTransactionCategory", R"({"updatedCount":0,"skippedSealed":1})");
    EXPECT_EQ(sealed.values.at(0).skippedSealed, 1);
    EXPECT_GT(queries(kHistory), historyLoads) << "a sealed month reloads the history";
    EXPECT_EQ(h.facade->history().transactionHistory()[0].category->id, "cat_travel") << "nothing patched in place";
}

TEST_F(TransactionsFilterStoreTest, TransferMarkingAndUndoReloadHistoryAndMeta)
{
    Recorder<BulkTransferResult> marked;
    auto keep = marked.subscribe(store->bulkMarkAsTransfer({"t1", "t2"}));
    pump();
    EXPECT_EQ(h.call("transferMatch:bulkMarkAsTransfer")->args, R"({"transactionIds":["t1","t2"]})");
    // Counted after the call went out and before its reply, so the growth below comes from the
    // reply.
    const std::size_t historyLoads = queries(kHistory);
    reply("transferMatch:bulkMarkAsTransfer",
          R"({"linked":[{"transactionId":"t1","counterpartId":"t9","counterpartWasSelected":false,"label":"Savings"}],)"
          R"("unmatched":[],"skipped":[{"transactionId":"t2","reason":"sealed"}]})");
    ASSERT_EQ(marked.values.size(), 1u);
    EXPECT_FALSE(marked.values[0].actionId) << "a reply without an action id decodes";
    // Only the linked row counts; t2 was skipped as sealed.
    EXPECT_EQ(bulk::transferHeadline(marked.values[0]), "Marked 1 transaction as a transfer");
    EXPECT_GT(queries(kHistory), historyLoads);
    // This test never calls loadMeta, so the reply itself started the load.
    EXPECT_TRUE(store->metaIsLoading()) << "the meta is loaded again";

    Recorder<BulkTransferResult> broken;
    auto keepBroken = broken.subscribe(store->bulkMarkAsTransfer({"t3"}));
    pump();
    // The reverse of the reply above: the action id is there, but a required list is missing, so
    // the subscriber gets a failure and no value.
    reply("transferMatch:bulkMarkAsTransfer", R"({"actionId":"act","linked":[],"unmatched":[]})");
    EXPECT_TRUE(broken.values.empty());
    EXPECT_TRUE(broken.failure()) << "a reply without the skipped list fails";

    Recorder<BulkTransferUndoResult> undone;
    auto keepUndo = undone.subscribe(store->undoBulkMarkAsTransfer("act_1"));
    pump();
    EXPECT_EQ(h.call("transferMatch:undoBulkMarkAsTransfer")->args, R"({"actionId":"act_1"})");
    reply("transferMatch:undoBulkMarkAsTransfer", R"({"restored":2,"skippedChanged":1,"skippedSealed":0})");
    ASSERT_EQ(undone.values.size(), 1u);
    // The sealed count is zero and gets no sentence.
    EXPECT_EQ(bulk::undoSummary(undone.values[0]), "Restored 2 transactions. 1 changed since, left as is.");
}

TEST_F(TransactionsFilterStoreTest, TheSessionStartsItOnceWithTagsThenMeta)
{
    const shell::ServiceDirectory provided;
    const shell::PageStoreDescriptor descriptor = transactionsFilterStoreDescriptor(provided);
    EXPECT_EQ(descriptor.name, "transactionsFilter");
    auto made = descriptor.create(h.facade.get());
    // Starting the same store twice must still send each query only once.
    descriptor.start(*made, h.facade.get());
    descriptor.start(*made, h.facade.get());
    pump();
    EXPECT_EQ(queries(kTags), 1u);
    EXPECT_EQ(metaQueries(), 1u);
}

// Each write with what it sends for a member who writes; a viewer's fails at once with the
// household's refusal and reaches no backend.
TEST_F(TransactionsFilterStoreTest, EachWriteGoesThroughTheHouseholdsGate)
{
    // Starts out read-only. It is declared before the store, which reaches it through a pointer,
    // and so outlives it.
    fenlark::testing::FakeHouseholdAccess access(true);
    TransactionsFilterStore gated({h.facade.get(), household::HouseholdWrites(&access)});
    records::BudgetCategory dining;
    dining.id = "dining";
    const std::vector<std::string> ids{"t1", "t2"};
    // The writes publish different result types. Mapping each value to an empty string lets one
    // table hold them all; only the failure and the request sent matter here.
    const auto asText = [](auto publisher) { return publisher.map([](const auto &) { return std::string(); }); };
    const struct
    {
        const char *function;
        // A function, not a ready publisher, so that each of the two passes makes its write anew.
        std::function<rx::Publisher<std::string, realtime::ClientError>()> write;
        const char *args;
    } cases[] = {
        {"transactions:bulkUpdateTransactionCategory", [&] { return asText(gated.bulkUpdateCategory(ids, dining)); },
         R"({"transactionIds":["t1","t2"],"categoryId":"dining"})"},
        {"transferMatch:bulkMarkAsTransfer", [&] { return asText(gated.bulkMarkAsTransfer(ids)); }, R"({"transactionIds":["t1","t2"]})"},
        {"transferMatch:undoBulkMarkAsTransfer", [&] { return asText(gated.undoBulkMarkAsTransfer("act_1")); }, R"({"actionId":"act_1"})"},
        {"transactions:updateTransaction", [&] { return gated.updateRowCategory("t1", "dining"); },
         R"({"transactionId":"t1","categoryId":"dining"})"},
    };
    for (const auto &c : cases) {
        // Nothing is pumped before this check, so the refusal must be there without the event
        // loop.
        EXPECT_EQ(fenlark::testing::failureAtOnce(c.write()), household::HouseholdAccess::refusal()) << c.function;
        // Gives a call that was merely queued the chance to go out and be noticed.
        pump();
        EXPECT_FALSE(h.call(c.function)) << c.function << " was sent for a viewer";
    }
    // The store stays the same, so the gate has to look at the access on each write, not just when
    // the store is built.
    access.setReadOnly(false);
    // Holds the subscriptions until the end of the test, so that none is dropped before its call
    // is looked up.
    std::vector<rx::Cancellable> sent;
    for (const auto &c : cases) {
        sent.push_back(c.write().subscribe([](std::string) {}));
        pump();
        const auto call = h.call(c.function);
        ASSERT_TRUE(call) << c.function << " was not sent";
        EXPECT_EQ(call->args, c.args) << c.function;
    }
}

} // namespace
} // namespace fenlark::transactions
