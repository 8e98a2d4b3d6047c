/*
 * Stands in for the household services so that a test decides what they report and when their
 * answers arrive. FakeHouseholdSettings hands out a FakeHouseholdTeam through makeTeam and
 * remembers it in made, which is how a test reaches the store its view is using. Calls that act
 * are written to a log, while the setters store a value and then emit the matching signal.
 * Listings answer inside the call, but invitations, switches and acceptances keep their callback
 * until the test runs it.
 */
#pragma once

#include "features/household/exports/HouseholdSettings.h"
#include "features/household/exports/HouseholdTeam.h"

#include <QStringList>

namespace fenlark::settings::testing {

// The member store as a test sets it: calls are logged, outcomes set by the test.
class FakeHouseholdTeam : public household::HouseholdTeam
{
public:
    void start() override { log << QStringLiteral("start"); }
    void subscribeOverview() override
    {
        log << QStringLiteral("subscribeOverview");
        subscribed = true;
    }
    bool isOverviewSubscribed() const override { return subscribed; }
    // The callback is only kept, so the invitation stays open until the test calls inviteDone. A
    // second invitation replaces the first one's callback, and the inviting flag doesn't change by
    // itself.
    void createInvitation(const QString &emailAddress, household::TeamMemberRole role, std::function<void(bool)> done) override
    {
        // Passing both values to one arg call fills the places in a single pass, so a "%2" inside
        // the address would stay as typed.
        log << QStringLiteral("invite %1 %2").arg(emailAddress, household::teamMemberRoleLabel(role));
        inviteDone = std::move(done);
    }
    void revokeInvitation(const household::TeamInvitation &invitation) override
    {
        log << QStringLiteral("revoke %1").arg(QString::fromStdString(invitation.clerkInvitationId.str()));
    }
    void changeMemberRole(const household::TeamMember &member, household::TeamMemberRole role) override
    {
        log << QStringLiteral("role %1 %2").arg(QString::fromStdString(member.clerkUserId.str()), household::teamMemberRoleLabel(role));
    }
    void removeMember(const household::TeamMember &member) override
    {
        log << QStringLiteral("remove %1").arg(QString::fromStdString(member.clerkUserId.str()));
    }
    // Drops the text without a signal, unlike error(), which emits one.
    void clearActionError() override { m_actionError.reset(); }
    // The kind goes back to Done together with the text, so no old kind stays behind once the
    // message is gone.
    void clearInfoMessage() override
    {
        m_infoMessage.reset();
        m_infoKind = household::TeamInfoKind::Done;
    }

    // Empty until setOverview is called, even though isLoading() reports false from the start.
    const std::optional<household::TeamOverview> &overview() const override { return m_overview; }
    bool isLoading() const override { return false; }
    const std::optional<QString> &loadError() const override { return m_loadError; }
    const std::optional<QString> &actionError() const override { return m_actionError; }
    const std::optional<QString> &infoMessage() const override { return m_infoMessage; }
    household::TeamInfoKind infoKind() const override { return m_infoKind; }
    bool isSyncing() const override { return false; }
    bool isInviting() const override { return inviting; }
    const std::optional<QString> &busyMemberId() const override { return m_busyMember; }
    const std::optional<QString> &busyInvitationId() const override { return m_busyInvitation; }

    // The value is stored before the signal goes out, because a slot that reads overview() during
    // the signal must find the new one. The other setters keep the same order.
    void setOverview(household::TeamOverview overview)
    {
        m_overview = std::move(overview);
        Q_EMIT overviewChanged();
    }
    void setLoadError(QString text)
    {
        m_loadError = std::move(text);
        Q_EMIT loadErrorChanged();
    }
    void info(QString text, household::TeamInfoKind kind = household::TeamInfoKind::Done)
    {
        m_infoMessage = std::move(text);
        // Text and kind are both in place before the one signal that announces them, so a listener
        // never pairs a new text with the previous kind.
        m_infoKind = kind;
        Q_EMIT infoMessageChanged();
    }
    void error(QString text)
    {
        m_actionError = std::move(text);
        Q_EMIT actionErrorChanged();
    }
    // Passing nullopt ends the busy state.
    void setBusyMember(std::optional<QString> id)
    {
        m_busyMember = std::move(id);
        Q_EMIT busyMemberIdChanged();
    }

    QStringList log;
    bool subscribed = false;
    bool inviting = false;
    std::function<void(bool)> inviteDone;

private:
    std::optional<household::TeamOverview> m_overview;
    std::optional<QString> m_loadError;
    std::optional<QString> m_actionError;
    std::optional<QString> m_infoMessage;
    household::TeamInfoKind m_infoKind = household::TeamInfoKind::Done;
    std::optional<QString> m_busyMember;
    std::optional<QString> m_busyInvitation;
};

// The person's households as a test sets them: listings answer at once, switches and
// acceptances wait for the test.
class FakeHouseholdSettings : public household::HouseholdSettings
{
public:
    std::optional<QString> currentUserId() const override { return userId; }
    QString activeOrganizationId() const override { return active; }
    // The callback runs before this method returns, so a caller must have its own state ready
    // before asking.
    void listMemberships(std::function<void(QList<Membership>)> done) override
    {
        log << QStringLiteral("memberships");
        done(memberships);
    }
    void listInvitations(std::function<void(QList<Invitation>)> done) override
    {
        log << QStringLiteral("invitations");
        done(invitations);
    }
    // Leaves active as it is; a test that wants the new household to be current sets it itself.
    // The callback shares pending with acceptInvitation, so whichever call comes later replaces
    // the one that waits.
    void switchHousehold(const QString &organizationId, Done done) override
    {
        log << QStringLiteral("switch %1").arg(organizationId);
        pending = std::move(done);
    }
    void acceptInvitation(const Invitation &invitation, Done done) override
    {
        log << QStringLiteral("accept %1").arg(invitation.id);
        pending = std::move(done);
    }
    // The caller owns the store. made is a plain pointer to the newest one and is valid only while
    // that caller keeps it alive.
    std::unique_ptr<household::HouseholdTeam> makeTeam() override
    {
        auto team = std::make_unique<FakeHouseholdTeam>();
        made = team.get();
        return team;
    }

    // Ends the switch or acceptance that waits.
    void finish(std::optional<QString> error = std::nullopt)
    {
        // Empties pending before the callback runs, so a switch started from inside the callback
        // can store its own and isn't wiped afterwards. There must be a waiting call when finish()
        // is used.
        Done done = std::exchange(pending, nullptr);
        done(std::move(error));
    }

    std::optional<QString> userId = QStringLiteral("u1");
    // Matches the first membership below, so "Home" is the current household and o2 is one to
    // switch to.
    QString active = QStringLiteral("o1");
    QList<Membership> memberships{{QStringLiteral("m1"), QStringLiteral("o1"), QStringLiteral("Home")},
                                  {QStringLiteral("m2"), QStringLiteral("o2"), QStringLiteral("ash & rue")}};
    QList<Invitation> invitations;
    QStringList log;
    Done pending;
    // Null until the first makeTeam call.
    FakeHouseholdTeam *made = nullptr;
};

} // namespace fenlark::settings::testing
