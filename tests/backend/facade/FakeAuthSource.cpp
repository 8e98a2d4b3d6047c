/*
 * Plays the sign-in source from plain members that a test sets directly or through signIn() and
 * signOut().
 */
#include "FakeAuthSource.h"

namespace fenlark::backend::testing {

FakeAuthSource::FakeAuthSource() = default;
FakeAuthSource::~FakeAuthSource() = default;

bool FakeAuthSource::isLoaded() const { return loaded; }

std::optional<auth::AuthUser> FakeAuthSource::user() const { return currentUser; }

std::optional<auth::AuthSession> FakeAuthSource::session() const { return currentSession; }

// The request is noted before the answer, and done runs inside this call, so a caller's callback
// finishes before getToken returns.
void FakeAuthSource::getToken(const QString &templateName, int expirationBufferSeconds, bool skipCache, TokenDone done)
{
    tokenRequests.push_back({templateName, expirationBufferSeconds, skipCache});
    done(tokenAnswer);
}

// Passing nullopt gives a session with an empty organization id.
void FakeAuthSource::signIn(const QString &userId, std::optional<QString> organizationId)
{
    loaded = true;
    currentUser = auth::AuthUser{userId, QStringLiteral("Pat"), QStringLiteral("Lee"), QStringLiteral("pat@example.com")};
    currentSession = auth::AuthSession{QStringLiteral("sess_1"), QStringLiteral("active"), organizationId.value_or(QString())};
}

// loaded stays as it was, so after signIn() this reads as loaded without a user, not as still
// loading.
void FakeAuthSource::signOut()
{
    currentUser.reset();
    currentSession.reset();
}

} // namespace fenlark::backend::testing
