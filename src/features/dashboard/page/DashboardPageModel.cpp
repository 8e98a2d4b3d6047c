/*
 * Gathers the values of the dashboard's stores into the figures, texts and row lists that the page
 * binds to. Store signals lead to recompute, which derives the whole page from current values and
 * ends in recomputeSavings, where changed() is emitted; a change of savings or of the open
 * slide-over goes to recomputeSavings alone. Savings, debt and recurring signals are first
 * compared with the inputs last seen, so an unchanged value causes no work. setShown starts the
 * stores and arms a timer that moves the page to the next day. User actions come back as row
 * indexes, are looked up in vectors kept beside the lists, and leave as signals or a slide-over
 * route.
 */
#include "features/dashboard/page/DashboardPageModel.h"

#include "backend/facade/BackendSession.h"
#include "backend/records/PosixDateFormatter.h"
#include "backend/records/QtText.h"
#include "features/categories/exports/CategoryBudgets.h"
#include "features/dashboard/budgetdraft/page/BudgetDraftSheetModel.h"
#include "features/dashboard/insights/store/DashboardIntelStore.h"
#include "features/dashboard/page/DashboardPageFigures.h"
#include "features/dashboard/rules/HeroAmountText.h"
#include "features/dashboard/store/DashboardStore.h"
#include "features/debt/exports/DebtOverview.h"
#include "features/recurring/exports/RecurringSeriesList.h"
#include "features/savings/exports/SavingsGoals.h"
#include "platform/core/Clock.h"
#include "platform/realtime/QtTimerSource.h"
#include "shell/SlideOverPresenter.h"
#include "shell/SlideOverRoute.h"
#include "ui/MoneyText.h"

#include <QDateTime>

#include <algorithm>
#include <QPointF>
#include <QTimeZone>

