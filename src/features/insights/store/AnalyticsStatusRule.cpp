/*
 * Turns the analytics store's figures for today's month into an optional short status for
 * navigation. AnalyticsView::of copies the few values the rule needs out of the store, and
 * analyticsStatus decides from that copy alone, so the rule can also run on a hand-filled view. A
 * condition that isn't met gives no status at all, not a neutral one.
 */
#include "features/insights/store/AnalyticsStatusRule.h"

#include "features/insights/store/AnalyticsStore.h"
#include "shell/PageStatusRules.h"

#include <QCoreApplication>

namespace fenlark::insights {

namespace {

struct AnalyticsStatusTr
{
    Q_DECLARE_TR_FUNCTIONS(AnalyticsStatus)
};

} // namespace

AnalyticsView AnalyticsView::of(const AnalyticsStore &store)
{
    // The month in progress, whichever month the page shows.
    AnalyticsView view;
    // Until the store has today's figures the default view goes back; its loaded flags are false,
    // so analyticsStatus answers with none.
    if (!store.currentMonth())
        return view;
    const AnalyticsDerived &derived = *store.currentMonth();
    view.hasError = false;
    view.historyLoaded = view.trendLoaded = view.breakdownLoaded = true;
    view.totalExpenseBudget = derived.totalExpenseBudget;
    view.hasActivity = derived.hasActivity;
    switch (derived.monthTense) {
    case AnalyticsMonthTense::Past:
        view.monthTense = Tense::Past;
        break;
    case AnalyticsMonthTense::InProgress:
        view.monthTense = Tense::InProgress;
        break;
    case AnalyticsMonthTense::Future:
        view.monthTense = Tense::Future;
        break;
    }
    view.actualUtilization = derived.paceStats.actualUtilization;
    view.projectedUtilization = derived.paceStats.projectedUtilization;
    return view;
}

std::optional<navigation::RailStatus> analyticsStatus(const AnalyticsView &view)
{
    using Tense = AnalyticsView::Tense;
    using Tone = navigation::RailStatus::Tone;
    using shell::status::plainStatus;
    if (view.hasError || !view.historyLoaded || !view.trendLoaded || !view.breakdownLoaded)
        return std::nullopt;
    if (view.totalExpenseBudget <= 0 || !view.hasActivity)
        return std::nullopt;
    switch (view.monthTense) {
    case Tense::Past:
        // The limit is strict: exactly 100 percent still reads as under budget, 100.5 as over.
        return view.actualUtilization > 100 ? plainStatus(AnalyticsStatusTr::tr("Over budget"), Tone::Negative)
                                            : plainStatus(AnalyticsStatusTr::tr("Under budget"), Tone::Positive);
    case Tense::InProgress:
        // A running month is judged by its projection, not by what is used so far: 60 percent used
        // with 120 projected is over pace. Without a projection there is no status.
        if (!view.projectedUtilization)
            return std::nullopt;
        return *view.projectedUtilization > 100 ? plainStatus(AnalyticsStatusTr::tr("Over pace"), Tone::Negative)
                                                : plainStatus(AnalyticsStatusTr::tr("Under pace"), Tone::Positive);
    case Tense::Future:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace fenlark::insights
