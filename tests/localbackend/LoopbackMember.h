/*
 * Lets a test use the realtime client as if its calls were blocking: a call goes out with its
 * arguments as compact JSON text, then wait() runs the Qt event loop until the callback has filled
 * a local result. Answers come back as JSON text and pass through parse(), while refused() picks
 * single strings out of a failed call's error data. The client gets its token from m_auth, which
 * both constructors fill before they create it. An empty optional means no answer came in time,
 * which is different from a Result that holds an error.
 */
#pragma once

#include "localbackend/auth/TokenAuthority.h"
#include "platform/realtime/RealtimeClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>
#include <optional>

namespace fenlark::localbackend::fixture {

// Someone signed in to a backend over loopback with a token from the backend's own key, who
// calls functions and waits for their answers.
class LoopbackMember
{
public:
    using Result = Expected<QJsonValue, realtime::ClientError>;

    LoopbackMember(const QUrl &url, const TokenAuthority &tokens, const QString &userId)
        : m_auth(std::make_shared<FixedToken>())
    {
        m_auth->token = tokens.issue(userId, QStringLiteral("convex"), 3600).toStdString();
        // Created in the body because client is declared ahead of m_auth: a member initialiser for
        // it would run while m_auth was still unconstructed.
        client = std::make_unique<realtime::RealtimeClient>(url, m_auth);
    }

    // Someone signed in with a token the sign-in service issued.
    LoopbackMember(const QUrl &url, const QString &token)
        : m_auth(std::make_shared<FixedToken>())
    {
        m_auth->token = token.toStdString();
        client = std::make_unique<realtime::RealtimeClient>(url, m_auth);
    }

    // True once the client reports Authenticated, false when the wait runs out first.
    [[nodiscard]] bool signIn()
    {
        client->loginFromCache();
        return wait([&] { return client->currentAuthState().kind == realtime::AuthState::Kind::Authenticated; });
    }

    // Sends a mutation; `done` gets its answer on this thread.
    void send(const std::string &name, const QJsonObject &args, std::function<void(Result)> done)
    {
        client->mutation(name, text(args), &m_context, [done = std::move(done)](Expected<std::string, realtime::ClientError> r) {
            done(r ? Result(parse(*r)) : Result(Unexpected(r.error())));
        });
    }

    std::optional<Result> mutate(const std::string &name, const QJsonObject &args = {})
    {
        std::optional<Result> result;
        send(name, args, [&](Result r) { result = std::move(r); });
        wait([&] { return result.has_value(); });
        return result;
    }

    // Runs an action and waits for its answer.
    std::optional<Result> act(const std::string &name, const QJsonObject &args = {})
    {
        std::optional<Result> result;
        client->action(name, text(args), &m_context, [&](Expected<std::string, realtime::ClientError> r) {
            result = r ? Result(parse(*r)) : Result(Unexpected(r.error()));
        });
        wait([&] { return result.has_value(); });
        return result;
    }

    // The query's first value.
    std::optional<Result> query(const std::string &name, const QJsonObject &args = {})
    {
        std::optional<Result> result;
        auto subscription = client->subscribe<QJsonValue>(
            name, text(args), [](std::string_view json) -> Expected<QJsonValue, std::string> { return parse(std::string(json)); },
            &m_context, [&](Expected<QJsonValue, realtime::ClientError> v) {
                // The subscription may deliver again while the loop runs, so whatever came first,
                // value or error, is kept.
                if (!result)
                    result = v ? Result(*v) : Result(Unexpected(v.error()));
            });
        wait([&] { return result.has_value(); });
        return result;
    }

    // qWaitFor processes events between its checks, which lets callbacks run on this thread. It
    // returns false if the condition still fails after 20000 ms.
    static bool wait(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 20000); }

    // The code and the sentence of a refusal the call threw ({"code", "message"}); "" for an
    // answer or a failure of another shape.
    static QString refusalCode(const std::optional<Result> &result) { return refused(result, "code"); }
    static QString refusalSentence(const std::optional<Result> &result) { return refused(result, "message"); }
    // A machine field beside them ("month").
    static QString refusalField(const std::optional<Result> &result, const char *key) { return refused(result, key); }

    std::unique_ptr<realtime::RealtimeClient> client;

private:
    // Hands over the stored token inside the login call itself, so both kinds of login behave
    // alike and no cache is read.
    struct FixedToken : realtime::AuthProvider {
        std::string token;
        void login(LoginCallback done) override { done(token); }
        void loginFromCache(LoginCallback done) override { done(token); }
        void logout(std::function<void()> done) override
        {
            if (done)
                done();
        }
        std::string extractIdToken(const LoginResult &r) const override { return r; }
    };

    static std::string text(const QJsonObject &args)
    {
        return QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString();
    }
    // A QJsonDocument has an array or object at its top level, so a bare value is wrapped first: 5
    // becomes [5] and at(0) gives 5 back. Text that does not parse gives an Undefined value.
    static QJsonValue parse(const std::string &json)
    {
        return QJsonDocument::fromJson(QByteArray::fromStdString("[" + json + "]")).array().at(0);
    }
    // The tests run left to right: error() is read only when a result exists and is not an answer.
    // A missing key or a value that is not a string also gives "".
    static QString refused(const std::optional<Result> &result, const char *key)
    {
        if (!result || *result || result->error().kind != realtime::ClientError::Kind::Function)
            return {};
        return parse(result->error().data).toObject().value(QLatin1String(key)).toString();
    }

    std::shared_ptr<FixedToken> m_auth;
    // Context object for the client's callbacks. As the last member it is destroyed first, ahead
    // of client.
    QObject m_context;
};

} // namespace fenlark::localbackend::fixture
