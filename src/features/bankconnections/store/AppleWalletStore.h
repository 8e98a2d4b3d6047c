#pragma once

#include "features/bankconnections/records/AppleWalletConnection.h"
#include "features/bankconnections/store/AppleWalletImportTracker.h"
#include "platform/reactive/Cancellable.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::bankconnections {

// The desktop's side of the phone wallet: the household's wallet connections kept live for the
// signed-in user and household, and the phase of a sync attempt, which here always ends failed
// since this platform is no wallet source. Owns the import tracker. Main thread only.
class AppleWalletStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged FINAL)
    Q_PROPERTY(QString failureText READ failureText NOTIFY phaseChanged FINAL)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY phaseChanged FINAL)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY connectionsChanged FINAL)
    Q_PROPERTY(fenlark::bankconnections::AppleWalletImportTracker *importTracker READ importTracker CONSTANT FINAL)

public:
    enum class Phase { Idle, Connecting, Syncing, Failed };
    Q_ENUM(Phase)

    struct Dependencies
    {
        std::function<QDateTime()> now; // the system clock by default
    };

    explicit AppleWalletStore(Dependencies dependencies = {}, QObject *parent = nullptr);
    ~AppleWalletStore() override;

    // Rebinds on a change of user, household or backend: everything reset, then subscribed
    // again while someone is signed in.
    void bind(backend::BackendCalls *facade, const std::optional<std::string> &userId,
              const std::optional<std::string> &organizationId);
    Q_INVOKABLE void syncNow();

    Phase phase() const { return m_phase; }
    QString failureText() const { return m_failure; }
    bool isBusy() const { return m_phase == Phase::Connecting || m_phase == Phase::Syncing; }
    bool hasLoaded() const { return m_hasLoaded; }
    bool needsTakeOverConfirmation() const { return m_needsTakeOver; }
    const std::vector<AppleWalletConnection> &connections() const { return m_connections; }
    const std::optional<std::string> &scope() const { return m_scope; }
    const std::optional<QDateTime> &lastSyncStartedAt() const { return m_lastSyncStartedAt; }
    AppleWalletImportTracker *importTracker() const { return m_tracker; }

    static std::optional<std::string> scopeOf(const std::optional<std::string> &userId,
                                              const std::optional<std::string> &organizationId);

Q_SIGNALS:
    void phaseChanged();
    void connectionsChanged();

private:
    void setPhase(Phase phase, QString failure = {});
    void receive(AppleWalletConnectionsResponse response);

    Dependencies m_deps;
    AppleWalletImportTracker *m_tracker;
    QPointer<backend::BackendCalls> m_backend;
    bool m_bound = false;
    std::optional<std::string> m_scope;
    std::vector<AppleWalletConnection> m_connections;
    bool m_hasLoaded = false;
    Phase m_phase = Phase::Idle;
    QString m_failure;
    bool m_needsTakeOver = false;
    std::optional<QDateTime> m_lastSyncStartedAt;
    rx::Cancellable m_subscription;
};

} // namespace fenlark::bankconnections
