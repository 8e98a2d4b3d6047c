/*
 * Turns the sign-in session's state into either a token or an error text for the backend client.
 * The login variants all go through fetchToken and differ only in whether the cache is skipped.
 */
#include "backend/facade/FenlarkClerkConvexAuthProvider.h"

#include "backend/facade/FenlarkConvexAuthError.h"

namespace fenlark::backend {

FenlarkClerkConvexAuthProvider::FenlarkClerkConvexAuthProvider(std::shared_ptr<AuthSessionSource> session,
                                                               std::string jwtTemplate)
    : m_session(std::move(session))
    , m_jwtTemplate(std::move(jwtTemplate))
{
}

void FenlarkClerkConvexAuthProvider::fetchToken(LoginCallback done, bool skipCache)
{
    // Holds done by reference, so it may be used only before done is moved into the token callback
    // below.
    auto fail = [&done](FenlarkConvexAuthError error) { done(Unexpected(description(error))); };
    // The loaded check comes first, so a session that is still loading is not reported as missing.
    if (!m_session || !m_session->isLoaded())
        return fail(FenlarkConvexAuthError::ClerkNotLoaded);
    const auto session = m_session->session();
    if (!session || session->status != QLatin1String("active"))
        return fail(FenlarkConvexAuthError::NoActiveSession);
    // Two failures are told apart: an error keeps its own text, while a reply without a token gets
    // the TokenRetrievalFailed text.
    m_session->getToken(QString::fromStdString(m_jwtTemplate), expirationBufferSeconds, skipCache,
                        [done = std::move(done)](Expected<std::optional<QString>, QString> token) {
                            if (!token)
                                done(Unexpected(token.error().toStdString()));
                            else if (!token.value())
                                done(Unexpected(description(FenlarkConvexAuthError::TokenRetrievalFailed)));
                            else
                                done(token.value()->toStdString());
                        });
}

void FenlarkClerkConvexAuthProvider::login(LoginCallback done)
{
    fetchToken(std::move(done));
}

void FenlarkClerkConvexAuthProvider::loginFromCache(LoginCallback done)
{
    fetchToken(std::move(done));
}

void FenlarkClerkConvexAuthProvider::loginSkippingCache(LoginCallback done)
{
    fetchToken(std::move(done), true);
}

void FenlarkClerkConvexAuthProvider::logout(std::function<void()> done)
{
    // Nothing to undo here, so the callback runs at once, before logout returns.
    if (done)
        done();
}

} // namespace fenlark::backend
