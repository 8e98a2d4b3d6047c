/*
 * Checks the live data sets that the facade subscribes to once it is signed in. A test signs in
 * through the harness, answers a query by its name, and then compares the facade's values, its
 * page models and the snapshot cache, which all have to agree. Re-arming by a new month, a new
 * range, a retry or a second authentication is seen in the recorded requests, where the total
 * grows with each new request while the live count drops when one ends. The last tests cover what
 * must not survive a sign-out or a change of household.
 */
#include "FacadeHarness.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/facade/TransactionHistoryModel.h"

#include "backend/records/CloseReadiness.h"
#include "backend/records/ReviewQueuePage.h"
#include "backend/records/TransactionPage.h"
#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::backend::testing {
namespace {

using namespace records;
using snapshots::testing::summary;
using snapshots::testing::transaction;

BudgetAccount account(std::string id, std::string name)
{
    BudgetAccount a;
    a.id = std::move(id);
    a.name = std::move(name);
    a.type = records::AccountType::Checking;
    return a;
}

// Builds a queue page with one item per id. No ids together with isDone false is the special case
// of an empty page that has more behind it.
ReviewQueuePage reviewPage(std::vector<std::string> ids, bool isDone)
{
    ReviewQueuePage page;
    for (auto &id : ids) {
        ReviewQueueItem item;
        item.id = id;
        item.type = "Expense";
        page.page.push_back(item);
    }
    page.isDone = isDone;
    return page;
}

// Names of the queries recorded so far, in the order asked. Ended ones are included, so a data set
// that was retried appears twice; mutations and actions are left out.
std::vector<std::string> liveNames(const FakeBackendClient &client)
{
    std::vector<std::string> names;
    for (const auto &r : client.requests())
        if (r.kind == "query")
            names.push_back(r.name);
    return names;
}

class LiveDataTest : public ::testing::Test
{
protected:
    FacadeHarness h;
};

TEST_F(LiveDataTest, SigningInArmsTheDataSetsInTheirFixedOrder)
{
    h.signInAndArm();
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::connected());
    // The order is part of the check. The transactions query appears twice because the paged
    // history and the recent rows of the month use the same name with different arguments.
    const std::vector<std::string> expected = {
        "accounts:getAccounts", "accountTrust:getAccountTrustStates", "institutionBranding:listForViewer",
        "netWorthHistory:getNetWorthHistory", "imports:getImportHistory", "categories:getCategories",
        "categories:getCategoryGroups", "tags:getTags", "analytics:getCurrentMonthBudgetBreakdown",
        "recurring:getCategoryRecurringLoad", "accruals:getAnnualBillContext", "transactions:getTransactionSummary",
        "transactions:getTransactions", "transactions:getTransactions", "review:getReviewCounts",
        "monthlyClose:getCloseReadiness", "accountChecks:getMode", "accountChecks:listIssues", "review:getReviewQueue",
        "transferMatch:getTransferSuggestions", "review:listRules",
    };
    EXPECT_EQ(liveNames(*h.client), expected);
    EXPECT_EQ(h.live("accounts:getAccounts")->args, "") << "no argument map at all";
    EXPECT_EQ(h.live("netWorthHistory:getNetWorthHistory")->args, R"({"range":"3M","asOf":"2025-03-15"})");
    EXPECT_EQ(h.live("imports:getImportHistory")->args, R"({"limit":20})");
    // The paged history request carries no month, so this fragment picks the one for recent rows.
    EXPECT_EQ(h.live("transactions:getTransactions", "\"month\"")->args,
              R"({"month":"2025-03","paginationOpts":{"numItems":25,"cursor":null}})");
    EXPECT_EQ(h.live("review:getReviewQueue")->args, R"({"status":"pending","paginationOpts":{"numItems":50,"cursor":null}})");
    EXPECT_EQ(h.live("monthlyClose:getCloseReadiness")->args, R"({"today":"2025-03-15"})");

    // Authenticated again: everything is replaced, nothing is asked twice at once.
    const std::size_t first = h.client->count();
    h.client->auth.send(BackendAuthState::Authenticated);
    h.deliver();
    // Compares live requests with the first total: the second round adds requests to the record,
    // but ends as many old ones.
    EXPECT_EQ(h.client->liveCount(), first);
}

