/*
 * Checks how the auth provider turns the state of a session source into a token or an error text.
 * Each table row gets a fresh fake source and goes through the three ways to log in, which must
 * agree on the outcome. The recorded token requests then show whether the source was asked at all,
 * and with which options.
 */
#include "FakeAuthSource.h"

#include "backend/facade/FenlarkClerkConvexAuthProvider.h"

#include <gtest/gtest.h>

namespace fenlark::backend::testing {
namespace {

TEST(FenlarkClerkConvexAuthProvider, HandsOverTheSessionTokenOrSaysWhyThereIsNone)
{
    using Outcome = Expected<std::string, std::string>;
    // The first three rows hold a usable token all the same, so their errors can only come from
    // the checks on loading and session that run before the token request.
    const struct
    {
        const char *name;
        bool loaded;
        std::optional<QString> status;
        Expected<std::optional<QString>, QString> token;
        std::string expected; // the token, or "!" and the error text
    } cases[] = {
        {"not loaded", false, QStringLiteral("active"), std::optional<QString>(QStringLiteral("t")), "!Clerk has not finished loading."},
        {"no session", true, std::nullopt, std::optional<QString>(QStringLiteral("t")), "!No active Clerk session is available."},
        {"pending session", true, QStringLiteral("pending"), std::optional<QString>(QStringLiteral("t")),
         "!No active Clerk session is available."},
        {"no token", true, QStringLiteral("active"), std::optional<QString>(), "!Clerk did not return a Convex JWT."},
        {"request fails", true, QStringLiteral("active"), Unexpected(QStringLiteral("offline")), "!offline"},
        {"token", true, QStringLiteral("active"), std::optional<QString>(QStringLiteral("eyJ.abc")), "eyJ.abc"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto source = std::make_shared<FakeAuthSource>();
        source->loaded = c.loaded;
        // A row without a status leaves the source with no session at all, which differs from a
        // session that is still pending.
        if (c.status)
            source->currentSession = auth::AuthSession{QStringLiteral("s"), *c.status, {}};
        source->tokenAnswer = c.token;
        FenlarkClerkConvexAuthProvider provider(source);
        EXPECT_EQ(provider.jwtTemplate(), "convex");
        // Log in, log in from cache, and the login that skips the cache.
        for (int way = 0; way < 3; ++way) {
            std::optional<Outcome> outcome;
            auto done = [&](Outcome o) { outcome = std::move(o); };
            way == 0 ? provider.login(done) : way == 1 ? provider.loginFromCache(done) : provider.loginSkippingCache(done);
            // The outcome must be there when the login call returns; nothing is run in between to
            // deliver it.
            ASSERT_TRUE(outcome);
            // The test on *outcome asks whether the Expected inside holds a token, not whether the
            // optional is filled.
            EXPECT_EQ(*outcome ? outcome->value() : "!" + outcome->error(), c.expected);
        }
        // A missing token and a failed request still count as asked, since both are answers to a
        // request. An empty status compares unequal to "active", so it counts as not asked.
        const bool asked = c.loaded && c.status == QStringLiteral("active");
        ASSERT_EQ(source->tokenRequests.size(), asked ? 3u : 0u);
        // Requests are recorded in the order of the logins, so index 2 is the login that skips the
        // cache and the first two may use it.
        for (std::size_t i = 0; i < source->tokenRequests.size(); ++i) {
            const auto &request = source->tokenRequests[i];
            EXPECT_EQ(request.templateName, QStringLiteral("convex"));
            EXPECT_EQ(request.expirationBufferSeconds, 10);
            EXPECT_EQ(request.skipCache, i == 2);
        }
    }
}

TEST(FenlarkClerkConvexAuthProvider, LogoutChangesNothingAndTheTokenIsTheResult)
{
    auto source = std::make_shared<FakeAuthSource>();
    source->signIn(QStringLiteral("user_1"));
    FenlarkClerkConvexAuthProvider provider(source);
    bool loggedOut = false;
    provider.logout([&] { loggedOut = true; });
    EXPECT_TRUE(loggedOut);
    // Logging out of the provider reports back at once but leaves the session of the source in
    // place.
    EXPECT_TRUE(source->currentSession);
    EXPECT_EQ(provider.extractIdToken("a.b.c"), "a.b.c");
}

} // namespace
} // namespace fenlark::backend::testing
