// The savings store over the facade on a fake client: its three snapshot-first data sets, the
// goal detail, the argument maps of its writes and its page-store descriptor.
#include "../../backend/facade/StoreHarness.h"

#include "features/savings/store/SavingsStore.h"
#include "features/savings/store/SavingsStoreDescriptor.h"
#include "shell/ServiceDirectory.h"
#include "support/FakeHouseholdAccess.h"
#include "support/WriteGate.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::savings {
namespace {

using backend::testing::FacadeHarness;
using records::BackendConnectionState;

// These names pick out the feeds on the fake client, so they must match the store's own function
// names exactly; otherwise the query counts stay at zero.
const char *kGoals = "savingsGoals:getSavingsGoals";
const char *kSummary = "savingsGoals:getSavingsGoalSummary";
const char *kContributions = "savingsGoals:getAllContributions";
const char *kDetail = "savingsGoals:getSavingsGoal";

// Makes one complete goal as JSON text. The id is also part of the name, and the creation time is
// what decides the place in the store's list. Ids go in unescaped, so they must not contain
// quotes.
std::string goalJson(const char *id, int created, bool active = true)
{
    return std::string(R"({"_id":")") + id + R"(","_creationTime":)" + std::to_string(created)
        + R"(,"clerkOrgId":"org_1","name":"Goal )" + id + R"(","targetAmount":1000,"currentAmount":250,"isActive":)"
        + (active ? "true" : "false") + R"(,"percentComplete":25,"contributionCount":1})";
}

const char *kSummaryJson = R"({"totalGoals":2,"activeGoals":2,"totalSaved":500,"totalTarget":2000,"goalsReached":0})";

using SavingsHarness = backend::testing::StoreHarness;

// Reduces a list to its ids, so that a failed order check prints something short.
std::vector<std::string> ids(const std::vector<SavingsGoal> &goals)
{
    std::vector<std::string> out;
    for (const auto &g : goals)
        out.push_back(g.id);
    return out;
}

TEST(SavingsStore, StartsItsThreeDataSetsOnceWithTheirArguments)
{
    SavingsHarness s;
    // Creating the store must not send anything. The pump before start gives a stray subscription
    // the chance to show up in the count.
    SavingsStore store({s.h.facade.get()});
    s.pump();
    EXPECT_EQ(s.queries(kGoals), 0u) << "made, not started";
    store.start();
    // The second call is deliberate: each feed must still count one query afterwards.
    store.start();
    s.pump();
    EXPECT_TRUE(store.isSubscribed());
    EXPECT_EQ(s.queries(kGoals), 1u);
    EXPECT_EQ(s.queries(kSummary), 1u);
    EXPECT_EQ(s.queries(kContributions), 1u);
    // Archived goals are asked for as well, which is why one turns up in the list below with
    // isActive false.
    EXPECT_EQ(s.h.live(kGoals)->args, R"({"includeInactive":true})");
    // The summary takes no arguments, and both ways of writing that are accepted.
    const std::string summaryArgs = s.h.live(kSummary)->args;
    EXPECT_TRUE(summaryArgs.empty() || summaryArgs == "{}") << summaryArgs;
    EXPECT_EQ(s.h.live(kContributions)->args, R"({"limit":50})");
    // No value means still loading, an empty list means the household has no goals. Merging the
    // two would show an empty page during loading.
    EXPECT_FALSE(store.goals()) << "nothing yet is not an empty list";
    EXPECT_FALSE(store.summary());
    EXPECT_FALSE(store.contributions());

    QSignalSpy goalsChanged(&store, &SavingsStore::goalsChanged);
    // Delivered oldest first, archived goal included: kept newest first.
    const std::string list = "[" + goalJson("old", 1) + "," + goalJson("archived", 2, false) + "," + goalJson("new", 3) + "]";
    s.send(kGoals, list);
    // Sends the same list again. The store does not compare it with the old one, so the signal
    // fires twice and listeners must cope with a change that changes nothing.
    s.send(kGoals, list);
    ASSERT_TRUE(store.goals());
    // Creation times 1, 2 and 3 arrive in that order and are kept as 3, 2, 1.
    EXPECT_EQ(ids(*store.goals()), (std::vector<std::string>{"new", "archived", "old"}));
    EXPECT_FALSE((*store.goals())[1].isActive);
    EXPECT_EQ(goalsChanged.count(), 2) << "an equal value is stored again";

    s.send(kSummary, kSummaryJson);
    ASSERT_TRUE(store.summary());
    EXPECT_EQ(store.summary()->totalTarget, 2000);
    s.send(kContributions, R"([{"_id":"c1","_creationTime":1,"amount":25,"type":"manual","date":"2025-03-01","goalId":"new","goalName":"Goal new"}])");
    ASSERT_TRUE(store.contributions());
    EXPECT_EQ(store.contributions()->size(), 1u);
}

TEST(SavingsStore, AFailureKeepsItsMessageUntilAReloadThatKeepsTheValues)
{
    SavingsHarness s;
    SavingsStore store({s.h.facade.get()});
    store.start();
    s.pump();
    // Values arrive before the failures, so the test can tell whether an error wipes them.
    s.send(kGoals, "[" + goalJson("g1", 1) + "]");
    s.send(kSummary, kSummaryJson);

    s.fail(kSummary, "");
    EXPECT_EQ(store.loadErrorMessage(), "Couldn't load savings data.") << "an empty description gets the fallback";
    // The message is shared by the feeds, and the later failure replaces the earlier one.
    s.fail(kGoals, "Server is down");
    EXPECT_EQ(store.loadErrorMessage(), "Server is down");
    EXPECT_TRUE(store.goals()) << "the last values stay on screen";
    EXPECT_TRUE(s.h.live(kContributions)) << "the other feeds go on";

    // A failed feed still counts as started. Recovery therefore has to go through reload, since
    // calling start again sends nothing.
    store.start();
    s.pump();
    EXPECT_EQ(s.queries(kGoals), 1u) << "a failed feed keeps its handle: start stays a no-op";

    // A value does not clear the message; only a reload does.
    s.send(kContributions, "[]");
    EXPECT_TRUE(store.loadErrorMessage());

    // Attached after the failures, so the single count covers the clearing by reload and none of
    // the earlier messages.
    QSignalSpy errors(&store, &SavingsStore::loadErrorMessageChanged);
    store.reload();
    s.pump();
    EXPECT_FALSE(store.loadErrorMessage());
    EXPECT_EQ(errors.count(), 1);
    // Reload asks for the three feeds anew, including the contributions feed that never failed:
    // one query from start plus one from reload makes two.
    EXPECT_EQ(s.queries(kGoals), 2u);
    EXPECT_EQ(s.queries(kSummary), 2u);
    EXPECT_EQ(s.queries(kContributions), 2u);
    // The old goals and summary stay in place while the new queries are unanswered, so the page
    // does not go blank during a reload.
    ASSERT_TRUE(store.goals());
    EXPECT_EQ(store.goals()->size(), 1u);
    EXPECT_TRUE(store.summary());
}

// The store is never started here: the detail has its own subscription, separate from the three
// feeds. Its loading flag is set from the load call until the first value or failure.
TEST(SavingsStore, GoalDetailLoadsReplacesAndClears)
{
    SavingsHarness s;
    SavingsStore store({s.h.facade.get()});
    const auto detail = [](const char *id, const char *contributions) {
        return std::string(R"({"goal":{"_id":")") + id
            + R"(","_creationTime":1,"clerkOrgId":"org_1","name":"Trip","targetAmount":3000,"currentAmount":600,)"
              R"("isActive":true,"percentComplete":20},"contributions":)"
            + contributions + "}";
    };

    // The loading flag goes up and the goal id becomes the query's argument.
    store.loadGoalDetail(QStringLiteral("g1"));
    s.pump();
    EXPECT_TRUE(store.goalDetailIsLoading());
    EXPECT_EQ(s.h.live(kDetail)->args, R"({"goalId":"g1"})");
    s.send(kDetail, detail("g1", "[]"));
    ASSERT_TRUE(store.goalDetail());
    EXPECT_FALSE(store.goalDetailIsLoading());
    // The subscription stays open after its first value, so a contribution added later reaches the
    // open detail without another load.
    s.send(kDetail, detail("g1", R"([{"_id":"c1","_creationTime":2,"amount":50,"type":"manual","date":"2025-03-01"}])"));
    EXPECT_EQ(store.goalDetail()->contributions.size(), 1u) << "later values replace the detail";

    // A failure after a value keeps the detail and shows the message.
    s.fail(kDetail, "[Request ID: 1] Server Error\nUncaught Error: gone\n    at handler (savings.js:3)");
    EXPECT_TRUE(store.goalDetail());
    EXPECT_EQ(store.loadErrorMessage(), "gone") << "the backend's sentence, not its trace";

    // Another goal: the first detail goes at once and its updates stop.
    store.loadGoalDetail(QStringLiteral("g2"));
    s.pump();
    EXPECT_FALSE(store.goalDetail());
    EXPECT_TRUE(store.goalDetailIsLoading());
    // The old goal's query must be gone too; otherwise a late update for g1 could overwrite the
    // detail of g2.
    EXPECT_FALSE(s.h.live(kDetail, "g1"));
    // A failure before any value leaves no detail and ends the loading.
    s.fail(kDetail, "nope");
    EXPECT_FALSE(store.goalDetail());
    EXPECT_FALSE(store.goalDetailIsLoading());

    store.loadGoalDetail(QStringLiteral("g3"));
    s.pump();
    s.send(kDetail, detail("g3", "[]"));
    // Clearing takes the goal's id, and since it matches the current one, the value, the loading
    // flag and the live query all go.
    store.clearGoalDetail(QStringLiteral("g3"));
    s.pump();
    EXPECT_FALSE(store.goalDetail());
    EXPECT_FALSE(store.goalDetailIsLoading());
    EXPECT_FALSE(s.h.live(kDetail));
}

// When one panel replaces another, the new one may load before the old one clears. The id given to
// clearGoalDetail settles it: a clear for a goal that is no longer current does nothing.
TEST(SavingsStore, AClosingPanelsClearDoesNotTakeTheNextPanelsDetail)
{
    SavingsHarness s;
    SavingsStore store({s.h.facade.get()});
    const auto detail = [](const char *id) {
        return std::string(R"({"goal":{"_id":")") + id
            + R"(","_creationTime":1,"clerkOrgId":"org_1","name":"Trip","targetAmount":3000,"currentAmount":600,)"
              R"("isActive":true,"percentComplete":20},"contributions":[{"_id":"c1","_creationTime":2,"amount":50,"type":"manual","date":"2025-03-01"}]})";
    };
    store.loadGoalDetail(QStringLiteral("g1"));
    s.pump();
    s.send(kDetail, detail("g1"));
    ASSERT_TRUE(store.goalDetailFor("g1"));

