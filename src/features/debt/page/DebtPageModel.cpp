/*
 * Turns the debt store's and plan feed's data into ready-to-show values for the debt page: hero,
 * verdict, plan rows, timeline and actions. Store and feed signals set flags and post one queued
 * flush, which runs a full rebuild, or just the timeline when only a simulation changed. A rebuild
 * first settles the payoff method and its run, then calls the build steps in a fixed order,
 * because the hero needs the fix target found among the plan rows. Panels and plan saving go out
 * through the services object. Store, feed and services may each be null, and the page then falls
 * back to empty defaults.
 */
#include "features/debt/page/DebtPageModel.h"

#include "backend/facade/BackendArgs.h"
#include "backend/records/QtText.h"
#include "features/debt/page/DebtPageServices.h"
#include "features/debt/rules/DebtInputRules.h"
#include "features/debt/rules/DebtPageRules.h"
#include "features/debt/rules/DebtPlanItems.h"
#include "features/debt/rules/DebtPlanTexts.h"
#include "features/debt/store/DebtPlanFeed.h"
#include "features/debt/store/DebtStore.h"
#include "platform/core/Clock.h"
#include "shell/SettingsToaster.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <limits>

namespace fenlark::debt {

namespace {

// Gives the free functions and lambdas here one translation context, "DebtPage".
struct PageTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtPage)
};

using listmodel::field;
using ui::MoneyText::full;

// Narrows a backend count for tr(), whose plural argument is an int. Values outside the range
// stick to its ends instead of wrapping: 3000000000 becomes 2147483647.
int clampedInt(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Converts the text and keeps absence as absence, so a missing date does not turn into an empty
// one.
std::optional<QString> textOf(const std::optional<records::Text> &text)
{
    return text ? std::optional<QString>(records::qstr(*text)) : std::nullopt;
}

// What a page without its store or feed reads: a conditional between a member and a temporary
// would copy the member (a whole simulation) on every rebuild.
const std::optional<DebtComparison> kNoComparison;
const std::optional<DebtSimulation> kNoSimulation;
const std::vector<DebtItem> kNoDebts;

// Maps the role names a view binds to onto row members. Two names differ from their member:
// "detail" reads subtitle and "hasDivider" reads showsDivider.
listmodel::KeyedList<DebtPlanRow>::Roles planRoles()
{
    return {{"key", field<&DebtPlanRow::key>},
            {"name", field<&DebtPlanRow::name>},
            {"icon", field<&DebtPlanRow::icon>},
            {"tone", field<&DebtPlanRow::tone>},
            {"showsTarget", field<&DebtPlanRow::showsTarget>},
            {"balanceText", field<&DebtPlanRow::balanceText>},
            {"showsPrompt", field<&DebtPlanRow::showsPrompt>},
            {"detail", field<&DebtPlanRow::subtitle>},
            {"attentionText", field<&DebtPlanRow::attentionText>},
            {"statusText", field<&DebtPlanRow::statusText>},
            {"hasDivider", field<&DebtPlanRow::showsDivider>},
            {"accessibleName", field<&DebtPlanRow::accessibleName>}};
}

// As in planRoles(), "hasDivider" reads the member showsDivider.
listmodel::KeyedList<DebtActionRow>::Roles actionRoles()
{
    return {{"key", field<&DebtActionRow::key>},
            {"icon", field<&DebtActionRow::icon>},
            {"tone", field<&DebtActionRow::tone>},
            {"headline", field<&DebtActionRow::headline>},
            {"detail", field<&DebtActionRow::detail>},
            {"actionable", field<&DebtActionRow::actionable>},
            {"debtId", field<&DebtActionRow::debtId>},
            {"hasDivider", field<&DebtActionRow::showsDivider>}};
}

} // namespace

