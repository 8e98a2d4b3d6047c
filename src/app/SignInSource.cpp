#include "app/SignInSource.h"

namespace fenlark::app {

SignInSource::~SignInSource() = default;

AuthClientSignInSource::AuthClientSignInSource(auth::AuthClient &client, QObject *parent)
    : SignInSource(parent)
    , m_client(client)
{
    connect(&m_client, &auth::AuthClient::loadedChanged, this, &SignInSource::changed);
    connect(&m_client, &auth::AuthClient::userChanged, this, &SignInSource::changed);
    connect(&m_client, &auth::AuthClient::sessionChanged, this, &SignInSource::changed);
}

SignInState AuthClientSignInSource::state() const
{
    SignInState state;
    state.isLoaded = m_client.isLoaded();
    state.user = m_client.user();
    if (state.user && state.user->id.isEmpty())
        state.user.reset();
    const auto session = m_client.session();
    if (session && !session->lastActiveOrganizationId.isEmpty())
        state.organizationId = session->lastActiveOrganizationId;
    return state;
}

void AuthClientSignInSource::signOut(std::function<void(std::optional<QString> error)> done)
{
    m_client.signOut([done = std::move(done)](const Expected<bool, QString> &result) {
        if (!done)
            return;
        if (result.has_value())
            done(std::nullopt);
        else
            done(result.error());
    });
}

void AuthClientSignInSource::reloadSession()
{
    m_client.reloadSession();
}

} // namespace fenlark::app
