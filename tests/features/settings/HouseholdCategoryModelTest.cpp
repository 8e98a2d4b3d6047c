// The household category's models over fake household services: the switch that leaves for the
// dashboard only once the household is open, acceptances one at a time, the members' menus and
// the invite section as the page's lock and the member's access allow, and one toast per store
// outcome titled by the last action.
#include "HouseholdFakes.h"

#include "features/household/exports/HouseholdAccess.h"
#include "features/settings/household/page/ActiveHouseholdModel.h"
#include "features/settings/household/page/HouseholdCategoryModel.h"
#include "features/settings/household/page/TeamSectionsModel.h"
#include "shell/SettingsToaster.h"
#include "support/FakeHouseholdAccess.h"
#include "support/FakeTimers.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

using testing::FakeHouseholdSettings;
using testing::FakeHouseholdTeam;

household::TeamMember member(const char *id, const char *role, bool owner, const char *name)
{
    household::TeamMember m;
    m.clerkUserId = records::Text(id);
    m.role = records::Text(role);
    m.isOwner = owner;
    m.name = records::Text(name);
    m.email = records::Text(std::string(id) + "@example.com");
    return m;
}

household::TeamOverview overview(int members, int invitations, std::optional<double> limit = std::nullopt)
{
    household::TeamOverview o;
    o.organization.name = records::Text("Home");
    o.organization.canManageMembers = true;
    o.organization.currentUserRole = records::Text("org:admin");
    o.organization.memberLimit = limit;
    const char *roles[] = {"org:admin", "org:member", "org:admin"};
    // The strings built here are temporaries that last until push_back has returned, so the
    // pointers stay valid while member() copies from them.
    for (int i = 0; i < members; ++i)
        o.members.push_back(member(("u" + std::to_string(i)).c_str(), roles[i % 3], i == 0, ("Person " + std::to_string(i)).c_str()));
    for (int i = 0; i < invitations; ++i) {
        household::TeamInvitation invitation;
        invitation.clerkInvitationId = records::Text("i" + std::to_string(i));
        invitation.emailAddress = records::Text("guest" + std::to_string(i) + "@example.com");
        invitation.role = records::Text("org:member");
        o.invitations.push_back(invitation);
    }
    return o;
}

class HouseholdCategoryTest : public ::testing::Test
{
protected:
    // The model is built on the first call, so a test can still change the fakes or
    // mailsInvitations before it. A value set after that call does not reach the dependencies,
    // which are filled once.
    HouseholdCategoryModel &category()
    {
        if (!m_category)
            m_category = std::make_unique<HouseholdCategoryModel>(HouseholdCategoryModel::Dependencies{
                &households, &access, nullptr, &toaster, [this] { log << QStringLiteral("dashboard"); }, mailsInvitations});
        return *m_category;
    }
    // The team store is created by the fake on behalf of the category model, so category() has to
    // be called before this.
    FakeHouseholdTeam &team() { return *households.made; }

    // The toaster gets fake timers, so a toast does not expire while its text is being checked.
    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    shell::SettingsToaster toaster{timers};
    fenlark::testing::FakeHouseholdAccess access;
    FakeHouseholdSettings households;
    // Gets one "dashboard" entry each time the model asks the window to leave.
    QStringList log;
    bool mailsInvitations = true;

private:
    // Declared last and so destroyed first, while the fakes and the toaster that it points to
    // still exist.
    std::unique_ptr<HouseholdCategoryModel> m_category;
};

