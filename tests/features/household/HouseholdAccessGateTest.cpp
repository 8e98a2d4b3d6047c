// The household gate's decisions against a fake sign-in client and facade: which household a
// load opens and what it asks on the way, the invitations, acceptance that is not repeated, a
// user change that ends a routine, the blocked screen over everything, and sign-out after push
// registration has ended.
#include "GateFakes.h"

#include "features/household/page/HouseholdAccessGate.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

namespace fenlark::household {
namespace {

using namespace fenlark::household::testing;
using fenlark::testing::CaseName;
using fenlark::testing::NamedCase;
using Screen = HouseholdAccessGate::Screen;

// Gives each test its own log and fakes. The gate is not a member: a test sets up the fakes first,
// then makes the gate as a local, which is also gone before the fakes it points to.
class GateTest : public ::testing::Test
{
protected:
    std::unique_ptr<HouseholdAccessGate> makeGate()
    {
        HouseholdAccessGate::Dependencies d;
        d.auth = &auth;
        d.backend = &backend;
        // Calls done at once, so the sign-out itself follows within the same signOut() call. The
        // log entry comes first and so proves the order of the two.
        d.beforeSignOut = [this](std::function<void()> done) {
            log << QStringLiteral("unregisterPush");
            done();
        };
        d.undoBeforeSignOut = [this] { log << QStringLiteral("restorePush"); };
        return std::make_unique<HouseholdAccessGate>(std::move(d));
    }

    QStringList takeLog()
    {
        // Empties the log as it reads it, so the next comparison covers only the calls made since.
        // Tests also call it just to drop the entries of their setup.
        QStringList out = log;
        log.clear();
        return out;
    }