// Without a clock in the dependencies the system clock is used; passing one fixes the time the
// plan rows are worked out from.
DebtPageModel::DebtPageModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_services(dependencies.services)
    , m_store(dependencies.store)
    , m_feed(dependencies.feed)
    , m_toaster(dependencies.toaster)
    , m_now(dependencies.now ? std::move(dependencies.now) : Clock([] { return platform::systemClock()->nowUtc(); }))
    , m_planRows(planRoles())
    , m_actionRows(actionRoles())
{
    // A fallback toaster is a child of this model and goes away with it; one passed in is not
    // reparented here.
    if (!m_toaster)
        m_toaster = new shell::SettingsToaster(this);
    // Values that land together (a write re-runs several of the page's queries) rebuild the
    // page once, after the last of them.
    const auto update = [this] { scheduleRebuild(); };
    if (m_store) {
        connect(m_store, &DebtOverview::debtsChanged, this, update);
        connect(m_store, &DebtOverview::summaryChanged, this, update);
        connect(m_store, &DebtStore::savedStrategyChanged, this, update);
        connect(m_store, &DebtStore::nextActionsChanged, this, update);
        connect(m_store, &DebtStore::errorMessageChanged, this, update);
    }
    if (m_feed) {
        connect(m_feed, &DebtPlanFeed::comparisonChanged, this, update);
        connect(m_feed, &DebtPlanFeed::nudgeComparisonChanged, this, update);
        // A simulation is drawn only by the timeline: the rest of the page stays as it was.
        connect(m_feed, &DebtPlanFeed::simulationChanged, this, [this] {
            // Marks the chart stale so the next timeline build redraws it, even when the method's
            // label is unchanged.
            m_chartIsCurrent = false;
            m_timelineQueued = true;
            scheduleFlush();
        });
        connect(m_feed, &DebtPlanFeed::allDebtsChanged, this, update);
    }
    // Runs at once rather than queued, so the page has a complete set of values before the first
    // signal arrives.
    rebuild();
}

DebtPageModel::~DebtPageModel() = default;

void DebtPageModel::servicesChanged() { rebuild(); }

// Retries only what failed: a store without an error keeps its data and is not reloaded.
void DebtPageModel::reconnected()
{
    if (m_store && m_store->errorMessage())
        m_store->reload();
    if (m_feed)
        m_feed->retryIfFailed();
}

// Without services the page counts as read-only.
bool DebtPageModel::canEdit() const { return m_services && !m_services->isReadOnly(); }

// Wider content gets more placeholder columns: 700 gives 1, 800 gives 2 and 976 gives 3.
int DebtPageModel::skeletonColumns() const
{
    if (m_contentWidth >= 976)
        return 3;
    return m_contentWidth >= 720 ? 2 : 1;
}

void DebtPageModel::setContentWidth(qreal width)
{
    // A width that has not really changed returns here, since a rebuild recomputes the whole page.
    if (qFuzzyCompare(width, m_contentWidth))
        return;
    m_contentWidth = width;
    rebuild();
}

void DebtPageModel::setShown(bool shown)
{
    // Must be set before the rebuild below, which subscribes the plan feed only while the page is
    // shown.
    m_shown = shown;
    if (shown && m_services)
        m_services->startData();
    rebuild();
}

// Leaves the work to the next flush, so several signals in one turn of the event loop cost one
// rebuild.
void DebtPageModel::scheduleRebuild()
{
    m_rebuildQueued = true;
    scheduleFlush();
}

void DebtPageModel::scheduleFlush()
{
    // A flush already on its way will see the flags set since, so a second one is not needed.
    if (m_flushPosted)
        return;
    m_flushPosted = true;
    // Queued with this model as its context, so Qt drops the call if the model is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work starts, so a change signalled during the rebuild can post a
            // new flush.
            m_flushPosted = false;
            // A full rebuild includes the timeline and therefore wins when both flags are set. If
            // a direct rebuild has already cleared both, the flush does nothing.
            if (m_rebuildQueued)
                rebuild();
            else if (m_timelineQueued) {
                m_timelineQueued = false;
                // Reuses the count and the run kept by the last rebuild, which is why both are
                // members.
                buildTimeline(m_needInputs, m_run);
            }
        },
        Qt::QueuedConnection);
}

