#pragma once

#include "backend/facade/Backoff.h"
#include "backend/facade/StoreFeeds.h"
#include "features/recurring/records/RecurringSeriesSuggestion.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <vector>

namespace fenlark::recurring {

// What a suggestions store is built from.
struct ReviewRecurringDependencies
{
    // Where the feed comes from; none: it never subscribes.
    backend::BackendCalls *backend = nullptr;
    // The retry timers; none: Qt's.
    realtime::TimerSource *timers = nullptr;
};

// The detected recurring series that still wait for the person's decision (every status but
// "confirmed" and "suppressed"), live, for the Inbox line of the sidebar. A failed feed is
// subscribed again by a loop of its own: at most five times in a row, after 2, 4, 8, 16 and 16
// seconds; a value resets the count, and only `reload` leaves the failed state after that.
// Main thread only.
class ReviewRecurringStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page stores")
    Q_PROPERTY(int suggestionCount READ suggestionCount NOTIFY suggestionsChanged FINAL)
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY hasFailedChanged FINAL)

public:
    using Dependencies = ReviewRecurringDependencies;

    // min(2^attempt, 16) seconds before the `attempt`th retry in a row, five at the most.
    static constexpr backend::Backoff::Rule retryRule{std::chrono::seconds(2), std::chrono::seconds(16), 5};

    explicit ReviewRecurringStore(Dependencies dependencies, QObject *parent = nullptr);
    ~ReviewRecurringStore() override;

    // Opens the feed unless a subscription is held: live, failed or waiting for its retry.
    void subscribe();
    // Forgets failures and the pending retry and subscribes afresh.
    Q_INVOKABLE void reload();

    const std::vector<RecurringSeriesSuggestion> &suggestions() const { return m_suggestions; }
    int suggestionCount() const { return int(m_suggestions.size()); }
    bool hasFailed() const { return m_hasFailed; }
    int retryAttempts() const { return m_retry.attempts(); }
    bool isSubscribed() const { return m_feeds.isOpen(); }
    bool isRetryPending() const { return m_retry.isPending(); }

Q_SIGNALS:
    void suggestionsChanged();
    void hasFailedChanged();

private:
    void received(std::vector<RecurringSeriesSuggestion> series);
    void ended(const rx::Completion<realtime::ClientError> &completion);
    void retry();
    void setHasFailed(bool failed);

    std::vector<RecurringSeriesSuggestion> m_suggestions;
    backend::StoreFeeds m_feeds;
    bool m_hasFailed = false;
    std::shared_ptr<realtime::TimerSource> m_ownTimers;
    realtime::TimerSource *m_timers = nullptr;
    backend::Backoff m_retry{retryRule};
};

} // namespace fenlark::recurring
