#pragma once

#include "backend/facade/Backoff.h"
#include "backend/records/AccountValueEntry.h"
#include "features/household/exports/HouseholdWrites.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/CancellableBag.h"
#include "platform/realtime/ClientError.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::accounts {

// Why a write of the values store failed: its own reason, or the backend's error unchanged.
struct AccountValuesError
{
    enum class Kind {
        NotConfigured,      // no backend, or no account bound: nothing was sent
        DeletionInProgress, // another deletion has not answered yet: nothing was sent
        Backend,            // the call failed; `backendError` says how
    };

    Kind kind = Kind::Backend;
    std::optional<realtime::ClientError> backendError;

    // The line to show: the store's own sentence, else the backend's mapped text, else `fallback`.
    std::string text(std::string_view fallback) const;
};

// The recorded values of one asset or investment account, newest first as the backend sends
// them, kept live while bound; failed subscriptions are retried after 2, 4, 8, 16, 32, then
// every 60 seconds. Records and deletes values; the live list brings the result. Main thread only.
class AccountValuesStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged FINAL)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadErrorChanged FINAL)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY isDeletingChanged FINAL)

public:
    using Done = std::function<void(const std::optional<AccountValuesError> &failure)>;

    static constexpr const char *kLoadErrorText = QT_TRANSLATE_NOOP("Accounts", "Value history is unavailable right now.");

    struct Dependencies
    {
        realtime::TimerSource &timers; // the retries
        household::HouseholdWrites writes = {};
    };

    explicit AccountValuesStore(Dependencies dependencies, QObject *parent = nullptr);
    ~AccountValuesStore() override;

    // Binds the backend and an account and subscribes. Another account starts from an empty,
    // unloaded list; the same one while subscribed changes nothing, and after a stop or a
    // failure resubscribes at once keeping the values shown.
    void bind(backend::BackendCalls *facade, const std::string &accountId);
    // Ends the subscription and any pending retry; what is shown stays.
    void stop();
    // (Re)subscribes the bound account; nothing without a backend or an account.
    void start();
    // The card's "Try again": counts failures from zero again, then starts.
    void retryNow();

    const std::vector<records::AccountValueEntry> &values() const { return m_values; }
    // The newest value, which is the balance.
    std::optional<records::AccountValueEntry> latestEntry() const;
    bool hasLoaded() const { return m_hasLoaded; }
    QString loadError() const { return m_loadError; }
    const std::optional<std::string> &accountId() const { return m_accountId; }
    int retryAttempts() const { return m_retry.attempts(); }
    bool isSubscribed() const { return m_subscribed; }
    bool isDeleting() const { return m_deletingId.has_value(); }
    const std::optional<std::string> &deletingId() const { return m_deletingId; }

    // Records `amount` (to the cent) for the day "yyyy-MM-dd" on the bound account. `done` runs
    // once on the main thread: at once with NotConfigured when there is no backend or account.
    void recordValue(const std::string &date, double amount, Done done);
    // Deletes one value of the bound account. One deletion at a time: while one runs, another
    // fails at once with DeletionInProgress, so two values cannot both go on a count taken
    // before either left.
    void deleteValue(const std::string &valueId, Done done);

    // The amount sent: to the nearest cent, halves away from zero, never a negative zero.
    static double toCents(double amount);

Q_SIGNALS:
    void valuesChanged();
    void hasLoadedChanged();
    void loadErrorChanged();
    void isDeletingChanged();

private:
    void receive(std::uint64_t generation, std::vector<records::AccountValueEntry> values);
    void fail(std::uint64_t generation);
    void setHasLoaded(bool loaded);
    void setLoadError(const QString &text);
    void finishDeletion();

    realtime::TimerSource &m_timers;
    household::HouseholdWrites m_writes;
    QPointer<backend::BackendCalls> m_backend;
    std::optional<std::string> m_accountId;
    std::vector<records::AccountValueEntry> m_values;
    bool m_hasLoaded = false;
    QString m_loadError;
    rx::Cancellable m_subscription;
    bool m_subscribed = false;
    // min(2^n, 60) seconds after the n-th failure in a row.
    backend::Backoff m_retry;
    std::uint64_t m_generation = 0;
    rx::CancellableBag m_records;
    std::optional<std::string> m_deletingId;
    rx::Cancellable m_deletion;
};

} // namespace fenlark::accounts