// Recomputes every section from the current store, feed and services, then announces them with one
// changed(). It may be called directly or from the flush.
void DebtPageModel::rebuild()
{
    // Both flags are cleared first: this pass covers what was queued, and a change raised while it
    // runs queues a new pass.
    m_rebuildQueued = false;
    m_timelineQueued = false;
    const std::vector<DebtItem> none;
    const std::vector<DebtItem> &debts = m_store ? m_store->debts() : none;
    std::vector<DebtItem> active;
    for (const DebtItem &debt : debts)
        if (debt.isActive)
            active.push_back(debt);

    const std::optional<DebtComparison> &comparison = m_feed ? m_feed->comparison() : kNoComparison;
    std::optional<records::Spelled<DebtStrategy>> saved;
    if (m_store && m_store->savedStrategy())
        saved = m_store->savedStrategy()->strategy;
    // The saved method and the comparison's recommendation both go into the choice; either may be
    // absent. The result keeps its spelling, which the feed's arguments below need.
    m_strategy = debtStrategyOf(saved, comparison ? std::optional(comparison->verdict.recommended) : std::nullopt);
    m_run.reset();
    // Any method other than Snowball takes the avalanche run, in line with label(), which reads
    // Other as Avalanche.
    if (comparison)
        m_run = m_strategy == DebtStrategy::Snowball ? comparison->snowball : comparison->avalanche;
    const std::optional<DebtComparison::MethodRun> &run = m_run;
    // A hidden page makes no call here, so its feed arguments are not updated until it is shown
    // again.
    if (m_feed && m_shown) {
        std::optional<DebtPlanArguments> arguments;
        // With no comparison, or one without debts, the feed receives empty arguments instead of a
        // plan to simulate.
        if (comparison && comparison->hasDebts)
            arguments = DebtPlanArguments{std::string(m_strategy.text()), comparison->monthlyExtraPayment};
        m_feed->subscribePlan(arguments);
    }

    int needInputs = 0;
    int onAssumptions = 0;
    std::optional<QString> firstNeeding;
    for (const DebtItem &debt : active) {
        if (debtNeedsInputs(debt)) {
            ++needInputs;
            // Remembers the first such debt in list order, as a fallback for the fix target below.
            if (!firstNeeding)
                firstNeeding = records::qstr(debt.id);
        }
        // A separate test from the one above, so one debt can count in both numbers.
        onAssumptions += debtUsesAssumptions(debt) ? 1 : 0;
    }
    m_needInputs = needInputs;

    const bool loaded = m_store && m_store->hasLoadedDebts() && m_store->hasLoadedSummary();
    // Loaded data wins over an error: if a later reload fails, the page keeps its content and only
    // the error text changes. Both debts and summary must have arrived before it leaves Loading or
    // Error.
    if (loaded)
        m_state = active.empty() ? State::Empty : State::Content;
    else
        m_state = m_store && m_store->errorMessage() ? State::Error : State::Loading;
    m_errorText = m_store ? m_store->errorMessageText() : QString();
    m_showsRefreshNote = m_services && m_services->isBootstrapping();
    // An open debt panel forces one column whatever the width; otherwise two columns start at 992.
    m_twoColumns = !(m_services && m_services->isDebtPanelOpen()) && m_contentWidth >= 992;

    // Must run before the fix target is looked up, because that lookup reads the rows set here.
    buildPlan(active, needInputs, run);
    m_fixTarget.reset();
    for (const DebtPlanRow &row : m_planRows.rows())
        if (row.showsPrompt) {
            m_fixTarget = row.key;
            break;
        }
    // When no row shows a prompt, the first active debt that needs inputs is used. With neither,
    // the target stays empty and the hero offers no fix.
    if (!m_fixTarget)
        m_fixTarget = firstNeeding;
    // Reads m_fixTarget, so it has to follow the lookup above.
    buildHero(active, needInputs, onAssumptions, run);
    buildVerdict(needInputs);
    buildTimeline(needInputs, run);
    buildActions();

    const std::optional<QString> editing = m_services ? m_services->editingDebtId() : std::nullopt;
    // Scrolls only when the edited debt changes, so an unrelated rebuild does not move the page
    // while a panel is open. Closing the panel updates the memory, so reopening the same debt
    // scrolls again.
    if (editing != m_lastEditing) {
        m_lastEditing = editing;
        if (editing) {
            m_scrollTarget = *editing;
            Q_EMIT scrollRequested();
        }
    }
    Q_EMIT changed();
}

