#pragma once

#include "features/dashboard/page/DashboardPageRows.h"
#include "features/dashboard/page/DashboardSavingsSection.h"
#include "features/dashboard/records/DashboardInputs.h"
#include "features/dashboard/rules/DashMonth.h"
#include "features/dashboard/rules/DashboardRules.h"
#include "features/dashboard/views/DashDebtRows.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/realtime/ClientOptions.h"
#include "shell/RouteKind.h"

#include "ui/page/PageTone.h"
#include "ui/page/SectionValue.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fenlark::backend {
class BackendSession;
}
namespace fenlark::savings {
class SavingsGoals;
}
namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::debt {
class DebtOverview;
}
namespace fenlark::categories {
class CategoryBudgets;
}
namespace fenlark::recurring {
class RecurringSeriesList;
}

namespace fenlark::dashboard {

class DashboardIntelStore;
class DashboardSavingsSummaryStore;
class DashboardStore;
struct DashboardSavingsValues;

// What the dashboard page draws, derived from the stores on every change: the hero and its
// chart points, the needs-attention list and the upcoming, recent and spending rows. It
// starts the stores when shown and one second after every midnight, and turns a click on a
// row into a navigation request. Lives on the main thread.
class DashboardPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created in C++")
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(HeroState heroState READ heroState NOTIFY changed)
    Q_PROPERTY(double heroAmount READ heroAmount NOTIFY changed)
    Q_PROPERTY(fenlark::ui::tone::PageTone heroTone READ heroTone NOTIFY changed)
    Q_PROPERTY(QString heroSuffix READ heroSuffix NOTIFY changed)
    Q_PROPERTY(QString heroAccessibleLabel READ heroAccessibleLabel NOTIFY changed)
    Q_PROPERTY(QString heroStatusLine READ heroStatusLine NOTIFY changed)
    Q_PROPERTY(QString monthBudgetLabel READ monthBudgetLabel NOTIFY changed)
    Q_PROPERTY(bool hasBudgetStats READ hasBudgetStats NOTIFY changed)
    Q_PROPERTY(bool hasBudget READ hasBudget NOTIFY changed)
    Q_PROPERTY(QString percentUsedText READ percentUsedText NOTIFY changed)
    Q_PROPERTY(QString budgetUsedText READ budgetUsedText NOTIFY changed)
    Q_PROPERTY(bool hasChart READ hasChart NOTIFY changed)
    Q_PROPERTY(QVariantList chartPoints READ chartPoints NOTIFY changed)
    Q_PROPERTY(double chartBudget READ chartBudget NOTIFY changed)
    Q_PROPERTY(double chartSpent READ chartSpent NOTIFY changed)
    Q_PROPERTY(int day READ day NOTIFY changed)
    Q_PROPERTY(int daysInMonth READ daysInMonth NOTIFY changed)
    Q_PROPERTY(QString monthKey READ monthKey NOTIFY changed)
    Q_PROPERTY(QString attentionTitle READ attentionTitle NOTIFY changed)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *attention READ attention CONSTANT)
    Q_PROPERTY(bool isUpcomingLoading READ isUpcomingLoading NOTIFY changed)
    Q_PROPERTY(QString upcomingMessage READ upcomingMessage NOTIFY changed)
    Q_PROPERTY(QString upcomingTotalText READ upcomingTotalText NOTIFY changed)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *upcoming READ upcoming CONSTANT)
    Q_PROPERTY(bool isRecentLoading READ isRecentLoading NOTIFY changed)
    Q_PROPERTY(QString recentMessage READ recentMessage NOTIFY changed)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *recent READ recent CONSTANT)
    Q_PROPERTY(bool isSpendingLoaded READ isSpendingLoaded NOTIFY changed)
    Q_PROPERTY(QString spendingMessage READ spendingMessage NOTIFY changed)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *spending READ spending CONSTANT)
    Q_PROPERTY(fenlark::dashboard::DashboardSavingsValues savings READ savings NOTIFY changed)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *savingsGoals READ savingsGoals CONSTANT)
    Q_PROPERTY(bool hasDebtSection READ hasDebtSection NOTIFY changed)
    Q_PROPERTY(QString debtSectionTitle READ debtSectionTitle NOTIFY changed)
    Q_PROPERTY(bool isDebtSectionEmpty READ isDebtSectionEmpty NOTIFY changed)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *debtRows READ debtRows CONSTANT)
    Q_PROPERTY(bool hasPlayedCountUp READ hasPlayedCountUp NOTIFY countUpPlayed)
    Q_PROPERTY(bool hasDraftError READ hasDraftError NOTIFY draftErrorChanged)
    Q_PROPERTY(QString draftErrorMessage READ draftErrorMessage NOTIFY draftErrorChanged)