    // Must stay above the fakes: they bind a reference to it when they are built, and members are
    // built in the order of their declaration.
    QStringList log;
    FakeGateAuth auth{log};
    FakeGateBackend backend{log};
};

// A load, from the session's household and the listings to what the gate ends on.
struct LoadCase : NamedCase
{
    // The cases below fill these fields by position, so moving or inserting one changes what the
    // cases mean.
    bool offline = false;
    const char *active = "";
    // One entry per listing, in order. Left empty, every listing finds no household.
    std::vector<QStringList> membershipReplies;
    QList<auth::AuthInvitation> invitations;
    // Takes the facade offline in the middle of the bootstrap, unlike `offline`, which holds from
    // the start.
    bool goesOffline = false;
    QStringList expectedCalls;
    bool ready = false;
    const char *error = "";
};

class GateLoads : public GateTest, public ::testing::WithParamInterface<LoadCase>
{
};

// The fakes answer inside start(), so the checks see the end of the whole routine. The log is
// compared as a whole: one extra request fails a case just as a missing one does.
TEST_P(GateLoads, OpenTheRightHouseholdAskingOnlyWhatIsNeeded)
{
    const LoadCase &c = GetParam();
    backend.offline = c.offline;
    backend.goesOfflineInBootstrap = c.goesOffline;
    auth.activeOrganization = QString::fromUtf8(c.active);
    auth.membershipReplies.assign(c.membershipReplies.begin(), c.membershipReplies.end());
    auth.invitations = c.invitations;
    auto gate = makeGate();
    gate->start();
    EXPECT_EQ(takeLog(), c.expectedCalls);
    EXPECT_EQ(gate->isReady(), c.ready);
    EXPECT_FALSE(gate->isWorking());
    EXPECT_EQ(gate->errorMessage(), QString::fromUtf8(c.error));
}

// The session changes first, then the old household's snapshots and data go, and only then is the
// new household read in and bootstrapped. A different order could mix the data of two households.
const QStringList kSwitchToO2{"activate s1 o2", "clearSnapshots", "resetAllData", "hydrate u1 o2", "bootstrap u1 Robin Ng forced"};

// In the second case o2 is listed first, but the session's o1 is among the memberships and stays:
// no switch, no forced bootstrap, and the waiting invitation is not even asked for. In the sixth,
// an empty listing and no invitations lead to a forced bootstrap; the second listing then finds
// o2, and switching to it forces another bootstrap, so the log has two. The last case differs from
// the one before it in that the session has o1 and the bootstrap goes offline, so o1 opens where
// the other shows an error.
INSTANTIATE_TEST_SUITE_P(
    Gate, GateLoads,
    ::testing::Values(
        LoadCase{{"OfflineOpensTheSessionsHouseholdAtOnce"}, true, "o1", {{"o2"}}, {}, false, {}, true},
        LoadCase{{"TheSessionsHouseholdAmongTheMemberships"},
                 false, "o1", {{"o2", "o1"}}, {invitation("i1", "o3", "Other")}, false,
                 {"memberships 0 100", "bootstrap u1 Robin Ng"}, true},
        LoadCase{{"WithoutAnActiveHouseholdTheFirstIsSwitchedTo"},
                 false, "", {{"o2", "o1"}}, {}, false, QStringList{"memberships 0 100"} + kSwitchToO2, true},
        LoadCase{{"AnActiveHouseholdNoLongerAMembershipIsLeft"},
                 false, "o9", {{"o2"}}, {}, false, QStringList{"memberships 0 100"} + kSwitchToO2, true},
        LoadCase{{"NoHouseholdButInvitationsOffersThem"},
                 false, "", {}, {invitation("i1", "o3", "Ash's"), invitation("i2", "o4", "Rue's")}, false,
                 {"memberships 0 100", "invitations 0 20 pending"}, false},
        LoadCase{{"NeitherMakesAHouseholdByAForcedBootstrap"},
                 false, "", {{}, {"o2"}}, {}, false,
                 QStringList{"memberships 0 100", "invitations 0 20 pending", "bootstrap u1 Robin Ng forced", "memberships 0 100"}
                     + kSwitchToO2,
                 true},
        LoadCase{{"StillNoMembershipAfterTheBootstrap"},
                 false, "", {{}, {}}, {}, false,
                 {"memberships 0 100", "invitations 0 20 pending", "bootstrap u1 Robin Ng forced", "memberships 0 100"}, false,
                 "Your budget is still being prepared. Please try again."},
        LoadCase{{"AFailureOfflineStillOpensTheSessionsHousehold"},
                 false, "o1", {{}, {}}, {}, true,
                 {"memberships 0 100", "invitations 0 20 pending", "bootstrap u1 Robin Ng forced", "memberships 0 100"}, true}),
    CaseName{});

TEST_F(GateTest, ANewGateOpensItsBudgetWithSignOutDisabled)
{
    // The listing is kept unanswered, so the gate stays in its loading state after start() too.
    auth.holdMemberships = true;
    auto gate = makeGate();
    // Checked before start(): a gate counts as working from the moment it is made.
    EXPECT_TRUE(gate->isWorking());
    EXPECT_EQ(gate->screen(), Screen::Household);
    EXPECT_EQ(gate->title(), QStringLiteral("Opening your budget"));
    EXPECT_EQ(gate->symbol(), QStringLiteral("house"));
    gate->start();
    EXPECT_TRUE(gate->isWorking());
    EXPECT_FALSE(gate->isReady());
}

TEST_F(GateTest, AFailedListingIsShownAndTryAgainLoadsAgain)
{
    auth.membershipFailure = QStringLiteral("Can't reach the sign-in service.");
    auto gate = makeGate();
    gate->start();
    EXPECT_EQ(gate->errorMessage(), QStringLiteral("Can't reach the sign-in service."));
    EXPECT_FALSE(gate->isWorking());

    // The session's household is also the one listed, so the second load needs no switch and ends
    // ready. The old message has to go with it.
    auth.membershipFailure.reset();
    auth.activeOrganization = QStringLiteral("o1");
    auth.membershipReplies = {{QStringLiteral("o1")}};
    gate->load();
    EXPECT_TRUE(gate->isReady());
    EXPECT_EQ(gate->errorMessage(), QString());
}

TEST_F(GateTest, InvitationsAreOfferedAndAnAcceptanceIsNotRepeated)
{
    auth.invitations = {invitation("i1", "o3", "Ash's household"), invitation("i2", "o4", "Rue's household")};
    auto gate = makeGate();
    gate->start();
    EXPECT_EQ(gate->title(), QStringLiteral("Join your household"));
    EXPECT_EQ(gate->symbol(), QStringLiteral("users"));
    // Asserted rather than expected, because the lines below read the first row and must not run
    // on an empty list.
    ASSERT_EQ(gate->invitationRows().size(), 2);
    EXPECT_EQ(gate->invitationRows().at(0).toMap().value(QStringLiteral("actionTitle")).toString(), QStringLiteral("Accept & switch"));
    takeLog();

    // Accepted, but the household does not open: the card now only opens it.
    auth.switchError = QStringLiteral("Couldn't switch households.");
    // The acceptance succeeds and the activation of o3, the invitation's household, fails. The
    // gate keeps the accepted id beside the error, and that turns the row's button from "Accept &
    // switch" into "Open household".
    gate->accept(QStringLiteral("i1"));
    EXPECT_EQ(takeLog(), (QStringList{"accept i1", "activate s1 o3"}));
    EXPECT_EQ(gate->errorMessage(), QStringLiteral("Couldn't switch households."));
    EXPECT_EQ(gate->acceptedInvitationId(), std::optional<QString>(QStringLiteral("i1")));
    EXPECT_EQ(gate->invitationRows().at(0).toMap().value(QStringLiteral("actionTitle")).toString(), QStringLiteral("Open household"));
    EXPECT_EQ(gate->invitations().size(), 2) << "the list stays";

    auth.switchError.reset();
    // The same call on the same card: with i1 remembered as accepted it goes straight to the
    // activation. The log has no second "accept i1".
    gate->accept(QStringLiteral("i1"));
    EXPECT_EQ(takeLog(), (QStringList{"activate s1 o3", "clearSnapshots", "resetAllData", "hydrate u1 o3",
                                      "bootstrap u1 Robin Ng forced"}));
    EXPECT_TRUE(gate->isReady());
}

TEST_F(GateTest, AnAcceptedInvitationOfTheActiveHouseholdForcesTheBootstrap)
{
    auth.invitations = {invitation("i1", "o3", "Ash's household")};
    auto gate = makeGate();
    gate->start();
    // Set after the invitations were offered, so the acceptance finds the session already in o3.
    // Nothing is activated or cleared then, but the bootstrap is still forced, where a plain load
    // of the session's household is not.
    auth.activeOrganization = QStringLiteral("o3");
    takeLog();
    gate->accept(QStringLiteral("i1"));
    EXPECT_EQ(takeLog(), (QStringList{"accept i1", "bootstrap u1 Robin Ng forced"}));
    EXPECT_TRUE(gate->isReady());
}

TEST_F(GateTest, PressesWhileWorkingAndRefusedAcceptancesChangeNothingElse)
{
    auth.invitations = {invitation("i1", "o3", "Ash's household")};
    auth.holdMemberships = true;
    auto gate = makeGate();
    gate->start();
    takeLog();
    gate->accept(QStringLiteral("i1")); // still loading
    EXPECT_TRUE(log.isEmpty());

    // The hold is lifted and the kept listing answered with no household, so the gate goes on to
    // offer the invitation and stops working. Only then is a press taken.
    auth.holdMemberships = false;
    auth.heldMemberships.front()(FakeGateAuth::memberships({}));
    takeLog();
    auth.acceptError = QStringLiteral("This invitation has expired. Ask for a new one.");
    gate->accept(QStringLiteral("i1"));
    EXPECT_EQ(takeLog(), QStringList{"accept i1"});
    EXPECT_EQ(gate->errorMessage(), QStringLiteral("This invitation has expired. Ask for a new one."));
    // A refusal leaves no accepted id, so i1 does not count as accepted.
    EXPECT_FALSE(gate->acceptedInvitationId());
    EXPECT_FALSE(gate->isWorking());
}

// Another person signed in while the listing ran: the routine ends without a word and opens
// nothing of theirs.
// A switch from the open window opens the household as the gate does (its data and snapshots
// first) and is over only once the forced bootstrap is; a failure goes to the caller alone.
TEST_F(GateTest, ASwitchFromTheWindowIsOverOnlyOnceTheForcedBootstrapIs)
{
    auth.activeOrganization = QStringLiteral("o1");
    auth.membershipReplies = {{"o1", "o2"}};
    auto gate = makeGate();
    gate->start();
    ASSERT_TRUE(gate->isReady());
    takeLog();

    // Keeps the bootstrap open, so the test can look at the switch before its last step is over.
    backend.holdBootstrap = true;
    // The outer optional tells whether the callback ran, the inner one carries its error. So a
    // false `outcome` means not called yet, and a false `*outcome` means finished without an
    // error.
    std::optional<std::optional<QString>> outcome;
    gate->switchHousehold(QStringLiteral("o2"), [&](std::optional<QString> error) { outcome = error; });
    EXPECT_EQ(takeLog(), kSwitchToO2);
    EXPECT_FALSE(outcome) << "not over while the bootstrap runs";
    std::optional<std::optional<QString>> second;
    // Answered at once with an error, neither queued nor put in place of the running switch, whose
    // own callback still comes below.
    gate->switchHousehold(QStringLiteral("o1"), [&](std::optional<QString> error) { second = error; });
    ASSERT_TRUE(second) << "one switch at a time";
    EXPECT_TRUE(*second);
    backend.finishBootstrap();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);

