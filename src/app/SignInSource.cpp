/*
 * Adapts the sign-in client to what the root view and the household gate read. Three client
 * signals become one changed() without a payload, so a listener calls state() again, which builds
 * a fresh snapshot from the client. Acting calls are forwarded, and their results come back as an
 * optional error, where none means success.
 */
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
    // A user with an empty id counts as no user, also for currentUser(), which goes through here.
    if (state.user && state.user->id.isEmpty())
        state.user.reset();
    const auto session = m_client.session();
    // An empty organization id is left out, so a present organizationId is never empty.
    if (session && !session->lastActiveOrganizationId.isEmpty())
        state.organizationId = session->lastActiveOrganizationId;
    return state;
}

void AuthClientSignInSource::signOut(Done done)
{
    m_client.signOut([done = std::move(done)](const Expected<bool, QString> &result) {
        // The callback may be empty; calling an empty std::function would throw.
        if (!done)
            return;
        if (result.has_value())
            done(std::nullopt);
        else
            done(result.error());
    });
}

std::optional<auth::AuthUser> AuthClientSignInSource::currentUser() const
{
    return state().user;
}

std::optional<auth::AuthSession> AuthClientSignInSource::currentSession() const
{
    // The session is passed on as the client has it, even when state() drops its user.
    return m_client.session();
}

void AuthClientSignInSource::listMemberships(int offset, int pageSize, auth::AuthClient::MembershipsDone done)
{
    m_client.listMemberships(offset, pageSize, std::move(done));
}

void AuthClientSignInSource::listInvitations(int offset, int pageSize, const QString &status,
                                             auth::AuthClient::InvitationsDone done)
{
    m_client.listInvitations(offset, pageSize, status, std::move(done));
}

namespace {

auth::AuthClient::Done reportError(household::HouseholdGateAuth::Done done)
{
    // Adapts a callback that takes an optional error to the client's Expected result, and accepts
    // an empty one.
    return [done = std::move(done)](const Expected<bool, QString> &result) {
        if (done)
            done(result.has_value() ? std::nullopt : std::optional<QString>(result.error()));
    };
}

} // namespace

void AuthClientSignInSource::acceptInvitation(const QString &invitationId, Done done)
{
    m_client.acceptInvitation(invitationId, reportError(std::move(done)));
}

void AuthClientSignInSource::setActiveOrganization(const QString &sessionId, const QString &organizationId, Done done)
{
    m_client.setActiveOrganization(sessionId, organizationId, reportError(std::move(done)));
}

} // namespace fenlark::app
