#pragma once

#include "app/SessionBackend.h"
#include "app/SignInSource.h"
#include "platform/reactive/PassthroughSubject.h"
#include "platform/realtime/ClientOptions.h"
#include "support/FakeTimers.h"

#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace fenlark::app::testing {

using fenlark::testing::FakeTimers;

// Records every call in order; mutations wait until the test finishes them.
class FakeSessionBackend : public SessionBackend
{
public:
    void hydrateSnapshots(const QString &userId, const std::optional<QString> &organizationId) override
    {
        calls << QStringLiteral("hydrate %1 %2").arg(userId, organizationId.value_or(QStringLiteral("-")));
    }
    void refreshAuthentication() override { calls << QStringLiteral("refreshAuthentication"); }
    void refreshCurrentMonth() override { calls << QStringLiteral("refreshCurrentMonth"); }
    void resetForSignOut() override { calls << QStringLiteral("resetForSignOut"); }
    void sendMutation(const std::string &name, const std::string &args, std::function<void(bool)> done) override
    {
        calls << QString::fromStdString(name + " " + args);
        pendingMutations.push_back(std::move(done));
    }
    rx::Publisher<std::string, realtime::ClientError> liveQueryJson(const std::string &name, const std::string &) override
    {
        calls << QStringLiteral("liveQuery %1").arg(QString::fromStdString(name));
        return queries[name].publisher();
    }
    void startHouseholdBootstrap(const QString &userId, const QString &userName, std::function<void()> ready) override
    {
        calls << QStringLiteral("bootstrap %1 %2").arg(userId, userName);
        bootstrapReady = std::move(ready);
    }
    void cancelHouseholdBootstrap() override { calls << QStringLiteral("cancelBootstrap"); }

    void finishMutations(bool ok)
    {
        auto done = std::move(pendingMutations);
        pendingMutations.clear();
        for (auto &d : done)
            d(ok);
    }

    QStringList takeCalls()
    {
        QStringList out = calls;
        calls.clear();
        return out;
    }

    QStringList calls;
    std::function<void()> bootstrapReady;
    std::vector<std::function<void(bool)>> pendingMutations;
    std::map<std::string, rx::PassthroughSubject<std::string, realtime::ClientError>> queries;
};

class FakeSignIn : public SignInSource
{
public:
    SignInState state() const override { return m_state; }
    // Sign-outs wait until the test answers them.
    void signOut(std::function<void(std::optional<QString>)> done) override { pendingSignOuts.push_back(std::move(done)); }
    void reloadSession() override { ++reloads; }
    void set(SignInState state)
    {
        m_state = std::move(state);
        Q_EMIT changed();
    }

    std::vector<std::function<void(std::optional<QString>)>> pendingSignOuts;
    int reloads = 0;

private:
    SignInState m_state;
};

inline auth::AuthUser user(const QString &id)
{
    return auth::AuthUser{id, QStringLiteral("Robin"), {}, QStringLiteral("robin@example.com")};
}

} // namespace fenlark::app::testing
