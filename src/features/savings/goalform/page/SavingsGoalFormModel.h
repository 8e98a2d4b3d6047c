#pragma once

#include "backend/records/BudgetAccount.h"
#include "features/savings/exports/SavingsGoal.h"
#include "features/savings/goalform/page/GoalFormArea.h"
#include "features/savings/rules/GoalFormRules.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/realtime/ClientError.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::savings {

class SavingsCalls;
class SavingsFundingPlanEditor;
class SavingsStore;

// One row of the goal form's inline account list; the "No account" row has an empty id.
struct GoalAccountRow
{
    std::string key;
    QString title;
    QString subtitle;
    bool isPrivate = false;
    bool isSelected = false;
    bool isNoAccount = false;

    bool operator==(const GoalAccountRow &) const = default;
};

// The form that creates a savings goal or edits one: name, description and amount, the linked
// account (an inline searchable list) and target day, following the account's balance for a new
// goal, icon and colour, the savings plan of an existing goal, the actions menu of an existing
// goal with its confirmations, and saving. One area is open at a time. It closes its panel only
// while the panel still shows its route, so a late answer never closes a panel opened since;
// writes are offered only while the household may be edited. Main thread only.
class SavingsGoalFormModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the goal form panel")
    Q_PROPERTY(bool isNew READ isNew CONSTANT FINAL)
    Q_PROPERTY(bool isActive READ isActive CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString primaryTitle READ primaryTitle CONSTANT FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed FINAL)
    Q_PROPERTY(QString targetAmountText READ targetAmountText WRITE setTargetAmountText NOTIFY changed FINAL)
    Q_PROPERTY(QString targetAmountOverlay READ targetAmountOverlay NOTIFY changed FINAL)
    Q_PROPERTY(qreal progressFraction READ progressFraction CONSTANT FINAL)
    Q_PROPERTY(QString progressText READ progressText CONSTANT FINAL)
    Q_PROPERTY(bool isReached READ isReached CONSTANT FINAL)
    Q_PROPERTY(fenlark::savings::goalform::areas::Area openArea READ openArea NOTIFY changed FINAL)
    Q_PROPERTY(QString linkedAccountText READ linkedAccountText NOTIFY changed FINAL)
    Q_PROPERTY(bool linkedAccountIsPlaceholder READ linkedAccountIsPlaceholder NOTIFY changed FINAL)
    Q_PROPERTY(bool isLinkedAccountPrivate READ isLinkedAccountPrivate NOTIFY changed FINAL)
    Q_PROPERTY(QString detailsNote READ detailsNote NOTIFY changed FINAL)
    Q_PROPERTY(QString accountSearch READ accountSearch WRITE setAccountSearch NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *accountRows READ accountRows CONSTANT FINAL)
    Q_PROPERTY(bool showsNoAccountsFound READ showsNoAccountsFound NOTIFY changed FINAL)
    Q_PROPERTY(qreal accountListHeight READ accountListHeight NOTIFY changed FINAL)
    Q_PROPERTY(bool hasTargetDate READ hasTargetDate NOTIFY changed FINAL)
    Q_PROPERTY(QString pickedDay READ pickedDay NOTIFY changed FINAL)
    Q_PROPERTY(QString targetDateText READ targetDateText NOTIFY changed FINAL)
    Q_PROPERTY(bool showsTrackingSwitch READ showsTrackingSwitch NOTIFY changed FINAL)
    Q_PROPERTY(bool trackAccountBalance READ trackAccountBalance WRITE setTrackAccountBalance NOTIFY changed FINAL)
    Q_PROPERTY(bool includeExistingBalance READ includeExistingBalance WRITE setIncludeExistingBalance NOTIFY changed FINAL)
    Q_PROPERTY(QString includeBalanceLabel READ includeBalanceLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool showsBalanceNote READ showsBalanceNote CONSTANT FINAL)
    Q_PROPERTY(QString selectedColor READ selectedColor WRITE setSelectedColor NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedIcon READ selectedIcon WRITE setSelectedIcon NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::savings::SavingsFundingPlanEditor *plan READ plan CONSTANT FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    Q_PROPERTY(bool isActing READ isActing NOTIFY changed FINAL)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(bool isSaveEnabled READ isSaveEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    Q_PROPERTY(Confirm confirm READ confirm NOTIFY changed FINAL)
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString confirmMessage READ confirmMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString confirmAction READ confirmAction NOTIFY changed FINAL)

public:
    enum class Confirm { NoConfirm, Archive, DeletePermanently };
    Q_ENUM(Confirm)

    struct Dependencies
    {
        SavingsStore *store = nullptr;
        shell::SlideOverPresenter *presenter = nullptr;
        QString routeId;
        bool canEdit = true;
        QLocale locale;
        std::function<QDateTime()> now; // none: the system clock
    };

    // A new goal without `goal`, else an edit of it.
    SavingsGoalFormModel(Dependencies dependencies, const std::optional<SavingsGoal> &goal,
                         std::vector<records::BudgetAccount> accounts, QObject *parent = nullptr);
    ~SavingsGoalFormModel() override;

    // The household's accounts as the facade lists them now.
    void setAccounts(std::vector<records::BudgetAccount> accounts);
    void setCanEdit(bool canEdit);
    // Each time the panel shows: an existing goal's stored values come back and its plan loads.
    Q_INVOKABLE void populate();

    bool isNew() const { return !m_goal.has_value(); }
    bool isActive() const { return !m_goal || m_goal->isActive; }
    QString title() const;
    QString primaryTitle() const;
    bool canEdit() const { return m_canEdit; }
    QString name() const { return m_input.name; }
    void setName(const QString &name);
    QString description() const { return m_input.description; }
    void setDescription(const QString &description);
    QString targetAmountText() const { return m_input.targetAmountText; }
    void setTargetAmountText(const QString &text);
    // The typed amount as money while it reads; empty otherwise (the typed text shows then).
    QString targetAmountOverlay() const;
    qreal progressFraction() const;
    QString progressText() const;
    bool isReached() const;
    goalform::Area openArea() const { return m_area; }
    QString linkedAccountText() const;
    bool linkedAccountIsPlaceholder() const { return !m_input.accountId.has_value(); }
    bool isLinkedAccountPrivate() const;
    QString detailsNote() const;
    QString accountSearch() const { return m_search; }
    void setAccountSearch(const QString &search);
    listmodel::KeyedListModel *accountRows() { return &m_accountRows; }
    const listmodel::KeyedList<GoalAccountRow> &accountList() const { return m_accountRows; }
    bool showsNoAccountsFound() const;
    qreal accountListHeight() const;
    bool hasTargetDate() const { return m_input.targetDate.has_value(); }
    QDate pickedDate() const { return m_pickedDate; }
    // The calendar's day: a different day than shown sets the target day.
    void pickDate(const QDate &day);
    // The same through the calendar's "yyyy-MM-dd".
    QString pickedDay() const { return m_pickedDate.toString(Qt::ISODate); }
    Q_INVOKABLE void pickDay(const QString &isoDay);
    QString targetDateText() const;
    bool showsTrackingSwitch() const { return isNew() && m_input.accountId.has_value(); }
    bool trackAccountBalance() const { return m_input.trackAccountBalance; }
    void setTrackAccountBalance(bool on);
    bool includeExistingBalance() const { return m_input.includeExistingBalance; }
    void setIncludeExistingBalance(bool on);
    QString includeBalanceLabel() const;
    bool showsBalanceNote() const;
    QString selectedColor() const; // six hex digits, no "#"
    void setSelectedColor(const QString &hex);
    QString selectedIcon() const { return QString::fromStdString(m_input.icon.value_or(std::string())); }
    void setSelectedIcon(const QString &icon);
    SavingsFundingPlanEditor *plan() const { return m_plan; }
    bool isSaving() const { return m_isSaving; }
    bool isActing() const { return m_action != Confirm::NoConfirm || m_isRestoring; }
    bool isBusy() const { return m_isSaving || isActing(); }
    bool canSave() const;
    bool isSaveEnabled() const { return canSave() && !isBusy() && m_canEdit; }
    bool hasError() const { return m_errorMessage.has_value(); }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    Confirm confirm() const { return m_confirm; }
    QString confirmTitle() const;
    QString confirmMessage() const;
    QString confirmAction() const;
    const goalform::GoalFormInput &input() const { return m_input; }

    Q_INVOKABLE void toggleArea(fenlark::savings::goalform::areas::Area area);
    // A row of the account list: its id, or empty for "No account".
    Q_INVOKABLE void chooseAccount(const QString &accountId);
    Q_INVOKABLE void clearDeadline();
    Q_INVOKABLE void save();
    // Cancel and every success: the panel closes while it still shows this form's route.
    Q_INVOKABLE void closePanel();
    Q_INVOKABLE void askToArchive();
    Q_INVOKABLE void restore();
    Q_INVOKABLE void askToDelete();
    // The confirmation's action; its sheet's close comes first, so the choice is kept until then.
    Q_INVOKABLE void confirmChosen();
    Q_INVOKABLE void confirmClosed();

Q_SIGNALS:
    void changed();
    // Before the panel closes: text editing ends.
    void closing();

private:
    void setArea(goalform::Area area);
    void refreshAccounts();
    void refreshBusy();
    void fail(const QString &message);
    // The backend's refusal in the person's words.
    void fail(const realtime::ClientError &error);
    // A call's end: its failure shown, else the panel closes.
    void failOrClose(const std::optional<realtime::ClientError> &error);
    void startAction(Confirm action);
    void finishSave();

    QPointer<SavingsStore> m_store;
    QPointer<shell::SlideOverPresenter> m_presenter;
    QString m_routeId;
    bool m_canEdit = true;
    QLocale m_locale;
    std::function<QDateTime()> m_now;
    std::optional<SavingsGoal> m_goal;
    std::vector<records::BudgetAccount> m_accounts;
    std::vector<records::BudgetAccount> m_offered;
    goalform::GoalFormInput m_input;
    QDate m_pickedDate;
    QString m_search;
    goalform::Area m_area = goalform::Area::None;
    bool m_isSaving = false;
    bool m_isRestoring = false;
    Confirm m_action = Confirm::NoConfirm; // the archive or delete running
    Confirm m_confirm = Confirm::NoConfirm;
    Confirm m_chosen = Confirm::NoConfirm;
    std::optional<QString> m_errorMessage;
    SavingsFundingPlanEditor *m_plan = nullptr;
    SavingsCalls *m_calls = nullptr;
    listmodel::KeyedList<GoalAccountRow> m_accountRows;
};

} // namespace fenlark::savings