    // The two steps at which a switch can fail. In either case the caller gets that step's own
    // message.
    const struct
    {
        const char *what;
        std::optional<QString> activation;
        std::optional<HouseholdGateBackend::BootstrapFailure> bootstrap;
        QString error;
    } failures[] = {
        {"activation refused", QStringLiteral("Not a member."), std::nullopt, QStringLiteral("Not a member.")},
        {"bootstrap failed", std::nullopt, HouseholdGateBackend::BootstrapFailure{false, QStringLiteral("No budget.")},
         QStringLiteral("No budget.")},
    };
    backend.holdBootstrap = false;
    for (const auto &c : failures) {
        SCOPED_TRACE(c.what);
        // Put back each round, because the fake moves the session to o2 when the activation
        // succeeds, as it does in the second round before the bootstrap fails.
        auth.activeOrganization = QStringLiteral("o1");
        auth.switchError = c.activation;
        backend.bootstrapFailure = c.bootstrap;
        // Cleared, so that the assertion below proves this round's callback ran and not the last
        // one's.
        outcome.reset();
        gate->switchHousehold(QStringLiteral("o2"), [&](std::optional<QString> error) { outcome = error; });
        ASSERT_TRUE(outcome);
        EXPECT_EQ(*outcome, c.error);
        EXPECT_TRUE(gate->isReady()) << "the window stays";
        EXPECT_EQ(gate->errorMessage(), QString()) << "the gate's own screen is not concerned";
    }

