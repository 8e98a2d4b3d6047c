/*
 * Adapts the authentication client to the narrow interface the name backfill works with, holding
 * no user state of its own.
 */
#pragma once

#include "app/welcome/SignUpNameClient.h"

namespace fenlark::app {

// The authentication client as the backfill's client.
class AuthClientSignUpNames : public SignUpNameClient
{
    Q_OBJECT

public:
    explicit AuthClientSignUpNames(auth::AuthClient &client, QObject *parent = nullptr);
    ~AuthClientSignUpNames() override;

    std::optional<auth::AuthUser> currentUser() const override;
    void updateUser(const QString &userId, const auth::AuthUserUpdate &update, Done done) override;

private:
    // Not owned, and must be alive whenever currentUser or updateUser is called.
    auth::AuthClient &m_client;
};

} // namespace fenlark::app
