#pragma once

#include "backend/records/BackendConnectionState.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientOptions.h"
#include "shell/PageStoreCatalog.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace fenlark::shell {

class PageSession;

// The page stores of one signed-in household, made together so that a page left and entered
// again finds its store with its data. The warm-up starts them one after another, 150 ms apart,
// once the facade is connected, so the household's feeds do not all open at once; each return
// of the connection re-arms the feeds that failed. Main thread only.
class SessionPageStores : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window shell makes the page stores.")
    Q_PROPERTY(bool hasPrewarmed READ hasPrewarmed NOTIFY warmUpChanged FINAL)
    Q_PROPERTY(bool isWarm READ isWarm NOTIFY warmUpChanged FINAL)

public:
    using ConnectionState = records::BackendConnectionState;
    static constexpr std::chrono::milliseconds kStepSpacing{150};

    // `connection` hands out the current state first, then every change.
    SessionPageStores(const PageStoreCatalog &catalog, backend::BackendSession *backend,
                      rx::Publisher<ConnectionState> connection, realtime::TimerSource &timers,
                      QObject *parent = nullptr);
    ~SessionPageStores() override;

    // None for a store not made (its descriptor makes none, or the id is of another catalog).
    QObject *store(PageStoreId id) const;
    // Another feature's store, by its type (or an interface it implements); none when no such
    // store is registered.
    template<class T>
    T *find() const
    {
        for (const auto &made : m_stores)
            if (auto *typed = dynamic_cast<T *>(made.get()))
                return typed;
        return nullptr;
    }
    // For QML pages: the store by its registered name, null when not registered.
    Q_INVOKABLE QObject *storeNamed(const QString &name) const;
    backend::BackendSession *backend() const { return m_backend; }
    // What pages need of the session, over the same facade; lives as long as the stores.
    PageSession *session() const { return m_session; }
    const PageStoreCatalog &catalog() const { return m_catalog; }

    // Runs once per object: waits for the facade to be connected, then runs the steps with
    // 150 ms between them. A second call returns at once, even when the first was cancelled.
    void warmUp();
    // Stops the warm-up for good: a step that has begun ran to its end, the rest never run.
    void cancelWarmUp();
    bool hasPrewarmed() const { return m_hasPrewarmed; }
    bool isWarm() const { return m_isWarm; }

    // A store's warm-up step out of turn (a quick-add entry may start its store); the step
    // is idempotent, so the warm-up's own turn changes nothing afterwards.
    void startStore(PageStoreId id);

Q_SIGNALS:
    void warmUpChanged();

private:
    void connectionChanged(const ConnectionState &state);
    void runStepsFrom(std::size_t index);
    void recoverAfterReconnect();

    const PageStoreCatalog &m_catalog;
    backend::BackendSession *m_backend; // outlives the stores
    PageSession *m_session;
    realtime::TimerSource &m_timers;
    std::vector<std::unique_ptr<QObject>> m_stores; // by id
    rx::Cancellable m_connectionWatch;
    std::optional<ConnectionState::Kind> m_lastKind;
    bool m_hasPrewarmed = false;
    bool m_waitingForConnection = false;
    bool m_cancelled = false;
    bool m_isWarm = false;
    std::unique_ptr<realtime::TimerSource::Handle> m_stepTimer;
};

} // namespace fenlark::shell