    // The next panel loads before the first one's clear arrives.
    store.loadGoalDetail(QStringLiteral("g2"));
    s.pump();
    // The lookup by id gives nothing for g1 although that panel has not cleared yet, so it cannot
    // show the next goal's data.
    EXPECT_FALSE(store.goalDetailFor("g1")) << "a panel shows only its own goal's detail";
    store.clearGoalDetail(QStringLiteral("g1"));
    s.pump();
    EXPECT_TRUE(store.goalDetailIsLoading()) << "the late clear left the second panel's load alone";
    ASSERT_TRUE(s.h.live(kDetail, "g2"));
    s.send(kDetail, detail("g2"));
    ASSERT_TRUE(store.goalDetailFor("g2"));
    EXPECT_EQ(store.goalDetailFor("g2")->contributions.size(), 1u);
    EXPECT_FALSE(store.goalDetailFor("g1"));
    EXPECT_FALSE(store.goalDetailFor(""));

    // With the matching id the same call does clear, which shows that the earlier one was ignored
    // for its id and not for its timing.
    store.clearGoalDetail(QStringLiteral("g2"));
    s.pump();
    EXPECT_FALSE(store.goalDetail());
    EXPECT_FALSE(s.h.live(kDetail));
}

// The arguments are compared as exact text, so key order and number format count as well as the
// values. A change in the order in which the store sets its keys fails here.
TEST(SavingsStore, WritesSendTheirArgumentMapsAndReportTheBackendsAnswer)
{
    SavingsHarness s;
    SavingsStore store({s.h.facade.get()});
    struct Case
    {
        const char *name;
        // The call is stored and not run, so each mutation is made inside the loop, right before
        // its own request is looked up. The lambdas hold the store by reference and must not
        // outlive it.
        std::function<SavingsStore::Mutation()> call;
        const char *function;
        const char *args;
    };
    // A note that is missing or just white space leaves its key out, and other notes are trimmed:
    // "  Gift\n" is sent as "Gift". Nulls are different: a null icon and a null target are sent as
    // such, so the backend can tell clearing a value from leaving it alone. The plan's own fields
    // are nested under "target", next to the goal id.
    const std::vector<Case> cases = {
        {"archive", [&] { return store.deleteGoal("g1"); }, "savingsGoals:deleteSavingsGoal", R"({"goalId":"g1"})"},
        {"restore", [&] { return store.restoreGoal("g1"); }, "savingsGoals:restoreSavingsGoal", R"({"goalId":"g1"})"},
        {"delete for good", [&] { return store.permanentlyDeleteGoal("g1"); }, "savingsGoals:permanentlyDeleteSavingsGoal",
         R"({"goalId":"g1"})"},
        {"blank note", [&] { return store.addContribution("g1", 25.5, "2025-03-01", std::string(" \n\t ")); },
         "savingsGoals:addManualContribution", R"({"goalId":"g1","amount":25.5,"date":"2025-03-01"})"},
        {"no note", [&] { return store.addContribution("g1", -40, "2025-03-02", std::nullopt); },
         "savingsGoals:addManualContribution", R"({"goalId":"g1","amount":-40,"date":"2025-03-02"})"},
        {"padded note", [&] { return store.updateContribution("c1", 10, "2025-03-03", std::string("  Gift\n")); },
         "savingsGoals:updateContribution", R"({"contributionId":"c1","amount":10,"date":"2025-03-03","note":"Gift"})"},
        {"remove", [&] { return store.removeContribution("c1"); }, "savingsGoals:removeContribution", R"({"contributionId":"c1"})"},
        {"create", [&] { return store.createGoal(backend::BackendArgs().set("name", "Trip")); }, "savingsGoals:createSavingsGoal",
         R"({"name":"Trip"})"},
        {"update", [&] { return store.updateGoal(backend::BackendArgs().set("goalId", "g1").setNull("icon")); },
         "savingsGoals:updateSavingsGoal", R"({"goalId":"g1","icon":null})"},
        {"plan", [&] { return store.saveFundingTarget("g1", backend::BackendArgs().set("amount", 50)); }, "fundingTargets:save",
         R"({"goalId":"g1","target":{"amount":50}})"},
        {"no plan", [&] { return store.saveFundingTarget("g1", std::nullopt); }, "fundingTargets:save",
         R"({"goalId":"g1","target":null})"},
    };
    for (const auto &c : cases) {
        backend::testing::Recorder<std::string> recorder;
        // Kept in a named variable so that the subscription lasts through both pumps; the recorder
        // above it is declared first and so is destroyed last.
        auto subscription = recorder.subscribe(c.call());
        s.pump();
        const auto request = s.h.call(c.function);
        // Ends the test if nothing was sent, because the request is dereferenced below.
        ASSERT_TRUE(request) << c.name;
        EXPECT_EQ(request->args, c.args) << c.name;
        // The answer "null" is still a value: the caller receives one item and then a normal end,
        // not a bare completion.
        request->answer("null");
        s.pump();
        EXPECT_EQ(recorder.values.size(), 1u) << c.name;
        EXPECT_TRUE(recorder.completions.size() == 1 && recorder.completions[0].isFinished()) << c.name;
    }

    // A refused write reaches the caller unchanged; the store's state does not move.
    backend::testing::Recorder<std::string> refused;
    auto subscription = refused.subscribe(store.deleteGoal("g9"));
    s.pump();
    s.h.call("savingsGoals:deleteSavingsGoal")->fail(realtime::ClientError::serverError("FORBIDDEN"));
    s.pump();
    ASSERT_TRUE(refused.failure());
    EXPECT_EQ(refused.failure()->message, "FORBIDDEN");
    // The load error belongs to the feeds. A refused write is reported to its caller alone and
    // leaves the page's message empty.
    EXPECT_FALSE(store.loadErrorMessage());

    // Without a facade nothing is sent and the caller hears why.
    SavingsStore detached({});
    backend::testing::Recorder<std::string> none;
    auto noneSubscription = none.subscribe(detached.removeContribution("c1"));
    s.pump();
    EXPECT_TRUE(none.failure());
}

