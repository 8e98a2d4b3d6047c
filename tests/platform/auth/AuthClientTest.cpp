/*
 * Runs the sign-in client and the hosted sign-in flow against a backend started within the test,
 * and checks both what callers receive and what the backend has stored. Each test gets a fresh
 * backend and one in-memory session store, and clients made by the fixture's factory share that
 * store, so a later one picks up an earlier one's session. Calls answer through callbacks: a
 * helper starts the call, runs the event loop until the answer is in, and returns it. Clients read
 * their time from a fixture field, so a test moves time by adding to it.
 */
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/auth/TokenAuthority.h"
#include "platform/auth/AuthClient.h"
#include "platform/auth/HostedSignInFlow.h"
#include "platform/auth/SessionStore.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QTest>

using namespace fenlark;
using namespace fenlark::auth;

namespace {

// Polls while the Qt event loop keeps running, because the answers the tests wait for arrive
// through that loop; a plain sleep on this thread would hold them up. Gives false after 15
// seconds.
bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 15000); }

class AuthClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        backend = std::make_unique<localbackend::LocalBackend>(localbackend::LocalBackend::Options{});
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // backend that did not start.
        ASSERT_TRUE(backend->start());
        store = std::make_shared<MemorySessionStore>();
    }

    std::unique_ptr<AuthClient> makeClient()
    {
        // The clock lambda reads the field at each call instead of copying it, so changing it also
        // moves time for clients that already exist. It captures the fixture, which therefore has
        // to outlive the client.
        auto client = std::make_unique<AuthClient>(
            AuthConfiguration{QStringLiteral("pk_local"), QStringLiteral("fenlark-tests"), {}, backend->deploymentUrl()},
            store, [this] { return now; });
        client->load();
        // EXPECT, because the ASSERT macros return without a value and so cannot be used in a
        // function that returns one.
        EXPECT_TRUE(waitFor([&] { return client->isLoaded(); }));
        return client;
    }

    // T has to be named at the call, as it cannot be deduced from a lambda. The test's lambda
    // receives the finished callback as "done" and only passes it on.
    template <class T>
    static T await(const std::function<void(std::function<void(T)>)> &start)
    {
        // The optional records that an answer came, apart from what it says: a refusal fills it
        // just as a success does.
        std::optional<T> out;
        start([&](T value) { out = std::move(value); });
        EXPECT_TRUE(waitFor([&] { return out.has_value(); }));
        return std::move(*out);
    }

    std::unique_ptr<localbackend::LocalBackend> backend;
    std::shared_ptr<MemorySessionStore> store;
    // Starts at the real time in whole seconds and then stands still until a test adds to it.
    qint64 now = QDateTime::currentSecsSinceEpoch();
};

using Result = Expected<bool, AuthFailure>;
using TokenResult = Expected<std::optional<QString>, QString>;

} // namespace

