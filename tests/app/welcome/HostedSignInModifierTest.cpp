/*
 * Runs the driver against fake clients, so that each test decides when and how a flow ends.
 * Setting a mode starts a flow through authenticate(), switching or clearing it abandons the
 * running one through cancel(), and the flow's answer puts the mode back to None and may leave a
 * failure message. The answers arrive as direct calls, so results can be read on the next line
 * without an event loop. The client is declared before the driver in each test because a driver
 * that goes away with a flow running still calls cancel() on it.
 */
#include "app/welcome/HostedSignInModifier.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

using namespace fenlark::app;
using Kind = HostedSignInError::Kind;

namespace {

// The client's hosted flow, answered by the test. Cancelling answers the flow at once, as the
// stand-in does, unless `answerCancelLater` holds; then the test answers it when it likes.
class FakeHostedAuthentication : public HostedAuthentication
{
public:
    // One started flow. Records stay in the list after they are answered, so index 0 is still the
    // first flow when a second one has begun.
    struct Call
    {
        bool signUp;
        Done done;
        bool answered = false;
    };

    // Only records the request. The flow counts as running until the test, or cancel(), calls
    // answer().
    void authenticate(bool signUp, Done done) override { calls.push_back({signUp, std::move(done)}); }

    void cancel() override
    {
        ++cancels;
        // Answers the newest flow only, so the driver has to cancel the old flow before it starts
        // the next; the other way round the new one would be ended. A flow that has been answered
        // is left alone, because answer() accepts each flow once.
        if (!answerCancelLater && !calls.empty() && !calls.back().answered)
            answer(calls.size() - 1, HostedSignInError{Kind::TaskCancelled, QStringLiteral("cancelled")});
    }

    void answer(std::size_t index, std::optional<HostedSignInError> error)
    {
        ASSERT_LT(index, calls.size());
        ASSERT_FALSE(calls[index].answered);
        // Marked before the callback runs, so a cancel() made from inside the callback does not
        // answer the same flow twice.
        calls[index].answered = true;
        calls[index].done(std::move(error));
    }
    // With no flow recorded, size() - 1 wraps round to the largest value, and the range check in
    // answer() fails the test instead of reading past the end.
    void answerLast(std::optional<HostedSignInError> error) { answer(calls.size() - 1, std::move(error)); }

    std::vector<Call> calls;
    int cancels = 0;
    // Has to be set before the flow is cancelled, as cancel() reads it at that moment.
    bool answerCancelLater = false;
};

} // namespace

TEST(HostedSignInModifier, StartsIdleWithoutOpeningAnything)
{
    FakeHostedAuthentication client;
    HostedSignInModifier driver(client);
    EXPECT_EQ(driver.mode(), AuthSheetMode::None);
    EXPECT_TRUE(client.calls.empty());
    EXPECT_FALSE(driver.showsFailure());
}

