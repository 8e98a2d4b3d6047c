/*
 * Drives the paged transaction history through a fake client and hand-fired timers, so that a test
 * decides when an answer, a failure or a retry happens. The fixture signs in before each test,
 * which leaves the first history page request waiting; answerPage answers the one waiting now, and
 * the tests then read the facade's history. Requests that share one query name are told apart by a
 * fragment of their arguments: history pages ask for 50 rows, live months for 300 and filter
 * fetches for 200. State is read after a drain, once the answer has taken effect.
 */
#include "FacadeHarness.h"
#include "backend/facade/TransactionHistoryModel.h"

#include "backend/records/TransactionPage.h"
#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

namespace fenlark::backend::testing {
namespace {

using namespace records;
using snapshots::testing::transaction;

// `count` rows of `month`, newest first, ids prefixed so that pages never share one.
std::vector<BudgetTransaction> monthRows(const std::string &prefix, const std::string &month, int count)
{
    std::vector<BudgetTransaction> rows;
    for (int i = count; i > 0; --i) {
        char day[3];
        // The remainder keeps the day between 01 and 28, which exists in every month: i = 2 gives
        // 03, and i = 28 wraps to 01. Two digits and the terminator fill the buffer exactly.
        std::snprintf(day, sizeof day, "%02d", 1 + (i % 28));
        // Ids count down with i, so ten rows of prefix c run from c1010 to c1001. The offset of
        // 1000 keeps them equally long for the sizes used here.
        rows.push_back(transaction(prefix + std::to_string(1000 + i), month + "-" + day));
    }
    return rows;
}

std::string pageJson(std::vector<BudgetTransaction> rows, bool isDone, std::string cursor)
{
    TransactionPage page;
    page.page = std::move(rows);
    page.isDone = isDone;
    page.continueCursor = std::move(cursor);
    return records::encode(page).value();
}

// Left open after the number, so that it fits a page request with a null cursor as well as one
// with a real cursor. The month queries ask for other sizes and do not match.
const std::string historyPage = R"("paginationOpts":{"numItems":50)";

class HistoryPagingTest : public ::testing::Test
{
protected:
    // Signing in already sends the first page request, so a test can answer a page straight away.
    void SetUp() override { h.signInAndArm(); }

    // Answers the history page request waiting now.
    void answerPage(std::vector<BudgetTransaction> rows, bool isDone, std::string cursor)
    {
        auto request = h.live("transactions:getTransactions", historyPage);
        // A failed assertion leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(request);
        request->send(pageJson(std::move(rows), isDone, std::move(cursor)));
        h.drain();
    }
    std::vector<std::string> historyIds() const
    {
        std::vector<std::string> ids;
        for (const auto &row : h.facade->history().transactionHistory())
            ids.push_back(row.id);
        return ids;
    }

