#pragma once

#include "backend/facade/AppDataSets.h"
#include "backend/records/BackendConnectionState.h"

#include <QDateTime>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace fenlark::records {
struct RecurringCreateFromTransactionResult;
struct RecurringLinkTransactionResult;
} // namespace fenlark::records

namespace fenlark::backend {

class AccountDetailModel;
class ReviewQueueModel;
class TransactionHistoryModel;
struct TransactionEdit;
struct TransactionPatch;

// What the window's pages, stores and shell see of the backend session (FenlarkBackend): its
// state and change signals, the app-wide data sets, the generic calls, and the session-wide
// commands they send (history, review queue, account detail, transaction edits). Including
// this instead of the session's own header keeps its internals out of every feature.
class BackendSession : public AppDataSets
{
    Q_OBJECT
    Q_PROPERTY(QString connectionState READ connectionStateLabel NOTIFY connectionStateChanged)
    Q_PROPERTY(QString connectionMessage READ connectionMessage NOTIFY connectionStateChanged)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY connectionStateChanged)
    Q_PROPERTY(bool isAccountBlocked READ isAccountBlocked NOTIFY isAccountBlockedChanged)
    Q_PROPERTY(bool isOffline READ isOffline NOTIFY isOfflineChanged)
    Q_PROPERTY(QDateTime snapshotDate READ snapshotDateTime NOTIFY snapshotDateChanged)
    Q_PROPERTY(QString currentMonth READ currentMonthText NOTIFY currentMonthChanged)
    Q_PROPERTY(bool isBootstrapping READ isBootstrapping NOTIFY isBootstrappingChanged)
    Q_PROPERTY(QString netWorthRange READ netWorthRangeText NOTIFY netWorthRangeChanged)
    Q_PROPERTY(fenlark::backend::TransactionHistoryModel *history READ historyModel CONSTANT)
    Q_PROPERTY(fenlark::backend::ReviewQueueModel *review READ reviewModel CONSTANT)
    Q_MOC_INCLUDE("backend/facade/TransactionHistoryModel.h")
    Q_MOC_INCLUDE("backend/facade/ReviewQueueModel.h")

public:
    using ConnectionState = records::BackendConnectionState;

    using AppDataSets::AppDataSets;

    virtual ConnectionState connectionState() const = 0;
    // The current state at once, then each change.
    virtual rx::Publisher<ConnectionState> connectionStates() const = 0;
    virtual bool isAccountBlocked() const = 0;
    virtual bool isOffline() const = 0;
    virtual const std::string &currentMonth() const = 0;
    virtual bool isBootstrapping() const = 0;
    virtual const std::string &netWorthRange() const = 0;
    virtual void setNetWorthRange(const std::string &range) = 0;
    // Replaced whenever the session empties its data; views key their loads on it.
    virtual const QUuid &snapshotGeneration() const = 0;

    // Today's month; a new month re-arms every month-bound data set.
    virtual void refreshCurrentMonth() = 0;
    // Logins from cache reach the client one at a time, in the order asked.
    virtual rx::Publisher<std::string, std::string> refreshAuthentication() = 0;

    // The transaction history, pages of 50 newest first.
    virtual TransactionHistoryModel &history() = 0;
    virtual void refreshTransactionHistory() = 0;
    virtual void loadMoreTransactionHistory() = 0;
    virtual void ensureMonthsLoaded(const std::set<std::string> &months) = 0;
    virtual std::int64_t transactionHistoryRetryAttempts() const = 0;
    virtual rx::Publisher<std::optional<records::BudgetTransaction>, OneShotFailure>
    fetchTransaction(const std::string &transactionId) = 0;
    // Search over the whole history: one search at a time, stale replies dropped.
    virtual void searchTransactions(const std::string &term) = 0;

    // The review queue, grown page by page.
    virtual ReviewQueueModel &review() = 0;
    virtual double reviewPendingPageSize() const = 0;
    virtual void setReviewPendingPageSize(double size) = 0;
    virtual void reloadReviewQueue() = 0;

    // Account detail: one model per account, live while shown.
    virtual QObject *accountDetailModel(const QString &accountId) = 0;
    virtual void presentAccountDetail(const std::string &accountId) = 0;
    virtual void dismissAccountDetail(const std::string &accountId) = 0;
    virtual void setAccountDetailTrendRange(const std::string &range, const std::string &accountId) = 0;
    virtual void loadMoreAccountTransactions(const std::string &accountId,
                                             const std::optional<std::string> &visibleTransactionId) = 0;
    virtual std::optional<records::BudgetTransaction> findAccountDetailTransaction(const std::string &transactionId) const = 0;

    // Edits of one transaction; once accepted, every loaded copy of the row is patched at once
    // (the types live in LedgerEdits.h).
    virtual rx::Publisher<std::string, ClientError> updateTransaction(TransactionEdit edit) = 0;
    virtual void applyTransactionLocally(const TransactionPatch &patch) = 0;
    virtual rx::Publisher<records::RecurringLinkTransactionResult, ClientError>
    linkTransactionToSeries(const std::string &transactionId, const std::string &seriesId) = 0;
    virtual rx::Publisher<records::RecurringCreateFromTransactionResult, ClientError>
    createSeriesFromTransaction(const std::string &transactionId, const std::string &kind, const std::string &cadence) = 0;
    virtual rx::Publisher<std::string, ClientError> deleteTransaction(const std::string &transactionId) = 0;
    virtual void applyCategoryLocally(const std::set<std::string> &transactionIds, const records::BudgetCategory &category) = 0;

    QString connectionStateLabel() const { return QString::fromLatin1(connectionState().label()); }
    QString connectionMessage() const { return QString::fromStdString(connectionState().message()); }
    virtual QDateTime snapshotDateTime() const = 0;
    QString currentMonthText() const { return QString::fromStdString(currentMonth()); }
    QString netWorthRangeText() const { return QString::fromStdString(netWorthRange()); }
    virtual TransactionHistoryModel *historyModel() = 0;
    virtual ReviewQueueModel *reviewModel() = 0;

Q_SIGNALS:
    // The backend keeps refusing the signed-in session's tokens: the session is over. Whoever
    // owns the sign-in ends it and shows the message.
    void sessionRefused(const QString &message);
    void connectionStateChanged();
    void isAccountBlockedChanged();
    void isOfflineChanged();
    void snapshotDateChanged();
    void currentMonthChanged();
    void isBootstrappingChanged();
    void netWorthRangeChanged();
};

} // namespace fenlark::backend