// Builds the totals at the top of the page. The money and active count come from the backend's
// summary, while needInputs and onAssumptions were counted by rebuild().
void DebtPageModel::buildHero(const std::vector<DebtItem> &active, int needInputs, int onAssumptions,
                              const std::optional<DebtComparison::MethodRun> &run)
{
    Q_UNUSED(active);
    const DebtSummary summary = m_store ? m_store->summary() : DebtSummary{};
    DebtHeroValues v;
    v.totalText = full(summary.totalDebt);
    v.activeText = PageTr::tr("%1 active").arg(summary.activeDebtCount);
    v.minimumText = PageTr::tr("%1/mo min").arg(full(summary.totalMinimumPayments));
    const QString apr = debtAprText(summary.weightedAverageAPR);
    // The asterisk marks an average that includes placeholder rates; the accessible name says so
    // in words.
    v.aprText = needInputs < 1 ? PageTr::tr("%1 APR").arg(apr) : PageTr::tr("%1 APR*").arg(apr);
    v.aprAccessibleName = needInputs < 1 ? PageTr::tr("%1 average APR").arg(apr)
                                         : PageTr::tr("%1 average APR, includes placeholder rates").arg(apr);
    v.showsBottom = summary.activeDebtCount >= 1;
    v.showsWarning = needInputs >= 1;
    const int activeCount = clampedInt(summary.activeDebtCount);
    // tr() fills %n with the active count and uses it to choose the plural form, then arg() fills
    // %1. With needInputs 2 and 5 active debts it reads as 2 of 5.
    v.warningDetail = PageTr::tr("%1 of %n debt(s) missing a real APR or payment", nullptr, activeCount).arg(needInputs);
    v.showsFix = m_fixTarget.has_value() && canEdit();
    // No run means the comparison is not there yet, which is shown as pending rather than as a
    // plan that never ends.
    if (!run) {
        v.statusPending = true;
        v.statusText = PageTr::tr("Working out your payoff date…");
    } else if (run->allPaidOff && run->debtFreeDate) {
        v.statusPositive = true;
        v.statusText = PageTr::tr("Debt-free %1 on the current plan").arg(debtMonthLabel(textOf(run->debtFreeDate)));
    } else {
        v.statusText = PageTr::tr("At current payments these balances never fully pay off");
    }
    if (onAssumptions < 1)
        v.inputsText = PageTr::tr("All core payoff inputs are confirmed.");
    else
        v.inputsText = PageTr::tr("%n debt(s) use(s) missing or estimated payoff inputs.", nullptr, onAssumptions);
    m_hero.set(std::move(v));
}

