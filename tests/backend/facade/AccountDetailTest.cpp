/*
 * Runs the account detail part of the facade against a fake client. A test presents an account,
 * picks out the requests this opens by name and argument text, sends answers and drains the queue
 * before it reads the model. The model pointer comes from the facade and stays in use across
 * dismissals, so the tests also rely on a kept account having one lasting object. Presenting,
 * dismissing, changing the range and signing out decide which models stay and which late answers
 * still count.
 */
#include "FacadeHarness.h"
#include "backend/facade/AccountDetailModel.h"

#include "backend/records/AccountTrend.h"
#include "backend/records/TransactionPage.h"
#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

namespace fenlark::backend::testing {
namespace {

using namespace records;
using snapshots::testing::transaction;

// Rows are numbered from 100, so prefix "n" with count 3 gives n100, n101 and n102. Two calls with
// one prefix overlap on purpose, while another prefix gives a page with no row in common.
std::string pageJson(const std::string &prefix, int count, bool isDone, const std::string &cursor, const std::string &date = "2025-03-01")
{
    TransactionPage page;
    for (int i = 0; i < count; ++i)
        page.page.push_back(transaction(prefix + std::to_string(100 + i), date));
    page.isDone = isDone;
    page.continueCursor = cursor;
    return records::encode(page).value();
}

std::string trendJson(double delta)
{
    AccountTrend trend;
    trend.deltaPercent = delta;
    return records::encode(trend).value();
}

class AccountDetailTest : public ::testing::Test
{
protected:
    // The connection is up before a test presents anything, because the tests look for the
    // requests right after present(), before a drain.
    void SetUp() override { h.facade->setConnectionState(BackendConnectionState::connected()); }

    // A null cursor marks the first page; the request for older rows carries the cursor of an
    // earlier answer and does not match. The text is compared as written, so key order and the
    // page size of 150 are part of the check.
    std::optional<FakeBackendClient::Request> firstPage(const std::string &account)
    {
        return h.live("transactions:getTransactions", "\"accountId\":\"" + account + "\",\"paginationOpts\":{\"numItems\":150,\"cursor\":null}");
    }
    // Time moves on one second after each present, so models shown one after another get different
    // times. Without the step the order of most recent use would be a tie.
    void present(const std::string &account)
    {
        h.facade->presentAccountDetail(account);
        h.now += std::chrono::seconds(1);
    }

    FacadeHarness h;
};

TEST_F(AccountDetailTest, PresentingLoadsTheNewestPageAndTheTrend)
{
    present("acc_1");
    AccountDetailModel *model = h.facade->accountDetail("acc_1");
    ASSERT_TRUE(model);
    // Attached while the list is still empty, so the tester also follows the insertion of the
    // first page. In Fatal mode an inconsistent index or signal aborts the run instead of failing
    // one expectation.
    QAbstractItemModelTester tester(model->transactionsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(model->transactionsLoading());
    EXPECT_TRUE(h.live("accounts:getAccountDetailTrend", R"({"accountId":"acc_1","range":"1M"})"));
    firstPage("acc_1")->send(pageJson("n", 3, false, "o150"));
    h.live("accounts:getAccountDetailTrend")->send(trendJson(4.5));
    h.drain();
    EXPECT_FALSE(model->transactionsLoading());
    EXPECT_EQ(model->transactions().size(), 3u);
    EXPECT_TRUE(model->transactionsCanLoadMore());
    ASSERT_TRUE(model->trend());
    EXPECT_EQ(model->trend()->deltaPercent, 4.5);

    // Both requests have been answered but stay subscribed, so presenting the shown account once
    // more must leave the request count as it was.
    const std::size_t before = h.client->count();
    present("acc_1");
    EXPECT_EQ(h.client->count(), before) << "a running load is not started again";

    // Dismissing keeps the three rows. The next present refreshes behind them, and the loading
    // flag stays false because there is something to show.
    h.facade->dismissAccountDetail("acc_1");
    present("acc_1");
    EXPECT_FALSE(model->transactionsLoading()) << "the kept rows show while they refresh";
    EXPECT_EQ(model->transactions().size(), 3u);
}

TEST_F(AccountDetailTest, OnlyTheThreeMostRecentlyShownModelsAreKept)
{
    // Each account is dismissed before the next is shown, so none is protected by being visible.
    // After e the hidden models are a to e, and the two oldest, a and b, go.
    for (const char *id : {"a", "b", "c", "d", "e"}) {
        present(id);
        h.facade->dismissAccountDetail(id);
    }
    EXPECT_EQ(h.facade->accountDetailModelIds(), (std::vector<std::string>{"c", "d", "e"}));

    present("shown");
    // Setting a range creates a model for an account that was never presented. It has no time of
    // showing, so it ranks behind all the hidden ones.
    h.facade->setAccountDetailTrendRange("1Y", "never");
    present("f");
    h.facade->dismissAccountDetail("f");
    const auto ids = h.facade->accountDetailModelIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), "shown"), ids.end()) << "a shown model is never dropped";
    EXPECT_EQ(std::find(ids.begin(), ids.end(), "never"), ids.end()) << "never presented: dropped first";
    // The shown model does not use up one of the three places: three hidden models and "shown"
    // make 4.
    EXPECT_EQ(ids.size(), 4u);
}

