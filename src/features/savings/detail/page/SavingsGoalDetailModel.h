#pragma once

#include "features/savings/exports/SavingsGoal.h"
#include "features/savings/rules/SavingsStates.h"
#include "platform/listmodel/KeyedList.h"
#include "shell/RouteKind.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::savings {

class SavingsCalls;
class SavingsStore;
struct SavingsGoalDetail;

// One contribution of the goal's history as it is drawn.
struct SavingsHistoryRow
{
    std::string id;
    QString dayText;
    QString kindText; // "Manual", "Transaction"
    bool isManual = false;
    QString amountText;
    bool isPositive = false;
    QString spokenAmount;
    QString note;
    bool showsDivider = false;

    bool operator==(const SavingsHistoryRow &) const = default;
};

// The goal detail panel's model: the goal as the store's live detail of it says (the goal the
// panel was opened with until then), its progress, plan status and history, its actions menu
// with their confirmations, and the error alert. It loads the detail of its goal when shown and
// clears only that goal's detail when it goes. Writes are offered only while the household may
// be edited. Main thread only.
class SavingsGoalDetailModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the goal detail panel")
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(QString icon READ icon NOTIFY changed FINAL)
    Q_PROPERTY(bool isActive READ isActive NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed FINAL)
    Q_PROPERTY(qreal ringFraction READ ringFraction NOTIFY changed FINAL)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed FINAL)
    Q_PROPERTY(QString description READ description NOTIFY changed FINAL)
    Q_PROPERTY(QString savedText READ savedText NOTIFY changed FINAL)
    Q_PROPERTY(QString remainingLabel READ remainingLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed FINAL)
    Q_PROPERTY(QString targetText READ targetText NOTIFY changed FINAL)
    Q_PROPERTY(Bottom bottom READ bottom NOTIFY changed FINAL)
    Q_PROPERTY(QString trackingText READ trackingText NOTIFY changed FINAL)
    Q_PROPERTY(bool canAddMoney READ canAddMoney NOTIFY changed FINAL)
    Q_PROPERTY(bool showsStatusCard READ showsStatusCard NOTIFY changed FINAL)
    Q_PROPERTY(QString accountName READ accountName NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::savings::states::PlanState planState READ planState NOTIFY changed FINAL)
    Q_PROPERTY(QString planPill READ planPill NOTIFY changed FINAL)
    Q_PROPERTY(bool planWarns READ planWarns NOTIFY changed FINAL)
    Q_PROPERTY(QString minimumText READ minimumText NOTIFY changed FINAL)
    Q_PROPERTY(QString paceText READ paceText NOTIFY changed FINAL)
    Q_PROPERTY(QString targetDateText READ targetDateText NOTIFY changed FINAL)
    Q_PROPERTY(QString timeRemainingText READ timeRemainingText NOTIFY changed FINAL)
    Q_PROPERTY(QString planAdvice READ planAdvice NOTIFY changed FINAL)
    Q_PROPERTY(History history READ history NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *historyRows READ historyRows CONSTANT FINAL)
    Q_PROPERTY(bool isMutating READ isMutating NOTIFY changed FINAL)
    Q_PROPERTY(Confirm confirm READ confirm NOTIFY changed FINAL)
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString confirmMessage READ confirmMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString confirmAction READ confirmAction NOTIFY changed FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)

public:
    // What closes the progress card.
    enum class Bottom { AddMoney, Tracking, Nothing };
    Q_ENUM(Bottom)
    enum class History { Loading, Empty, Rows };
    Q_ENUM(History)
    enum class Confirm { NoConfirm, Archive, DeleteGoal, DeleteContribution };
    Q_ENUM(Confirm)

    struct Dependencies
    {
        SavingsStore *store = nullptr;
        shell::SlideOverPresenter *presenter = nullptr;
        QString routeId;
        shell::RouteKindId goalForm;
        shell::RouteKindId contribution;
        bool canEdit = true;
        // The moment the plan is worked out at; none: the system clock.
        std::function<QDateTime()> now;
    };

    SavingsGoalDetailModel(Dependencies dependencies, const SavingsGoal &goal, QObject *parent = nullptr);
    ~SavingsGoalDetailModel() override;

    QString name() const;
    QString icon() const;
    bool isActive() const;
    bool canEdit() const { return m_canEdit; }
    void setCanEdit(bool canEdit);
    QColor tint() const; // invalid: the accent
    qreal ringFraction() const;
    QString percentText() const;
    QString description() const;
    QString savedText() const;
    QString remainingLabel() const;
    QString remainingText() const;
    QString targetText() const;
    Bottom bottom() const;
    QString trackingText() const;
    bool canAddMoney() const { return isActive() && m_canEdit; }
    bool showsStatusCard() const;
    QString accountName() const;
    states::PlanState planState() const;
    QString planPill() const;
    bool planWarns() const;
    QString minimumText() const;
    QString paceText() const;
    QString targetDateText() const;
    QString timeRemainingText() const;
    QString planAdvice() const;
    History history() const;
    listmodel::KeyedListModel *historyRows() { return &m_rows; }
    const listmodel::KeyedList<SavingsHistoryRow> &historyList() const { return m_rows; }
    bool isMutating() const { return m_isMutating; }
    Confirm confirm() const { return m_confirm; }
    QString confirmTitle() const;
    QString confirmMessage() const;
    QString confirmAction() const;
    bool hasError() const { return m_errorMessage.has_value(); }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }

    // Shown: loads its goal's detail; gone: clears it, only while it is still its goal's.
    Q_INVOKABLE void setShown(bool shown);
    Q_INVOKABLE void editGoal();
    Q_INVOKABLE void addMoney();
    Q_INVOKABLE void askToArchive();
    Q_INVOKABLE void restore();
    Q_INVOKABLE void askToDelete();
    Q_INVOKABLE void askToDeleteContribution(const QString &contributionId);
    // The confirmation's action, and its sheet's close (which comes first: the pending choice
    // goes a turn later).
    Q_INVOKABLE void confirmChosen();
    Q_INVOKABLE void confirmClosed();
    Q_INVOKABLE void dismissError();

Q_SIGNALS:
    void changed();

private:
    const SavingsGoalDetail *detail() const;
    void rebuild();
    void runGoalMutation(Confirm kind);
    void fail(const QString &message);
    void present(shell::RouteKindId kind);

    QPointer<SavingsStore> m_store;
    QPointer<shell::SlideOverPresenter> m_presenter;
    QString m_routeId;
    shell::RouteKindId m_goalForm;
    shell::RouteKindId m_contribution;
    bool m_canEdit = true;
    std::function<QDateTime()> m_now;
    SavingsGoal m_goal;
    bool m_isMutating = false;
    Confirm m_confirm = Confirm::NoConfirm;
    std::string m_pendingContribution;
    std::optional<QString> m_errorMessage;
    SavingsCalls *m_calls = nullptr;
    listmodel::KeyedList<SavingsHistoryRow> m_rows;
};

} // namespace fenlark::savings
