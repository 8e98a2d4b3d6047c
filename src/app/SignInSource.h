#pragma once

#include "features/household/page/HouseholdGateServices.h"
#include "platform/auth/AuthClient.h"

#include <QObject>

#include <functional>
#include <optional>

namespace fenlark::app {

// What the root view reads of the sign-in client: whether it has loaded, the current user and
// the session's last active household.
struct SignInState
{
    bool isLoaded = false;
    std::optional<auth::AuthUser> user;
    std::optional<QString> organizationId;
    bool operator==(const SignInState &) const = default;
};

// The sign-in client as the root view and the household gate read it.
class SignInSource : public QObject, public household::HouseholdGateAuth
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SignInSource() override;

    virtual SignInState state() const = 0;
    // Ends the session; `done` gets the service's error, or none once it has ended.
    void signOut(Done done) override = 0;

Q_SIGNALS:
    void changed();
};

// The sign-in client as a source.
class AuthClientSignInSource : public SignInSource
{
    Q_OBJECT
public:
    explicit AuthClientSignInSource(auth::AuthClient &client, QObject *parent = nullptr);

    SignInState state() const override;
    void signOut(Done done) override;
    std::optional<auth::AuthUser> currentUser() const override;
    std::optional<auth::AuthSession> currentSession() const override;
    void listMemberships(int offset, int pageSize, auth::AuthClient::MembershipsDone done) override;
    void listInvitations(int offset, int pageSize, const QString &status, auth::AuthClient::InvitationsDone done) override;
    void acceptInvitation(const QString &invitationId, Done done) override;
    void setActiveOrganization(const QString &sessionId, const QString &organizationId, Done done) override;

private:
    auth::AuthClient &m_client;
};

} // namespace fenlark::app
