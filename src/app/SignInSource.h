#pragma once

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

class SignInSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SignInSource() override;

    virtual SignInState state() const = 0;
    // Ends the session; `done` gets the service's error, or none once it has ended.
    virtual void signOut(std::function<void(std::optional<QString> error)> done) = 0;
    // Reads the session again from the sign-in service (its households may have changed).
    virtual void reloadSession() = 0;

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
    void signOut(std::function<void(std::optional<QString> error)> done) override;
    void reloadSession() override;

private:
    auth::AuthClient &m_client;
};

} // namespace fenlark::app