public:
    enum class HeroState { HeroLoading, HeroSafe, HeroShort, HeroOver };
    Q_ENUM(HeroState)
    enum class SavingsState { SavingsLoading, SavingsEmpty, SavingsReady };
    Q_ENUM(SavingsState)
    enum class SavingsTotals { TotalsNone, TotalsLoading, TotalsReady };
    Q_ENUM(SavingsTotals)

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // What the stores of the categories, debt and recurring pages give. Until those
    // are handed over, the month's budgets and lines come from the facade's budget breakdown;
    // a categories store handed over stands before the budgets and lines given here.
    struct OtherStores
    {
        std::optional<std::vector<BudgetDoc>> budgets;
        DashboardRules::BudgetLines budgetLines;
        bool isCategoriesLoaded = false;
        std::optional<std::vector<DebtItem>> activeDebts;
        std::optional<std::vector<RecurringSeriesItem>> recurringSeries;
    };

    DashboardPageModel(backend::BackendSession *backend, DashboardStore *summary, DashboardIntelStore *intel,
                       std::shared_ptr<realtime::TimerSource> timers = {}, Clock now = {}, QObject *parent = nullptr);
    ~DashboardPageModel() override;

    void setOtherStores(OtherStores stores);
    // The categories store: its budget documents and lines feed the hero, the over-budget
    // items and the spending rows, and the page starts it.
    void setCategoryStore(categories::CategoryBudgets *store);
    // The debt store: its debts feed the needs-attention list and the debt section, and the
    // page starts it with the facade. Without it the debt section is absent.
    void setDebtStore(debt::DebtOverview *store);
    // The recurring store: its series feed the stale items of the needs-attention list, and
    // the page starts it. It stands before the series given in OtherStores.
    void setRecurringStore(recurring::RecurringSeriesList *store);
    // The debt whose panel is open (its row shows selected), or empty.
    void setSelectedDebtId(const QString &debtId);
    // The household's bank links that need the person ("login_required" or "error").
    void setBrokenBankConnections(int count);
    // A start hook for the stores of other pages, run after the dashboard's own.
    void setStartOtherStores(std::function<void()> start) { m_startOtherStores = std::move(start); }

    // The household's savings store: the savings section reads its goals and totals, and
    // starting the page starts it. The presenter shows a goal's panel (of kind `goalDetail`, the
    // savings feature's) and tells which is open.
    void setSavingsStore(savings::SavingsGoals *store);
    void setSlideOver(shell::SlideOverPresenter *presenter, shell::RouteKindId goalDetail);

    // Shown: starts the stores and the midnight refresh; hidden: stops the refresh.
    Q_INVOKABLE void setShown(bool shown);
    Q_INVOKABLE void startStores();
    Q_INVOKABLE void openAttention(int row);
    Q_INVOKABLE void openSpending(int row);
    // A top goal's row: the goal's detail panel, over the savings store.
    Q_INVOKABLE void openSavingsGoal(int row);
    Q_INVOKABLE void openDebtRow(int row);
    Q_INVOKABLE void clearDraftError();
    // A fresh budget draft sheet for each opening; QML owns it.
    Q_INVOKABLE QObject *newBudgetDraftSheet();
    // The hero's count-up plays once per launch, whichever page model shows it.
    bool hasPlayedCountUp() const;
    Q_INVOKABLE void markCountUpPlayed();
    // The hero figure's two runs for an amount on its way up: {whole, fraction}.
    Q_INVOKABLE QVariantMap amountParts(double value) const;

    bool isLoaded() const;
    HeroState heroState() const;
    double heroAmount() const { return m_hero.isReady ? m_hero.amount : 0; }
    ui::PageTone heroTone() const;
    QString heroSuffix() const;
    QString heroAccessibleLabel() const;
    QString heroStatusLine() const;
    QString monthBudgetLabel() const;
    bool hasBudgetStats() const { return m_budgetTotal && m_spent; }
    bool hasBudget() const { return m_budgetTotal && *m_budgetTotal > 0; }
    QString percentUsedText() const;
    QString budgetUsedText() const;
    bool hasChart() const;
    QVariantList chartPoints() const;
    double chartBudget() const { return m_budgetTotal.value_or(0); }
    double chartSpent() const { return m_spent.value_or(0); }
    int day() const { return m_month.day; }
    int daysInMonth() const { return m_month.daysInMonth; }
    QString monthKey() const { return QString::fromStdString(m_month.monthKey); }
    QString attentionTitle() const;
    listmodel::KeyedListModel *attention() { return &m_attention; }
    bool isUpcomingLoading() const;
    QString upcomingMessage() const;
    QString upcomingTotalText() const;
    listmodel::KeyedListModel *upcoming() { return &m_upcoming; }
    // No recent rows yet while the summary counts some.
    bool isRecentLoading() const;
    QString recentMessage() const;
    listmodel::KeyedListModel *recent() { return &m_recent; }
    bool isSpendingLoaded() const { return m_isSpendingLoaded; }
    QString spendingMessage() const;
    listmodel::KeyedListModel *spending() { return &m_spending; }
    DashboardSavingsValues savings() const;
    listmodel::KeyedListModel *savingsGoals() { return &m_savingsGoals; }
    bool hasDebtSection() const { return m_debtSection.isShown; }
    QString debtSectionTitle() const { return QString::fromStdString(m_debtSection.title); }
    bool isDebtSectionEmpty() const
    {
        return m_debtSection.rows.size() == 1 && m_debtSection.rows.front().kind == DebtDisplayRow::Kind::empty;
    }
    listmodel::KeyedListModel *debtRows() { return &m_debtRows; }
    const DebtSectionView &debtSection() const { return m_debtSection; }
    bool hasDraftError() const;
    QString draftErrorMessage() const;

    const HeroFigure &heroFigure() const { return m_hero; }
    const DashMonth &month() const { return m_month; }
    const std::vector<DashboardRules::AttentionItem> &attentionItems() const { return m_attentionItems; }
    const std::vector<std::pair<int, double>> &burnDown() const { return m_burnDown; }
    const listmodel::KeyedList<AttentionRow> &attentionModel() const { return m_attention; }
    const listmodel::KeyedList<UpcomingRow> &upcomingModel() const { return m_upcoming; }
    const listmodel::KeyedList<RecentRow> &recentModel() const { return m_recent; }
    const listmodel::KeyedList<SpendingDisplayRow> &spendingModel() const { return m_spending; }
    const DashboardSavingsSection::View &savingsView() const { return m_savingsView; }