TEST_F(HouseholdCategoryTest, TheCategoryStartsItsMemberStoreAndListsTheHouseholds)
{
    ActiveHouseholdModel &active = *category().active();
    // Attached while the lists are still empty, so the testers also follow the inserts and resets
    // to come. A breach of the item model contract ends the run at once.
    QAbstractItemModelTester memberships(active.membershipsObject(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester incoming(active.invitationsObject(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(active.switcherName(), QStringLiteral("Choose a household")) << "nothing listed yet";
    EXPECT_FALSE(active.canSwitch());

    // Set before the category appears, which is when the lists are expected to fill. The two
    // memberships come with the fake.
    households.invitations = {{QStringLiteral("i1"), QStringLiteral("o3"), QStringLiteral("The Okafors")}};
    category().appear();
    EXPECT_EQ(team().log, (QStringList{"start", "subscribeOverview"}));
    EXPECT_EQ(active.switcherName(), QStringLiteral("Home"));
    EXPECT_EQ(active.switcherMark(), QStringLiteral("H"));
    EXPECT_EQ(active.membershipsObject()->rowCount(), 2);
    EXPECT_EQ(active.invitationsObject()->rowCount(), 1);
    // The mark is the first letter in upper case, and an empty name falls back to H.
    EXPECT_EQ(ActiveHouseholdModel::markOf(QStringLiteral("ash & rue")), QStringLiteral("A"));
    EXPECT_EQ(ActiveHouseholdModel::markOf(QString()), QStringLiteral("H"));

    // Later appearances do not subscribe again.
    category().appear();
    // Appearing again starts the store once more but adds no second subscription to the overview.
    EXPECT_EQ(team().log, (QStringList{"start", "subscribeOverview", "start"}));

    // A session household among none of the memberships names none.
    households.active = QStringLiteral("o9");
    Q_EMIT households.changed();
    EXPECT_EQ(active.switcherName(), QStringLiteral("Choose a household"));
}

TEST_F(HouseholdCategoryTest, TheWindowLeavesForTheDashboardOnlyOnceTheSwitchIsOver)
{
    ActiveHouseholdModel &active = *category().active();
    category().appear();
    // Drops the start and the first subscription, so the expectations below see only what the
    // switch causes.
    team().log.clear();

    // o1 is already active, so no request is made that would then have to be finished.
    active.switchHousehold(QStringLiteral("o1"));
    EXPECT_FALSE(households.pending) << "the active household is not switched to";

    active.switchHousehold(QStringLiteral("o2"));
    EXPECT_TRUE(active.isSwitching());
    EXPECT_FALSE(active.canSwitch());
    // Asked again while the first switch is pending: the service still sees one request.
    active.switchHousehold(QStringLiteral("o2"));
    EXPECT_EQ(households.log.count(QStringLiteral("switch o2")), 1);
    EXPECT_TRUE(log.isEmpty()) << "nothing leaves while the household opens";
    EXPECT_TRUE(team().log.isEmpty());

    // The active household changes before the completion is reported, so the model finds o2 in
    // place when it reacts. It then subscribes to the overview of the new household and leaves for
    // the dashboard, once each.
    households.active = QStringLiteral("o2");
    households.finish();
    EXPECT_EQ(log, QStringList{"dashboard"});
    EXPECT_EQ(team().log, QStringList{"subscribeOverview"});
    EXPECT_FALSE(active.isSwitching());
    EXPECT_FALSE(toaster.hasToast());
}

TEST_F(HouseholdCategoryTest, AFailedSwitchSaysWhyAndStays)
{
    // An error without text is still a failure: finish(QString()) reports one and finish() without
    // an argument a success. The empty text is replaced by a general sentence, so the toast is not
    // left without a reason.
    const struct
    {
        QString error;
        const char *text;
    } cases[] = {
        {QStringLiteral("The service is down."), "The service is down."},
        {QString(), "The household could not be activated."},
    };
    ActiveHouseholdModel &active = *category().active();
    category().appear();
    // Both rounds switch to the same household. The second would not start unless the failure of
    // the first had ended the switching state.
    for (const auto &c : cases) {
        active.switchHousehold(QStringLiteral("o2"));
        households.finish(c.error);
        EXPECT_EQ(toaster.title(), QStringLiteral("Unable to switch household"));
        EXPECT_EQ(toaster.description(), QString::fromUtf8(c.text));
        EXPECT_TRUE(toaster.destructive());
        EXPECT_FALSE(active.isSwitching());
    }
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(HouseholdCategoryTest, AcceptancesRunOneAtATimeAndStayOnThePage)
{
    households.invitations = {{QStringLiteral("i1"), QStringLiteral("o3"), QStringLiteral("The Okafors")},
                              {QStringLiteral("i2"), QStringLiteral("o4"), QStringLiteral("Ash")}};
    ActiveHouseholdModel &active = *category().active();
    category().appear();
    const auto *rows = active.invitationsObject();
    // Finds the role number by its name and reads the value through data(), the way a QML delegate
    // does by name.
    const auto role = [&](int row, const char *name) { return rows->data(rows->index(row), rows->roleNames().key(name)); };
    EXPECT_EQ(role(0, "title").toString(), QStringLiteral("You've been invited to The Okafors"));

    // One acceptance makes its own row busy and takes the offer from the other, so the call for i2
    // below is dropped without reaching the service.
    active.acceptInvitation(QStringLiteral("i1"));
    EXPECT_TRUE(role(0, "isBusy").toBool());
    EXPECT_FALSE(role(1, "canAccept").toBool());
    active.acceptInvitation(QStringLiteral("i2"));
    EXPECT_EQ(households.log.filter(QStringLiteral("accept")), QStringList{"accept i1"});

    // A failure without a reason: a general text is shown, and the second row can be accepted
    // again.
    households.finish(QString());
    EXPECT_EQ(toaster.title(), QStringLiteral("Couldn't accept invitation"));
    EXPECT_EQ(toaster.description(), QStringLiteral("Please try again."));
    EXPECT_TRUE(role(1, "canAccept").toBool());

    households.log.clear();
    active.acceptInvitation(QStringLiteral("i1"));
    // The fake drops the invitation itself, as the service would on acceptance. The model has to
    // list again to see it, which the log and the row count below confirm.
    households.invitations.removeFirst();
    households.finish();
    EXPECT_EQ(households.log, (QStringList{"accept i1", "memberships", "invitations"})) << "listed again";
    EXPECT_EQ(rows->rowCount(), 1);
    EXPECT_TRUE(log.isEmpty()) << "an acceptance stays on the page";
}

TEST_F(HouseholdCategoryTest, MemberMenusFollowTheLockAndTheMembersAccess)
{
    TeamSectionsModel &sections = *category().team();
    QAbstractItemModelTester members(sections.membersObject(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester invitations(sections.invitationsObject(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Given after the testers are attached, so filling both lists is checked as well.
    team().setOverview(overview(3, 1));
    const auto *rows = sections.membersObject();
    const auto role = [&](int row, const char *name) { return rows->data(rows->index(row), rows->roleNames().key(name)); };
    ASSERT_EQ(rows->rowCount(), 3);
    // u0 is also an admin, and the owner label takes precedence over the role.
    EXPECT_EQ(role(0, "roleLabel").toString(), QStringLiteral("Owner"));
    EXPECT_FALSE(role(0, "showsMenu").toBool()) << "the owner's row";
    // The signed-in person is u1 in this fake. Their own row keeps a menu but offers no removal.
    EXPECT_EQ(role(1, "title").toString(), QStringLiteral("Person 1 (You)"));
    EXPECT_TRUE(role(1, "showsMenu").toBool());
    EXPECT_FALSE(role(1, "canRemove").toBool()) << "one's own row";
    // u2 is an admin, so the menu offers the other role and not the one they have.
    EXPECT_TRUE(role(2, "canMakeMember").toBool());
    EXPECT_FALSE(role(2, "canMakeAdmin").toBool());
    EXPECT_EQ(role(2, "menuLabel").toString(), QStringLiteral("Manage Person 2"));

    // Created after the overview was set, so it counts only what the busy member causes. A signal
    // for the whole section would refresh far more than one row.
    QSignalSpy told(&sections, &ui::SectionObject::changed);
    team().setBusyMember(QStringLiteral("u2"));
    EXPECT_FALSE(role(2, "menuEnabled").toBool());
    EXPECT_EQ(told.count(), 0) << "a busy member changes its row, not the section";
    // Three attempts give one request: this one is dropped because u2 is busy, the second goes
    // through, and the last is dropped because u2 is an admin already. The fake leaves the
    // overview as it is, so u2 still counts as an admin after the second.
    sections.makeMember(QStringLiteral("u2"));
    team().setBusyMember(std::nullopt);
    sections.makeMember(QStringLiteral("u2"));
    sections.makeAdmin(QStringLiteral("u2")); // not offered to an admin
    EXPECT_EQ(team().log.filter(QStringLiteral("role")), QStringList{"role u2 Member"});

    // Either reason takes away the same actions, but the invite section explains each in its own
    // way.
    const struct
    {
        const char *what;
        bool locked;
        bool viewer;
        TeamInviteCase invite;
    } cases[] = {
        {"deletion scheduled", true, false, TeamInviteCase::InvitingPaused},
        {"a viewer", false, true, TeamInviteCase::AdminsOnly},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        category().setLocked(c.locked);
        access.setReadOnly(c.viewer);
        // Even the rows that had a menu above lose it, one's own included.
        for (int row = 0; row < 3; ++row)
            EXPECT_FALSE(role(row, "showsMenu").toBool());
        EXPECT_FALSE(sections.invitationsObject()->data(sections.invitationsObject()->index(0),
                                                        sections.invitationsObject()->roleNames().key("canRevoke")).toBool());
        EXPECT_EQ(sections.values().inviteCase, c.invite);
        // The request itself is refused too, so a call from a menu that was open when the lock
        // came shows no sheet.
        sections.askToRemove(QStringLiteral("u2"));
        sections.askToRevoke(QStringLiteral("i0"));
        EXPECT_FALSE(sections.values().isRemoveSheetShown);
        EXPECT_FALSE(sections.values().isRevokeSheetShown);
        // Both are put back, so each case is tested alone and the next does not inherit the lock
        // or the access.
        category().setLocked(false);
        access.setReadOnly(false);
    }
}

// Each member's row carries their picture, or their initials where they have none.
TEST_F(HouseholdCategoryTest, AMembersPictureOrInitialsStandBesideTheirName)
{
    TeamSectionsModel &sections = *category().team();
    household::TeamOverview shown = overview(3, 0);
    // The three members have a picture, an address of spaces, and no address at all.
    shown.members[0].imageUrl = records::Text("data:image/png;base64,iVBORw0KGgo=");
    shown.members[1].imageUrl = records::Text("   ");
    team().setOverview(shown);
    const auto *rows = sections.membersObject();
    const auto role = [&](int row, const char *name) { return rows->data(rows->index(row), rows->roleNames().key(name)); };
    EXPECT_EQ(role(0, "avatarUrl").toUrl(), QUrl(QStringLiteral("data:image/png;base64,iVBORw0KGgo=")));
    EXPECT_EQ(role(1, "avatarUrl").toUrl(), QUrl()) << "a blank address is none";
    // One character from each word of "Person 1", so the digit counts as a letter would.
    EXPECT_EQ(role(1, "initials").toString(), QStringLiteral("P1"));
}

// The embedded backend mails nothing: neither the form nor its toast says an e-mail comes.
TEST_F(HouseholdCategoryTest, WhereNothingIsMailedNoEmailIsPromised)
{
    // Has to come before category(), which passes the flag on when it builds the model.
    mailsInvitations = false;
    TeamSectionsModel &sections = *category().team();
    team().setOverview(overview(2, 0));
    // Fatal, because the description belongs to the case: without the form, its text would say
    // nothing about mailing.
    ASSERT_EQ(sections.values().inviteCase, TeamInviteCase::MayInvite);
    EXPECT_FALSE(sections.values().inviteDescription.contains(QStringLiteral("email"))) << sections.values().inviteDescription.toStdString();
    sections.setInviteEmail(QStringLiteral("robin@example.com"));
    sections.sendInvite();
    team().inviteDone(true);
    EXPECT_EQ(toaster.title(), QStringLiteral("Invitation sent"));
    EXPECT_FALSE(toaster.description().contains(QStringLiteral("email"))) << toaster.description().toStdString();
}

TEST_F(HouseholdCategoryTest, AFullHouseholdOffersNoFormUntilSomeoneLeaves)
{
    TeamSectionsModel &sections = *category().team();
    // Two members and one pending invitation make 3, which reaches the limit of 3. Members alone
    // would leave one place.
    team().setOverview(overview(2, 1, 3));
    EXPECT_EQ(sections.values().inviteCase, TeamInviteCase::HouseholdFull);
    EXPECT_EQ(sections.values().inviteDescription, QStringLiteral("This household is limited to 3 members, and pending invitations count toward that. Remove a member or revoke a pending invitation to invite someone else."));
    // The address is valid, so it is the full household that keeps the invite from being sent.
    sections.setInviteEmail(QStringLiteral("new@example.com"));
    sections.sendInvite();
    EXPECT_TRUE(team().log.filter(QStringLiteral("invite")).isEmpty());

    // Without the invitation the count is 2 of 3, and the form comes back as soon as the overview
    // changes.
    team().setOverview(overview(2, 0, 3));
    EXPECT_EQ(sections.values().inviteCase, TeamInviteCase::MayInvite);
    EXPECT_EQ(sections.values().invitationsTrailing, QString());
    EXPECT_FALSE(sections.values().hasInvitations);
}

TEST_F(HouseholdCategoryTest, InvitesAreCheckedAndEveryStoreOutcomeIsOneToast)
{
    TeamSectionsModel &sections = *category().team();
    team().setOverview(overview(2, 1));
    // Spaces and line breaks count as an empty field, and text without an at sign as an invalid
    // address. Each has its own text under the same title.
    const struct
    {
        const char *typed;
        const char *text;
    } refused[] = {{" \n ", "Enter an email to send an invitation."}, {"robin", "Enter a valid email address."}};
    for (const auto &c : refused) {
        sections.setInviteEmail(QString::fromUtf8(c.typed));
        sections.sendInvite();
        EXPECT_EQ(toaster.title(), QStringLiteral("Invite failed"));
        EXPECT_EQ(toaster.description(), QString::fromUtf8(c.text));
    }
    EXPECT_TRUE(team().log.filter(QStringLiteral("invite")).isEmpty());

    sections.setInviteEmail(QStringLiteral("  Robin@Example.com "));
    sections.setInviteRole(int(household::TeamMemberRole::Admin));
    sections.sendInvite();
    EXPECT_EQ(team().log.filter(QStringLiteral("invite")), QStringList{"invite robin@example.com Admin"});
    // The store reports its own text as well as the outcome of the invite. The text is cleared
    // without a toast, so one invite does not give two. The title still seen here is that of the
    // refused address above.
    team().info(QStringLiteral("robin@example.com was invited as Admin."));
    EXPECT_FALSE(team().infoMessage()) << "cleared";
    EXPECT_EQ(toaster.title(), QStringLiteral("Invite failed")) << "no toast for the store's text after an invite";
    // This is what brings the toast. It also empties the address for the next person, while the
    // role is kept.
    team().inviteDone(true);
    EXPECT_EQ(toaster.title(), QStringLiteral("Invitation sent"));
    EXPECT_TRUE(toaster.description().startsWith(QStringLiteral("robin@example.com was invited as Admin. If they already")));
    EXPECT_EQ(sections.values().inviteEmail, QString());
    EXPECT_EQ(sections.values().inviteRole, int(household::TeamMemberRole::Admin)) << "the role stays";

    sections.askToRevoke(QStringLiteral("i0"));
    EXPECT_EQ(sections.values().revokeMessage, QStringLiteral("guest0@example.com will no longer be able to join with this invite."));
    // The sheet reports its closing before the confirmation arrives. The model must therefore
    // still know which invitation was asked about, or the confirmation would revoke nothing.
    sections.revokeSheetClosed();
    sections.confirmRevocation();
    EXPECT_EQ(team().log.filter(QStringLiteral("revoke")), QStringList{"revoke i0"});
    // The kind passed with the text decides the title, so a change of wording does not affect it.
    team().info(QStringLiteral("This invite was already accepted, revoked, or expired. We removed it."),
                household::TeamInfoKind::InvitationAlreadyResolved);
    EXPECT_EQ(toaster.title(), QStringLiteral("Invitation already resolved"));

    // The sheet is refused for oneself even when asked for directly, matching the row that offers
    // no removal.
    sections.askToRemove(QStringLiteral("u1")); // one's own row
    EXPECT_FALSE(sections.values().isRemoveSheetShown);
    // The earlier overview had two members, and u2 is needed as someone other than the viewer and
    // the owner.
    team().setOverview(overview(3, 0));
    sections.askToRemove(QStringLiteral("u2"));
    EXPECT_EQ(sections.values().removeMessage, QStringLiteral("Person 2 will immediately lose access to this household's shared budget and data."));
    // The same order as for the revocation: closed first, then confirmed, with the member still
    // remembered.
    sections.removeSheetClosed();
    sections.confirmRemoval();
    // The store's error does not name the action. The title comes from the last one, the removal,
    // and the error is cleared once the toast has been shown.
    team().error(QStringLiteral("Could not remove this member."));
    EXPECT_EQ(toaster.title(), QStringLiteral("Remove failed"));
    EXPECT_TRUE(toaster.destructive());
    EXPECT_FALSE(team().actionError());

    // A failed first overview offers a retry.
    FakeHouseholdSettings other;
    // A second model with its own fake, so the overview loaded above plays no part. It has no
    // access object and nothing to call for leaving, and it must work without them.
    HouseholdCategoryModel fresh({&other, nullptr, nullptr, &toaster, {}});
    // The error arrives before any overview, so there is nothing else to show in its place.
    other.made->setLoadError(QStringLiteral("The connection was interrupted."));
    EXPECT_TRUE(fresh.team()->values().showsLoadError);
    // The category has not appeared here, so the log holds the subscription made by the retry and
    // no start.
    fresh.team()->retry();
    EXPECT_EQ(other.made->log, QStringList{"subscribeOverview"});
}

} // namespace
} // namespace fenlark::settings