// Compares the two methods and decides which badge or button goes with the result. Without a
// comparison only hasComparison is set, to false.
void DebtPageModel::buildVerdict(int needInputs)
{
    const std::optional<DebtComparison> &comparison = m_feed ? m_feed->comparison() : kNoComparison;
    DebtVerdictValues v;
    v.hasComparison = comparison.has_value();
    if (comparison) {
        const DebtComparison::Verdict &verdict = comparison->verdict;
        const DebtStrategy recommended = verdict.recommended;
        const bool meaningful = debtVerdictIsMeaningful(verdict.interestSaved, verdict.monthsSaved);
        const QString winner = label(recommended);
        // Must be set before column() is called, since the lambda reads it through its reference
        // to v.
        v.isEstimate = needInputs > 0;
        auto column = [&](const DebtComparison::MethodRun &run, QString name, QString tagline, DebtStrategy key) {
            DebtMethodColumnValues c;
            c.name = std::move(name);
            c.tagline = std::move(tagline);
            c.interestText = full(run.totalInterestPaid);
            c.durationText = run.allPaidOff ? PageTr::tr("interest · %1").arg(debtDurationText(run.totalMonthsToPay))
                                            : PageTr::tr("interest · does not pay off");
            // A column is marked as recommended only when the inputs are real and the difference
            // matters; otherwise neither column is.
            c.isRecommended = !v.isEstimate && meaningful && recommended == key;
            return c;
        };
        v.avalanche = column(comparison->avalanche, PageTr::tr("Avalanche"), PageTr::tr("Highest rate first"), DebtStrategy::Avalanche);
        v.snowball = column(comparison->snowball, PageTr::tr("Snowball"), PageTr::tr("Smallest balance first"), DebtStrategy::Snowball);
        // The order counts: placeholder inputs rule out any verdict, then a negligible difference
        // rules out a winner, and only then is the backend's reason shown.
        if (v.isEstimate) {
            v.headline = PageTr::tr("Unlocks with real inputs");
            v.sentence = PageTr::tr("Add every debt’s APR and payment to compare methods for real.");
        } else if (!meaningful) {
            v.headline = PageTr::tr("No meaningful difference");
            v.sentence = PageTr::tr("At these inputs, avalanche and snowball land within a negligible cost and timing range. "
                                    "Keep the method you are most likely to follow consistently.");
        } else {
            v.headline = PageTr::tr("%1 wins").arg(winner);
            v.headlinePositive = true;
            v.sentence = records::qstr(verdict.reason);
        }
        const std::optional<records::Spelled<DebtStrategy>> saved =
            m_store && m_store->savedStrategy() ? std::optional(m_store->savedStrategy()->strategy) : std::nullopt;
        // Follows the same order as the headline. With a negligible difference a saved Avalanche
        // or Snowball gets the keeping badge, while a saved custom order gets nothing. With a
        // clear winner, the badge appears if that method is already saved, and the button if it is
        // not.
        if (v.isEstimate)
            v.action = DebtVerdictAction::None;
        else if (!meaningful)
            v.action = saved && saved->value != DebtStrategy::Other
                           ? DebtVerdictAction::KeepingBadge
                           : DebtVerdictAction::None;
        else if (saved && *saved == verdict.recommended)
            v.action = DebtVerdictAction::CurrentBadge;
        else
            v.action = DebtVerdictAction::UseButton;
        // savePlan() rebuilds right after setting m_isSavingPlan, which is how this text and the
        // disabled button appear during the call.
        v.buttonText = m_isSavingPlan ? PageTr::tr("Saving…") : PageTr::tr("Use %1").arg(winner);
        v.buttonEnabled = !m_isSavingPlan && canEdit();
    }
    m_verdict.set(std::move(v));
}

