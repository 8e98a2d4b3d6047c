/*
 * Checks the short status line that analyticsStatus derives from an AnalyticsView, as a table of
 * views and expected results. A past month is judged by its actual figure and the month in
 * progress by its projected one, with 100 still counting as under. A view that fails a
 * precondition, or lies in the future, gives no status.
 */
#include "features/insights/store/AnalyticsStatusRule.h"

#include "support/RailStatusCases.h"

#include <gtest/gtest.h>

namespace fenlark::insights {
namespace {

using Tone = navigation::RailStatus::Tone;

using fenlark::testing::expectStatus;
using fenlark::testing::line;
using fenlark::testing::none;

TEST(AnalyticsStatusRule, PaceForTheMonthInProgressAndBudgetForAPastOne)
{
    using Tense = AnalyticsView::Tense;
    // Filled by position, so a field added to or moved within AnalyticsView shifts these values.
    const auto view = [](Tense tense, double actual, std::optional<double> projected) {
        return AnalyticsView{false, true, true, true, 2000, true, tense, actual, projected};
    };
    // The four views changed here start from a past month at 150, which would otherwise read "Over
    // budget", so an empty result can come only from the one field changed.
    AnalyticsView failed = view(Tense::Past, 150, std::nullopt);
    failed.hasError = true;
    AnalyticsView notLoaded = view(Tense::Past, 150, std::nullopt);
    notLoaded.trendLoaded = false;
    AnalyticsView noBudget = view(Tense::Past, 150, std::nullopt);
    noBudget.totalExpenseBudget = 0;
    AnalyticsView quiet = view(Tense::Past, 150, std::nullopt);
    quiet.hasActivity = false;
    const struct
    {
        const char *row;
        AnalyticsView view;
        std::optional<navigation::RailStatus> expected;
    } rows[] = {
        {"error", failed, none()},
        {"not loaded", notLoaded, none()},
        {"no budget", noBudget, none()},
        {"no activity", quiet, none()},
        {"past over", view(Tense::Past, 100.5, std::nullopt), line("Over budget", Tone::Negative)},
        {"past at 100", view(Tense::Past, 100, std::nullopt), line("Under budget", Tone::Positive)},
        {"in progress without projection", view(Tense::InProgress, 50, std::nullopt), none()},
        {"in progress over pace", view(Tense::InProgress, 50, 120), line("Over pace", Tone::Negative)},
        {"in progress at 100", view(Tense::InProgress, 50, 100), line("Under pace", Tone::Positive)},
        {"future", view(Tense::Future, 0, 10), none()},
    };
    for (const auto &r : rows)
        expectStatus(analyticsStatus(r.view), r.expected, r.row);
}

} // namespace
} // namespace fenlark::insights