TEST(SavingsStore, ValuesAfterTheStoreIsGoneChangeNothing)
{
    SavingsHarness s;
    auto store = std::make_unique<SavingsStore>(SavingsStore::Dependencies{s.h.facade.get()});
    store->start();
    s.pump();
    // This handle is held by the test, so the request can still deliver after the store is
    // destroyed.
    const auto request = s.h.live(kGoals);
    ASSERT_TRUE(request);
    // Destroys the store while its feeds are open. The value and the failure sent below must not
    // reach callbacks that use the dead object.
    store.reset();
    s.pump();
    request->send("[" + goalJson("g1", 1) + "]");
    request->fail(realtime::ClientError::serverError("late"));
    s.pump();
    // There is no state left to compare: reaching this line without a crash is the result.
    SUCCEED();
}

// Drives the store through the descriptor alone, in the order of a session: create, reconnect,
// start, status, failure, recovery and finally a guarded write.
TEST(SavingsStoreDescriptor, MakesStartsAndRearmsTheSavingsStore)
{
    SavingsHarness s;
    fenlark::testing::FakeHouseholdAccess access;
    shell::ServiceDirectory provided;
    // The household access has to be in the directory before the descriptor is made from it. The
    // directory is handed a local object, which is declared earlier and therefore outlives both
    // directory and store.
    provided.provide<household::HouseholdAccess>(access);
    const auto descriptor = savingsStoreDescriptor(provided);
    EXPECT_EQ(descriptor.name, "savings");
    auto object = descriptor.create(s.h.facade.get());
    // The descriptor returns a general object; this pointer is a typed view of it, and ownership
    // stays with the variable above.
    auto *store = qobject_cast<SavingsStore *>(object.get());
    ASSERT_TRUE(store);

    // Recovery acts on failed feeds. On a store that was never started it must not open any, or a
    // reconnect would load data nobody asked for.
    descriptor.recoverAfterReconnect(*store);
    s.pump();
    EXPECT_EQ(s.queries(kGoals), 0u) << "nothing failed, nothing to re-arm";
    descriptor.start(*store, s.h.facade.get());
    descriptor.start(*store, s.h.facade.get());
    s.pump();
    EXPECT_EQ(s.queries(kGoals), 1u);

    // The line needs both goals and summary, so it stays absent until the two sends below have
    // arrived.
    EXPECT_FALSE(descriptor.status(*store, s.h.facade.get())) << "no line before the data";
    s.send(kGoals, "[" + goalJson("g1", 1) + "]");
    // 1200 saved of 1000 would be 120 percent; the line shows the capped 100.
    s.send(kSummary, R"({"totalGoals":2,"activeGoals":2,"totalSaved":1200,"totalTarget":1000,"goalsReached":2})");
    const auto line = descriptor.status(*store, s.h.facade.get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, QStringLiteral("100% funded"));

    // One failed feed is enough for recovery to act: the message goes and contributions are
    // queried a second time.
    s.fail(kContributions, "offline");
    descriptor.recoverAfterReconnect(*store);
    s.pump();
    EXPECT_FALSE(store->loadErrorMessage());
    EXPECT_EQ(s.queries(kContributions), 2u);

    // The made store writes through the household's gate: a viewer's deletion is refused unsent.
    access.setReadOnly(true);
    // The refusal comes at once, without a pump. The pump that follows gives a wrongly queued
    // request time to appear before the check that none was sent.
    EXPECT_EQ(fenlark::testing::failureAtOnce(store->deleteGoal("g1")), household::HouseholdAccess::refusal());
    s.pump();
    EXPECT_FALSE(s.h.call("savingsGoals:deleteSavingsGoal"));
    access.setReadOnly(false);
    // With the gate open again the same call on the same store does send, which proves that the
    // refusal came from the gate. The token stays in scope so that the subscription is alive
    // during the pump.
    auto token = store->deleteGoal("g1").subscribe([](std::string) {});
    s.pump();
    EXPECT_TRUE(s.h.call("savingsGoals:deleteSavingsGoal"));
}

} // namespace
} // namespace fenlark::savings
