// The refile-run watcher over the facade on a fake client: what it publishes, when it ends and
// calls its finish action; and the keeper that holds the watchers nobody else does, dropped when
// the user or household changes.
#include "InboxFixtures.h"

#include "../../backend/facade/StoreHarness.h"

#include "features/inbox/InboxFeature.h"
#include "features/inbox/store/RefileRunKeeper.h"
#include "features/inbox/store/RefileRunWatcher.h"
#include "shell/FeatureRegistry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using State = RefileRunWatcher::State;
// Taking the query name from the watcher keeps the tests' live(), send() and fail() calls on the
// same query the watcher subscribes to.
constexpr const char *kRun = RefileRunWatcher::kQuery;

// Drives a watcher by hand: watch() is followed by pump() so that the subscription reaches the
// fake client, then send() plays a value of the run's query and fail() an error.
class RefileRunWatcherTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The callback keeps a copy of the run, so the record stays readable after the watcher is
    // gone. It captures the fixture, which outlives the watchers the test bodies create.
    RefileRunWatcher::Finish recordFinish()
    {
        return [this](const RefileRun &run) { finished.push_back(run); };
    }
    // An object released with deleteLater() lives on until its DeferredDelete event is delivered.
    // No event loop runs in a test body, so the event is delivered here before a QPointer is
    // checked.
    static void deleteReleased() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::vector<RefileRun> finished;
};

// Three values are sent, two of them equal, and three signals are expected: the watcher does not
// filter out repeats. The finish action runs for the third value alone.
TEST_F(RefileRunWatcherTest, EveryStateIsPublishedAndTheFirstNotRunningOneFinishesOnce)
{
    RefileRunWatcher watcher;
    QSignalSpy published(&watcher, &RefileRunWatcher::runChanged);
    watcher.watch("run_1", h.facade.get(), recordFinish());
    pump();
    EXPECT_EQ(h.live(kRun)->args, R"({"runId":"run_1"})");
    EXPECT_EQ(watcher.state(), State::Watching);
    send(kRun, runJson("running", 1));
    send(kRun, runJson("running", 1));
    EXPECT_TRUE(finished.empty());
    send(kRun, runJson("done", 4));
    EXPECT_EQ(published.count(), 3) << "an equal state is published again";
    EXPECT_EQ(watcher.state(), State::Finished);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].refiled, 4);
    // The last run stays readable on the watcher after the finish, equal to the one handed to the
    // action.
    EXPECT_EQ(watcher.run(), finished[0]);
    EXPECT_FALSE(h.live(kRun)) << "the query ended with the run";
}

TEST_F(RefileRunWatcherTest, AnyStatusButRunningEndsTheWatch)
{
    // The capitalised "Running" is here on purpose: the status is compared exactly, so a different
    // spelling counts as not running and ends the watch.
    for (const char *status : {"done", "stopped", "failed", "cancelled", "Running"}) {
        SCOPED_TRACE(status);
        // The record is shared by all turns of the loop, so it is emptied for the size check below
        // to count this status alone.
        finished.clear();
        RefileRunWatcher watcher;
        watcher.watch("run_1", h.facade.get(), recordFinish());
        pump();
        send(kRun, runJson(status, 2));
        EXPECT_EQ(watcher.state(), State::Finished) << "a first value already finished ends it at once";
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].status, status);
    }
}

TEST_F(RefileRunWatcherTest, AnUnknownRunEndsTheWatchWithoutAFinish)
{
    RefileRunWatcher watcher;
    watcher.watch("run_gone", h.facade.get(), recordFinish());
    pump();
    // A JSON null is a valid answer and not an error, yet it ends the watch: the state becomes
    // Ended instead of Finished and no run is kept.
    send(kRun, "null");
    EXPECT_EQ(watcher.state(), State::Ended) << "the backend knows no such run: it never comes";
    EXPECT_FALSE(h.live(kRun));
    EXPECT_FALSE(watcher.run());
    EXPECT_TRUE(finished.empty());
}

TEST_F(RefileRunWatcherTest, AFailedQueryEndsTheWatchKeepingTheLastRun)
{
    RefileRunWatcher watcher;
    watcher.watch("run_1", h.facade.get(), recordFinish());
    pump();
    send(kRun, runJson("running", 3));
    fail(kRun);
    EXPECT_EQ(watcher.state(), State::Ended);
    ASSERT_TRUE(watcher.run());
    EXPECT_EQ(watcher.run()->refiled, 3);
    EXPECT_TRUE(finished.empty());
    // With no timer pending, moving the clock on could not bring the query back: a failure is
    // final for this watch.
    EXPECT_TRUE(h.timers->pending().empty()) << "nothing retries a run's query";
}