// Fills the section header and one row per plan item, keeping the order debtPlanItems() returns.
void DebtPageModel::buildPlan(const std::vector<DebtItem> &active, int needInputs,
                              const std::optional<DebtComparison::MethodRun> &run)
{
    const std::vector<DebtPlanItem> items = debtPlanItems(active, run, m_now());
    const QString label = debt::label(m_strategy.value);
    DebtPlanSectionValues v;
    v.title = PageTr::tr("Your debts · %1").arg(items.size());
    v.statusWarns = needInputs >= 1;
    // One debt that needs inputs is enough to replace the order's name with the warning for the
    // whole section.
    v.status = needInputs < 1 ? PageTr::tr("%1 order").arg(label) : PageTr::tr("%n need(s) inputs", nullptr, needInputs);
    // Without a saved plan the extra is 0, which reads as no extra monthly payment.
    const double extra = m_store && m_store->savedStrategy() ? m_store->savedStrategy()->monthlyExtraPayment : 0;
    v.settingsSummary = extra > 0 ? PageTr::tr("%1 · %2/mo extra").arg(label, full(extra))
                                  : PageTr::tr("%1 · no extra monthly payment").arg(label);
    v.settingsAccessibleName = PageTr::tr("Open plan settings: %1").arg(v.settingsSummary);
    m_plan.set(std::move(v));

    std::vector<DebtPlanRow> rows;
    rows.reserve(items.size());
    const QString lastKey = items.empty() ? QString() : items.back().key;
    for (const DebtPlanItem &item : items) {
        DebtPlanRow row;
        row.key = item.key;
        row.name = item.name;
        row.icon = item.type == DebtType::CreditCard ? QStringLiteral("credit-card") : QStringLiteral("landmark");
        // A missing input outranks being the first target, so such a row warns instead of looking
        // positive.
        row.tone = item.inputsPrompt ? ui::PageTone::Warning : item.isFirstTarget ? ui::PageTone::Positive : ui::PageTone::Muted;
        // No row is marked as the target while any active debt still needs inputs.
        row.showsTarget = item.isFirstTarget && needInputs < 1;
        row.balanceText = full(item.balance);
        const QString payment = full(item.paymentUsed);
        QString aprLine;
        // With a promotion's end date the line also says until when the rate holds. A payment that
        // was derived is marked as such in both forms.
        if (item.promoEndsOn) {
            const QString until = ui::DateText::dayWithYear(ui::DateText::dayOfKey(QStringView(*item.promoEndsOn)));
            aprLine = item.paymentWasDerived
                          ? PageTr::tr("%1 promo APR until %2 · %3/mo (derived)").arg(debtAprText(item.currentApr), until, payment)
                          : PageTr::tr("%1 promo APR until %2 · %3/mo").arg(debtAprText(item.currentApr), until, payment);
        } else {
            aprLine = item.paymentWasDerived ? PageTr::tr("%1 APR · %2/mo (derived)").arg(debtAprText(item.currentApr), payment)
                                             : PageTr::tr("%1 APR · %2/mo").arg(debtAprText(item.currentApr), payment);
        }
        // The prompt takes the place of the rate and payment line, so the attention count is not
        // shown beside it.
        if (item.inputsPrompt) {
            row.showsPrompt = true;
            row.subtitle = *item.inputsPrompt;
        } else {
            row.subtitle = aprLine;
            if (item.attentionCount >= 1) {
                row.attentionText = PageTr::tr("%n input(s) need(s) confirming", nullptr, item.attentionCount);
                row.subtitle = PageTr::tr("%1 · %2").arg(aprLine, row.attentionText);
            }
        }
        // Payoff dates need real inputs for all active debts. With them, a missing date means the
        // payment never clears the debt, provided a run exists; in the remaining cases the row
        // shows the share paid so far.
        if (needInputs < 1 && item.payoffDate)
            row.statusText = PageTr::tr("Paid off %1").arg(debtMonthLabel(item.payoffDate));
        else if (needInputs < 1 && run)
            row.statusText = PageTr::tr("Never at this payment");
        else
            row.statusText = PageTr::tr("%1% paid").arg(debtWholePercent(item.progressPercent));
        // Rows are told from the last one by key, so the last row gets no divider.
        row.showsDivider = item.key != lastKey;
        row.accessibleName = item.inputsPrompt
                                 ? PageTr::tr("%1, balance %2, %3. Edit debt").arg(item.name, row.balanceText, *item.inputsPrompt)
                                 : PageTr::tr("%1, balance %2. Edit debt").arg(item.name, row.balanceText);
        rows.push_back(std::move(row));
    }
    m_planRows.setRows(std::move(rows));
}

