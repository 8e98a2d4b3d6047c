#pragma once

#include "features/accounts/exports/InvestmentQuestions.h"
#include "features/investments/records/MonthlyInvesting.h"
#include "features/investments/store/FeedRetry.h"
#include "features/household/exports/HouseholdWrites.h"
#include "platform/reactive/CancellableBag.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::investments {

struct MonthlyInvestingStoreDependencies
{
    realtime::TimerSource *timers = nullptr; // the retries; without, a failed feed waits for the next load
    household::HouseholdWrites writes = {};  // marking an event seen goes through it
};

// One calendar month of investing for the investments page: stepping to a month seen before
// shows it at once, to a new one keeps the last month shown (switching) until its first value.
// A failed feed keeps what is shown and reopens after 2, 4, 8, 16, 32, then every 60 seconds.
// Main thread only.
class MonthlyInvestingStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isSwitching READ isSwitching NOTIFY isSwitchingChanged FINAL)

public:
    static constexpr const char *kMonth = "investing:getMonthlyInvesting";

    using Dependencies = MonthlyInvestingStoreDependencies;
    using Done = std::function<void(const std::optional<InvestmentCallError> &failure)>;

    explicit MonthlyInvestingStore(Dependencies dependencies = {}, QObject *parent = nullptr);
    ~MonthlyInvestingStore() override;

    // Follows `month` ("yyyy-MM"; none: the backend's current month). The month already followed
    // changes nothing while its feed runs.
    void load(backend::BackendCalls *facade, std::optional<std::string> month);
    // Reopens the feed for the month followed; nothing without a backend.
    void subscribe();
    // Marks an event seen; the summary changes with the backend's next value. `done` runs once
    // on the main thread, at once with a failure without a backend.
    void markEventSeen(const std::string &key, Done done);

    const std::optional<MonthlyInvesting> &summary() const { return m_summary; }
    bool isSwitching() const { return m_isSwitching; }
    const std::optional<std::string> &month() const { return m_month; }
    bool isSubscribed() const { return m_feed.isOpen(); }
    int retryAttempts() const { return m_feed.attempts(); }

Q_SIGNALS:
    void summaryChanged();
    void isSwitchingChanged();

private:
    void receive(std::uint64_t generation, MonthlyInvesting summary);
    void fail(std::uint64_t generation);
    void setSwitching(bool switching);

    QPointer<backend::BackendCalls> m_backend;
    std::optional<MonthlyInvesting> m_summary;
    bool m_isSwitching = false;
    std::optional<std::string> m_month;
    std::map<std::string, MonthlyInvesting, std::less<>> m_cache; // under the month each names
    FeedRetry m_feed;
    std::uint64_t m_generation = 0; // renewed by every subscribe
    rx::CancellableBag m_marks;
    household::HouseholdWrites m_writes;
};

} // namespace fenlark::investments
