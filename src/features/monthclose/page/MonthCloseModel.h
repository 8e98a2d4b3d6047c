#pragma once

#include "backend/facade/BackendArgs.h"
#include "backend/records/AutomaticBankCheck.h"
#include "backend/records/ReconciliationDetail.h"
#include "features/monthclose/page/MonthCloseSections.h"
#include "features/monthclose/rules/MonthCloseRules.h"
#include "features/monthclose/rules/MonthCloseState.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace fenlark::backend {
class BackendCalls;
class ReviewQueueModel;
}
namespace fenlark::household {
class HouseholdAccess;
}
namespace fenlark::platform {
class DayClock;
}
namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::monthclose {

class MonthCloseStore;

// The month close of one account: two live loads keyed by the month (the reconciliation) and by
// the month and today's UTC day (the bank check), month navigation, the start, the close, the
// statement correction and the cleared marks, and one alert for every failure. It keeps no
// result of a write: every change comes back through the live reconciliation. Main thread only.
class MonthCloseModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the month close for the account detail screen.")
    Q_PROPERTY(fenlark::monthclose::monthclosestate::MonthCloseState state READ state NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY canEditChanged FINAL)
    Q_PROPERTY(fenlark::monthclose::MonthCloseHeaderSection *header READ header CONSTANT FINAL)
    Q_PROPERTY(fenlark::monthclose::MonthCloseDriftSection *drift READ drift CONSTANT FINAL)
    Q_PROPERTY(fenlark::monthclose::MonthCloseSummarySection *summary READ summary CONSTANT FINAL)
    Q_PROPERTY(fenlark::monthclose::MonthCloseStartSection *start READ startSection CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *thisMonth READ thisMonth CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *earlier READ earlier CONSTANT FINAL)
    Q_PROPERTY(bool hasEarlier READ hasEarlier NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool thisMonthEmpty READ thisMonthEmpty NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString statementInput READ statementInput WRITE setStatementInput NOTIFY statementInputChanged FINAL)
    Q_PROPERTY(QString statementDraft READ statementDraft WRITE setStatementDraft NOTIFY statementDraftChanged FINAL)
    // The alert's text; empty while no alert shows.
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY statusMessageChanged FINAL)

public:
    struct Dependencies
    {
        backend::BackendCalls *calls = nullptr;
        // None lets every write go, for the backend to judge.
        household::HouseholdAccess *access = nullptr;
        std::string accountId;
        // The month shown first; the month before today's when none.
        std::optional<QString> month = std::nullopt;
        // The local wall clock; the system's when not given.
        std::function<QDateTime()> now = {};
        // The day check's timer; Qt's when not given.
        std::shared_ptr<realtime::TimerSource> timers = {};
        // The close readiness the session keeps live, for the closed months that drifted; none
        // shows none.
        backend::ReviewQueueModel *review = nullptr;
    };

    explicit MonthCloseModel(Dependencies dependencies, QObject *parent = nullptr);
    ~MonthCloseModel() override;

    MonthCloseState state() const { return m_state; }
    QString month() const { return m_month; }
    QString today() const { return m_today; }
    QString monthTitle() const;
    bool canEdit() const;
    MonthCloseHeaderSection *header() const { return m_header; }
    MonthCloseDriftSection *drift() const { return m_drift; }
    MonthCloseSummarySection *summary() const { return m_summary; }
    MonthCloseStartSection *startSection() const { return m_start; }
    listmodel::KeyedListModel *thisMonth() const { return m_thisMonth; }
    listmodel::KeyedListModel *earlier() const { return m_earlier; }
    bool hasEarlier() const { return m_detail && !m_detail->olderUncleared.empty(); }
    bool thisMonthEmpty() const { return !m_detail || m_detail->transactions.empty(); }
    QString statementInput() const { return m_statementInput; }
    void setStatementInput(const QString &text);
    QString statementDraft() const { return m_statementDraft; }
    void setStatementDraft(const QString &text);
    QString statusMessage() const { return m_statusMessage; }
    // The transactions whose mark is being changed.
    const QSet<QString> &toggling() const { return m_toggling; }
    const std::optional<records::ReconciliationDetail> &detail() const { return m_detail; }

    Q_INVOKABLE void previousMonth() { shiftMonth(-1); }
    Q_INVOKABLE void nextMonth() { shiftMonth(1); }
    void shiftMonth(int months);
    // Both loads afresh, after a failure.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void startReconciliation();
    Q_INVOKABLE void closeMonth();
    // The shown month, closed and changed since, takes its figures as they stand now.
    Q_INVOKABLE void closeAgain();
    // Shows the closed month that changed, when the notice is of another month than the one shown.
    Q_INVOKABLE void showOtherDrift();
    Q_INVOKABLE void beginStatementEdit();
    Q_INVOKABLE void saveStatementBalance();
    Q_INVOKABLE void toggleCleared(const QString &transactionId);
    Q_INVOKABLE void dismissAlert();
    // Reads today's UTC day; a new day asks for the bank check again.
    void refreshToday();