// Builds the payoff chart's texts and redraws the chart when needed. Called by rebuild() and,
// after a new simulation, by the flush alone, so it must depend on nothing else that rebuild()
// computes on the way.
void DebtPageModel::buildTimeline(int needInputs, const std::optional<DebtComparison::MethodRun> &run)
{
    const std::optional<DebtSimulation> &simulation = m_feed ? m_feed->simulation() : kNoSimulation;
    DebtTimelineValues v;
    // Needs both the method's run and a simulation with at least one month; otherwise the section
    // is hidden and the chart is left as it was.
    v.shown = run && simulation && !simulation->monthlyBreakdown.empty();
    const QString label = debt::label(m_strategy.value);
    if (v.shown) {
        v.isEstimate = needInputs > 0;
        v.header = v.isEstimate ? PageTr::tr("PAYOFF TIMELINE · ESTIMATE") : PageTr::tr("PAYOFF TIMELINE");
        if (run->allPaidOff && !v.isEstimate)
            v.toZeroText = PageTr::tr("%1 to zero").arg(debtDurationText(run->totalMonthsToPay));
        if (v.isEstimate)
            v.headline = PageTr::tr("Built on placeholder APRs or payments — fill them in for a real date.");
        else if (run->allPaidOff && run->debtFreeDate)
            v.headline = PageTr::tr("%1 order — debt-free by %2 with %3 in total interest.")
                             .arg(label, debtMonthLabel(textOf(run->debtFreeDate)), full(run->totalInterestPaid));
        else
            v.headline = PageTr::tr("At current payments these balances never fully pay off.");
        // The nudge has to come from the same method as the run it is compared with, or the saving
        // would mix two strategies.
        std::optional<DebtComparison::MethodRun> nudged;
        if (m_feed && m_feed->nudgeComparison())
            nudged = m_strategy == DebtStrategy::Snowball ? m_feed->nudgeComparison()->snowball
                                                                : m_feed->nudgeComparison()->avalanche;
        const std::optional<DebtNudge> nudge = debtNudge(*run, nudged);
        // With placeholder inputs the nudge text is still built below but not shown.
        v.showsNudge = nudge && !v.isEstimate;
        if (nudge) {
            const QString lead = full(DebtPlanFeed::kNudgeStep);
            // Two kinds of gain: an earlier date, with the interest saved named only when it is
            // above zero, or a plan that pays off at all, with its date when one is known.
            if (nudge->kind == DebtNudge::Kind::Sooner)
                v.nudgeText = nudge->interestSaved > 0
                                  ? PageTr::tr("%1 more per month makes you debt-free %n month(s) sooner and saves %2 in interest.",
                                               nullptr, nudge->monthsSooner)
                                        .arg(lead, full(nudge->interestSaved))
                                  : PageTr::tr("%1 more per month makes you debt-free %n month(s) sooner.", nullptr, nudge->monthsSooner)
                                        .arg(lead);
            else if (nudge->debtFreeDate)
                v.nudgeText = PageTr::tr("%1 more per month is what turns this into a real payoff plan — debt-free by %2.")
                                  .arg(lead, debtMonthLabel(nudge->debtFreeDate));
            else
                v.nudgeText = PageTr::tr("%1 more per month is what turns this into a real payoff plan.").arg(lead);
        }
        // The chart walks every debt-month: only a new simulation or method redraws it.
        if (!m_chartIsCurrent || label != m_chartLabel) {
            m_chart.apply(*simulation, label);
            m_chartLabel = label;
            // Stays true until the next simulationChanged, so later rebuilds with the same label
            // skip the redraw.
            m_chartIsCurrent = true;
        }
    }
    m_timeline.set(std::move(v));
}

// Builds the suggested next steps and marks which of them can open a debt.
void DebtPageModel::buildActions()
{
    const std::vector<DebtNextAction> none;
    const std::vector<DebtNextAction> &actions = m_store ? m_store->nextActions() : none;
    QSet<QString> known;
    // The feed's full list is preferred once it has arrived; until then the store's debts decide
    // which actions can be opened.
    const std::vector<DebtItem> &debts =
        m_feed && m_feed->allDebts() ? *m_feed->allDebts() : (m_store ? m_store->debts() : kNoDebts);
    for (const DebtItem &debt : debts)
        known.insert(records::qstr(debt.id));
    std::vector<DebtActionRow> rows;
    rows.reserve(actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const DebtNextAction &action = actions[i];
        DebtActionRow row;
        // The position serves as the key, so a row is identified by its place in the list, not by
        // its content.
        row.key = QString::number(i);
        const DebtActionStyle style = debtNextActionStyle(records::qstr(action.kind));
        row.icon = style.icon;
        row.tone = style.tone;
        row.headline = records::qstr(action.headline);
        row.detail = debtNextActionDetail(action);
        if (action.debtId) {
            row.debtId = records::qstr(*action.debtId);
            // An action whose debt is not in the known list is still shown, but cannot be opened.
            row.actionable = known.contains(row.debtId);
        }
        row.showsDivider = i + 1 < actions.size();
        rows.push_back(std::move(row));
    }
    m_actionRows.setRows(std::move(rows));
    DebtActionsValues v;
    v.shown = !actions.empty();
    // An empty list counts as loading only until the store has received its actions; after that
    // the section is neither shown nor loading.
    v.loading = actions.empty() && !(m_store && m_store->hasLoadedNextActions());
    m_actions.set(v);
}

