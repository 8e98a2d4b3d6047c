// The arguments and answers of the categories page's calls.
#include "../../../backend/facade/FacadeHarness.h"

#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "backend/records/CategoryMonthlyTrend.h"
#include "features/categories/records/CategoryDeletionImpact.h"
#include "features/categories/store/CategoryCalls.h"
#include "support/FakeHouseholdAccess.h"
#include "support/WriteGate.h"

#include <gtest/gtest.h>

namespace fenlark::categories {
namespace {

using backend::testing::FacadeHarness;
using records::BudgetRolloverMonthlySummary;
using realtime::ClientError;

// The subject is how an optional argument is written: an absent policy leaves its key out of the
// JSON, while a present one is sent whole, even when it is switched off.
TEST(CategoryCallsTest, SetBudgetSendsItsPolicyOnlyWhenGiven)
{
    FacadeHarness h;
    h.signInAndArm();
    CategoryCalls calls(*h.facade, {});
    // Subscribes to the given publisher and reads back the arguments recorded for the call. The
    // token is a local, so the subscription is still held when the arguments are read. They are
    // compared as exact text, so key order and number format count: 250 has no decimal part and
    // 12.5 keeps its own.
    const auto sent = [&](auto publisher) {
        auto token = publisher.subscribe([](auto) {});
        return h.call("budgets:setBudget")->args;
    };
    EXPECT_EQ(sent(calls.setBudget("c1", "2025-03", 250, std::nullopt)), R"({"categoryId":"c1","month":"2025-03","amount":250})");
    // The policy has enabled set to false and is still expected in full, so it is the presence of
    // the optional that decides, not the flag inside it.
    EXPECT_EQ(sent(calls.setBudget("c1", "2025-03", 250, RolloverPolicy{false, "2025-01", 12.5})),
              R"({"categoryId":"c1","month":"2025-03","amount":250,"rolloverPolicy":{"enabled":false,"effectiveMonth":"2025-01","openingBalance":12.5}})");
}

TEST(CategoryCallsTest, CategoryQueriesAnswerTheirRecords)
{
    FacadeHarness h;
    h.signInAndArm();
    CategoryCalls calls(*h.facade, {});
    // Two optionals keep two questions apart: the outer one is set once the subscriber has been
    // called, the inner one says whether there was a summary. With one level, no reply and an
    // empty reply would look the same.
    std::optional<std::optional<BudgetRolloverMonthlySummary>> summary;
    auto rollover = calls.rolloverMonthlySummary("2025-03", "c1").subscribe([&](auto s) { summary = s; });
    // The test passes just a month and a category; the joint scope is added by the call itself.
    EXPECT_EQ(h.live("budgetRollovers:getMonthlySummary")->args, R"({"month":"2025-03","categoryId":"c1","scope":"joint"})");
    h.answer("budgetRollovers:getMonthlySummary", "[]");
    ASSERT_TRUE(summary);
    EXPECT_FALSE(*summary) << "an empty reply is no summary";

    // A missing cursor is written as null here, unlike the missing rollover policy, whose key
    // disappears.
    auto page = calls.categoryTransactionsPage("c1", std::nullopt, 100).subscribe([](auto) {});
    EXPECT_EQ(h.live("transactions:getTransactionsByCategory")->args,
              R"({"categoryId":"c1","paginationOpts":{"numItems":100,"cursor":null}})");
    auto trends = calls.categoryMonthlyTrends("c1").subscribe([](auto) {});
    EXPECT_EQ(h.live("analytics:getCategoryMonthlyTrends")->args, R"({"categoryId":"c1","allMonths":true})");

    // The same query is answered first with an object and then with null. Collecting both answers
    // lets one comparison check their values, their order and that neither subscriber was called
    // twice.
    std::vector<std::optional<CategoryDeletionImpact>> impacts;
    for (const char *reply : {R"({"transactionCount":3,"fallbackName":"Other"})", "null"}) {
        auto impact = calls.deletionImpact("c1").subscribe([&](auto i) { impacts.push_back(i); });
        EXPECT_EQ(h.live("categories:getCategoryDeletionImpact")->args, R"({"categoryId":"c1"})");
        h.answer("categories:getCategoryDeletionImpact", reply);
    }
    EXPECT_EQ(impacts, (std::vector<std::optional<CategoryDeletionImpact>>{CategoryDeletionImpact{3, "Other"}, std::nullopt}));

    // Counted just before the deletion, so the expected growth of one is the deletion call itself.
    // Draining before the second count lets queued work run, so that a reload started by the
    // failure would show up.
    const std::size_t before = h.client->count();
    auto deleted = calls.deleteCategory("c1").subscribe([](auto) {}, [](auto) {});
    EXPECT_EQ(h.call("categories:deleteCategory")->args, R"({"categoryId":"c1"})");
    h.call("categories:deleteCategory")->fail(ClientError::serverError("nope"));
    h.drain();
    EXPECT_EQ(h.client->count(), before + 1) << "a failed deletion reloads nothing";
}

// Each write goes through the household's gate: a viewer's fails at once with its refusal and
// reaches no backend; a member who writes sends it.
TEST(CategoryCallsTest, AViewersWritesAreRefusedUnsent)
{
    FacadeHarness h;
    h.signInAndArm();
    // Starts as a viewer. The gate holds a pointer to this object, so it is declared before the
    // calls that use it, and a later change of role reaches the same CategoryCalls.
    fenlark::testing::FakeHouseholdAccess access(true);
    CategoryCalls calls(*h.facade, household::HouseholdWrites(&access));
    // Pairs a backend function's name with a closure that makes the write. Being closures, they
    // can be run once as a viewer and again as a member, with a new publisher every time.
    const struct
    {
        const char *function;
        std::function<rx::Publisher<std::string, ClientError>()> write;
    } cases[] = {
        {"categories:deleteCategory", [&] { return calls.deleteCategory("c1"); }},
        {"categories:updateCategory", [&] {
             CategoryUpdate update;
             update.categoryId = "c1";
             update.name = "Food";
             return calls.updateCategory(update);
         }},
        {"budgets:setBudget", [&] { return calls.setBudget("c1", "2025-03", 250, std::nullopt); }},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fenlark::testing::failureAtOnce(c.write()), household::HouseholdAccess::refusal()) << c.function;
        // The refusal is already in hand, but a send could still be queued; draining first makes
        // the absence of the call below mean something.
        h.drain();
        EXPECT_FALSE(h.call(c.function)) << c.function << " was sent for a viewer";
    }
    access.setReadOnly(false);
    // Holds the subscriptions until the test ends, so that an earlier write is not dropped while
    // the later ones are being checked.
    std::vector<rx::Cancellable> tokens;
    for (const auto &c : cases) {
        tokens.push_back(c.write().subscribe([](std::string) {}));
        EXPECT_TRUE(h.call(c.function)) << c.function;
    }
}

} // namespace
} // namespace fenlark::categories