TEST_F(AuthClientTest, SignUpSignInAndSignOut)
{
    auto client = makeClient();
    EXPECT_FALSE(client->user());
    std::vector<AuthClient::Event> events;
    // Connected after loading, so the list holds just what the calls below cause, in order.
    QObject::connect(client.get(), &AuthClient::event, [&](AuthClient::Event e) { events.push_back(e); });

    auto up = await<Result>([&](auto done) {
        // Capitals and the trailing space are deliberate: the stored address is expected trimmed
        // and in lower case, and the later calls use that form.
        client->signUp(QStringLiteral("Robin@Example.com "), QStringLiteral("correct horse"), QStringLiteral("Robin"),
                       QStringLiteral("Ng"), done);
    });
    ASSERT_TRUE(up) << up.error().message.toStdString();
    ASSERT_TRUE(client->user());
    EXPECT_EQ(client->user()->primaryEmailAddress, QStringLiteral("robin@example.com"));
    EXPECT_EQ(client->session()->status, QStringLiteral("active"));

    // The password is only ever stored as an argon2id hash. (The demo household's other members
    // are users too, who never sign in here.)
    const auto users = backend->store().find(QStringLiteral("users"), [](const QJsonObject &user) {
        return user.value(QStringLiteral("email")).toString() == QStringLiteral("robin@example.com");
    });
    ASSERT_EQ(users.size(), 1);
    EXPECT_TRUE(users.first().value(QStringLiteral("passwordHash")).toString().startsWith(QStringLiteral("$argon2id$")));
    // Searches the whole user document as JSON, so the plain password would be found in whichever
    // field it had landed.
    EXPECT_FALSE(QJsonDocument(users.first()).toJson().contains("correct horse"));

    auto taken = await<Result>([&](auto done) {
        client->signUp(QStringLiteral("robin@example.com"), QStringLiteral("another one"), {}, {}, done);
    });
    EXPECT_FALSE(taken);

    client->signOut();
    // Checked without waiting: the user is gone as soon as signOut returns.
    EXPECT_FALSE(client->user());
    auto wrong = await<Result>([&](auto done) {
        client->signIn(QStringLiteral("robin@example.com"), QStringLiteral("wrong horse"), done);
    });
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error(), (AuthFailure{AuthFailure::Kind::Refused, QStringLiteral("INVALID_CREDENTIALS"),
                                          QStringLiteral("The e-mail address or password is not right.")}));
    auto in = await<Result>([&](auto done) {
        client->signIn(QStringLiteral("robin@example.com"), QStringLiteral("correct horse"), done);
    });
    EXPECT_TRUE(in);
    EXPECT_EQ(client->user()->firstName, QStringLiteral("Robin"));
    // Exactly three events: neither the refused second sign-up nor the wrong password adds one.
    EXPECT_EQ(events, (std::vector<AuthClient::Event>{AuthClient::Event::SignUpCompleted, AuthClient::Event::SignedOut,
                                                      AuthClient::Event::SignInCompleted}));

    // A second client finds the kept session.
    auto again = makeClient();
    ASSERT_TRUE(again->user());
    EXPECT_EQ(again->user()->id, client->user()->id);
}

// A change of password checks the current one and follows the sign-up's rule; once changed,
// this session goes on and every other one of the user has ended.
TEST_F(AuthClientTest, AChangedPasswordKeepsThisSessionAndEndsTheOthers)
{
    auto laptop = makeClient();
    ASSERT_TRUE(await<Result>([&](auto done) {
        laptop->signUp(QStringLiteral("robin@example.com"), QStringLiteral("correct horse"), {}, {}, done);
    }));
    EXPECT_TRUE(laptop->offers(QStringLiteral("passwordChange")));
    EXPECT_TRUE(laptop->offers(QStringLiteral("profilePicture")));
    // Signed in elsewhere: a session of its own.
    const auto elsewhere = [&] {
        // A store of its own is what makes this another device. With the fixture's store the
        // client would load the laptop's session instead of needing a sign-in.
        auto client = std::make_unique<AuthClient>(
            AuthConfiguration{QStringLiteral("pk_local"), QStringLiteral("fenlark-tests"), {}, backend->deploymentUrl()},
            std::make_shared<MemorySessionStore>(), [this] { return now; });
        client->load();
        EXPECT_TRUE(waitFor([&] { return client->isLoaded(); }));
        return client;
    };
    auto desk = elsewhere();
    ASSERT_TRUE(await<Result>([&](auto done) { desk->signIn(QStringLiteral("robin@example.com"), QStringLiteral("correct horse"), done); }));
    const QString userId = laptop->user()->id;
    // Reads the ids afresh from the backend's records at each call, so the lists before and after
    // a change can be compared.
    const auto sessions = [&] {
        QStringList out;
        for (const auto &session : backend->store().documents(QStringLiteral("authSessions")))
            if (session.value(QStringLiteral("userId")).toString() == userId)
                out.append(session.value(QStringLiteral("_id")).toString());
        return out;
    };
    const QStringList both = sessions();
    // One session from the laptop's sign-up and one from the desk's sign-in.
    ASSERT_EQ(both.size(), 2);

    struct Refused {
        const char *what;
        QString current, next;
        const char *code, *sentence;
    };
    // The length rows sit one step past their limits: 7 characters where 8 are needed, 1025 where
    // 1024 are allowed. The emoji row fails if length is taken from QString::size(), which counts
    // two units for each emoji and would let 4 characters pass as 8.
    const Refused refused[] = {
        {"a wrong current password", QStringLiteral("wrong horse"), QStringLiteral("battery staple"), "WRONG_PASSWORD",
         "The current password is not right."},
        {"a new one of seven characters", QStringLiteral("correct horse"), QStringLiteral("horse12"), "WEAK_PASSWORD",
         "Passwords need at least 8 characters."},
        {"four emoji, in eight UTF-16 units", QStringLiteral("correct horse"), QStringLiteral("😀😀😀😀"),
         "WEAK_PASSWORD", "Passwords need at least 8 characters."},
        {"a new one of 1025 characters", QStringLiteral("correct horse"), QString(1025, QLatin1Char('p')), "PASSWORD_TOO_LONG",
         "A password has at most 1024 characters."},
    };
    // Kept as text so that the check after the loop shows the refused changes left the stored hash
    // untouched.
    const QString hash = backend->store().get(QStringLiteral("users"), userId)->value(QStringLiteral("passwordHash")).toString();
    for (const Refused &r : refused) {
        SCOPED_TRACE(r.what);
        auto result = await<Result>([&](auto done) { laptop->changePassword(r.current, r.next, done); });
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), (AuthFailure{AuthFailure::Kind::Refused, QString::fromLatin1(r.code), QString::fromLatin1(r.sentence)}));
    }
    EXPECT_EQ(backend->store().get(QStringLiteral("users"), userId)->value(QStringLiteral("passwordHash")).toString(), hash);
    EXPECT_EQ(sessions(), both) << "a refused change ends nothing";

    ASSERT_TRUE(await<Result>([&](auto done) {
        laptop->changePassword(QStringLiteral("correct horse"), QStringLiteral("battery staple"), done);
    }));
    EXPECT_EQ(sessions(), QStringList{laptop->session()->id});
    const QJsonObject user = *backend->store().get(QStringLiteral("users"), userId);
    EXPECT_TRUE(user.value(QStringLiteral("passwordHash")).toString().startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(QJsonDocument(user).toJson().contains("battery staple"));
    // Passing true goes past the client's cached token, so the answer depends on whether the
    // backend still accepts the session.
    auto token = await<TokenResult>([&](auto done) { laptop->getToken(QStringLiteral("convex"), 10, true, done); });
    EXPECT_TRUE(token && *token) << "this session goes on";
    auto ended = await<TokenResult>([&](auto done) { desk->getToken(QStringLiteral("convex"), 10, true, done); });
    // Holds for either answer, a failure or a success that carries no token.
    EXPECT_FALSE(ended && *ended) << "the other session has ended";

    auto other = elsewhere();
    EXPECT_FALSE(await<Result>([&](auto done) { other->signIn(QStringLiteral("robin@example.com"), QStringLiteral("correct horse"), done); }));
    EXPECT_TRUE(await<Result>([&](auto done) { other->signIn(QStringLiteral("robin@example.com"), QStringLiteral("battery staple"), done); }));
}

