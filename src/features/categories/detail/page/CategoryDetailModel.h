#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "backend/records/CategoryMonthlyTrend.h"
#include "features/categories/detail/rules/CategoryTransactionPages.h"
#include "features/categories/records/CategoryDeletionImpact.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/CancellableBag.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::transactions {
class TransactionFeedListModel;
}

namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::categories {
struct CategoryUpdate;
}

namespace fenlark::categories::detail {

class CategoryDetailServices;

// One category's side panel: its header and group, spending summary, budget editor with the
// carry-over settings, monthly trend, rollover summary, transactions and deletion, over the
// services. Loads ask only for what is missing; each loader drops replies it no longer wants.
// Failed changes land in `mutationError`. Viewers get no writes. Main thread only; the adapter
// calls refresh() when the services' data changed.
class CategoryDetailModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The side panel makes the category panel.")
    Q_MOC_INCLUDE("features/ledgerkit/feed/page/TransactionFeedListModel.h")
    Q_PROPERTY(QString categoryId READ categoryId CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactions::TransactionFeedListModel *feed READ feed CONSTANT FINAL)
    // The header and the group row.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY categoryChanged FINAL)
    Q_PROPERTY(QString name READ name NOTIFY categoryChanged FINAL)
    Q_PROPERTY(QString icon READ icon NOTIFY categoryChanged FINAL)
    Q_PROPERTY(QString color READ color NOTIFY categoryChanged FINAL)
    Q_PROPERTY(QString colorSelection READ colorSelection NOTIFY categoryChanged FINAL)
    Q_PROPERTY(QString askFocusLabel READ askFocusLabel NOTIFY categoryChanged FINAL)
    Q_PROPERTY(QString groupId READ groupId NOTIFY categoryChanged FINAL)
    // [{id, name}] of the groups the category may move into.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY categoryChanged FINAL)
    // The header's dot when the category has no icon: its colour, or undefined when the stored
    // colour is not six hex digits (the view draws the accent then).
    Q_PROPERTY(QVariant dotColor READ dotColor NOTIFY categoryChanged FINAL)
    // The group dropdown's face: the chosen group's name, else "Select group".
    Q_PROPERTY(QString groupLabel READ groupLabel NOTIFY categoryChanged FINAL)
    // Some group to move into, for an editor, while no deletion runs.
    Q_PROPERTY(bool canChangeGroup READ canChangeGroup NOTIFY groupPickerChanged FINAL)
    Q_PROPERTY(bool supportsBudget READ supportsBudget NOTIFY categoryChanged FINAL)
    Q_PROPERTY(bool isEditingName READ isEditingName NOTIFY renameChanged FINAL)
    Q_PROPERTY(QString nameDraft READ nameDraft WRITE setNameDraft NOTIFY renameChanged FINAL)
    Q_PROPERTY(Picker picker READ picker NOTIFY pickerChanged FINAL)
    Q_PROPERTY(Overlay overlay READ overlay NOTIFY overlayChanged FINAL)
    Q_PROPERTY(QString mutationError READ mutationError NOTIFY mutationErrorChanged FINAL)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY deletionChanged FINAL)
    Q_PROPERTY(bool isConfirmingDelete READ isConfirmingDelete NOTIFY deletionChanged FINAL)
    Q_PROPERTY(QString deletionMessage READ deletionMessage NOTIFY deletionChanged FINAL)
    // The month the panel shows and the trend chart.
    Q_PROPERTY(QString selectedMonth READ selectedMonth NOTIFY monthChanged FINAL)
    Q_PROPERTY(int jumpToken READ jumpToken NOTIFY jumpTokenChanged FINAL)
    Q_PROPERTY(TrendState trendState READ trendState NOTIFY trendsChanged FINAL)
    Q_PROPERTY(QString trendsError READ trendsError NOTIFY trendsChanged FINAL)
    Q_PROPERTY(bool canJump READ canJump NOTIFY trendsChanged FINAL)
    // [{month, label, accessibleLabel, spent, budget, barHeight, tone, showsYear, year,
    // selected}] oldest first.
    Q_PROPERTY(QVariantList bars READ bars NOTIFY figuresChanged FINAL)
    Q_PROPERTY(double budgetLineValue READ budgetLineValue NOTIFY figuresChanged FINAL)
    // The chart's budget line: only for a positive value; its pill and its rise above the
    // chart's bottom edge.
    Q_PROPERTY(bool showsBudgetLine READ showsBudgetLine NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString budgetLineText READ budgetLineText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(double budgetLineRise READ budgetLineRise NOTIFY figuresChanged FINAL)
    // The heights that bar heights and the rise are measured against.
    Q_PROPERTY(double chartBarAreaHeight READ chartBarAreaHeight CONSTANT FINAL)
    Q_PROPERTY(double chartLabelHeight READ chartLabelHeight CONSTANT FINAL)
    // The summary lines and the budget section.
    Q_PROPERTY(QString spentLine READ spentLine NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString leftLine READ leftLine NOTIFY figuresChanged FINAL)
    Q_PROPERTY(bool summaryIsPlaceholder READ summaryIsPlaceholder NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString budgetTitle READ budgetTitle NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString budgetCaption READ budgetCaption NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString budgetAmountText READ budgetAmountText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(bool hasBudget READ hasBudget NOTIFY figuresChanged FINAL)
    Q_PROPERTY(bool canBeginBudgetEdit READ canBeginBudgetEdit NOTIFY figuresChanged FINAL)
    // The amount button as it is spoken.
    Q_PROPERTY(QString budgetAmountAccessibleName READ budgetAmountAccessibleName NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString budgetAmountAccessibleHint READ budgetAmountAccessibleHint NOTIFY figuresChanged FINAL)
    Q_PROPERTY(RolloverState rolloverState READ rolloverState NOTIFY figuresChanged FINAL)
    // [{label, emphasized, amount}] while the carry-over is in effect.
    Q_PROPERTY(QVariantList rolloverRows READ rolloverRows NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString rolloverStartsText READ rolloverStartsText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString rolloverSummaryError READ rolloverSummaryError NOTIFY figuresChanged FINAL)
    // The budget editor.
    Q_PROPERTY(bool isEditingBudget READ isEditingBudget NOTIFY budgetEditorChanged FINAL)
    Q_PROPERTY(bool isSavingBudget READ isSavingBudget NOTIFY budgetEditorChanged FINAL)
    // A number, or undefined for an empty field.
    Q_PROPERTY(QVariant budgetDraft READ budgetDraft WRITE setBudgetDraft NOTIFY budgetEditorChanged FINAL)
    Q_PROPERTY(bool rolloverEnabledDraft READ rolloverEnabledDraft WRITE setRolloverEnabledDraft NOTIFY budgetEditorChanged FINAL)
    Q_PROPERTY(QString rolloverEffectiveMonthDraft READ rolloverEffectiveMonthDraft WRITE setRolloverEffectiveMonthDraft NOTIFY
                   budgetEditorChanged FINAL)
    Q_PROPERTY(double rolloverOpeningBalanceDraft READ rolloverOpeningBalanceDraft WRITE setRolloverOpeningBalanceDraft NOTIFY
                   budgetEditorChanged FINAL)
    // [{value, label}] ascending, value the month key.
    Q_PROPERTY(QVariantList effectiveMonthOptions READ effectiveMonthOptions NOTIFY budgetEditorChanged FINAL)
    // The transactions list.
    Q_PROPERTY(ListState listState READ listState NOTIFY transactionsChanged FINAL)
    Q_PROPERTY(QString transactionsError READ transactionsError NOTIFY transactionsChanged FINAL)
    Q_PROPERTY(bool footerShown READ isFooterShown NOTIFY transactionsChanged FINAL)
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")
    Q_PROPERTY(fenlark::shell::SlideOverPresenter *transactionPresenter READ transactionPresenter CONSTANT FINAL)

public:
    enum class TrendState { Loading, Error, Empty, Chart };
    Q_ENUM(TrendState)
    enum class RolloverState { None, Error, Effective, Starts };
    Q_ENUM(RolloverState)
    enum class ListState { Placeholder, Error, Empty, Feed };
    Q_ENUM(ListState)
    enum class Picker { None, Icon, Color };
    Q_ENUM(Picker)
    // What lies over the panel: a transaction's editor before either picker.
    enum class Overlay { NoOverlay, IconPickerOverlay, ColorPickerOverlay, EditorOverlay };
    Q_ENUM(Overlay)
    // QML reads every enum of the model unscoped, so a name two enums share must mean one value:
    // a bar with nothing spent is not "Empty" (the states' Empty is another number).
    enum class BarTone { Unspent, Over, Near, Within };
    Q_ENUM(BarTone)

    CategoryDetailModel(CategoryDetailServices &services, records::BudgetCategory category, QObject *parent = nullptr);
    ~CategoryDetailModel() override;

    // The facade's live record of the category, else the one the panel was opened with.
    const records::BudgetCategory &currentCategory() const;

    QString categoryId() const;
    transactions::TransactionFeedListModel *feed() const { return m_feed; }
    bool canEdit() const { return m_canEdit; }
    QString name() const;
    QString icon() const;
    QString color() const;
    QString colorSelection() const;
    QString askFocusLabel() const;
    QString groupId() const;
    QVariantList groups() const;
    QVariant dotColor() const;
    QString groupLabel() const;
    bool canChangeGroup() const;
    bool supportsBudget() const;
    bool isEditingName() const { return m_isEditingName; }
    QString nameDraft() const { return m_nameDraft; }
    void setNameDraft(const QString &draft);
    Picker picker() const { return m_picker; }
    Overlay overlay() const;
    QString mutationError() const { return m_mutationError.value_or(QString()); }
    bool isDeleting() const { return m_isDeleting; }
    bool isConfirmingDelete() const { return m_isConfirmingDelete; }
    QString deletionMessage() const;

    QString selectedMonth() const { return QString::fromStdString(selectedMonthKey()); }
    int jumpToken() const { return m_jumpToken; }
    TrendState trendState() const;
    QString trendsError() const { return m_trendsError.value_or(QString()); }
    bool canJump() const { return m_trends && !m_trends->empty(); }
    QVariantList bars() const;
    double budgetLineValue() const;
    bool showsBudgetLine() const { return budgetLineValue() > 0; }
    QString budgetLineText() const;
    double budgetLineRise() const;
    double chartBarAreaHeight() const;
    double chartLabelHeight() const;
    QString spentLine() const;
    QString leftLine() const;
    bool summaryIsPlaceholder() const { return !m_trends; }
    QString budgetTitle() const;
    QString budgetCaption() const;
    QString budgetAmountText() const;
    bool hasBudget() const;
    bool canBeginBudgetEdit() const { return m_canEdit && m_trends && !m_isSavingBudget; }
    QString budgetAmountAccessibleName() const;
    QString budgetAmountAccessibleHint() const;
    RolloverState rolloverState() const;
    QVariantList rolloverRows() const;
    QString rolloverStartsText() const;
    QString rolloverSummaryError() const { return m_summaryError.value_or(QString()); }

    bool isEditingBudget() const { return m_isEditingBudget; }
    bool isSavingBudget() const { return m_isSavingBudget; }
    QVariant budgetDraft() const;
    void setBudgetDraft(const QVariant &draft);
    bool rolloverEnabledDraft() const { return m_rolloverEnabledDraft; }
    void setRolloverEnabledDraft(bool enabled);
    QString rolloverEffectiveMonthDraft() const { return QString::fromStdString(m_rolloverEffectiveMonthDraft); }
    void setRolloverEffectiveMonthDraft(const QString &month);
    double rolloverOpeningBalanceDraft() const { return m_rolloverOpeningBalanceDraft; }
    void setRolloverOpeningBalanceDraft(double balance);
    // The opening balance field's text as typed: negatives read, an empty field is 0, and text
    // that does not read leaves the balance as it was.
    Q_INVOKABLE void setRolloverOpeningBalanceText(const QString &text);
    QVariantList effectiveMonthOptions() const;

    ListState listState() const;
    QString transactionsError() const { return m_pages.error().value_or(QString()); }
    bool isFooterShown() const { return m_pages.hasLoadedFirstPage() && !m_pages.isDone(); }
    // The panel's own presenter of the editor of a listed transaction; the editor closes itself
    // by clearing its route, and the trends and the first page then load again.
    shell::SlideOverPresenter *transactionPresenter() const { return m_transactionPresenter; }

    // The panel came on screen: trends, first page and the month's summary, whatever is missing.
    Q_INVOKABLE void appear();
    // The panel leaves: an open rename is saved.
    Q_INVOKABLE void disappear();
    Q_INVOKABLE void retryTrends();
    Q_INVOKABLE void retryRolloverSummary();
    Q_INVOKABLE void retryTransactions();
    // The list's loading row came into view.
    Q_INVOKABLE void loadMoreTransactions();
    // The loading row came into view or left it: while it stays in view, pages keep coming, so
    // a short page never leaves the spinner showing at the end of the list.
    Q_INVOKABLE void setLoadingRowShown(bool shown);
    // A transaction edited from the panel: trends, the first page and the month's carry-over again.
    Q_INVOKABLE void reloadAfterTransactionEdit();
    // A listed row: its editor on the panel's presenter; another row's editor replaces the open one.
    Q_INVOKABLE void openTransaction(const QString &transactionId);
    // The editor's column closed from outside the editor (its close, Escape): nothing was saved,
    // so nothing reloads.
    Q_INVOKABLE void closeEditor();

    Q_INVOKABLE void selectChartMonth(const QString &month);
    Q_INVOKABLE void jumpToCurrentMonth();
    // Where a jump to today's month lands among `bars`, read afresh; -1 without bars.
    Q_INVOKABLE int chartJumpIndex() const;

    Q_INVOKABLE void beginBudgetEdit();
    Q_INVOKABLE void cancelBudgetEdit();
    Q_INVOKABLE void saveBudget();

    Q_INVOKABLE void beginRename();
    Q_INVOKABLE void commitRename();
    Q_INVOKABLE void cancelRename();
    // The name field took or lost focus: losing it after having had it saves the name.
    Q_INVOKABLE void nameFocusChanged(bool focused);
    Q_INVOKABLE void showPicker(fenlark::categories::detail::CategoryDetailModel::Picker picker);
    Q_INVOKABLE void setCategoryIcon(const QString &icon);
    Q_INVOKABLE void setCategoryColor(const QString &hex);
    Q_INVOKABLE void moveToGroup(const QString &groupId);

    Q_INVOKABLE void requestDeletion();
    Q_INVOKABLE void cancelDeletion();
    // The confirmation closed, however: this cancels a turn later, after a confirmation has gone
    // ahead.
    Q_INVOKABLE void deletionDialogClosed();
    Q_INVOKABLE void confirmDeletion();

public Q_SLOTS:
    // The services' data changed: categories, groups, open questions or access.
    void refresh();
    // The application became active again: what is missing or failed loads again.
    void applicationStateChanged(Qt::ApplicationState state);

Q_SIGNALS:
    void categoryChanged();
    void renameChanged();
    void pickerChanged();
    void overlayChanged();
    void groupPickerChanged();
    void mutationErrorChanged();
    void deletionChanged();
    void monthChanged();
    void jumpTokenChanged();
    void trendsChanged();
    void figuresChanged();
    void budgetEditorChanged();
    void transactionsChanged();
    // The category is deleted: the panel closes.
    void dismissRequested();

private:
    std::string id() const { return m_category.id.str(); }
    std::string selectedMonthKey() const;
    std::optional<records::CategoryMonthlyTrend> selectedTrendEntry() const;
    double monthBudgetValue() const;

    void loadTrends();
    void loadRolloverSummary();
    void loadTransactionsPage(bool reset);
    void sendPage(std::optional<CategoryTransactionPages::Request> request);
    void refreshFeed();
    void transactionRouteChanged();
    void resetBudgetDrafts();
    void setMutationError(std::optional<QString> message);
    // `fallback` is the message of a failure that brings no text of its own.
    void runCategoryUpdate(const CategoryUpdate &update, const char *fallback);

    CategoryDetailServices &m_services;
    const records::BudgetCategory m_category;
    transactions::TransactionFeedListModel *m_feed;
    bool m_canEdit = false;

    std::optional<std::vector<records::CategoryMonthlyTrend>> m_trends;
    std::optional<QString> m_trendsError;
    std::uint64_t m_trendGeneration = 0;
    rx::CancellableBag m_trendLoads;

    std::optional<std::string> m_selectedChartMonth;
    int m_jumpToken = 0;

    std::optional<records::BudgetRolloverMonthlySummary> m_summary;
    std::optional<QString> m_summaryError;
    rx::Cancellable m_summaryLoad;

    CategoryTransactionPages m_pages;
    rx::Cancellable m_pageLoad;
    bool m_loadingRowShown = false;
    shell::SlideOverPresenter *m_transactionPresenter;
    // The transaction whose editor is open; none also while the editor's route is none.
    std::optional<std::string> m_editingTransactionId;

    bool m_isEditingBudget = false;
    bool m_isSavingBudget = false;
    std::optional<double> m_budgetDraft;
    bool m_rolloverEnabledDraft = false;
    std::string m_rolloverEffectiveMonthDraft;
    double m_rolloverOpeningBalanceDraft = 0;

    bool m_isEditingName = false;
    QString m_nameDraft;
    bool m_nameFieldHadFocus = false;
    Picker m_picker = Picker::None;

    bool m_isConfirmingDelete = false;
    std::optional<CategoryDeletionImpact> m_deletionImpact;
    bool m_isDeleting = false;

    std::optional<QString> m_mutationError;
    // Saves, changes, the impact query and the deletion run to their end even if the panel
    // moves on; they die with it.
    rx::CancellableBag m_writes;
};

} // namespace fenlark::categories::detail