Q_SIGNALS:
    void changed();
    void draftErrorChanged();
    void countUpPlayed();
    // Navigation the window carries out.
    void sectionRequested(const QString &section);
    void linkRequested(const QString &path);
    void settingsRequested(const QString &anchor, const QString &destination);
    void budgetDraftRequested();
    void categoryDetailRequested(const QString &categoryId);
    // The `editDebt` panel for this debt of the debt store.
    void debtEditRequested(const QString &debtId);

private:
    void recompute();
    void armMidnight();
    std::optional<std::vector<BudgetDoc>> budgets() const;
    void recomputeSavings();
    // The savings and debt stores announce each value they get, the same again included (their
    // kept snapshot, then the live answer): one that leaves what the page reads as it was
    // changes nothing here.
    void savingsStoreChanged();
    void debtStoreChanged();
    void recurringStoreChanged();
    std::optional<std::string> openSavingsGoalId() const;
    DashboardRules::BudgetLines budgetLines() const;

    QPointer<backend::BackendSession> m_backend;
    QPointer<DashboardStore> m_summaryStore;
    QPointer<DashboardIntelStore> m_intel;
    QPointer<savings::SavingsGoals> m_savings;
    QPointer<shell::SlideOverPresenter> m_slideOver;
    shell::RouteKindId m_goalDetail;
    std::shared_ptr<realtime::TimerSource> m_timers;
    Clock m_now;
    std::optional<OtherStores> m_other;
    QPointer<debt::DebtOverview> m_debtStore;
    QPointer<categories::CategoryBudgets> m_categoryStore;
    QPointer<recurring::RecurringSeriesList> m_recurringStore;
    struct SavingsInputs
    {
        std::optional<std::vector<SavingsGoal>> goals;
        std::optional<SavingsGoalSummary> summary;
        bool operator==(const SavingsInputs &) const = default;
    };
    struct DebtInputs
    {
        bool hasLoadedDebts = false;
        std::vector<DebtItem> debts; // as the page reads them
        bool hasLoadedSummary = false;
        DebtTotals totals;
        bool operator==(const DebtInputs &) const = default;
    };
    SavingsInputs savingsInputs() const;
    DebtInputs debtInputs() const;
    std::optional<std::vector<RecurringSeriesItem>> recurringInputs() const;
    SavingsInputs m_savingsInputs;
    DebtInputs m_debtInputs;
    std::optional<std::vector<RecurringSeriesItem>> m_recurringSeries; // as the page reads them
    std::string m_selectedDebtId;
    DebtSectionView m_debtSection;
    int m_brokenBankConnections = 0;
    std::function<void()> m_startOtherStores;
    std::chrono::system_clock::time_point m_today;
    std::unique_ptr<realtime::TimerSource::Handle> m_midnight;

    DashMonth m_month;
    HeroFigure m_hero;
    std::optional<double> m_budgetTotal;
    std::optional<double> m_spent;
    std::vector<std::pair<int, double>> m_burnDown;
    bool m_hasChartSeries = false;
    std::vector<DashboardRules::AttentionItem> m_attentionItems;
    std::vector<DashboardRules::SpendingRow> m_spendingRows;
    bool m_isSpendingLoaded = false;
    listmodel::KeyedList<AttentionRow> m_attention;
    listmodel::KeyedList<UpcomingRow> m_upcoming;
    listmodel::KeyedList<RecentRow> m_recent;
    listmodel::KeyedList<SpendingDisplayRow> m_spending;
    DashboardSavingsSection::View m_savingsView;
    std::vector<SavingsGoal> m_topGoals; // the goals behind the section's rows
    listmodel::KeyedList<SavingsGoalRow> m_savingsGoals;
    listmodel::KeyedList<DebtDisplayRow> m_debtRows;
};

// The savings goals section's values: the reached count, the "Saved" totals row and the
// message over the goals.
struct DashboardSavingsValues
{
    Q_GADGET
    QML_VALUE_TYPE(dashboardSavings)
    // Named in full: QML finds the enums under the page model.
    FENLARK_VALUE_OR(fenlark::dashboard::DashboardPageModel::SavingsState, state,
                     fenlark::dashboard::DashboardPageModel::SavingsState::SavingsLoading);
    FENLARK_VALUE(QString, reachedText);
    FENLARK_VALUE_OR(fenlark::dashboard::DashboardPageModel::SavingsTotals, totalsKind,
                     fenlark::dashboard::DashboardPageModel::SavingsTotals::TotalsNone);
    FENLARK_VALUE(QString, totalsSubtitle);
    FENLARK_VALUE(QString, totalsSavedText);
    FENLARK_VALUE(double, totalsBarValue);
    FENLARK_VALUE(double, totalsBarMax);
    FENLARK_VALUE(QString, totalsBarValueText);
    FENLARK_VALUE(bool, totalsShowsDivider);
    FENLARK_VALUE(QString, goalsMessage);
    bool operator==(const DashboardSavingsValues &) const = default;
};

} // namespace fenlark::dashboard