TEST_F(LiveDataTest, ValuesAreOrderedStoredAndPublishedOnlyWhenTheyChange)
{
    h.signInAndArm();
    QSignalSpy accountsChanged(h.facade.get(), &FenlarkBackend::accountsChanged);
    // Sorting ignores case, so beta goes last although it was delivered first. Alpha and alpha tie
    // and keep their delivered order.
    const std::vector<BudgetAccount> delivered = {account("a1", "beta"), account("a2", "Alpha"), account("a3", "alpha")};
    h.send("accounts:getAccounts", delivered);
    // An identical second delivery must not raise the signal again, hence the count of one below.
    h.send("accounts:getAccounts", delivered);
    std::vector<std::string> names;
    for (const auto &a : h.facade->accounts())
        names.push_back(a.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "alpha", "beta"}));
    EXPECT_EQ(accountsChanged.count(), 1);
    // The cache holds the sorted list, not the order of delivery.
    EXPECT_EQ(h.cache().cachedValue<std::vector<BudgetAccount>>("backend.accounts"), h.facade->accounts());

    // Two rows of the same category become one. The actual amounts add up to 50 + 70 = 120 against
    // a budget of 100 + 0, so the status has to be worked out anew: both rows say under-budget,
    // the sum is over it.
    CategoryBudgetBreakdownItem food{"c1", "Food", "Expense", {}, {}, 100, 50, 50, 50, "under-budget"};
    CategoryBudgetBreakdownItem more{"c1", "Food", "Expense", {}, {}, 0, 70, -70, 0, "under-budget"};
    h.send("analytics:getCurrentMonthBudgetBreakdown", std::vector{food, more});
    ASSERT_EQ(h.facade->categoryBudgetBreakdown().size(), 1u);
    EXPECT_EQ(h.facade->categoryBudgetBreakdown()[0].actual, 120);
    EXPECT_EQ(h.facade->categoryBudgetBreakdown()[0].status, "over-budget");

    h.send("transactions:getTransactionSummary", summary(900));
    EXPECT_EQ(h.facade->transactionSummary(), summary(900));
    // The month is part of the key, so each month keeps a summary of its own.
    EXPECT_EQ(h.cache().cachedValue<TransactionSummary>("backend.transactionSummary.2025-03"), summary(900));

    TransactionPage recent;
    recent.page = {transaction("t2", "2025-03-02"), transaction("t1", "2025-03-01")};
    h.send("transactions:getTransactions", recent, "\"month\"");
    EXPECT_EQ(h.facade->recentTransactions(), recent.page);
}

TEST_F(LiveDataTest, TheReviewQueueWidensOnlyOnAnEmptyPageThatIsNotTheLast)
{
    h.signInAndArm();
    // Nothing to show but more behind it: the page size goes from 50 to 100 and the query is asked
    // again with the new size.
    h.send("review:getReviewQueue", reviewPage({}, false));
    EXPECT_TRUE(h.facade->review().reviewPendingHasLoaded());
    EXPECT_EQ(h.facade->reviewPendingPageSize(), 100);
    EXPECT_NE(h.live("review:getReviewQueue")->args.find("\"numItems\":100"), std::string::npos);
    // This answers the widened request, as its arguments were checked just above.
    h.send("review:getReviewQueue", reviewPage({}, false));
    EXPECT_EQ(h.facade->reviewPendingPageSize(), 100) << "the same empty page again widens nothing";

    h.send("review:getReviewQueue", reviewPage({"r1"}, false));
    EXPECT_EQ(h.facade->review().reviewPending().size(), 1u);
    EXPECT_FALSE(h.facade->review().reviewPendingIsDone());
    h.send("review:getReviewQueue", reviewPage({}, true));
    EXPECT_EQ(h.facade->reviewPendingPageSize(), 100) << "a last empty page never widens";

    // A size that neither the default nor the widening gives, so that a reset during re-arming
    // would show.
    h.facade->setReviewPendingPageSize(150);
    h.client->auth.send(BackendAuthState::Authenticated);
    h.deliver();
    EXPECT_EQ(h.facade->reviewPendingPageSize(), 150) << "re-arming while armed keeps the grown page";
}

TEST_F(LiveDataTest, ANewMonthReArmsEveryMonthBoundDataSet)
{
    h.signInAndArm();
    h.now = FacadeHarness::day(2025, 4, 2);
    h.facade->refreshCurrentMonth();
    for (const char *name : {"analytics:getCurrentMonthBudgetBreakdown", "accruals:getAnnualBillContext",
                             "transactions:getTransactionSummary"}) {
        auto request = h.live(name);
        ASSERT_TRUE(request) << name;
        EXPECT_EQ(request->args, R"({"month":"2025-04"})") << name;
    }
    // The page size in the fragment tells the recent rows from a live month query of the same
    // month, which asks for 300.
    EXPECT_TRUE(h.live("transactions:getTransactions", "\"month\":\"2025-04\",\"paginationOpts\":{\"numItems\":25"));
    h.send("transactions:getTransactionSummary", summary(12));
    EXPECT_EQ(h.cache().cachedValue<TransactionSummary>("backend.transactionSummary.2025-04"), summary(12));
}

TEST_F(LiveDataTest, TheNetWorthRangeReArmsOnlyWhenItChanges)
{
    h.signInAndArm();
    const std::size_t before = h.client->count();
    // 3M is the range the facade starts with, so setting it again asks for nothing.
    h.facade->setNetWorthRange("3M");
    EXPECT_EQ(h.client->count(), before);
    h.facade->setNetWorthRange("1Y");
    EXPECT_EQ(h.client->count(), before + 1);
    EXPECT_EQ(h.live("netWorthHistory:getNetWorthHistory")->args, R"({"range":"1Y","asOf":"2025-03-15"})");
}