// Success, the three cancelled kinds and a real failure all end with the mode at None; only the
// real failure leaves a message.
TEST(HostedSignInModifier, RunsTheFlowOfTheRequestedModeAndResetsTheModeAfterEveryOutcome)
{
    struct Case
    {
        const char *name;
        AuthSheetMode mode;
        std::optional<HostedSignInError> outcome;
        // Empty means no alert. Otherwise the description is followed by a space and the hint,
        // with no punctuation added: "Offline" becomes "Offline Check your connection and try
        // again."
        std::optional<QString> failureMessage;
    };
    const std::vector<Case> cases = {
        {"sign-up succeeds", AuthSheetMode::SignUp, std::nullopt, std::nullopt},
        {"sign-in succeeds", AuthSheetMode::SignIn, std::nullopt, std::nullopt},
        {"window closed", AuthSheetMode::SignIn, HostedSignInError{Kind::LoginCancelled, QStringLiteral("closed")},
         std::nullopt},
        {"task cancelled", AuthSheetMode::SignUp, HostedSignInError{Kind::TaskCancelled, QStringLiteral("gone")},
         std::nullopt},
        {"request cancelled", AuthSheetMode::SignIn,
         HostedSignInError{Kind::RequestCancelled, QStringLiteral("cancelled")}, std::nullopt},
        {"service failed", AuthSheetMode::SignUp,
         HostedSignInError{Kind::Failed, QStringLiteral("The sign-in service is not available.")},
         QStringLiteral("The sign-in service is not available. Check your connection and try again.")},
        {"description without full stop", AuthSheetMode::SignIn, HostedSignInError{Kind::Failed, QStringLiteral("Offline")},
         QStringLiteral("Offline Check your connection and try again.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHostedAuthentication client;
        HostedSignInModifier driver(client);
        driver.setMode(c.mode);
        ASSERT_EQ(client.calls.size(), 1u);
        EXPECT_EQ(client.calls[0].signUp, c.mode == AuthSheetMode::SignUp);
        EXPECT_EQ(driver.mode(), c.mode); // requested and running

        client.answerLast(c.outcome);
        EXPECT_EQ(driver.mode(), AuthSheetMode::None);
        EXPECT_EQ(driver.failureMessage(), c.failureMessage);
        EXPECT_EQ(driver.showsFailure(), c.failureMessage.has_value());
        // Going back to None by itself must neither start another flow nor cancel the one that has
        // just ended.
        EXPECT_EQ(client.calls.size(), 1u);
        EXPECT_EQ(client.cancels, 0);
    }
}

TEST(HostedSignInModifier, SwitchingModesMidFlowKeepsTheNewRequest)
{
    // However and whenever the abandoned flow answers, it must not reset the newer request.
    struct Case
    {
        const char *name;
        bool answerCancelLater;
        // An empty value here means that the flow succeeded late, not that it stays unanswered;
        // answerCancelLater decides that.
        std::optional<HostedSignInError> lateAnswer; // only when answered later
    };
    const std::vector<Case> cases = {
        {"abandoned flow answers at once", false, std::nullopt},
        {"abandoned flow answers cancelled later", true, HostedSignInError{Kind::TaskCancelled, QStringLiteral("gone")}},
        {"abandoned flow succeeds later", true, std::nullopt},
        {"abandoned flow fails later", true, HostedSignInError{Kind::Failed, QStringLiteral("Lost.")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHostedAuthentication client;
        client.answerCancelLater = c.answerCancelLater;
        HostedSignInModifier driver(client);

        driver.setMode(AuthSheetMode::SignIn);
        driver.setMode(AuthSheetMode::SignUp);
        EXPECT_EQ(client.cancels, 1);
        // Flow 0 is the abandoned sign-in and flow 1 the sign-up. In the first row flow 0 was
        // answered inside cancel(), before flow 1 existed.
        ASSERT_EQ(client.calls.size(), 2u);
        EXPECT_TRUE(client.calls[1].signUp);
        // Skipped when cancel() has already answered flow 0, since a second answer would fail the
        // test.
        if (c.answerCancelLater)
            client.answer(0, c.lateAnswer);
        EXPECT_EQ(driver.mode(), AuthSheetMode::SignUp);
        EXPECT_FALSE(driver.showsFailure()); // the abandoned flow's outcome is nobody's concern now

        // The newer flow still has its effect: its own answer, and no earlier one, ends the
        // request.
        client.answer(1, std::nullopt);
        EXPECT_EQ(driver.mode(), AuthSheetMode::None);
        EXPECT_EQ(client.calls.size(), 2u);
    }
}

TEST(HostedSignInModifier, RequestingTheRunningModeAgainChangesNothing)
{
    FakeHostedAuthentication client;
    HostedSignInModifier driver(client);
    QSignalSpy modeChanges(&driver, &HostedSignInModifier::modeChanged);
    driver.setMode(AuthSheetMode::SignUp);
    driver.setMode(AuthSheetMode::SignUp);
    EXPECT_EQ(client.calls.size(), 1u);
    EXPECT_EQ(client.cancels, 0);
    // One change, from None to SignUp; the repeated request emits nothing.
    EXPECT_EQ(modeChanges.count(), 1);
}

// The fake answers the cancel with TaskCancelled, which raises no alert, and None is not a mode
// that starts a flow, so the count of calls stays at one.
TEST(HostedSignInModifier, ClearingTheModeAbandonsTheRunningFlowSilently)
{
    FakeHostedAuthentication client;
    HostedSignInModifier driver(client);
    driver.setMode(AuthSheetMode::SignIn);
    driver.setMode(AuthSheetMode::None);
    EXPECT_EQ(client.cancels, 1);
    EXPECT_EQ(driver.mode(), AuthSheetMode::None);
    EXPECT_FALSE(driver.showsFailure());
    EXPECT_EQ(client.calls.size(), 1u);
}

TEST(HostedSignInModifier, FailureStaysUntilDismissedAndIsIndependentOfTheMode)
{
    FakeHostedAuthentication client;
    HostedSignInModifier driver(client);
    QSignalSpy failureChanges(&driver, &HostedSignInModifier::failureMessageChanged);
    driver.setMode(AuthSheetMode::SignIn);
    client.answerLast(HostedSignInError{Kind::Failed, QStringLiteral("Nope.")});
    EXPECT_TRUE(driver.showsFailure());
    EXPECT_EQ(driver.failureMessageText(), QStringLiteral("Nope. Check your connection and try again."));

    // A new request while the alert is up does not touch it; a cancelled one does not either.
    driver.setMode(AuthSheetMode::SignUp);
    client.answerLast(HostedSignInError{Kind::LoginCancelled, QStringLiteral("closed")});
    EXPECT_TRUE(driver.showsFailure());

    driver.dismissFailure();
    EXPECT_FALSE(driver.showsFailure());
    EXPECT_EQ(driver.failureMessageText(), QString());
    // One change when the message appeared and one when it was dismissed. The cancelled sign-up in
    // between emitted none, and dismissing again with no message adds none.
    EXPECT_EQ(failureChanges.count(), 2);
    driver.dismissFailure();
    EXPECT_EQ(failureChanges.count(), 2);
}

TEST(HostedSignInModifier, AFlowThatEndsInsideItsOwnStartStillResetsTheMode)
{
    // A client may answer before authenticate() returns (a refused request, an open window).
    class ImmediateClient : public HostedAuthentication
    {
    public:
        // Calls back while setMode() is still on the stack, so the driver must not mark the flow
        // as running after authenticate() returns.
        void authenticate(bool, Done done) override { done(HostedSignInError{Kind::LoginCancelled, QString()}); }
        void cancel() override { ++cancels; }
        int cancels = 0;
    } client;
    HostedSignInModifier driver(client);
    QSignalSpy modeChanges(&driver, &HostedSignInModifier::modeChanged);
    driver.setMode(AuthSheetMode::SignUp);
    EXPECT_EQ(driver.mode(), AuthSheetMode::None);
    // To SignUp and back to None, both within the one setMode() call.
    EXPECT_EQ(modeChanges.count(), 2);
    EXPECT_EQ(client.cancels, 0);
}

TEST(HostedSignInModifier, GoingAwayAbandonsTheRunningFlow)
{
    FakeHostedAuthentication client;
    // Keeps the callback unanswered in the client, so that it outlives the driver destroyed at the
    // end of the inner block.
    client.answerCancelLater = true;
    {
        HostedSignInModifier driver(client);
        driver.setMode(AuthSheetMode::SignUp);
    }
    EXPECT_EQ(client.cancels, 1);
    client.answer(0, std::nullopt); // an answer after the driver has gone is dropped
}

TEST(HostedSignInModifier, CancellationsAreTheThreeCancelledKinds)
{
    EXPECT_TRUE(HostedSignInModifier::isCancellation({Kind::TaskCancelled, {}}));
    EXPECT_TRUE(HostedSignInModifier::isCancellation({Kind::LoginCancelled, {}}));
    EXPECT_TRUE(HostedSignInModifier::isCancellation({Kind::RequestCancelled, {}}));
    // Failed is the only kind tested here that may reach the person as an alert.
    EXPECT_FALSE(HostedSignInModifier::isCancellation({Kind::Failed, {}}));
}