    FacadeHarness h;
};

TEST_F(HistoryPagingTest, PagesFollowTheCursorAndKeepTheirMonthsLive)
{
    EXPECT_EQ(h.live("transactions:getTransactions", historyPage)->args, R"({"paginationOpts":{"numItems":50,"cursor":null}})");
    EXPECT_TRUE(h.facade->history().transactionHistoryIsLoading());
    // 30 March rows and 20 February rows make one full page of 50 that reaches back into a second
    // month.
    auto first = monthRows("a", "2025-03", 30);
    auto febRows = monthRows("b", "2025-02", 20);
    first.insert(first.end(), febRows.begin(), febRows.end());
    answerPage(first, false, "o50");
    EXPECT_FALSE(h.facade->history().transactionHistoryIsLoading());
    EXPECT_TRUE(h.facade->history().transactionHistoryCanLoadMore());
    EXPECT_EQ(h.facade->paginatedOldestMonth(), "2025-02");
    EXPECT_EQ(h.facade->liveHistoryMonths(), (std::set<std::string>{"2025-02", "2025-03"}));
    EXPECT_TRUE(h.live("transactions:getTransactions", R"({"month":"2025-02","paginationOpts":{"numItems":300,"cursor":null}})"));

    h.facade->loadMoreTransactionHistory();
    EXPECT_EQ(h.live("transactions:getTransactions", historyPage)->args, R"({"paginationOpts":{"numItems":50,"cursor":"o50"}})");
    answerPage(monthRows("c", "2024-12", 10), true, "o60");
    EXPECT_EQ(h.facade->history().transactionHistory().size(), 60u);
    EXPECT_EQ(historyIds().back(), "c1001") << "a later page goes behind the loaded rows";
    EXPECT_FALSE(h.facade->history().transactionHistoryCanLoadMore());
    // January has no rows, yet it lies between December and the current month and is therefore
    // watched too.
    EXPECT_EQ(h.facade->liveHistoryMonths(), (std::set<std::string>{"2024-12", "2025-01", "2025-02", "2025-03"}));
    // The cached copy holds both pages, 50 + 10 rows, not just the latest one.
    EXPECT_EQ(h.cache().cachedValue<std::vector<BudgetTransaction>>("backend.transactionHistory")->size(), 60u);
}

TEST_F(HistoryPagingTest, TheLiveWindowHoldsAtMostSixMonths)
{
    // The rows lie fourteen months before the current March 2025, so the window is cut to its
    // newest six months, October to March.
    answerPage(monthRows("a", "2024-01", 3), false, "o3");
    EXPECT_EQ(h.facade->liveHistoryMonths(),
              (std::set<std::string>{"2024-10", "2024-11", "2024-12", "2025-01", "2025-02", "2025-03"}));
}

TEST_F(HistoryPagingTest, AReloadDropsTheAnswerOfTheRequestItReplaced)
{
    // Taken before the reload, because a lookup after it has to find the new request.
    auto stale = h.live("transactions:getTransactions", historyPage);
    h.facade->refreshTransactionHistory();
    // The replaced request answers while the new one runs: its five rows must not show, nor may
    // they end the loading state.
    stale->send(pageJson(monthRows("old", "2025-03", 5), false, "o5"));
    h.drain();
    EXPECT_TRUE(h.facade->history().transactionHistory().empty());
    EXPECT_TRUE(h.facade->history().transactionHistoryIsLoading()) << "the new request still runs";
    answerPage(monthRows("new", "2025-03", 2), true, "");
    EXPECT_EQ(historyIds(), (std::vector<std::string>{"new1002", "new1001"}));
}

TEST_F(HistoryPagingTest, AFailedPageIsRetriedFiveTimesWithTheSameCursor)
{
    std::vector<long long> waits;
    // Six rounds cover the first request and its five retries.
    for (int i = 0; i < 6; ++i) {
        auto request = h.live("transactions:getTransactions", historyPage);
        ASSERT_TRUE(request);
        request->fail(ClientError::serverError("Connection lost"));
        h.drain();
        EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::failed("Connection lost"));
        EXPECT_FALSE(h.facade->history().transactionHistoryIsLoading());
        // After the sixth failure no timer is left and the loop ends. A further retry would add a
        // sixth wait and break the comparison below.
        const auto pending = h.timers->pendingSeconds();
        if (pending.empty())
            break;
        waits.push_back(pending.back());
        h.timers->fire(std::chrono::seconds(pending.back()));
    }
    // The wait doubles from one second and then stays at eight.
    EXPECT_EQ(waits, (std::vector<long long>{1, 2, 4, 8, 8}));
    EXPECT_EQ(h.facade->transactionHistoryRetryAttempts(), 5);

    // With the retries used up, a refresh by hand still asks again, and its page sets the attempt
    // count back to zero.
    h.facade->refreshTransactionHistory();
    answerPage(monthRows("a", "2025-03", 1), true, "");
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::connected()) << "a delivered page heals the state";
    EXPECT_EQ(h.facade->transactionHistoryRetryAttempts(), 0);
}

TEST_F(HistoryPagingTest, ABlockedAccountGetsNoPageRetry)
{
    // The error data is a JSON string, quotes included. A plain server error would start a retry
    // timer at this point; this failure must leave none.
    h.live("transactions:getTransactions", historyPage)
        ->fail(ClientError::functionError("Uncaught Error: ACCOUNT_BLOCKED", "\"ACCOUNT_BLOCKED\""));
    h.drain();
    EXPECT_TRUE(h.facade->isAccountBlocked());
    EXPECT_EQ(h.facade->connectionState().kind(), BackendConnectionState::Kind::Failed);
    EXPECT_TRUE(h.timers->pending().empty());
}

