/*
 * Drives ActivityHeartbeat with fake timers and a recording backend, so a wait shows up as a value
 * in timers.pending() and elapses when a test calls timers.fire(). A test sets a scope, fires the
 * wait, reads the recorded calls and answers the beat with finishMutations(), which lets the next
 * wait begin. That order matters: until the beat is answered there is no wait to fire.
 */
#include "RootFakes.h"

#include "app/ActivityHeartbeat.h"

#include <gtest/gtest.h>

using namespace fenlark::app;
using namespace fenlark::app::testing;
using namespace std::chrono_literals;

namespace {

// The exact text the fake backend records for one beat, arguments included.
const QString kBeat = QStringLiteral(R"(activity:heartbeat {"platform":"macos"})");
using Delays = std::vector<std::chrono::milliseconds>;

class HeartbeatTest : public ::testing::Test
{
protected:
    FakeTimers timers;
    FakeSessionBackend backend;
    // Built from the two fakes, so it has to be declared after them; it is also destroyed before
    // them.
    ActivityHeartbeat heartbeat{timers, backend};
};

TEST_F(HeartbeatTest, FirstBeatAfterThreeSecondsThenEveryNineHundredAfterTheCallReturns)
{
    heartbeat.setScope({QStringLiteral("u1"), true});
    EXPECT_EQ(timers.pending(), Delays{3s});
    EXPECT_TRUE(backend.calls.isEmpty());

    timers.fire();
    EXPECT_EQ(backend.takeCalls(), QStringList{kBeat});
    EXPECT_TRUE(timers.pending().empty()); // the next wait starts when the call has returned

    backend.finishMutations(false); // a failed beat is not retried early
    EXPECT_EQ(timers.pending(), Delays{900s});
    timers.fire();
    EXPECT_EQ(backend.takeCalls(), QStringList{kBeat});
    backend.finishMutations(true);
    EXPECT_EQ(timers.pending(), Delays{900s});
}

struct ScopeCase
{
    const char *name;
    ActivityHeartbeatScope scope;
    bool beats;
};

// Lets GoogleTest print the case's name in a failure instead of the struct's raw bytes.
void PrintTo(const ScopeCase &c, std::ostream *os) { *os << c.name; }

class HeartbeatScopes : public HeartbeatTest, public ::testing::WithParamInterface<ScopeCase>
{
};

TEST_P(HeartbeatScopes, BeatsOnlyForASignedInUserInAnActiveWindow)
{
    heartbeat.setScope(GetParam().scope);
    // Fired for the two silent scopes as well, so a wait wrongly left there would show up as a
    // recorded beat.
    timers.fire();
    EXPECT_EQ(backend.calls, GetParam().beats ? QStringList{kBeat} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Scope, HeartbeatScopes,
                         ::testing::Values(ScopeCase{"ActiveUser", {QStringLiteral("u1"), true}, true},
                                           ScopeCase{"Background", {QStringLiteral("u1"), false}, false},
                                           ScopeCase{"SignedOut", {std::nullopt, true}, false}),
                         [](const ::testing::TestParamInfo<ScopeCase> &info) { return std::string(info.param.name); });

TEST_F(HeartbeatTest, LeavingTheScopeCancelsAndReturningStartsWithTheShortWait)
{
    heartbeat.setScope({QStringLiteral("u1"), true});
    timers.fire();
    backend.takeCalls();

    heartbeat.setScope({QStringLiteral("u1"), false}); // window goes to the background mid-call
    backend.finishMutations(true);                     // the late answer schedules nothing
    EXPECT_TRUE(timers.pending().empty());

    heartbeat.setScope({QStringLiteral("u1"), true});
    EXPECT_EQ(timers.pending(), Delays{3s});
}

TEST_F(HeartbeatTest, SameScopeKeepsTheRunningLoop)
{
    heartbeat.setScope({QStringLiteral("u1"), true});
    timers.fire();
    backend.finishMutations(true);
    heartbeat.setScope({QStringLiteral("u1"), true});
    // Still 900s: a restart would have put the 3s wait back.
    EXPECT_EQ(timers.pending(), Delays{900s});
}

TEST_F(HeartbeatTest, ANewUserRestarts)
{
    heartbeat.setScope({QStringLiteral("u1"), true});
    heartbeat.setScope({QStringLiteral("u2"), true});
    EXPECT_EQ(timers.pending(), Delays{3s});
    // One timer, not two: the wait for u1 was replaced, not joined by a second one.
    EXPECT_EQ(timers.fire(), 1);
    EXPECT_EQ(backend.calls.size(), 1);
}

} // namespace
