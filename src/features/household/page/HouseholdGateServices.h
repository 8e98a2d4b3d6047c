#pragma once

#include "platform/auth/AuthClient.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"

#include <QString>

#include <functional>
#include <optional>

namespace fenlark::household {

// The sign-in client as the household gate uses it. Answers arrive on the main thread.
class HouseholdGateAuth
{
public:
    // The service's error, or none on success.
    using Done = std::function<void(std::optional<QString> error)>;

    virtual ~HouseholdGateAuth();

    virtual std::optional<auth::AuthUser> currentUser() const = 0;
    virtual std::optional<auth::AuthSession> currentSession() const = 0;
    virtual void listMemberships(int offset, int pageSize, auth::AuthClient::MembershipsDone done) = 0;
    virtual void listInvitations(int offset, int pageSize, const QString &status, auth::AuthClient::InvitationsDone done) = 0;
    virtual void acceptInvitation(const QString &invitationId, Done done) = 0;
    virtual void setActiveOrganization(const QString &sessionId, const QString &organizationId, Done done) = 0;
    // Ends the session, naming none.
    virtual void signOut(Done done) = 0;
};

// The backend facade as the household gate uses it. Main thread only.
class HouseholdGateBackend
{
public:
    // Why a household bootstrap did not succeed.
    struct BootstrapFailure
    {
        bool cancelled = false; // the user or household changed underneath it
        QString message;
    };
    // None on success.
    using BootstrapDone = std::function<void(std::optional<BootstrapFailure>)>;

    virtual ~HouseholdGateBackend();

    virtual bool isOffline() const = 0;
    // The blocked-account flag: its current value at once, then each change.
    virtual rx::Publisher<bool> accountBlocked() const = 0;
    // Cancelling the returned handle abandons the run; `done` is not called then.
    virtual rx::Cancellable bootstrapHousehold(const QString &userId, const QString &userName, bool force, BootstrapDone done) = 0;
    virtual void clearSnapshots() = 0;
    virtual void resetAllData() = 0;
    virtual void hydrateSnapshots(const QString &userId, const std::optional<QString> &organizationId) = 0;
};

} // namespace fenlark::household