TEST_F(AccountDetailTest, OlderPagesLoadNearTheEndOfTheList)
{
    present("acc_1");
    firstPage("acc_1")->send(pageJson("n", 20, false, "o150"));
    h.drain();
    AccountDetailModel *model = h.facade->accountDetail("acc_1");
    const auto rowId = [&](std::size_t i) { return model->transactions().at(i).id; };
    // With 20 rows, index 12 is the eighth from the end and starts a load, while index 11 is the
    // ninth and does not.
    h.facade->loadMoreAccountTransactions("acc_1", rowId(11));
    EXPECT_FALSE(model->transactionsLoadingMore());
    h.facade->loadMoreAccountTransactions("acc_1", rowId(12));
    EXPECT_TRUE(model->transactionsLoadingMore());
    // The older page is asked for with the cursor the first page returned.
    auto older = h.live("transactions:getTransactions", R"("cursor":"o150")");
    ASSERT_TRUE(older);
    older->send(pageJson("o", 5, true, "", "2025-02-01"));
    h.drain();
    EXPECT_EQ(model->transactions().size(), 25u);
    EXPECT_FALSE(model->transactionsCanLoadMore());
    EXPECT_FALSE(model->transactionsLoadingMore());

    // A newer first page no longer moves the cursor once older pages are in.
    firstPage("acc_1")->send(pageJson("n", 21, false, "o999"));
    // The repeated first page holds n100 to n120, of which 20 rows are known. Rows are merged by
    // id, so one is added to the 25. Its open end and cursor o999 are ignored, since the older
    // page has already reported the end.
    h.drain();
    EXPECT_FALSE(model->transactionsCanLoadMore());
    EXPECT_EQ(model->transactions().size(), 26u);
}

TEST_F(AccountDetailTest, ResultsOfADismissedOrReRangedModelAreDropped)
{
    present("acc_1");
    firstPage("acc_1")->send(pageJson("n", 10, false, "o150"));
    h.drain();
    AccountDetailModel *model = h.facade->accountDetail("acc_1");
    // With no row id there is no position to test, so the load starts although no row near the end
    // was named.
    h.facade->loadMoreAccountTransactions("acc_1", std::nullopt);
    // The request is held from before the dismissal, so its answer can still be sent afterwards,
    // like one already on its way. The list must then stay at 10 rows, not grow to 15.
    auto older = h.live("transactions:getTransactions", R"("cursor":"o150")");
    h.facade->dismissAccountDetail("acc_1");
    EXPECT_FALSE(model->transactionsLoadingMore());
    older->send(pageJson("late", 5, true, ""));
    h.drain();
    EXPECT_EQ(model->transactions().size(), 10u);

    present("acc_1");
    auto oldRange = h.live("accounts:getAccountDetailTrend", "\"1M\"");
    h.facade->setAccountDetailTrendRange("1M", "acc_1");
    EXPECT_EQ(h.live("accounts:getAccountDetailTrend")->args, oldRange->args) << "the same range asks nothing";
    h.facade->setAccountDetailTrendRange("6M", "acc_1");
    oldRange->send(trendJson(1));
    h.live("accounts:getAccountDetailTrend", "\"6M\"")->send(trendJson(6));
    h.drain();
    EXPECT_EQ(model->trend()->deltaPercent, 6);
}

TEST_F(AccountDetailTest, AFailedLoadShowsWithoutRetry)
{
    present("acc_1");
    firstPage("acc_1")->fail(ClientError::serverError("Connection lost"));
    h.drain();
    AccountDetailModel *model = h.facade->accountDetail("acc_1");
    EXPECT_FALSE(model->transactionsLoading());
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::failed("Connection lost"));
    // No timer is waiting after the failure: the load is left to the next present rather than
    // repeated in the background.
    EXPECT_TRUE(h.timers->pending().empty());
    const std::size_t before = h.client->count();
    present("acc_1");
    EXPECT_GT(h.client->count(), before) << "the next present loads again";
}

TEST_F(AccountDetailTest, SignOutDropsEveryModel)
{
    present("acc_1");
    h.facade->resetForSignOut();
    EXPECT_TRUE(h.facade->accountDetailModelIds().empty());
    // Dropping the models must also end their subscriptions, or answers for the signed-out user
    // could still arrive.
    EXPECT_EQ(h.client->liveCount(), 0u);
}

} // namespace
} // namespace fenlark::backend::testing
