/*
 * Stands in for the session backend and the sign-in source so that a test can drive the app's root
 * logic step by step. Backend calls are logged as text, slow operations park their callbacks in
 * vectors, and the test finishes them or publishes values when it chooses. Nothing here locks, so
 * the fakes and the code that uses them belong on one thread.
 */
#pragma once

#include "app/SessionBackend.h"
#include "app/SignInSource.h"
#include "platform/reactive/CurrentValueSubject.h"
#include "platform/reactive/PassthroughSubject.h"
#include "platform/realtime/ClientOptions.h"
#include "support/FakeTimers.h"

#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace fenlark::app::testing {

using fenlark::testing::FakeTimers;

// Records every call in order; mutations wait until the test finishes them.
class FakeSessionBackend : public SessionBackend
{
public:
    void hydrateSnapshots(const QString &userId, const std::optional<QString> &organizationId) override
    {
        // A missing household is logged as a dash: user u1 without one gives "hydrate u1 -".
        calls << QStringLiteral("hydrate %1 %2").arg(userId, organizationId.value_or(QStringLiteral("-")));
    }
    void refreshAuthentication() override { calls << QStringLiteral("refreshAuthentication"); }
    void refreshCurrentMonth() override { calls << QStringLiteral("refreshCurrentMonth"); }
    void resetForSignOut() override { calls << QStringLiteral("resetForSignOut"); }
    rx::Publisher<bool> signingIn() const override { return signingInNow.publisher(); }
    void sendMutation(const std::string &name, const std::string &args, std::function<void(bool)> done) override
    {
        calls << QString::fromStdString(name + " " + args);
        pendingMutations.push_back(std::move(done));
    }
    // The arguments are neither logged nor used to pick the subject, so subscriptions to one name
    // share one subject whatever they ask for. The first use of a name creates its subject, from
    // here or from the test.
    rx::Publisher<std::string, realtime::ClientError> liveQueryJson(const std::string &name, const std::string &) override
    {
        calls << QStringLiteral("liveQuery %1").arg(QString::fromStdString(name));
        return queries[name].publisher();
    }
    bool isOffline() const override { return false; }
    rx::Publisher<bool> accountBlocked() const override { return blocked.publisher(); }
    // Bootstraps wait until the test finishes them.
    rx::Cancellable bootstrapHousehold(const QString &userId, const QString &userName, bool force, BootstrapDone done) override
    {
        // The third part brings its own leading space, so an unforced call ends right after the
        // name: "bootstrap u1 Robin" against "bootstrap u1 Robin forced".
        calls << QStringLiteral("bootstrap %1 %2%3").arg(userId, userName, force ? QStringLiteral(" forced") : QString());
        pendingBootstraps.push_back(std::move(done));
        // The empty handle is not tied to the parked callback: dropping it cancels nothing, and
        // finishBootstraps still calls back.
        return {};
    }
    void clearSnapshots() override { calls << QStringLiteral("clearSnapshots"); }
    void resetAllData() override { calls << QStringLiteral("resetAllData"); }

    void finishBootstraps()
    {
        // The list is moved out before the calls because a callback may start another bootstrap.
        // That one lands in the emptied member and waits for the next finish, instead of growing
        // the vector under the loop.
        auto done = std::move(pendingBootstraps);
        pendingBootstraps.clear();
        for (auto &d : done)
            d(std::nullopt);
    }

    void finishMutations(bool ok)
    {
        auto done = std::move(pendingMutations);
        pendingMutations.clear();
        for (auto &d : done)
            d(ok);
    }

    QStringList takeCalls()
    {
        QStringList out = calls;
        calls.clear();
        return out;
    }

    QStringList calls;
    rx::CurrentValueSubject<bool> blocked{false};
    rx::CurrentValueSubject<bool> signingInNow{false};
    std::vector<BootstrapDone> pendingBootstraps;
    std::vector<std::function<void(bool)>> pendingMutations;
    std::map<std::string, rx::PassthroughSubject<std::string, realtime::ClientError>> queries;
};

// The session is "s1" with the state's household as its active one. Sign-outs and membership
// listings wait until the test answers them; nothing else is asked of it here.
class FakeSignIn : public SignInSource
{
public:
    SignInState state() const override { return m_state; }
    // Only parks the callback: the state stays signed in until the test calls set, and the
    // callback waits until the test runs it.
    void signOut(Done done) override { pendingSignOuts.push_back(std::move(done)); }
    std::optional<auth::AuthUser> currentUser() const override { return m_state.user; }
    std::optional<auth::AuthSession> currentSession() const override
    {
        // The session follows the state: no user means no session, and a user without a household
        // gets a session whose active one is an empty string.
        if (!m_state.user)
            return std::nullopt;
        return auth::AuthSession{QStringLiteral("s1"), QStringLiteral("active"), m_state.organizationId.value_or(QString())};
    }
    void listMemberships(int, int, auth::AuthClient::MembershipsDone done) override { pendingMemberships.push_back(std::move(done)); }
    void listInvitations(int, int, const QString &, auth::AuthClient::InvitationsDone done) override
    {
        done(QList<auth::AuthInvitation>());
    }
    void acceptInvitation(const QString &, Done done) override { done(QStringLiteral("not here")); }
    void setActiveOrganization(const QString &, const QString &, Done done) override { done(QStringLiteral("not here")); }

    void set(SignInState state)
    {
        // The state is stored before the signal, so a slot that reads state or currentSession
        // already sees the new one.
        m_state = std::move(state);
        Q_EMIT changed();
    }
    // Answers the waiting listings with one membership of each household.
    void answerMemberships(const QStringList &organizationIds)
    {
        QList<auth::AuthMembership> memberships;
        // The household id fills two fields: "o1" gives m_o1, o1, o1 and the admin role.
        for (const QString &id : organizationIds)
            memberships.append({QStringLiteral("m_") + id, id, id, QStringLiteral("org:admin")});
        auto waiting = std::move(pendingMemberships);
        pendingMemberships.clear();
        for (auto &done : waiting)
            done(memberships);
    }

    std::vector<Done> pendingSignOuts;
    std::vector<auth::AuthClient::MembershipsDone> pendingMemberships;

private:
    SignInState m_state;
};

inline auth::AuthUser user(const QString &id)
{
    return auth::AuthUser{id, QStringLiteral("Robin"), {}, QStringLiteral("robin@example.com")};
}

} // namespace fenlark::app::testing
