#pragma once

#include "features/transactions/store/TransactionTypeScope.h"
#include "features/transactions/store/TransactionsFilterState.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace fenlark::backend {
class BackendSession;
}
namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::transactions {

// What a ledger page asks of the facade's history as its search, filters and scrolling change:
// each search text reaches the backend once it has stood 250 ms; a date filter loads the
// months it spans; the next history page is asked for while the end of the feed shows and no
// search is typed; coming back online redoes what was dropped. Main thread only.
class TransactionsSearchPaging : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kSearchDebounce{250};

    struct Dependencies
    {
        backend::BackendSession *facade = nullptr;
        // Qt timers when not given.
        std::shared_ptr<realtime::TimerSource> timers;
        // The local wall clock, for a date filter without an end.
        std::function<QDateTime()> now;
    };

    explicit TransactionsSearchPaging(Dependencies dependencies, QObject *parent = nullptr);
    ~TransactionsSearchPaging() override;

    const QString &searchText() const { return m_searchText; }
    // The feed filters loaded rows by the new text at once (`feedRefreshNeeded`); the backend
    // hears it 250 ms after the last change.
    void setSearchText(const QString &text);
    // The text without surrounding blanks is not empty.
    bool isSearchActive() const;
    static bool hasActiveFilters(const QString &searchText, TransactionTypeScope type, const TransactionsFilterState &filters);

    // Asks for the months the filter's dates span.
    void setFilterState(const TransactionsFilterState &filters);
    // The month keys from the earlier to the later of start and end (today without an end);
    // none without a start.
    static std::set<std::string> filterMonths(const TransactionsFilterState &filters, QDate today);

    bool isOffline() const { return m_isOffline; }
    void setSentinelVisible(bool visible);
    // A row came on screen; when it is one of the feed's tail ids, the next page may be due.
    void rowAppeared(const std::string &transactionId, const std::vector<std::string> &tailIds);
    void loadMoreIfNeeded();

Q_SIGNALS:
    void feedRefreshNeeded();

private:
    void ensureFilterMonthsLoaded();
    void applyConnectivityChange(bool offline);
    void onHistoryLoadingChanged();

    QPointer<QObject> m_facadeObject;
    backend::BackendSession *m_facade = nullptr;
    std::shared_ptr<realtime::TimerSource> m_timers;
    std::function<QDateTime()> m_now;
    std::unique_ptr<struct SearchDebounce> m_debounce;
    QString m_searchText;
    TransactionsFilterState m_filters;
    bool m_isOffline = false;
    bool m_isSentinelVisible = false;
};

} // namespace fenlark::transactions
