#pragma once

#include "backend/facade/StoreFeeds.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "features/categories/exports/CategoryBudgets.h"
#include "features/categories/records/ScopedBreakdownRow.h"
#include "navigation/RailStatus.h"
#include "platform/reactive/Cancellable.h"
#include "platform/realtime/ClientOptions.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::categories {

// Keeps the current month's budget feeds (breakdown, budget documents, rollover summaries) and
// the hidden categories live, and turns them into budget lines and the Categories line of the
// sidebar. A failed feed keeps its last value and, when worth it, is retried by the facade's
// named retry service. Lives on the main thread.
class CategoriesStore : public CategoryBudgets
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created in C++")
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY budgetsChanged)
    Q_PROPERTY(bool rolloverFailed READ rolloverFailed NOTIFY budgetsChanged)
    Q_PROPERTY(bool emptyIsSettled READ emptyIsSettled NOTIFY flagsChanged)
    Q_PROPERTY(bool waitExpired READ waitExpired NOTIFY flagsChanged)

public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    enum class Feed { Breakdown, Budgets, Rollover, Hidden };
    static constexpr std::array<const char *, 4> feedNames{"breakdown", "budgets", "rollover", "hidden"};
    // After the connection was first seen connected, an empty category list counts as settled.
    static constexpr std::chrono::seconds settleDelay{3};
    // After the first start, the page stops waiting for feeds that never answered.
    static constexpr std::chrono::seconds waitDelay{8};

    struct Dependencies
    {
        backend::BackendSession *backend = nullptr;
        // The two flags' timers; none: Qt's.
        realtime::TimerSource *timers = nullptr;
        // The clock of the current month; none: the system clock.
        Clock now = {};
        // Where the feeds come from; none: the facade's calls.
        backend::BackendCalls *calls = nullptr;
    };

    explicit CategoriesStore(Dependencies dependencies, QObject *parent = nullptr);
    ~CategoriesStore() override;

    void start() override;
    // Subscribes again every feed that failed with a retryable error; nothing before `start`.
    void retryFailedFeeds();

    bool isLoaded() const override;
    BudgetLines budgetLines() const override;
    const std::optional<std::vector<CategoryBudgetDoc>> &budgets() const override { return m_budgets; }
    const std::optional<std::vector<ScopedBreakdownRow>> &breakdown() const { return m_breakdown; }
    const std::optional<std::vector<records::BudgetRolloverMonthlySummary>> &rollovers() const { return m_rollovers; }
    const std::vector<records::BudgetCategory> &hiddenCategories() const { return m_hidden; }
    bool rolloverFailed() const { return m_rolloverFailed; }
    bool emptyIsSettled() const { return m_emptyIsSettled; }
    bool waitExpired() const { return m_waitExpired; }
    bool hasStarted() const { return m_hasStarted; }
    const std::optional<std::string> &month() const { return m_month; }
    // The Categories line of the sidebar; none until loaded and while the household has no categories.
    std::optional<navigation::RailStatus> summary() const;

Q_SIGNALS:
    void hiddenCategoriesChanged();
    void flagsChanged();

private:
    void subscribe(Feed feed);
    void handleFeedEnd(Feed feed, const rx::Completion<realtime::ClientError> &completion);
    void startTimers();

    QPointer<backend::BackendSession> m_backend;
    std::shared_ptr<realtime::TimerSource> m_ownTimers;
    realtime::TimerSource *m_timers = nullptr;
    Clock m_now;
    // One per feed: replacing a feed retires what its older subscription still delivers.
    std::array<backend::StoreFeeds, 4> m_feeds;
    std::set<Feed> m_failedFeeds;
    std::optional<std::vector<ScopedBreakdownRow>> m_breakdown;
    std::optional<std::vector<CategoryBudgetDoc>> m_budgets;
    std::optional<std::vector<records::BudgetRolloverMonthlySummary>> m_rollovers;
    bool m_rolloverFailed = false;
    std::vector<records::BudgetCategory> m_hidden;
    bool m_emptyIsSettled = false;
    bool m_waitExpired = false;
    std::optional<std::string> m_month;
    bool m_hasStarted = false;
    rx::Cancellable m_connectionWatch;
    std::unique_ptr<realtime::TimerSource::Handle> m_settleTimer;
    std::unique_ptr<realtime::TimerSource::Handle> m_waitTimer;
};

} // namespace fenlark::categories