    // Accepted from the window: the acceptance, then the same opening.
    auth.switchError.reset();
    // The last round left its failure set, and it would end this switch too.
    backend.bootstrapFailure.reset();
    auth.activeOrganization = QStringLiteral("o1");
    takeLog();
    outcome.reset();
    // The caller names the household itself. The fake has no invitations in this test, so the gate
    // could not look o2 up from i1.
    gate->acceptAndSwitch(QStringLiteral("i1"), QStringLiteral("o2"), [&](std::optional<QString> error) { outcome = error; });
    EXPECT_EQ(takeLog(), QStringList{"accept i1"} + kSwitchToO2);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
}

TEST_F(GateTest, AUserChangeEndsTheRoutineSilently)
{
    auth.holdMemberships = true;
    auto gate = makeGate();
    gate->start();
    // The user changes while the listing for u1 is out. The answer does hold a household, yet the
    // log ends with the listing: no invitations, no switch and no bootstrap follow.
    auth.user->id = QStringLiteral("u2");
    auth.heldMemberships.front()(FakeGateAuth::memberships({QStringLiteral("o1")}));
    EXPECT_EQ(takeLog(), QStringList{"memberships 0 100"});
    EXPECT_FALSE(gate->isWorking());
    EXPECT_FALSE(gate->isReady());
    EXPECT_EQ(gate->errorMessage(), QString());
}

TEST_F(GateTest, ACancelledBootstrapEndsTheRoutineSilently)
{
    auth.activeOrganization = QStringLiteral("o1");
    auth.membershipReplies = {{QStringLiteral("o1")}};
    // The true marks a cancellation. The gate stops working but is not ready and shows no error,
    // while a failure with false here brings its message to the screen.
    backend.bootstrapFailure = HouseholdGateBackend::BootstrapFailure{true, {}};
    auto gate = makeGate();
    gate->start();
    EXPECT_FALSE(gate->isReady());
    EXPECT_FALSE(gate->isWorking());
    EXPECT_EQ(gate->errorMessage(), QString());
}

// The blocked screen comes first whatever else holds, and the state beneath returns with it.
TEST_F(GateTest, TheBlockedScreenComesFirst)
{
    auth.holdMemberships = true;
    // Sent before the gate is made: the subject keeps its value, so the gate still learns of it.
    backend.blocked.send(true);
    auto gate = makeGate();
    gate->start();
    EXPECT_EQ(gate->screen(), Screen::Blocked) << "while still working";
    EXPECT_EQ(gate->title(), QStringLiteral("Access removed"));
    EXPECT_EQ(gate->symbol(), QStringLiteral("lock"));

    // The session is set before the kept listing is answered, so o1 opens without a switch. The
    // load runs to its end beneath the blocked screen, which is why unblocking shows the content
    // at once.
    auth.activeOrganization = QStringLiteral("o1");
    auth.heldMemberships.front()(FakeGateAuth::memberships({QStringLiteral("o1")}));
    EXPECT_TRUE(gate->isReady());
    EXPECT_EQ(gate->screen(), Screen::Blocked) << "ready, still blocked";
    backend.blocked.send(false);
    EXPECT_EQ(gate->screen(), Screen::Content);
    backend.blocked.send(true);
    EXPECT_EQ(gate->screen(), Screen::Blocked);
}

TEST_F(GateTest, ABlockedBootstrapShowsItsMessageOnTheBlockedScreen)
{
    auth.activeOrganization = QStringLiteral("o1");
    auth.membershipReplies = {{QStringLiteral("o1")}};
    backend.bootstrapFailure = HouseholdGateBackend::BootstrapFailure{false, QStringLiteral("This account has been blocked.")};
    auto gate = makeGate();
    gate->start();
    // The message was set by the failed load and has to outlast the change of screen.
    backend.blocked.send(true); // as the facade raises it with the failure
    EXPECT_EQ(gate->screen(), Screen::Blocked);
    EXPECT_EQ(gate->errorMessage(), QStringLiteral("This account has been blocked."));
}

TEST_F(GateTest, SignOutEndsPushRegistrationFirstAndRestoresItWhenSignOutFails)
{
    auth.holdMemberships = true;
    auto gate = makeGate();
    gate->start();
    takeLog();
    // The fake keeps its user after a sign-out, so the same gate can sign out again below, this
    // time with a failure.
    gate->signOut();
    EXPECT_EQ(takeLog(), (QStringList{"unregisterPush", "signOut"}));

    auth.signOutError = QStringLiteral("Can't reach the sign-in service.");
    gate->signOut();
    // The registration was already ended when the sign-out failed, so it has to be put back: the
    // person is still signed in. After the successful one above nothing is restored.
    EXPECT_EQ(takeLog(), (QStringList{"unregisterPush", "signOut", "restorePush"}));
    EXPECT_EQ(gate->errorMessage(), QStringLiteral("Can't reach the sign-in service."));
    EXPECT_TRUE(gate->isWorking()) << "sign-out does not touch the running load";
}

} // namespace
} // namespace fenlark::household
