/*
 * Turns the authentication client's signals into backfill events and forwards user reads and name
 * updates to it, refusing an update when another account is signed in.
 */
#include "app/welcome/AuthClientSignUpNames.h"

namespace fenlark::app {

AuthClientSignUpNames::AuthClientSignUpNames(auth::AuthClient &client, QObject *parent)
    : SignUpNameClient(parent)
    , m_client(client)
{
    connect(&m_client, &auth::AuthClient::signUpCompleted, this,
            [this](const auth::AuthSignUp &signUp) { Q_EMIT event(EventKind::SignUpCompleted, signUp); });
    // Destruction of the client stands for the end of the events, as none can follow it.
    connect(&m_client, &QObject::destroyed, this, &SignUpNameClient::finished);
}

AuthClientSignUpNames::~AuthClientSignUpNames() = default;

std::optional<auth::AuthUser> AuthClientSignUpNames::currentUser() const
{
    return m_client.user();
}

void AuthClientSignUpNames::updateUser(const QString &userId, const auth::AuthUserUpdate &update, Done done)
{
    // The client changes whoever is signed in now; the names belong to `userId` only.
    const std::optional<auth::AuthUser> user = m_client.user();
    // Covers both nobody and somebody else signed in; `done` then runs before this returns.
    if (!user || user->id != userId) {
        done(Unexpected(tr("The new account is no longer signed in.")));
        return;
    }
    m_client.updateUser(update, std::move(done));
}

} // namespace fenlark::app
