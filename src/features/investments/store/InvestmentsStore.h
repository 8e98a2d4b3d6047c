#pragma once

#include "features/accounts/exports/InvestmentQuestions.h"
#include "features/household/exports/HouseholdWrites.h"
#include "features/investments/exports/InvestmentValues.h"
#include "features/investments/records/InvestmentsOverview.h"
#include "features/investments/store/FeedRetry.h"
#include "platform/core/Expected.h"
#include "platform/reactive/CancellableBag.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::investments {

struct InvestmentsStoreDependencies
{
    realtime::TimerSource *timers = nullptr; // the retries; without, a failed feed waits for the next start
    std::function<QDateTime()> now;          // the stale-price check; the system clock when not given
    household::HouseholdWrites writes = {};  // the link token and the syncs
};

// The household's investments overview and value history: the remembered value first, then
// live; a failed feed keeps the last value and reopens after 2, 4, 8, 16, 32, then every 60
// seconds. Only live values count as the feed working again: a remembered one neither clears
// the overview's error nor starts the count over. Also the bank-link calls the investment views
// make (the consent's link token and sync, the price refresh). Main thread only.
class InvestmentsStore : public InvestmentValues
{
    Q_OBJECT
    Q_PROPERTY(bool hasOverview READ hasOverview NOTIFY overviewChanged FINAL)
    Q_PROPERTY(QString loadError READ loadErrorText NOTIFY loadErrorChanged FINAL)

public:
    static constexpr const char *kOverview = "investments:getInvestmentsOverview";
    static constexpr const char *kHistory = "investments:getInvestmentValueHistory";
    static constexpr const char *kOverviewKey = "investments.overview";
    static constexpr const char *kHistoryKey = "investments.history";

    using Dependencies = InvestmentsStoreDependencies;
    template<class T>
    using Done = std::function<void(Expected<T, InvestmentCallError>)>;

    explicit InvestmentsStore(Dependencies dependencies = {}, QObject *parent = nullptr);
    ~InvestmentsStore() override;

    // Binds the backend; opens the overview unless it runs, and the history too unless it runs
    // or `includesHistory` is false.
    void start(backend::BackendCalls *facade, bool includesHistory);
    void startWithHistory(backend::BackendCalls *facade) override { start(facade, true); }
    // (Re)opens a feed; nothing without a backend.
    void subscribeOverview();
    void subscribeHistory();
    // Forgets every failure and reopens the overview, and the history when it is included.
    void retry() override;
    // Ends both feeds and their retries under a new run; the values stay.
    void stop();

    const std::optional<InvestmentsOverview> &overview() const { return m_overview; }
    const std::optional<InvestmentValueHistory> &history() const override { return m_history; }
    const std::optional<QString> &loadError() const { return m_loadError; }
    bool hasOverview() const { return m_overview.has_value(); }
    QString loadErrorText() const { return m_loadError.value_or(QString()); }
    bool includesHistory() const { return m_includesHistory; }
    bool isOverviewOpen() const { return m_overviewFeed.isOpen(); }
    bool isHistoryOpen() const { return m_historyFeed.isOpen(); }
    int overviewAttempts() const { return m_overviewFeed.attempts(); }
    int historyAttempts() const { return m_historyFeed.attempts(); }
    QDateTime now() const { return m_now(); }

    // Bank calls; `done` runs once on the main thread, at once with a failure without a backend.
    // The link token that asks the bank of `itemId` to share holdings.
    void createInvestmentsLinkToken(const std::string &itemId, Done<std::string> done);
    // The sync after the bank shared them.
    void requestSyncAfterConsent(const std::string &itemId, Done<bool> done);
    // Fresh prices for each bank in turn, the first failure ending it: true when none of them
    // scheduled a sync (prices were refreshed a moment ago), false when one did.
    void requestSync(std::vector<std::string> itemIds, Done<bool> done);

    static QString unavailableText();

Q_SIGNALS:
    void overviewChanged();
    void loadErrorChanged();

private:
    void receiveOverview(std::uint64_t generation, InvestmentsOverview overview, bool live);
    void receiveHistory(std::uint64_t generation, InvestmentValueHistory history, bool live);
    void failOverview(std::uint64_t generation);
    void failHistory(std::uint64_t generation);
    void setLoadError(std::optional<QString> error);
    void syncNext(std::shared_ptr<struct SyncRun> run);

    QPointer<backend::BackendCalls> m_backend;
    std::function<QDateTime()> m_now;
    household::HouseholdWrites m_writes;
    std::optional<InvestmentsOverview> m_overview;
    std::optional<InvestmentValueHistory> m_history;
    std::optional<QString> m_loadError;
    FeedRetry m_overviewFeed;
    FeedRetry m_historyFeed;
    std::uint64_t m_generation = 0; // renewed only by stop
    bool m_includesHistory = true;
    rx::CancellableBag m_calls;
};

} // namespace fenlark::investments