TEST_F(AuthClientTest, TokensComeFromTheTemplateAndAreCachedByTheirOwnLifetime)
{
    // The service's clock sets the tokens' expiry; ours may be an hour away from it.
    const qint64 serviceNow = now;
    // The service's clock stands still within a round while ours runs on, and ours is not set back
    // between rounds: each leaves it 116 seconds further. The client therefore has to measure a
    // token's lifetime, not compare its expiry with our clock.
    for (const qint64 skew : {-3600, 0, 3600}) {
        SCOPED_TRACE(skew);
        backend->tokens().setClock([serviceNow, skew] { return serviceNow + skew; });
        auto client = makeClient();
        ASSERT_TRUE(await<Result>([&](auto done) {
            // The backend lives through all rounds and refuses a taken address, so each round
            // needs its own: sam0, sam3600 and sam7200.
            client->signUp(QStringLiteral("sam%1@example.com").arg(skew + 3600), QStringLiteral("long enough"), {}, {}, done);
        }));
        auto first = await<TokenResult>([&](auto done) { client->getToken(QStringLiteral("convex"), 10, false, done); });
        // Two layers: the first test says the request succeeded, the second that it brought a
        // token. The string itself is **first.
        ASSERT_TRUE(first && *first);
        auto claims = backend->tokens().verify((**first).toLatin1(), QStringLiteral("convex"));
        ASSERT_TRUE(claims);
        EXPECT_EQ(claims->subject, client->user()->id);

        // One second on, 119 of the 120 seconds are left, so the cached token is still due. At a
        // skew of -3600 its expiry already lies in the past by our clock, and a plain comparison
        // would fetch again here.
        now += 1;
        auto cached = await<TokenResult>([&](auto done) { client->getToken(QStringLiteral("convex"), 10, false, done); });
        EXPECT_EQ(**cached, **first);
        auto skipped = await<TokenResult>([&](auto done) { client->getToken(QStringLiteral("convex"), 10, true, done); });
        // The service's clock has not moved since the first token, so the two have to differ in
        // more than their times.
        EXPECT_NE(**skipped, **first);
        // Leaves 120 - 115 = 5 seconds, less than the 10 asked for, so a new token is fetched.
        now += 115; // inside the 10-second buffer of the 120-second token
        auto renewed = await<TokenResult>([&](auto done) { client->getToken(QStringLiteral("convex"), 10, false, done); });
        EXPECT_NE(**renewed, **skipped);

        client->signOut();
        auto none = await<TokenResult>([&](auto done) { client->getToken(QStringLiteral("convex"), 10, true, done); });
        ASSERT_TRUE(none);
        // Signed out is not a failure: the request succeeds and brings no token.
        EXPECT_FALSE(*none);
    }
}