namespace fenlark::dashboard {

namespace {

using listmodel::field;
using records::qstr;

// Process-wide, main thread only.
bool countUpHasPlayed = false;

// Passed to the lists in the constructor as their key function; it works for any row type with an
// `id` that converts to a ListKey.
template<class R>
listmodel::ListKey idOf(const R &row)
{
    return row.id;
}

// Pairs each role name with the field it reads. QML binds to these names, so a rename has to be
// made there as well. The row's id goes out as "itemId" because `id` is a reserved word in QML.
listmodel::KeyedList<AttentionRow>::Roles attentionRoles()
{
    using R = AttentionRow;
    return {{"itemId", field<&R::id>},
            {"iconName", field<&R::iconName>},
            {"tone", field<&R::tone>},
            {"title", field<&R::title>},
            {"subtitle", field<&R::subtitle>},
            {"showsDivider", field<&R::showsDivider>}};
}

listmodel::KeyedList<UpcomingRow>::Roles upcomingRoles()
{
    using R = UpcomingRow;
    return {{"itemId", field<&R::id>},
            {"title", field<&R::title>},
            {"subtitle", field<&R::subtitle>},
            {"subtitleTone", field<&R::subtitleTone>},
            {"badgeMonth", field<&R::badgeMonth>},
            {"badgeDay", field<&R::badgeDay>},
            {"badgeTone", field<&R::badgeTone>},
            {"amountText", field<&R::amountText>},
            {"amountTone", field<&R::amountTone>},
            {"showsDivider", field<&R::showsDivider>}};
}

listmodel::KeyedList<RecentRow>::Roles recentRoles()
{
    using R = RecentRow;
    return {{"itemId", field<&R::id>},
            {"title", field<&R::title>},
            {"subtitle", field<&R::subtitle>},
            {"amountText", field<&R::amountText>},
            {"amountTone", field<&R::amountTone>},
            {"showsDivider", field<&R::showsDivider>}};
}

// The row's `color` is published as "categoryColor"; the other names, apart from the id, equal
// their fields.
listmodel::KeyedList<SpendingDisplayRow>::Roles spendingRoles()
{
    using R = SpendingDisplayRow;
    return {{"itemId", field<&R::id>},
            {"title", field<&R::title>},
            {"icon", field<&R::icon>},
            {"categoryColor", field<&R::color>},
            {"accessibilityLabel", field<&R::accessibilityLabel>},
            {"actualText", field<&R::actualText>},
            {"budgetText", field<&R::budgetText>},
            {"hasBudget", field<&R::hasBudget>},
            {"amountTone", field<&R::amountTone>},
            {"showsSetBudget", field<&R::showsSetBudget>},
            {"barValue", field<&R::barValue>},
            {"barMax", field<&R::barMax>},
            {"barTone", field<&R::barTone>},
            {"barLabel", field<&R::barLabel>},
            {"barValueText", field<&R::barValueText>},
            {"showsDivider", field<&R::showsDivider>}};
}

// Here the row's `color` goes out as "goalColor".
listmodel::KeyedList<SavingsGoalRow>::Roles savingsGoalRoles()
{
    using R = SavingsGoalRow;
    return {{"itemId", field<&R::id>},
            {"title", field<&R::title>},
            {"subtitle", field<&R::subtitle>},
            {"isSelected", field<&R::isSelected>},
            {"accessibilityLabel", field<&R::accessibilityLabel>},
            {"icon", field<&R::icon>},
            {"goalColor", field<&R::color>},
            {"currentText", field<&R::currentText>},
            {"targetText", field<&R::targetText>},
            {"barValue", field<&R::barValue>},
            {"barMax", field<&R::barMax>},
            {"barLabel", field<&R::barLabel>},
            {"barValueText", field<&R::barValueText>},
            {"showsDivider", field<&R::showsDivider>}};
}

// Opening a goal and finding the open one both build the route here. openSavingsGoalId compares
// route ids, so a route built differently elsewhere would leave the goal's row unselected.
shell::SlideOverRoute goalDetailRoute(shell::RouteKindId kind, savings::SavingsGoals *store, const SavingsGoal &goal)
{
    return shell::SlideOverRoute::withStore(kind, store, qstr(goal.id),
                                            QVariant::fromValue(goal));
}

listmodel::KeyedList<DebtDisplayRow>::Roles debtRoles()
{
    using R = DebtDisplayRow;
    // QML gets a plain flag instead of the enum, so a row of any kind other than debt reads as
    // false.
    return {{"itemId", field<&R::id>},
            {"isDebt", [](const R &r) { return QVariant(r.kind == R::Kind::debt); }},
            {"iconName", field<&R::iconName>},
            {"tone", field<&R::tone>},
            {"title", field<&R::title>},
            {"subtitle", field<&R::subtitle>},
            {"subtitleTone", field<&R::subtitleTone>},
            {"trailingText", field<&R::trailingText>},
            {"accessibilityLabel", field<&R::accessibilityLabel>},
            {"chevron", field<&R::chevron>},
            {"isSelected", field<&R::isSelected>},
            {"showsDivider", field<&R::showsDivider>}};
}

// Keeps an absent list apart from an empty one: no list stays nullopt, an empty list becomes an
// empty vector.
std::optional<std::vector<std::string>> texts(const std::optional<std::vector<records::Text>> &list)
{
    if (!list)
        return std::nullopt;
    return std::vector<std::string>(list->begin(), list->end());
}

// What the dashboard reads of one debt of the debt store.
DebtItem dashboardDebt(const debt::DebtItem &d)
{
    // The promotional end is passed on only when the rate is said to apply and has an end date; a
    // missing flag counts as not applying. The first ten characters are the day part of a
    // YYYY-MM-DD timestamp, and a shorter text is kept whole.
    std::optional<std::string> promoEndsOn;
    if (d.promoAprApplies.value_or(false) && d.promoAprEndDate)
        promoEndsOn = std::string(*d.promoAprEndDate).substr(0, 10);
    return {d.id, d.name, d.type == debt::DebtType::CreditCard, d.currentBalance, d.interestRate, d.minimumPayment, d.isActive, texts(d.missingFields),
            texts(d.estimatedFields), d.currentApr, promoEndsOn};
}

// What the dashboard reads of one series of the recurring store.
RecurringSeriesItem dashboardSeries(const records::RecurringSeriesItem &s)
{
    // The lifecycle is reduced to whether there is one. A change inside it therefore does not make
    // the inputs differ in recurringStoreChanged.
    return {s.displayName.str(), s.status.str(), s.lastSeenDate.str(), s.nextExpectedDate.str(), s.lifecycle.has_value()};
}

} // namespace

// Without timers or a clock it falls back to Qt timers and the system clock. m_today is read
// through m_now, so m_now has to be declared before it in the class: members are initialised in
// declaration order. The summary, insights and backend pointers may each be null, and whatever
// depends on a missing one is then skipped.
DashboardPageModel::DashboardPageModel(backend::BackendSession *backend, DashboardStore *summary, DashboardIntelStore *intel,
                                       std::shared_ptr<realtime::TimerSource> timers, Clock now, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_summaryStore(summary)
    , m_intel(intel)
    , m_timers(timers ? std::move(timers) : std::make_shared<realtime::QtTimerSource>())
    , m_now(now ? std::move(now) : Clock([] { return platform::systemClock()->timePoint(); }))
    , m_today(m_now())
    , m_attention(attentionRoles(), idOf<AttentionRow>)
    , m_upcoming(upcomingRoles(), idOf<UpcomingRow>)
    , m_recent(recentRoles(), idOf<RecentRow>)
    , m_spending(spendingRoles(), idOf<SpendingDisplayRow>)
    , m_savingsGoals(savingsGoalRoles(), idOf<SavingsGoalRow>)
    , m_debtRows(debtRoles(), idOf<DebtDisplayRow>)
{
    if (m_summaryStore)
        connect(m_summaryStore, &DashboardStore::summaryChanged, this, &DashboardPageModel::recompute);
    if (m_intel) {
        // The loop needs signals of one pointer type, and these three are declared by
        // DashboardIntelStore itself.
        for (auto signal : {&DashboardIntelStore::insightsChanged, &DashboardIntelStore::dailySpendChanged,
                            &DashboardIntelStore::budgetDraftChanged})
            connect(m_intel, signal, this, &DashboardPageModel::recompute);
        // upcomingChanged belongs to the base class UpcomingFeed, so its pointer has another type
        // and it is connected apart from the loop.
        connect(m_intel, &savings::UpcomingFeed::upcomingChanged, this, &DashboardPageModel::recompute);
        // The draft error enters no derived figure, so it is announced directly without a
        // recompute.
        connect(m_intel, &DashboardIntelStore::draftErrorMessageChanged, this, &DashboardPageModel::draftErrorChanged);
    }
    if (m_backend) {
        for (auto signal : {&backend::BackendSession::categoriesChanged, &backend::BackendSession::categoryBudgetBreakdownChanged,
                            &backend::BackendSession::categoryAnnualBillChanged, &backend::BackendSession::recentTransactionsChanged})
            connect(m_backend, signal, this, &DashboardPageModel::recompute);
        // A failed insights store starts again when the connection comes back.
        connect(m_backend, &backend::BackendSession::connectionStateChanged, this, [this] {
            // The signal also comes when the connection is lost, so the state is read here. A
            // store that has not failed keeps its subscriptions.
            if (m_backend && m_backend->isConnected() && m_intel && m_intel->hasFailed())
                m_intel->restart();
        });
    }
    // Fills the lists and figures once from what the stores already hold, without waiting for a
    // signal.
    recompute();
}

DashboardPageModel::~DashboardPageModel() = default;

// These values serve as a fallback: budgets, budget lines, recurring series and debts are taken
// from them only while the matching store is not set.
void DashboardPageModel::setOtherStores(OtherStores stores)
{
    m_other = std::move(stores);
    recompute();
}

// Setting the same store again does nothing. Null detaches the old store, and budgets() and
// budgetLines() then use their next source.
void DashboardPageModel::setCategoryStore(categories::CategoryBudgets *store)
{
    if (m_categoryStore == store)
        return;
    // Drops every connection from the old store to this page, so that its later changes no longer
    // reach recompute.
    if (m_categoryStore)
        disconnect(m_categoryStore, nullptr, this, nullptr);
    m_categoryStore = store;
    if (m_categoryStore)
        connect(m_categoryStore, &categories::CategoryBudgets::budgetsChanged, this, &DashboardPageModel::recompute);
    recompute();
}

// There is no early return for the same store; the disconnect below keeps it from being connected
// twice.
void DashboardPageModel::setSavingsStore(savings::SavingsGoals *store)
{
    if (m_savings)
        disconnect(m_savings, nullptr, this, nullptr);
    m_savings = store;
    if (m_savings) {
        connect(m_savings, &savings::SavingsGoals::goalsChanged, this, &DashboardPageModel::savingsStoreChanged);
        connect(m_savings, &savings::SavingsGoals::summaryChanged, this, &DashboardPageModel::savingsStoreChanged);
    }
    // The snapshot is taken anew so that the next signal is compared with this store and not the
    // previous one. Savings touch no other figure, so the smaller recomputeSavings is enough.
    m_savingsInputs = savingsInputs();
    recomputeSavings();
}

// The route kind is stored before the recompute, because openSavingsGoalId needs both it and the
// presenter to find the selected goal.
void DashboardPageModel::setSlideOver(shell::SlideOverPresenter *presenter, shell::RouteKindId goalDetail)
{
    m_goalDetail = goalDetail;
    if (m_slideOver)
        disconnect(m_slideOver, nullptr, this, nullptr);
    m_slideOver = presenter;
    // Opening, closing or switching the slide-over changes which goal row is selected, so the
    // savings rows are built again.
    if (m_slideOver)
        connect(m_slideOver, &shell::SlideOverPresenter::routeIdChanged, this, &DashboardPageModel::recomputeSavings);
    recomputeSavings();
}

// Works like setCategoryStore, with two signals that share one handler. Without a store the debt
// section is empty, although debts given with the other stores still count for the attention list.
void DashboardPageModel::setDebtStore(debt::DebtOverview *store)
{
    if (m_debtStore == store)
        return;
    if (m_debtStore)
        disconnect(m_debtStore, nullptr, this, nullptr);
    m_debtStore = store;
    if (m_debtStore) {
        connect(m_debtStore, &debt::DebtOverview::debtsChanged, this, &DashboardPageModel::debtStoreChanged);
        connect(m_debtStore, &debt::DebtOverview::summaryChanged, this, &DashboardPageModel::debtStoreChanged);
    }
    // recompute reads the store itself; this copy is there for debtStoreChanged to compare with.
    m_debtInputs = debtInputs();
    recompute();
}

void DashboardPageModel::setRecurringStore(recurring::RecurringSeriesList *store)
{
    if (m_recurringStore == store)
        return;
    if (m_recurringStore)
        disconnect(m_recurringStore, nullptr, this, nullptr);
    m_recurringStore = store;
    if (m_recurringStore)
        connect(m_recurringStore, &recurring::RecurringSeriesList::seriesChanged, this, &DashboardPageModel::recurringStoreChanged);
    // Unlike the debt snapshot, this one is what recompute works from, so it must be renewed
    // before the call.
    m_recurringSeries = recurringInputs();
    recompute();
}

// Gives nullopt without a store or before its series are there; a loaded store without series
// gives an empty vector.
std::optional<std::vector<RecurringSeriesItem>> DashboardPageModel::recurringInputs() const
{
    if (!m_recurringStore || !m_recurringStore->series())
        return std::nullopt;
    std::vector<RecurringSeriesItem> series;
    for (const auto &s : *m_recurringStore->series())
        series.push_back(dashboardSeries(s));
    return series;
}

// The comparison covers just the fields that dashboardSeries copies. A signal caused by anything
// else in a series ends here and builds no rows.
void DashboardPageModel::recurringStoreChanged()
{
    auto inputs = recurringInputs();
    if (inputs == m_recurringSeries)
        return;
    m_recurringSeries = std::move(inputs);
    recompute();
}

DashboardPageModel::SavingsInputs DashboardPageModel::savingsInputs() const
{
    if (!m_savings)
        return {};
    return {m_savings->goals(), m_savings->summary()};
}

// The loaded flags are part of the snapshot: when an empty debt list finishes loading, the flag is
// the one thing that differs, and the page must still leave its loading state.
DashboardPageModel::DebtInputs DashboardPageModel::debtInputs() const
{
    if (!m_debtStore)
        return {};
    DebtInputs inputs{m_debtStore->hasLoadedDebts(), {}, m_debtStore->hasLoadedSummary(), {}};
    // Inactive debts are included here, while recompute leaves them out, so a change to one of
    // them also leads to a recompute.
    for (const auto &d : m_debtStore->debts())
        inputs.debts.push_back(dashboardDebt(d));
    const auto &s = m_debtStore->summary();
    inputs.totals = {s.totalDebt, s.totalMinimumPayments, s.weightedAverageAPR, s.totalInterestIfMinimums};
    return inputs;
}

// Both savings signals arrive here. If the goals and the summary equal the last snapshot, the
// second of two signals for one change is dropped.
void DashboardPageModel::savingsStoreChanged()
{
    SavingsInputs inputs = savingsInputs();
    if (inputs == m_savingsInputs)
        return;
    m_savingsInputs = std::move(inputs);
    recomputeSavings();
}

// Serves the debts and the summary signal alike, and lets a recompute through only when a value
// the dashboard reads has changed.
void DashboardPageModel::debtStoreChanged()
{
    DebtInputs inputs = debtInputs();
    if (inputs == m_debtInputs)
        return;
    m_debtInputs = std::move(inputs);
    recompute();
}

// The selection is part of the debt rows, so a new id builds them again; repeating the current id
// does nothing.
void DashboardPageModel::setSelectedDebtId(const QString &debtId)
{
    const std::string id = debtId.toStdString();
    if (id == m_selectedDebtId)
        return;
    m_selectedDebtId = id;
    recompute();
}

// The count feeds the attention list, which recompute builds.
void DashboardPageModel::setBrokenBankConnections(int count)
{
    if (count == m_brokenBankConnections)
        return;
    m_brokenBankConnections = count;
    recompute();
}

// Hiding the page drops the midnight timer but leaves the stores running. Showing it starts the
// stores and arms a new timer, whose handle replaces an earlier one.
void DashboardPageModel::setShown(bool shown)
{
    if (!shown) {
        m_midnight.reset();
        return;
    }
    startStores();
    armMidnight();
}

// Runs on each showing and after each midnight, so the start of every store here must tolerate
// repeated calls. For the insights store a repeated start is what moves the daily spend to a new
// month.
void DashboardPageModel::startStores()
{
    if (m_summaryStore)
        m_summaryStore->load();
    if (m_intel)
        m_intel->start();
    if (m_savings)
        m_savings->start();
    if (m_debtStore)
        m_debtStore->start(m_backend);
    if (m_recurringStore)
        m_recurringStore->start();
    if (m_categoryStore)
        m_categoryStore->start();
    // Runs last, for stores that this page does not hold itself.
    if (m_startOtherStores)
        m_startOtherStores();
}

// Arms a single timer for one second past the next local midnight. At 23:59:30 the wait is 30000 +
// 1000 = 31000 ms. The callback arms the following one, so the chain lasts until setShown(false)
// drops it.
void DashboardPageModel::armMidnight()
{
    const auto now = m_now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::systemTimeZone());
    const QDate tomorrow = local.date().addDays(1);
    // startOfDay gives the first valid moment of the day, which matters in zones where a clock
    // change skips midnight. When there is no valid tomorrow, today's start is used; the wait then
    // comes out too small and the lower bound below applies.
    const QDateTime next = tomorrow.isValid() ? tomorrow.startOfDay(QTimeZone::systemTimeZone())
                                              : local.date().startOfDay(QTimeZone::systemTimeZone());
    // The extra second puts the callback clearly inside the new day. The lower bound of 1000 ms
    // keeps a zero or negative wait from firing the timer in a tight loop.
    const qint64 wait = std::max<qint64>(local.msecsTo(next) + 1000, 1000);
    // The callback holds a guarded pointer, so it does nothing if the page is gone when the timer
    // fires.
    QPointer<DashboardPageModel> self(this);
    m_midnight = m_timers->start(std::chrono::milliseconds(wait), [self] {
        if (!self)
            return;
        // The day is moved first, because recompute takes the month, the day keys and the labels
        // from m_today. Arming replaces the handle of the timer that is now firing, so keep it as
        // the last step.
        self->m_today = self->m_now();
        self->startStores();
        self->recompute();
        self->armMidnight();
    });
}

// Looks for the month's budgets in the category store, then in the other stores' values, then in
// the backend's breakdown. The first source that is set decides, even when it has nothing yet: a
// category store that is still loading gives nullopt and does not fall through. Keep the order in
// step with budgetLines() and the loaded flag in recompute.
std::optional<std::vector<BudgetDoc>> DashboardPageModel::budgets() const
{
    if (m_categoryStore) {
        const auto &docs = m_categoryStore->budgets();
        if (!docs)
            return std::nullopt;
        std::vector<BudgetDoc> out;
        out.reserve(docs->size());
        for (const auto &doc : *docs)
            out.push_back({doc.categoryId.str(), doc.amount,
                           doc.categoryType ? std::optional(doc.categoryType->str()) : std::nullopt});
        return out;
    }
    if (m_other)
        return m_other->budgets;
    if (!m_backend)
        return std::nullopt;
    std::vector<BudgetDoc> out;
    // The breakdown writes "expense" in lower case where the budgets use "Expense"; other types
    // pass unchanged. This source gives a list even when it is empty, so with a backend alone the
    // budgets count as loaded.
    for (const auto &item : m_backend->categoryBudgetBreakdown())
        out.push_back({item.categoryId, item.budgeted, item.categoryType == "expense" ? std::string("Expense") : item.categoryType.str()});
    return out;
}

// Uses the same order of sources as budgets(), so that totals and lines describe the same data.
DashboardRules::BudgetLines DashboardPageModel::budgetLines() const
{
    if (m_categoryStore)
        return m_categoryStore->budgetLines();
    if (m_other)
        return m_other->budgetLines;
    DashboardRules::BudgetLines lines;
    if (m_backend)
        for (const auto &item : m_backend->categoryBudgetBreakdown()) {
            // The first access creates the category's line, and further items of that category add
            // to it: budgets of 100 and 50 make 150. The breakdown has one budget figure, so it
            // fills both the budget and the base budget.
            auto &line = lines.joint[item.categoryId];
            line.budget += item.budgeted;
            line.baseBudget += item.budgeted;
            line.spent += item.actual;
        }
    return lines;
}

// Derives everything in one pass from the current values, with no partial updates. The order
// matters: the month and the hero's inputs come first, the debts are collected before the
// attention list and the debt section that share them, and the savings come last because they emit
// changed().
void DashboardPageModel::recompute()
{
    namespace Figures = DashboardPageFigures;
    m_month = DashMonth::from(m_today);
    // Static empties give the references below something to bind to when there is no backend, and
    // they outlive the call.
    static const std::vector<records::BudgetCategory> noCategories;
    static const std::map<std::string, records::CategoryAnnualBill> noBills;
    static const std::vector<records::BudgetTransaction> noTransactions;
    const auto &categories = m_backend ? m_backend->categories() : noCategories;
    const auto &bills = m_backend ? m_backend->categoryAnnualBill() : noBills;
    // Null until the summary has arrived; the Figures functions take null to mean unknown.
    const DashboardSummary *summary = m_summaryStore && m_summaryStore->summary() ? &*m_summaryStore->summary() : nullptr;
    const records::UpcomingRecurringPage *upcoming = m_intel && m_intel->upcoming() ? &*m_intel->upcoming() : nullptr;

    // budgets() returns by value, so the result is held in a local while its address is passed on.
    const auto monthBudgets = budgets();
    m_budgetTotal = Figures::budgetTotal(monthBudgets ? &*monthBudgets : nullptr, categories);
    m_spent = Figures::spentAmount(summary);
    // Each input may still be missing. They are handed over as empty or null, never as zero, so
    // that an unloaded value cannot pass for a real figure.
    m_hero = DashboardRules::heroFigure(m_budgetTotal, m_spent, Figures::netAmount(summary),
                                           upcoming ? &upcoming->items : nullptr, m_month.monthEndKey);

    // The chart waits for the insights store's first delivery.
    static const std::vector<DailySpendPoint> noPoints;
    const auto &points = m_intel ? m_intel->dailySpend() : noPoints;
    // Empty points alone cannot tell a month without spending from one not delivered yet. The
    // upcoming page serves as the second sign: once it is there, an empty month gets its chart
    // too.
    m_hasChartSeries = !(points.empty() && !upcoming);
    m_burnDown = burnDownSeries(points, m_month.day, m_spent);

    // Must ask the same source that budgets() and budgetLines() use, in the same order.
    const bool categoriesLoaded = m_categoryStore ? m_categoryStore->isLoaded()
                                : m_other     ? m_other->isCategoriesLoaded
                                              : monthBudgets.has_value();
    const auto lines = budgetLines();
    // Overruns wait until the categories are loaded, so that half-loaded budgets raise no
    // attention items.
    const auto overBudget = categoriesLoaded && !categories.empty() ? DashboardRules::overBudgetLines(categories, lines, bills)
                                                                     : std::vector<DashboardRules::OverBudgetLine>();
    const std::string todayKey = records::dayKeyFormatter().format(m_today);
    // The recurring store's series once it is handed over, else those given with the other stores.
    const std::optional<std::vector<RecurringSeriesItem>> *series = &m_recurringSeries;
    // Points at one of the two lists without copying it. A recurring store that is set but not
    // loaded leaves the list empty; the other stores' series do not step in for it.
    if (!m_recurringStore && m_other)
        series = &m_other->recurringSeries;
    const auto stale = *series ? DashboardRules::staleRecurring(**series, todayKey) : std::vector<RecurringSeriesItem>();
    static const std::vector<DashboardInsight> noInsights;
    const auto &insights = m_intel ? m_intel->insights() : noInsights;
    const BudgetDraft *draft = m_intel && m_intel->budgetDraft() ? &*m_intel->budgetDraft() : nullptr;
    // The debt store's debts once loaded, active ones only, in store order.
    std::optional<std::vector<DebtItem>> debts;
    // The optional stays empty until the debts are loaded, which the attention rules see as null.
    // A loaded store without active debts gives an empty list instead.
    if (m_debtStore) {
        if (m_debtStore->hasLoadedDebts()) {
            debts.emplace();
            for (const auto &d : m_debtStore->debts())
                if (d.isActive)
                    debts->push_back(dashboardDebt(d));
        }
    } else if (m_other && m_other->activeDebts) {
        debts = m_other->activeDebts;
    }
    // The items are kept beside the rows because they hold the targets that openAttention needs,
    // and the rows do not.
    m_attentionItems = DashboardRules::attentionItems(overBudget, debts ? &*debts : nullptr, stale, insights, draft,
                                                         m_brokenBankConnections);
    m_attention.setRows(Figures::attentionRows(m_attentionItems));

    m_upcoming.setRows(upcoming ? Figures::upcomingRows(*upcoming) : std::vector<UpcomingRow>());
    // Day labels are counted from m_today, so they change together with the rest of the page at
    // midnight.
    m_recent.setRows(Figures::recentRows(m_backend ? m_backend->recentTransactions() : noTransactions, categories, m_today));

    // Needs both the spending and the budgets; with one missing, spendingMessage() says that it is
    // loading instead of claiming there are no expenses.
    m_isSpendingLoaded = summary && categoriesLoaded;
    m_spendingRows = m_isSpendingLoaded ? DashboardRules::spendingRows(summary->expensesByCategory,
                                                                          m_backend ? m_backend->categoryBudgetBreakdown()
                                                                                    : std::vector<records::CategoryBudgetBreakdownItem>(),
                                                                          lines)
                                        : std::vector<DashboardRules::SpendingRow>();
    // m_spendingRows keeps the rule rows in the same order for openSpending, which needs the
    // category id behind a row.
    m_spending.setRows(Figures::spendingRows(m_spendingRows, DashboardRules::paceOutlierCategory(insights), bills));

    // The section needs the store's totals and loaded flags, so it stays empty when the debts come
    // from the other stores.
    if (m_debtStore) {
        const auto &s = m_debtStore->summary();
        m_debtSection = DashDebtRows::debtSection(m_debtStore->hasLoadedDebts(), m_debtStore->hasLoadedSummary(),
                                                     debts ? *debts : std::vector<DebtItem>(),
                                                     {s.totalDebt, s.totalMinimumPayments, s.weightedAverageAPR, s.totalInterestIfMinimums},
                                                     m_selectedDebtId);
    } else {
        m_debtSection = {};
    }
    m_debtRows.setRows(m_debtSection.rows);
    // Has to stay last: it emits changed(), and by then the figures read by the page's getters
    // must be in place.
    recomputeSavings();
}

// Finds the goal behind the open slide-over by building each goal's route and comparing ids. Gives
// nullopt without a presenter, a valid route kind or loaded goals, and also when the open route is
// something else.
std::optional<std::string> DashboardPageModel::openSavingsGoalId() const
{
    if (!m_slideOver || !m_goalDetail.isValid() || !m_savings || !m_savings->goals())
        return std::nullopt;
    const QString open = m_slideOver->routeId();
    for (const auto &goal : *m_savings->goals())
        if (goalDetailRoute(m_goalDetail, m_savings, goal).id() == open)
            return goal.id;
    return std::nullopt;
}

// Builds the savings view on its own, so a change of the slide-over does not run the whole
// recompute. It also emits changed() for both paths, which is why recompute has no emit of its
// own.
void DashboardPageModel::recomputeSavings()
{
    const std::vector<SavingsGoal> *goals = m_savings && m_savings->goals() ? &*m_savings->goals() : nullptr;
    const SavingsGoalSummary *summary = m_savings && m_savings->summary() ? &*m_savings->summary() : nullptr;
    m_savingsView = DashboardSavingsSection::build(goals, summary, m_now(), openSavingsGoalId());
    // The whole goals are collected in row order, because openSavingsGoal hands the complete goal
    // to the route while a row holds display texts.
    m_topGoals.clear();
    if (goals && !m_savingsView.goals.empty()) {
        for (const auto &row : m_savingsView.goals) {
            const auto it = std::find_if(goals->begin(), goals->end(), [&](const SavingsGoal &g) { return g.id == row.id; });
            if (it != goals->end())
                m_topGoals.push_back(*it);
        }
    }
    m_savingsGoals.setRows(m_savingsView.goals);
    Q_EMIT changed();
}

// The summary and the budgets are enough; the upcoming items are not waited for, and the hero has
// its own loading state for them.
bool DashboardPageModel::isLoaded() const
{
    return m_summaryStore && m_summaryStore->summary() && budgets().has_value();
}

// The state is read only once the figure is ready; until then it is reported as loading. Safe
// leaves the switch for the final return.
DashboardPageModel::HeroState DashboardPageModel::heroState() const
{
    if (!m_hero.isReady)
        return HeroState::HeroLoading;
    switch (m_hero.state) {
    case HeroFigure::State::over:
        return HeroState::HeroOver;
    case HeroFigure::State::short_:
        return HeroState::HeroShort;
    case HeroFigure::State::safe:
        break;
    }
    return HeroState::HeroSafe;
}

// Over budget and short after bills share the negative tone; the suffix and the status line tell
// them apart.
ui::PageTone DashboardPageModel::heroTone() const
{
    if (!m_hero.isReady)
        return ui::PageTone::Muted;
    return m_hero.state == HeroFigure::State::safe ? ui::PageTone::Positive : ui::PageTone::Negative;
}

// No suffix becomes an empty string here.
QString DashboardPageModel::heroSuffix() const { return qstr(DashboardPageFigures::heroSuffix(m_hero).value_or(std::string())); }
QString DashboardPageModel::heroAccessibleLabel() const { return qstr(DashboardPageFigures::heroAccessibleLabel(m_hero)); }
QString DashboardPageModel::heroStatusLine() const { return qstr(DashboardPageFigures::heroStatusLine(m_hero, m_month)); }
QString DashboardPageModel::monthBudgetLabel() const { return tr("%1 budget").arg(qstr(m_month.monthLong)); }

// Empty without a budget or before the spending is known, which also keeps a missing total from
// being read.
QString DashboardPageModel::percentUsedText() const
{
    if (!hasBudget() || !m_spent)
        return {};
    return QString::number(heroPercentUsed(*m_spent, *m_budgetTotal)) + QLatin1Char('%');
}

// Has three outcomes: nothing while the stats are missing, a note when there is no budget, and
// otherwise the total as a whole amount. The checks must keep this order, since the last line
// reads m_budgetTotal.
QString DashboardPageModel::budgetUsedText() const
{
    if (!hasBudgetStats())
        return {};
    if (!hasBudget())
        return tr("No budget set this month");
    return tr("of %1 used").arg(ui::MoneyText::wholeMagnitude(*m_budgetTotal));
}

// The two optionals are tested for presence and not for their amount, so a spending of 0 still
// allows a chart.
bool DashboardPageModel::hasChart() const { return m_hasChartSeries && m_budgetTotal && m_spent; }

// Each point has the day as x and the amount as y.
QVariantList DashboardPageModel::chartPoints() const
{
    QVariantList points;
    points.reserve(qsizetype(m_burnDown.size()));
    for (const auto &[day, amount] : m_burnDown)
        points.append(QPointF(day, amount));
    return points;
}

QString DashboardPageModel::attentionTitle() const
{
    return m_attentionItems.empty() ? QString() : tr("Needs attention \u00B7 %1").arg(m_attentionItems.size());
}

// A missing insights store counts as loading too.
bool DashboardPageModel::isUpcomingLoading() const { return !m_intel || !m_intel->upcoming(); }

QString DashboardPageModel::upcomingMessage() const
{
    // Past this check both the store and its page are there, so the line below may read them.
    if (isUpcomingLoading())
        return tr("Loading\u2026");
    return m_intel->upcoming()->items.empty() ? tr("Nothing expected in the next 30 days") : QString();
}

QString DashboardPageModel::upcomingTotalText() const
{
    return qstr(DashboardPageFigures::upcomingTotalText(m_intel && m_intel->upcoming() ? &*m_intel->upcoming() : nullptr));
}

// The summary can arrive before the list. If it counts at least one transaction while the list is
// empty, the list is still on its way; a count of 0 means there is nothing to wait for.
bool DashboardPageModel::isRecentLoading() const
{
    if (m_backend && !m_backend->recentTransactions().empty())
        return false;
    return m_summaryStore && m_summaryStore->summary() && m_summaryStore->summary()->transactionCount >= 1;
}

// Empty as soon as there are rows to show; otherwise isRecentLoading chooses between the two
// texts.
QString DashboardPageModel::recentMessage() const
{
    if (m_backend && !m_backend->recentTransactions().empty())
        return {};
    return isRecentLoading() ? tr("Loading\u2026") : tr("No recent transactions yet");
}

// An empty text means that the rows speak for themselves.
QString DashboardPageModel::spendingMessage() const
{
    if (!m_isSpendingLoaded)
        return tr("Loading\u2026");
    return m_spendingRows.empty() ? tr("No expenses recorded this month") : QString();
}

bool DashboardPageModel::hasDraftError() const { return m_intel && m_intel->hasDraftError(); }
QString DashboardPageModel::draftErrorMessage() const { return m_intel ? m_intel->draftErrorText() : QString(); }

void DashboardPageModel::clearDraftError()
{
    if (m_intel)
        m_intel->clearDraftError();
}

QObject *DashboardPageModel::newBudgetDraftSheet()
{
    // No parent: the caller, or the QML engine, owns it.
    return new BudgetDraftSheetModel(m_intel, m_backend);
}

bool DashboardPageModel::hasPlayedCountUp() const { return countUpHasPlayed; }

// The flag belongs to the process and not to the page, so a page created later also finds the
// count-up played. The signal comes once, from the instance that set the flag.
void DashboardPageModel::markCountUpPlayed()
{
    if (countUpHasPlayed)
        return;
    countUpHasPlayed = true;
    Q_EMIT countUpPlayed();
}

// The whole and the fraction are made from the caller's value and not from m_hero.amount, while
// the suffix follows the current hero state.
QVariantMap DashboardPageModel::amountParts(double value) const
{
    const auto parts = HeroAmountText::make(value, DashboardPageFigures::heroSuffix(m_hero));
    return {{QStringLiteral("whole"), qstr(parts.whole)}, {QStringLiteral("fraction"), qstr(parts.fraction)}};
}

// The row comes from the view and is checked against the current items; an index outside them is
// ignored.
void DashboardPageModel::openAttention(int row)
{
    if (row < 0 || row >= int(m_attentionItems.size()))
        return;
    using Kind = DashboardRules::AttentionTarget::Kind;
    // Refers into m_attentionItems, which a recompute replaces. The link text is built before the
    // signal goes out, and nothing reads the target after an emit.
    const auto &target = m_attentionItems[std::size_t(row)].target;
    switch (target.kind) {
    case Kind::category:
        Q_EMIT linkRequested(QStringLiteral("/categories?categoryId=") + qstr(target.categoryId));
        return;
    case Kind::settingsData:
        Q_EMIT settingsRequested(QStringLiteral("data"), QStringLiteral("root"));
        return;
    case Kind::categories:
        Q_EMIT sectionRequested(QStringLiteral("categories"));
        return;
    case Kind::debt:
        Q_EMIT sectionRequested(QStringLiteral("debt"));
        return;
    case Kind::recurring:
        Q_EMIT sectionRequested(QStringLiteral("recurring"));
        return;
    case Kind::review:
        Q_EMIT sectionRequested(QStringLiteral("review"));
        return;
    case Kind::budgetDraft:
        Q_EMIT budgetDraftRequested();
        return;
    }
}

// Does nothing without a presenter or a valid route kind, the same conditions under which
// openSavingsGoalId finds no goal.
void DashboardPageModel::openSavingsGoal(int row)
{
    if (row < 0 || row >= int(m_topGoals.size()) || !m_slideOver || !m_goalDetail.isValid())
        return;
    m_slideOver->present(goalDetailRoute(m_goalDetail, m_savings, m_topGoals[std::size_t(row)]));
}

// Copies the savings view into one value for the page and translates its enums.
DashboardSavingsValues DashboardPageModel::savings() const
{
    DashboardSavingsValues v;
    switch (m_savingsView.state.kind) {
    case DashboardRules::SavingsState::Kind::empty:
        v.state = SavingsState::SavingsEmpty;
        break;
    case DashboardRules::SavingsState::Kind::ready:
        v.state = SavingsState::SavingsReady;
        break;
    // Loading keeps the value that DashboardSavingsValues starts with, so a change of that default
    // would show here.
    case DashboardRules::SavingsState::Kind::loading:
        break;
    }
    const DashboardSavingsSection::Totals &totals = m_savingsView.totals;
    switch (totals.kind) {
    case DashboardSavingsSection::Totals::Kind::loading:
        v.totalsKind = SavingsTotals::TotalsLoading;
        break;
    case DashboardSavingsSection::Totals::Kind::ready:
        v.totalsKind = SavingsTotals::TotalsReady;
        break;
    // As above, `none` is left to the default of the struct.
    case DashboardSavingsSection::Totals::Kind::none:
        break;
    }
    v.reachedText = QString::fromStdString(m_savingsView.reachedText);
    v.totalsSubtitle = QString::fromStdString(totals.subtitle);
    v.totalsSavedText = QString::fromStdString(totals.savedText);
    v.totalsBarValue = totals.barValue;
    v.totalsBarMax = totals.barMax;
    v.totalsBarValueText = QString::fromStdString(totals.barValueText);
    v.totalsShowsDivider = totals.showsDivider;
    v.goalsMessage = QString::fromStdString(m_savingsView.goalsMessage);
    return v;
}

// A debt row asks for its editor; any other kind of row leads to the debt section.
void DashboardPageModel::openDebtRow(int row)
{
    if (row < 0 || row >= int(m_debtSection.rows.size()))
        return;
    const DebtDisplayRow &r = m_debtSection.rows[std::size_t(row)];
    if (r.kind == DebtDisplayRow::Kind::debt)
        Q_EMIT debtEditRequested(qstr(r.debtId));
    else
        Q_EMIT sectionRequested(QStringLiteral("debt"));
}

void DashboardPageModel::openSpending(int row)
{
    if (row < 0 || row >= int(m_spendingRows.size()))
        return;
    const std::string &id = m_spendingRows[std::size_t(row)].categoryId;
    // A spending row can name a category that the backend's list does not have. The detail is
    // requested only for a known one, and otherwise the categories section opens.
    const bool known = m_backend && std::any_of(m_backend->categories().begin(), m_backend->categories().end(),
                                                [&](const records::BudgetCategory &c) { return c.id == id; });
    if (known)
        Q_EMIT categoryDetailRequested(qstr(id));
    else
        Q_EMIT sectionRequested(QStringLiteral("categories"));
}

} // namespace fenlark::dashboard
