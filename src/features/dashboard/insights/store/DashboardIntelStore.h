#pragma once

#include "backend/facade/Backoff.h"
#include "backend/facade/StoreFeeds.h"
#include "features/savings/exports/UpcomingFeed.h"
#include "features/dashboard/records/BudgetDraft.h"
#include "features/dashboard/records/BudgetDraftApplyResult.h"
#include "features/dashboard/records/DailySpendPoint.h"
#include "features/dashboard/records/DashboardInsight.h"
#include "features/household/exports/HouseholdWrites.h"
#include "backend/records/UpcomingRecurringPage.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/CancellableBag.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::dashboard {

// Keeps the dashboard's insights, upcoming recurring items, the month's daily spend and the
// open budget draft live (snapshot first), retries failed subscriptions on its own timer, and
// carries the budget draft's writes. Lives on the main thread.
class DashboardIntelStore : public savings::UpcomingFeed
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created in C++")
    Q_PROPERTY(bool hasUpcoming READ hasUpcoming NOTIFY upcomingChanged)
    Q_PROPERTY(bool hasBudgetDraft READ hasBudgetDraft NOTIFY budgetDraftChanged)
    Q_PROPERTY(bool isApplyingDraft READ isApplyingDraft NOTIFY isApplyingDraftChanged)
    Q_PROPERTY(bool hasDraftError READ hasDraftError NOTIFY draftErrorMessageChanged)
    Q_PROPERTY(QString draftErrorMessage READ draftErrorText NOTIFY draftErrorMessageChanged)
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY hasFailedChanged)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY canEditChanged)

public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // 2, 4, 8, 16 and 16 seconds, five retries in a row without a value at the most.
    static constexpr backend::Backoff::Rule retryRule{std::chrono::seconds(2), std::chrono::seconds(16), 5};

    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
        // The retry timers; none: Qt timers.
        std::shared_ptr<realtime::TimerSource> timers = {};
        // The clock of the current month; none: the system clock.
        Clock now = {};
        // The month's budgets and the draft's writes go through it: a viewer's start sends none.
        household::HouseholdWrites writes = {};
    };

    explicit DashboardIntelStore(Dependencies dependencies, QObject *parent = nullptr);

    // Opens the four subscriptions when there are none. Once subscribed, only a new month
    // moves the daily spend to that month.
    Q_INVOKABLE void start() override;
    // Forgets failures and pending retries and subscribes again.
    Q_INVOKABLE void restart() override;

    // The reply of the apply, or none when nothing was sent or the call failed.
    void applyBudgetDraft(std::function<void(std::optional<BudgetDraftApplyResult>)> done = {});
    // `done` hears whether the backend accepted the dismissal.
    void dismissBudgetDraft(std::function<void(bool)> done = {});
    void updateDraftLine(const BudgetDraftLine &line, bool skip, std::function<void(bool)> done = {});
    Q_INVOKABLE void clearDraftError();
    // The member may change the draft: not a viewer.
    bool canEdit() const { return m_writes.canEdit(); }

    const std::vector<DashboardInsight> &insights() const { return m_insights; }
    const std::optional<records::UpcomingRecurringPage> &upcoming() const override { return m_upcoming; }
    const std::vector<DailySpendPoint> &dailySpend() const { return m_dailySpend; }
    // The month whose daily spend is subscribed.
    const std::string &dailySpendMonth() const { return m_dailySpendMonth; }
    const std::optional<BudgetDraft> &budgetDraft() const { return m_budgetDraft; }
    bool isApplyingDraft() const { return m_isApplyingDraft; }
    const std::optional<std::string> &draftErrorMessage() const { return m_draftErrorMessage; }
    bool hasFailed() const override { return m_hasFailed; }
    std::int64_t retryAttempts() const { return m_retry.attempts(); }
    bool isSubscribed() const { return m_isSubscribed; }
    bool hasPendingRetry() const { return m_retry.isPending(); }

    bool hasUpcoming() const { return m_upcoming.has_value(); }
    bool hasBudgetDraft() const { return m_budgetDraft.has_value(); }
    bool hasDraftError() const { return m_draftErrorMessage.has_value(); }
    QString draftErrorText() const { return QString::fromStdString(m_draftErrorMessage.value_or(std::string())); }

Q_SIGNALS:
    void canEditChanged();
    void insightsChanged();
    void dailySpendChanged();
    void budgetDraftChanged();
    void isApplyingDraftChanged();
    void draftErrorMessageChanged();

private:
    template<class T>
    void open(const char *function, backend::BackendArgs args, std::string key, std::function<void(DashboardIntelStore &, T)> apply);
    template<class T>
    rx::Cancellable watch(const char *function, backend::BackendArgs args, std::string key,
                          std::function<void(DashboardIntelStore &, T)> apply);
    void closeFeeds();
    void subscribeDailySpend(const std::string &month);
    void ensureCurrentMonthBudgets();
    void valueArrived();
    void scheduleRetry();
    void setHasFailed(bool value);
    void setApplying(bool value);
    void setDraftError(const realtime::ClientError &error);
    // Sends a change of the open draft; a failure sets the draft error, `done` hears whether it went.
    void sendDraftChange(const char *function, backend::BackendArgs args, std::function<void(bool)> done);
    std::string currentMonthKey() const;

    // Each start begins a generation; handlers of an older one do nothing.
    backend::StoreFeeds m_feeds;
    household::HouseholdWrites m_writes;
    std::shared_ptr<realtime::TimerSource> m_timers;
    Clock m_now;

    std::vector<DashboardInsight> m_insights;
    std::optional<records::UpcomingRecurringPage> m_upcoming;
    std::vector<DailySpendPoint> m_dailySpend;
    std::optional<BudgetDraft> m_budgetDraft;
    bool m_isApplyingDraft = false;
    std::optional<std::string> m_draftErrorMessage;

    bool m_isSubscribed = false;
    // Moves with the month, so it is held apart from the other feeds.
    rx::Cancellable m_dailySpendSubscription;
    std::string m_dailySpendMonth;
    // Each move of the daily spend begins a generation of its own.
    std::uint64_t m_dailySpendGeneration = 0;
    bool m_hasFailed = false;
    backend::Backoff m_retry{retryRule};
    // Budget checks and draft writes in flight; they end with the store.
    rx::CancellableBag m_calls;
};

} // namespace fenlark::dashboard