// Opens the debt with this id, looking in the store first and then in the feed's full list. An id
// found in neither does nothing.
void DebtPageModel::openDebt(const QString &debtId)
{
    if (!m_services)
        return;
    // Returns a pointer into the searched list, so it is valid only while that list stays
    // unchanged.
    const auto find = [&debtId](const std::vector<DebtItem> &debts) -> const DebtItem * {
        for (const DebtItem &debt : debts)
            if (records::qstr(debt.id) == debtId)
                return &debt;
        return nullptr;
    };
    const DebtItem *found = m_store ? find(m_store->debts()) : nullptr;
    if (!found && m_feed && m_feed->allDebts())
        found = find(*m_feed->allDebts());
    if (found)
        m_services->openDebt(*found);
}

// Opens the debt chosen by the last rebuild; without a target it does nothing.
void DebtPageModel::fix()
{
    if (m_fixTarget)
        openDebt(*m_fixTarget);
}

void DebtPageModel::addDebt()
{
    if (m_services && canEdit())
        m_services->openAddDebt();
}

void DebtPageModel::openPlanSettings()
{
    if (m_services)
        m_services->openPlanSettings();
}

void DebtPageModel::retry()
{
    if (m_store)
        m_store->reload();
}

// Saves the method the comparison recommends, and does nothing until a comparison has arrived.
void DebtPageModel::useRecommendedPlan()
{
    if (m_feed && m_feed->comparison())
        savePlan(m_feed->comparison()->verdict.recommended);
}

// Sends the new method together with the rest of the saved plan. Completion comes through the
// callback, which shows a toast and lets the next save start.
void DebtPageModel::savePlan(const records::Spelled<DebtStrategy> &strategy)
{
    // One save at a time: a second click while the first is running is dropped, as is any save on
    // a read-only page.
    if (m_isSavingPlan || !m_services || !canEdit())
        return;
    m_isSavingPlan = true;
    backend::BackendArgs args;
    args.set("strategy", std::string(strategy.text()));
    const std::optional<DebtPayoffStrategy> saved = m_store ? m_store->savedStrategy() : std::nullopt;
    // The saved extra payment, custom order and target date travel along, so changing the method
    // does not leave them out of the request. Without a saved plan the extra is sent as 0.
    if (saved) {
        args.set("monthlyExtraPayment", saved->monthlyExtraPayment);
        if (saved->customPriorityOrder) {
            std::vector<std::string> order;
            for (const records::Text &id : *saved->customPriorityOrder)
                order.push_back(id.str());
            args.set("customPriorityOrder", order);
        }
        if (saved->targetPayoffDate)
            args.set("targetPayoffDate", saved->targetPayoffDate->str());
    } else {
        args.set("monthlyExtraPayment", 0);
    }
    // Shows the saving state before the call goes out.
    rebuild();
    // The page may be closed before the answer comes; the guarded pointer is then null and the
    // callback returns.
    QPointer<DebtPageModel> self(this);
    m_services->savePlan(args, [self, method = strategy.value](std::optional<QString> failure) {
        if (!self)
            return;
        if (self->m_toaster) {
            // An absent failure means success. A failure with an empty text still counts as one
            // and gets the general message.
            if (failure)
                self->m_toaster->show(PageTr::tr("Error saving plan"), failure->isEmpty() ? PageTr::tr("An error occurred") : *failure,
                                      true);
            else
                self->m_toaster->show(PageTr::tr("Plan saved"), PageTr::tr("Your payoff plan now follows the %1 method.").arg(label(method, true)),
                                      false);
        }
        // Cleared on success and on failure alike, so the button can be used again after the
        // rebuild.
        self->m_isSavingPlan = false;
        self->rebuild();
    });
}

} // namespace fenlark::debt
