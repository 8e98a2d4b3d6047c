#pragma once

#include "features/dashboard/budgetdraft/page/BudgetDraftLineRow.h"
#include "features/dashboard/records/BudgetDraft.h"
#include "features/dashboard/records/BudgetDraftApplyResult.h"
#include "features/dashboard/records/CurrentDraftBudget.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::dashboard {

class DashboardIntelStore;

// What the budget draft sheet shows and does: its state, the header texts, one row per line,
// the month's current budgets to compare with, and the apply, dismiss and keep-or-skip
// actions, all sent through the insights store. Built afresh each time the sheet opens.
class BudgetDraftSheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created in C++")
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY changed)
    Q_PROPERTY(QString proposedTotalText READ proposedTotalText NOTIFY changed)
    Q_PROPERTY(QString basisText READ basisText NOTIFY changed)
    Q_PROPERTY(QString comparisonText READ comparisonText NOTIFY changed)
    Q_PROPERTY(QString accessibilityLabel READ accessibilityLabel NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QString appliedText READ appliedText NOTIFY changed)
    Q_PROPERTY(bool isApplying READ isApplying NOTIFY isApplyingChanged)
    // Its writes (apply, a line on or off, dismiss) are offered only to a member who writes.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY canEditChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorChanged)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *lines READ lines CONSTANT)
    // The sheet's texts.
    Q_PROPERTY(QString basisLine READ basisLine NOTIFY changed)
    Q_PROPERTY(QString applyTitle READ applyTitle NOTIFY isApplyingChanged)
    Q_PROPERTY(QString errorAccessibilityLabel READ errorAccessibilityLabel NOTIFY errorChanged)
    Q_PROPERTY(QString appliedTitle READ appliedTitle CONSTANT)
    Q_PROPERTY(QString doneTitle READ doneTitle CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString moreActionsLabel READ moreActionsLabel CONSTANT)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)
    Q_PROPERTY(QString dismissTitle READ dismissTitle CONSTANT)
    Q_PROPERTY(QString keptLinesNote READ keptLinesNote CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(QString errorTitle READ errorTitle CONSTANT)
    Q_PROPERTY(QString errorAcceptTitle READ errorAcceptTitle CONSTANT)

public:
    enum class State {
        Empty,   // no open proposal
        Draft,   // the proposal, to apply or dismiss
        Applied, // the result of an apply
    };
    Q_ENUM(State)

    BudgetDraftSheetModel(DashboardIntelStore *store, backend::BackendSession *backend, QObject *parent = nullptr);
    ~BudgetDraftSheetModel() override;

    State state() const;
    QString monthLabel() const;
    QString proposedTotalText() const;
    QString basisText() const;
    QString comparisonText() const;
    QString accessibilityLabel() const;
    QString countText() const;
    QString appliedText() const;
    bool isApplying() const;
    bool canEdit() const;
    bool hasError() const;
    // The alert's message: the store's error text, "Try again." when it has none.
    QString errorMessage() const;
    listmodel::KeyedListModel *lines() { return &m_lines; }
    // What the draft is based on, then how it compares with now.
    QString basisLine() const;
    QString applyTitle() const;
    QString errorAccessibilityLabel() const;
    QString appliedTitle() const { return tr("Budget applied"); }
    QString doneTitle() const { return tr("Done"); }
    QString emptyText() const { return tr("No open proposal"); }
    QString moreActionsLabel() const { return tr("More actions"); }
    QString closeLabel() const { return tr("Close"); }
    QString dismissTitle() const { return tr("Dismiss proposal"); }
    QString keptLinesNote() const { return tr("Only the categories you keep on will change."); }
    QString cancelTitle() const { return tr("Cancel"); }
    QString errorTitle() const { return tr("Something went wrong"); }
    QString errorAcceptTitle() const { return tr("OK"); }
    const listmodel::KeyedList<BudgetDraftLineRow> &lineModel() const { return m_lines; }

    const std::optional<std::vector<CurrentDraftBudget>> &currentBudgets() const { return m_currentBudgets; }
    bool currentBudgetError() const { return m_currentBudgetError; }
    const std::optional<BudgetDraftApplyResult> &appliedResult() const { return m_appliedResult; }

    // The row's switch went to `on`: off skips the line, on keeps it.
    Q_INVOKABLE void setLineIncluded(int row, bool on);
    Q_INVOKABLE void apply();
    // Closes the sheet once the backend has accepted the dismissal; a refusal keeps the sheet
    // open with its error shown.
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void clearError();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    void isApplyingChanged();
    void canEditChanged();
    void errorChanged();
    void closeRequested();

private:
    const std::optional<BudgetDraft> &currentDraft() const;
    void draftChanged();
    void reload();
    void refreshRows();
    void budgetsArrived(std::vector<CurrentDraftBudget> budgets);
    void budgetsFailed();
    // The month before the draft's, for when the draft's own month has no budget yet.
    void loadMonthBefore(const std::string &targetMonth, std::uint64_t generation);

    QPointer<DashboardIntelStore> m_store;
    QPointer<backend::BackendSession> m_backend;
    listmodel::KeyedList<BudgetDraftLineRow> m_lines;
    std::optional<std::vector<CurrentDraftBudget>> m_currentBudgets;
    bool m_currentBudgetError = false;
    std::optional<BudgetDraftApplyResult> m_appliedResult;
    // The current budgets are loaded per draft month; a load of another key is dropped.
    std::string m_loadKey;
    std::uint64_t m_loadGeneration = 0;
    rx::Cancellable m_load;
    // Open while the draft's month has no budget: the month before's are the ones in force now.
    rx::Cancellable m_monthBeforeLoad;
    std::uint64_t m_monthBeforeGeneration = 0;
};

} // namespace fenlark::dashboard