TEST_F(LiveDataTest, AFailedCoreDataSetShowsAndIsRetried)
{
    h.signInAndArm();
    h.live("categories:getCategories")->fail(ClientError::serverError("Connection lost"));
    h.deliver();
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::failed("Connection lost"));
    EXPECT_EQ(h.timers->pendingSeconds(), std::vector<long long>{2});
    // Counts ended requests too, so the failed one stays in the count and the retry makes it two.
    const auto asked = [&] {
        const auto names = liveNames(*h.client);
        return std::count(names.begin(), names.end(), "categories:getCategories");
    };
    EXPECT_EQ(asked(), 1);
    h.timers->fire();
    EXPECT_EQ(asked(), 2);
    // The retried query is still unanswered. A value of another data set is enough to bring the
    // state back to connected.
    h.send("accounts:getAccounts", std::vector<BudgetAccount>{});
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::connected());
}

TEST_F(LiveDataTest, AValueOnItsWayAtSignOutReachesNeitherTheFacadeNorTheNextUsersSnapshots)
{
    h.signInAndArm();
    // Sent by hand and left undelivered, so that both values are still on their way when the
    // sign-out comes.
    h.live("accounts:getAccounts")->send(records::encode(std::vector{account("a1", "Old user")}).value());
    h.live("transactions:getTransactionSummary")->send(records::encode(summary(5)).value());
    h.facade->resetForSignOut();
    // The next user's scope is ready before the delivery. A late write would now land in that
    // scope, which the two cache checks at the end would reveal.
    h.cache().prepare("user_2:org_2");
    h.deliver();
    EXPECT_TRUE(h.facade->accounts().empty());
    EXPECT_EQ(h.facade->transactionSummary(), FenlarkBackend::emptySummary());
    EXPECT_FALSE(h.cache().cachedValue<std::vector<BudgetAccount>>("backend.accounts"));
    EXPECT_FALSE(h.cache().cachedValue<TransactionSummary>("backend.transactionSummary.2025-03"));
}

TEST_F(LiveDataTest, AnotherHouseholdGetsItsOwnSnapshotScopeBeforeItsValuesAreWritten)
{
    h.signInAndArm();
    h.cache().write(summary(1), "backend.transactionSummary.2025-03");
    // The household changes in the session without a new sign-in, so the next value has to bring
    // the new scope with it. The scope must change before that value is stored, or the accounts
    // would be cleared along with the old summary.
    h.auth->currentSession->lastActiveOrganizationId = QStringLiteral("org_2");
    h.send("accounts:getAccounts", std::vector{account("a9", "New household")});
    EXPECT_EQ(h.cache().preparedScope(), "user_1:org_2");
    EXPECT_TRUE(h.cache().cachedValue<std::vector<BudgetAccount>>("backend.accounts"));
    EXPECT_FALSE(h.cache().cachedValue<TransactionSummary>("backend.transactionSummary.2025-03"))
        << "the old household's snapshots are gone";
}

TEST_F(LiveDataTest, SignOutEmptiesEveryDataSetAndPageModel)
{
    h.signInAndArm();
    h.send("accounts:getAccounts", std::vector{account("a1", "Everyday")});
    h.send("transferMatch:getTransferSuggestions", std::vector{TransferSuggestion{"o", "i", 10, "2025-03-01", "2025-03-01", "x", "Transfer", {}, {}}});
    // Sent as not the last page, so that the done flag checked after sign-out has really changed.
    h.send("review:getReviewQueue", reviewPage({"r1"}, false));
    h.send("review:getReviewCounts", ReviewCounts{1, 0, 0, 1, std::nullopt, std::nullopt});
    // Moves the page size away from its default of 50, which sign-out must restore.
    h.facade->setReviewPendingPageSize(200);

    h.auth->signOut();
    h.client->auth.send(BackendAuthState::Unauthenticated);
    h.deliver();
    EXPECT_EQ(h.facade->connectionState(), BackendConnectionState::signedOut());
    EXPECT_TRUE(h.facade->accounts().empty());
    EXPECT_TRUE(h.facade->review().reviewTransferSuggestions().empty()) << "suggestions go with the rest";
    EXPECT_TRUE(h.facade->review().reviewPending().empty());
    EXPECT_TRUE(h.facade->review().reviewPendingIsDone());
    EXPECT_FALSE(h.facade->review().reviewPendingHasLoaded());
    EXPECT_FALSE(h.facade->review().reviewCounts());
    EXPECT_EQ(h.facade->reviewPendingPageSize(), 50);
    EXPECT_EQ(h.facade->netWorthRange(), "3M");
    EXPECT_EQ(h.client->liveCount(), 0u) << "every subscription ended";
    EXPECT_FALSE(h.cache().preparedScope()) << "the snapshot cache is cleared";
}

} // namespace
} // namespace fenlark::backend::testing
