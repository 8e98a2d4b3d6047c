#pragma once

#include "backend/snapshots/SnapshotTestSupport.h"

#include "backend/facade/FenlarkBackend.h"
#include "backend/facade/RealtimeBackendClient.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/auth/TokenAuthority.h"
#include "platform/realtime/RealtimeClient.h"
#include "support/TestClock.h"

#include <QDate>
#include <QTest>

#include <functional>
#include <memory>

namespace fenlark::testing {

inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = 15000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// Hands the client a token the embedded backend signed for a member of its demo household.
class MemberAuth : public realtime::AuthProvider
{
public:
    std::function<std::string()> token;

    void login(LoginCallback done) override { loginFromCache(std::move(done)); }
    void loginFromCache(LoginCallback done) override { done(token()); }
    void logout(std::function<void()> done) override
    {
        if (done)
            done();
    }
    std::string extractIdToken(const LoginResult &result) const override { return result; }
};

// The embedded backend with its demo household, an owner of that household and the facade on the
// real client talking to it over loopback. `start` leaves the client signed out; `signIn` signs
// the member in and marks the facade connected.
class MemberLoopback
{
public:
    explicit MemberLoopback(QDate today = QDate(2025, 3, 15))
        : clock(testing::clockAt(today, testing::kRunning))
    {
        options.clock = clock;
    }

    ~MemberLoopback()
    {
        facade.reset();
        realtimeClient.reset();
    }

    [[nodiscard]] bool start()
    {
        local = std::make_unique<localbackend::LocalBackend>(options);
        if (!local->start())
            return false;
        local->server().write([&] {
            auto &db = local->store();
            userId = db.insert(QStringLiteral("users"), {{QStringLiteral("email"), QStringLiteral("pat@example.com")}});
            const QString household = db.documents(QStringLiteral("households")).first().value(QStringLiteral("_id")).toString();
            db.insert(QStringLiteral("members"), {{QStringLiteral("householdId"), household},
                                                  {QStringLiteral("userId"), userId},
                                                  {QStringLiteral("role"), role}});
        });
        auto auth = std::make_shared<MemberAuth>();
        auth->token = [this] { return local->tokens().issue(userId, QStringLiteral("convex"), 3600, {}).toStdString(); };
        realtimeClient = std::make_shared<realtime::RealtimeClient>(local->deploymentUrl(), auth);
        snapshots.cache->prepare("user:household");
        // The facade's month is the backend's.
        const auto now = [c = clock] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(c->nowMs())); };
        facade = std::make_unique<backend::FenlarkBackend>(backend::FenlarkBackend::Dependencies{
            std::make_shared<backend::RealtimeBackendClient>(realtimeClient), snapshots.cache, nullptr, nullptr, nullptr, now, false});
        return true;
    }

    [[nodiscard]] bool signIn()
    {
        realtimeClient->loginFromCache();
        if (!waitFor([&] { return realtimeClient->currentAuthState().kind == realtime::AuthState::Kind::Authenticated; }))
            return false;
        facade->setConnectionState(records::BackendConnectionState::connected());
        return true;
    }

    // The backend's time, from noon of the day it was made for; a store of the app's that dates
    // what it sends reads the same.
    std::shared_ptr<testing::ManualClock> clock;
    localbackend::LocalBackend::Options options;
    // The signed-in member's role in the demo household.
    QString role = QStringLiteral("owner");
    snapshots::testing::CacheHarness snapshots;
    std::unique_ptr<localbackend::LocalBackend> local;
    QString userId;
    std::shared_ptr<realtime::RealtimeClient> realtimeClient;
    std::unique_ptr<backend::FenlarkBackend> facade;
};

} // namespace fenlark::testing