TEST_F(RefileRunWatcherTest, ANewWatchShowsTheOldRunUntilItsOwnComesAndStopClearsAtOnce)
{
    RefileRunWatcher watcher;
    // The finish action may be left out; the run still ends the watch.
    watcher.watch("run_1", h.facade.get());
    pump();
    send(kRun, runJson("done", 5));
    // Watching again on the same object needs no stop() first. The state goes back to Watching
    // while run() still gives the 5 of run_1, until the first value of run_2 replaces it with 0.
    watcher.watch("run_2", h.facade.get(), recordFinish());
    pump();
    EXPECT_EQ(watcher.state(), State::Watching);
    ASSERT_TRUE(watcher.run());
    EXPECT_EQ(watcher.run()->refiled, 5);
    send(kRun, runJson("running", 0));
    EXPECT_EQ(watcher.run()->refiled, 0);

    watcher.stop();
    EXPECT_EQ(watcher.state(), State::Idle);
    EXPECT_FALSE(watcher.run());
    EXPECT_FALSE(h.live(kRun));
    EXPECT_TRUE(finished.empty()) << "a stopped watch finishes nothing";
}

TEST_F(RefileRunWatcherTest, TheKeeperHoldsAWatcherUntilItsRunEnds)
{
    RefileRunKeeper keeper;
    // The keeper owns the watcher, so the test holds a QPointer, which turns null when the object
    // is destroyed.
    QPointer<RefileRunWatcher> watcher = keeper.watch("run_1", h.facade.get(), recordFinish());
    pump();
    EXPECT_EQ(keeper.size(), 1);
    send(kRun, runJson("running", 1));
    // Delivering deletions here gives the next check its meaning: a watcher released too early
    // would be gone by now, not just waiting for its deletion.
    deleteReleased();
    ASSERT_TRUE(watcher) << "still running";
    send(kRun, runJson("done", 2));
    // The keeper lets go as soon as the run ends, while the object itself goes with the deferred
    // delete below.
    EXPECT_EQ(keeper.size(), 0);
    ASSERT_EQ(finished.size(), 1u);
    deleteReleased();
    EXPECT_FALSE(watcher) << "held by nobody else, it goes with its finish action";

    // A watch that ends without a finish must be released too, or the keeper would hold watchers
    // of unknown runs for good.
    QPointer<RefileRunWatcher> unknown = keeper.watch("run_gone", h.facade.get(), recordFinish());
    pump();
    send(kRun, "null");
    deleteReleased();
    EXPECT_FALSE(unknown);
    EXPECT_EQ(keeper.size(), 0);
}

// A run started in one household must not report in the next one, nor after signing out.
TEST_F(RefileRunWatcherTest, AChangeOfHouseholdOrASignOutDropsTheKeptWatchers)
{
    shell::FeatureRegistry registry;
    // Registering the feature provides the keeper and adds the session hooks. The test reaches
    // both through the registry, so it covers their wiring as well.
    registerInbox(registry);
    RefileRunKeeper *keeper = registry.provided().get<RefileRunKeeper>();
    ASSERT_TRUE(keeper);
    ASSERT_FALSE(registry.sessionHooks().empty());

    // Each entry is the new session as the hooks receive it: the same user in another household,
    // then neither user nor household.
    const struct
    {
        const char *name;
        std::optional<QString> user, organization;
    } changes[] = {{"another household", QStringLiteral("user_1"), QStringLiteral("org_2")},
                   {"signed out", std::nullopt, std::nullopt}};
    for (const auto &change : changes) {
        SCOPED_TRACE(change.name);
        finished.clear();
        QPointer<RefileRunWatcher> watcher = keeper->watch("run_1", h.facade.get(), recordFinish());
        pump();
        send(kRun, runJson("running", 1));
        // The run is still running at this point, so what ends the watch is a hook and not a value
        // from the backend.
        for (const auto &hook : registry.sessionHooks())
            hook(change.user, change.organization);
        EXPECT_EQ(keeper->size(), 0);
        // Checked before the deferred delete is delivered: the query has to end with the session
        // change, not later with the watcher's destruction.
        EXPECT_FALSE(h.live(kRun)) << "its query is cancelled";
        deleteReleased();
        EXPECT_FALSE(watcher);
        EXPECT_TRUE(finished.empty()) << "no notice of the old household's run";
    }
}

} // namespace
} // namespace fenlark::inbox::testing