TEST_F(AuthClientTest, ATokenOfASessionThatEndedWhileItWasFetchedIsNotHandedOn)
{
    auto client = makeClient();
    ASSERT_TRUE(await<Result>([&](auto done) {
        client->signUp(QStringLiteral("kim@example.com"), QStringLiteral("long enough"), {}, {}, done);
    }));
    std::optional<TokenResult> late;
    // Not awaited, so the event loop does not run before signOut and the session ends with the
    // request still open.
    client->getToken(QStringLiteral("convex"), 10, false, [&](TokenResult r) { late = std::move(r); });
    client->signOut();
    // A different user signs in before the late answer is looked at. A client that only checked
    // whether someone is signed in would hand kim's token to lee's session.
    ASSERT_TRUE(await<Result>([&](auto done) {
        client->signUp(QStringLiteral("lee@example.com"), QStringLiteral("long enough"), {}, {}, done);
    }));
    ASSERT_TRUE(waitFor([&] { return late.has_value(); }));
    ASSERT_TRUE(*late);
    EXPECT_FALSE(**late);
    // The new session's token is its own, not one kept from the old session.
    auto token = await<TokenResult>([&](auto done) { client->getToken(QStringLiteral("convex"), 10, false, done); });
    ASSERT_TRUE(token && *token);
    // The subject tells whose token it is; the request above allowed a cached one, so a token kept
    // from kim would show up here.
    EXPECT_EQ(backend->tokens().verify((**token).toLatin1(), QStringLiteral("convex"))->subject, client->user()->id);
}

TEST_F(AuthClientTest, FlowEndsBySuccessOrCancelAndStaysOpenAfterARefusal)
{
    auto client = makeClient();
    HostedSignInFlow flow(*client);
    std::vector<HostedSignInFlow::Outcome> outcomes;
    std::vector<AuthFailure> failures;
    QObject::connect(&flow, &HostedSignInFlow::finished, [&](HostedSignInFlow::Outcome o) { outcomes.push_back(o); });
    QObject::connect(&flow, &HostedSignInFlow::failed, [&](const AuthFailure &f) { failures.push_back(f); });

    flow.start(true);
    flow.submit(QStringLiteral("kai@example.com"), QStringLiteral("short"));
    ASSERT_TRUE(waitFor([&] { return failures.size() == 1; }));
    EXPECT_EQ(failures[0], (AuthFailure{AuthFailure::Kind::Refused, QStringLiteral("WEAK_PASSWORD"),
                                        QStringLiteral("Passwords need at least 8 characters.")}));
    // After a refusal the flow is running but not busy, which is why the next submit needs no new
    // start.
    EXPECT_TRUE(flow.isRunning());
    EXPECT_FALSE(flow.isBusy());
    EXPECT_TRUE(outcomes.empty());

    flow.submit(QStringLiteral("kai@example.com"), QStringLiteral("long enough now"));
    flow.cancel(); // the answer that still comes is ignored
    // No wait before this check: cancel reports its outcome before it returns.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], HostedSignInFlow::Outcome::Cancelled);
    // The client applies the answer and hands it to the flow in one step.
    ASSERT_TRUE(waitFor([&] { return client->user().has_value(); }));
    EXPECT_EQ(outcomes.size(), 1u);

    // The cancelled sign-up did create the account, so this round starts with false and signs in
    // to it.
    flow.start(false);
    flow.submit(QStringLiteral("kai@example.com"), QStringLiteral("long enough now"));
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes[1], HostedSignInFlow::Outcome::Succeeded);
    EXPECT_FALSE(flow.isRunning());
    EXPECT_EQ(failures.size(), 1u);
}