TEST_F(HistoryPagingTest, LiveMonthValuesAreCollectedAndAppliedTogether)
{
    // Paging back to February puts both February and March in the live window, so the two month
    // queries answered below exist.
    answerPage(monthRows("a", "2025-02", 2), false, "o2");
    auto march = monthRows("m", "2025-03", 1);
    // A copy of the loaded February rows with one amount changed: the ids match, so the live value
    // has to replace rows and not add any.
    auto feb = h.facade->history().transactionHistory();
    feb[0].amount = -1;
    h.live("transactions:getTransactions", R"("month":"2025-03")")->send(pageJson(march, true, "o1"));
    h.live("transactions:getTransactions", R"("month":"2025-02")")->send(pageJson(feb, true, "o2"));
    h.drain();
    EXPECT_EQ(h.facade->history().transactionHistory().size(), 2u) << "nothing applied before the wait ends";
    // Two months have answered, but they share a single timer.
    EXPECT_EQ(h.timers->pending(), std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(300)});
    h.timers->fire(std::chrono::milliseconds(300));
    // March's row is new and goes in front, which moves the changed a1002 to index 1.
    EXPECT_EQ(historyIds(), (std::vector<std::string>{"m1001", "a1002", "a1001"}));
    EXPECT_EQ(h.facade->history().transactionHistory()[1].amount, -1);

    // A whole month that lost a row drops it.
    h.live("transactions:getTransactions", R"("month":"2025-02")")->send(pageJson({feb[0]}, true, "o1"));
    h.drain();
    h.timers->fire(std::chrono::milliseconds(300));
    // The page was sent as complete, so a1001 missing from it means the row is gone, while March
    // stays as it was.
    EXPECT_EQ(historyIds(), (std::vector<std::string>{"m1001", "a1002"}));
}

TEST_F(HistoryPagingTest, AFailedLiveMonthIsRetriedOnlyWhileInTheWindow)
{
    answerPage(monthRows("a", "2025-02", 2), false, "o2");
    h.live("transactions:getTransactions", R"("month":"2025-02")")->fail(ClientError::serverError("x"));
    h.drain();
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::connected()) << "a live month leaves the state alone";
    EXPECT_EQ(h.timers->pendingSeconds(), std::vector<long long>{2});
    h.facade->refreshTransactionHistory();
    answerPage(monthRows("b", "2025-03", 2), false, "o2"); // the window shrinks to March
    // Counted after the refresh and its page, since those send requests of their own; from here on
    // only the old February retry could add one.
    const std::size_t before = h.client->count();
    h.timers->fire();
    EXPECT_EQ(h.client->count(), before) << "February left the window: not subscribed again";
}

TEST_F(HistoryPagingTest, AFilterFetchesWholeMonthsPageByPage)
{
    answerPage(monthRows("a", "2025-03", 2), false, "o2");
    h.facade->ensureMonthsLoaded({"2025-04", "2024-06"}); // months newer than the paged ones are loaded already
    ASSERT_TRUE(h.facade->history().filterFetchInProgress());
    const std::string june = R"({"month":"2024-06","paginationOpts":{"numItems":200)";
    // 450 rows take three pages of 200, 200 and 50. Each request after the first is found by the
    // cursor that the page before it handed out.
    auto rows = monthRows("j", "2024-06", 450);
    h.answer("transactions:getTransactions", pageJson({rows.begin(), rows.begin() + 200}, false, "o200"), june + R"(,"cursor":null}})");
    h.answer("transactions:getTransactions", pageJson({rows.begin() + 200, rows.begin() + 400}, false, "o400"), "\"o200\"");
    h.answer("transactions:getTransactions", pageJson({rows.begin() + 400, rows.end()}, true, "o450"), "\"o400\"");
    EXPECT_FALSE(h.facade->history().filterFetchInProgress());
    // The 2 paged rows and the 450 of June; April 2025 added no request and no rows.
    EXPECT_EQ(h.facade->history().transactionHistory().size(), 452u);
    EXPECT_EQ(h.facade->paginatedOldestMonth(), "2025-03") << "a filter month moves no paging state";

    const std::size_t before = h.client->count();
    h.facade->ensureMonthsLoaded({"2024-06"});
    EXPECT_EQ(h.client->count(), before) << "a fetched month is not fetched again";
}

TEST_F(HistoryPagingTest, OneTransactionIsFetchedById)
{
    // The outer optional tells whether an answer came at all, the inner one whether the
    // transaction exists. An answer of null must fill the first and leave the second empty.
    std::optional<std::optional<BudgetTransaction>> result;
    auto token = h.facade->fetchTransaction("nope").subscribe([&](std::optional<BudgetTransaction> t) { result = t; });
    h.answer("transactions:getTransaction", "null");
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
}

} // namespace
} // namespace fenlark::backend::testing
