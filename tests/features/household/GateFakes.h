/*
 * Scripts the two services that a household gate talks to, so a test can set their answers and
 * compare the calls made with an expected list. Callbacks run inside the call that was given them
 * unless a hold flag keeps them, so a chain of gate steps can finish before the gate's method
 * returns. The user, the active organization and the errors are read at the moment of a call, so a
 * test steers the next step by changing them in between. Both fakes hold the log by reference, so
 * it must outlive them.
 */
#pragma once

#include "features/household/page/HouseholdGateServices.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace fenlark::household::testing {

// Both fakes write what they are asked, in order, to one shared log.

// The sign-in client: user "u1", session "s1". Listings answer at once from the queued replies
// (a queue runs dry into "no entries"), unless `holdMemberships` keeps them for the test.
class FakeGateAuth : public HouseholdGateAuth
{
public:
    explicit FakeGateAuth(QStringList &log)
        : log(log)
    {
    }

    std::optional<auth::AuthUser> currentUser() const override { return user; }
    std::optional<auth::AuthSession> currentSession() const override
    {
        // No user means no session either. Otherwise the session is built afresh, so a switch made
        // a moment ago already shows in its organization.
        if (!user)
            return std::nullopt;
        return auth::AuthSession{QStringLiteral("s1"), QStringLiteral("active"), activeOrganization};
    }
    void listMemberships(int offset, int pageSize, auth::AuthClient::MembershipsDone done) override
    {
        log << QStringLiteral("memberships %1 %2").arg(offset).arg(pageSize);
        if (holdMemberships) {
            heldMemberships.push_back(std::move(done));
            return;
        }
        // Checked before the queue, so a failing listing uses up no reply. The failure stays set
        // until the test resets it.
        if (membershipFailure) {
            done(Unexpected(*membershipFailure));
            return;
        }
        QStringList organizations;
        // One reply per listing: with {{}, {"o2"}} the first listing finds nothing, the second
        // finds o2 and a third finds nothing again.
        if (!membershipReplies.empty()) {
            organizations = membershipReplies.front();
            membershipReplies.pop_front();
        }
        done(memberships(organizations));
    }
    void listInvitations(int offset, int pageSize, const QString &status, auth::AuthClient::InvitationsDone done) override
    {
        log << QStringLiteral("invitations %1 %2 %3").arg(offset).arg(pageSize).arg(status);
        // The whole list is given whatever page or status is asked for; those show only in the
        // log.
        done(invitations);
    }
    void acceptInvitation(const QString &invitationId, Done done) override
    {
        log << QStringLiteral("accept %1").arg(invitationId);
        done(acceptError);
    }
    void setActiveOrganization(const QString &sessionId, const QString &organizationId, Done done) override
    {
        log << QStringLiteral("activate %1 %2").arg(sessionId, organizationId);
        if (switchError)
            return done(switchError);
        // Set before the callback runs, so the next step already finds the new household in the
        // session. A refused switch leaves the old one in place.
        activeOrganization = organizationId;
        done(std::nullopt);
    }
    void signOut(Done done) override
    {
        log << QStringLiteral("signOut");
        done(signOutError);
    }

    static QList<auth::AuthMembership> memberships(const QStringList &organizations)
    {
        QList<auth::AuthMembership> out;
        // "o1" becomes the membership "m_o1", with "o1" as both of the fields that follow.
        for (const QString &id : organizations)
            out.append({QStringLiteral("m_") + id, id, id, QStringLiteral("org:admin")});
        return out;
    }

    QStringList &log;
    // The spaces around the first name are deliberate: the expected log lines read "Robin Ng", so
    // the gate has to trim it.
    std::optional<auth::AuthUser> user = auth::AuthUser{QStringLiteral("u1"), QStringLiteral(" Robin "), QStringLiteral("Ng"),
                                                        QStringLiteral("robin@example.com")};
    QString activeOrganization;
    std::deque<QStringList> membershipReplies;
    std::optional<QString> membershipFailure;
    QList<auth::AuthInvitation> invitations;
    std::optional<QString> acceptError;
    std::optional<QString> switchError;
    std::optional<QString> signOutError;
    bool holdMemberships = false;
    // Calling a held callback does not take it out of here.
    std::vector<auth::AuthClient::MembershipsDone> heldMemberships;
};

// The facade: bootstraps answer at once with `bootstrapFailure` (none: success).
class FakeGateBackend : public HouseholdGateBackend
{
public:
    explicit FakeGateBackend(QStringList &log)
        : log(log)
    {
    }

    bool isOffline() const override { return offline; }
    rx::Publisher<bool> accountBlocked() const override { return blocked.publisher(); }
    rx::Cancellable bootstrapHousehold(const QString &userId, const QString &userName, bool force, BootstrapDone done) override
    {
        log << QStringLiteral("bootstrap %1 %2%3").arg(userId, userName, force ? QStringLiteral(" forced") : QString());
        // Raised before the answer, so whoever handles the outcome already finds the facade
        // offline.
        if (goesOfflineInBootstrap)
            offline = true;
        if (holdBootstrap) {
            heldBootstrap = std::move(done);
            return {};
        }
        done(bootstrapFailure);
        return {};
    }
    // Ends the bootstrap `holdBootstrap` kept.
    void finishBootstrap()
    {
        // Emptied before the call, so a bootstrap started by the callback can be held in its turn.
        // One must be held, and it gets the failure set now, not the one set when it began.
        BootstrapDone done = std::exchange(heldBootstrap, nullptr);
        done(bootstrapFailure);
    }
    void clearSnapshots() override { log << QStringLiteral("clearSnapshots"); }
    void resetAllData() override { log << QStringLiteral("resetAllData"); }
    void hydrateSnapshots(const QString &userId, const std::optional<QString> &organizationId) override
    {
        log << QStringLiteral("hydrate %1 %2").arg(userId, organizationId.value_or(QStringLiteral("-")));
    }

    QStringList &log;
    bool offline = false;
    bool goesOfflineInBootstrap = false;
    rx::CurrentValueSubject<bool> blocked{false};
    std::optional<BootstrapFailure> bootstrapFailure;
    bool holdBootstrap = false;
    BootstrapDone heldBootstrap;
};

inline auth::AuthInvitation invitation(const char *id, const char *organizationId, const char *name)
{
    return {QString::fromUtf8(id), QString::fromUtf8(organizationId), QString::fromUtf8(name), QStringLiteral("org:member"),
            QStringLiteral("pending")};
}

} // namespace fenlark::household::testing