Q_SIGNALS:
    void stateChanged();
    void canEditChanged();
    void statementInputChanged();
    void statementDraftChanged();
    void statusMessageChanged();

private:
    void loadDetail();
    void loadBankCheck();
    void update();
    void setStatusMessage(const QString &text);
    void setEditing(bool editing);
    void setBusy(bool &flag, bool busy);
    const records::ReconciliationTxn *findTransaction(const QString &id) const;
    using Done = std::function<void(const std::optional<realtime::ClientError> &failure)>;
    void send(rx::Publisher<std::string, realtime::ClientError> write, Done done);

    MonthCloseStore *m_store;
    QPointer<household::HouseholdAccess> m_access;
    QPointer<backend::ReviewQueueModel> m_review;
    std::string m_accountId;
    std::function<QDateTime()> m_now;
    std::unique_ptr<platform::DayClock> m_clock;

    QString m_month;
    QString m_today;
    std::optional<records::ReconciliationDetail> m_detail;
    // The reconciliation the last one replaced, until its rows are listed anew.
    std::optional<records::ReconciliationDetail> m_replaced;
    // What the listed rows were made with.
    bool m_listedLock = false;
    QSet<QString> m_listedToggling;
    std::optional<records::AutomaticBankCheck> m_bankCheck;
    rules::Load m_detailLoad = rules::Load::Waiting;
    rules::Load m_checkLoad = rules::Load::Waiting;
    rx::Cancellable m_detailFeed;
    rx::Cancellable m_checkFeed;
    std::uint64_t m_detailGeneration = 0;
    std::uint64_t m_checkGeneration = 0;

    MonthCloseState m_state = MonthCloseState::Loading;
    // What stateChanged covers, as last announced.
    struct Shown {
        MonthCloseState state = MonthCloseState::Loading;
        QString month;
        bool hasEarlier = false;
        bool thisMonthEmpty = true;
        bool operator==(const Shown &) const = default;
    };
    std::optional<Shown> m_shown;
    QString m_statementInput;
    QString m_statementDraft;
    QString m_statusMessage;
    bool m_isEditingStatement = false;
    bool m_isStarting = false;
    bool m_isClosing = false;
    bool m_isClosingAgain = false;
    bool m_isSavingStatement = false;
    QSet<QString> m_toggling;

    MonthCloseHeaderSection *m_header;
    MonthCloseDriftSection *m_drift;
    MonthCloseSummarySection *m_summary;
    MonthCloseStartSection *m_start;
    listmodel::KeyedList<MonthCloseRow> *m_thisMonth;
    listmodel::KeyedList<MonthCloseRow> *m_earlier;

    // Writes run to their end, whatever becomes of the screen; each is let go on the turn after.
    std::map<std::uint64_t, rx::Cancellable> m_writes;
    std::uint64_t m_lastWrite = 0;
};

} // namespace fenlark::monthclose
