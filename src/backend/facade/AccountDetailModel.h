#pragma once

#include "backend/facade/TransactionListModel.h"
#include "backend/records/AccountTrend.h"
#include "backend/records/BudgetTransaction.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::backend {

// The transactions and balance trend of one account, one model per account, as the facade
// loads them. Views read the published part; the rest is the facade's bookkeeping. Main
// thread only.
class AccountDetailModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString accountId READ accountIdText CONSTANT)
    Q_PROPERTY(QObject *transactions READ transactionsModel CONSTANT)
    Q_PROPERTY(bool transactionsLoading READ transactionsLoading NOTIFY transactionsLoadingChanged)
    Q_PROPERTY(bool transactionsCanLoadMore READ transactionsCanLoadMore NOTIFY transactionsCanLoadMoreChanged)
    Q_PROPERTY(bool transactionsLoadingMore READ transactionsLoadingMore NOTIFY transactionsLoadingMoreChanged)
    Q_PROPERTY(QString trendRange READ trendRangeText NOTIFY trendRangeChanged)

public:
    explicit AccountDetailModel(std::string accountId, QObject *parent = nullptr);

    const std::string &accountId() const { return m_accountId; }

    const std::vector<records::BudgetTransaction> &transactions() const { return m_transactions.rows(); }
    void setTransactions(std::vector<records::BudgetTransaction> rows);
    bool transactionsLoading() const { return m_transactionsLoading; }
    void setTransactionsLoading(bool value);
    bool transactionsCanLoadMore() const { return m_transactionsCanLoadMore; }
    void setTransactionsCanLoadMore(bool value);
    bool transactionsLoadingMore() const { return m_transactionsLoadingMore; }
    void setTransactionsLoadingMore(bool value);
    const std::optional<records::AccountTrend> &trend() const { return m_trend; }
    void setTrend(std::optional<records::AccountTrend> trend);
    const std::string &trendRange() const { return m_trendRange; }
    void setTrendRange(std::string range);

    // The rows shown: the newest page, then the older pages, each id once, newest first.
    void rebuildTransactions();
    // Makes every load on its way stale and ends them; the rows stay.
    void reset();

    rx::Cancellable transactionsCancellable;
    rx::Cancellable olderPagesCancellable;
    rx::Cancellable trendCancellable;
    std::vector<records::BudgetTransaction> firstPage;
    std::vector<records::BudgetTransaction> olderPages;
    std::optional<std::string> cursor;
    std::int64_t loadGeneration = 0;
    bool isPresented = false;
    // Milliseconds since 1970; the distant past until first presented.
    std::int64_t lastPresentedAt = std::numeric_limits<std::int64_t>::min();

    TransactionListModel *transactionsModel() { return &m_transactions; }
    QString accountIdText() const { return QString::fromStdString(m_accountId); }
    QString trendRangeText() const { return QString::fromStdString(m_trendRange); }

Q_SIGNALS:
    void transactionsChanged();
    void transactionsLoadingChanged();
    void transactionsCanLoadMoreChanged();
    void transactionsLoadingMoreChanged();
    void trendChanged();
    void trendRangeChanged();

private:
    const std::string m_accountId;
    TransactionListModel m_transactions;
    bool m_transactionsLoading = false;
    bool m_transactionsCanLoadMore = false;
    bool m_transactionsLoadingMore = false;
    std::optional<records::AccountTrend> m_trend;
    std::string m_trendRange = "1M";
};

} // namespace fenlark::backend
