// The savings goals section: which rows it shows for each state of the savings store, and the
// texts of the totals and goal rows.
#include "features/dashboard/page/DashboardSavingsSection.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace fenlark::dashboard {
namespace {

using namespace DashboardSavingsSection;
using SavingsKind = DashboardRules::SavingsState::Kind;

// Builds the instant from local time, QDateTime's default, so kNoon is noon in whatever zone the
// test runs.
TimePoint at(QDate day, QTime time)
{
    return TimePoint(std::chrono::milliseconds(QDateTime(day, time).toMSecsSinceEpoch()));
}

// Noon lies half a day from either midnight, so a day count that rounds the wrong way shows up.
const TimePoint kNoon = at(QDate(2025, 3, 15), QTime(12, 0));

// The percentage is passed on its own and not worked out from the amounts, so a test can pair 10
// of 100 with 39.6 or with a NaN.
SavingsGoal goal(const char *id, double current, double target, double percent, bool active = true)
{
    SavingsGoal g;
    g.id = id;
    g.name = std::string("Goal ") + id;
    g.currentAmount = current;
    g.targetAmount = target;
    g.percentComplete = percent;
    g.isActive = active;
    return g;
}

// Total and active goals get the same number; a test that needs them to differ has to set
// activeGoals itself.
SavingsGoalSummary goalSummary(std::int64_t total, std::int64_t reached, double saved = 0, double target = 0)
{
    SavingsGoalSummary s;
    s.totalGoals = total;
    s.activeGoals = total;
    s.goalsReached = reached;
    s.totalSaved = saved;
    s.totalTarget = target;
    return s;
}

TEST(SavingsSection, RowsForEachStateOfTheStore)
{
    const std::vector<SavingsGoal> none;
    // Neither goal earns a row: one is at 100 percent, the other is not active. The list is still
    // loaded and not empty, which keeps the state ready even with a zero summary.
    const std::vector<SavingsGoal> onlyReachedOrArchived = {goal("done", 500, 500, 100), goal("old", 10, 100, 10, false)};
    // By percentage the order is d (70), b (50), then a and c tied at 10. Three rows are kept, so
    // a wins by coming first in the store, and the reached goal is no candidate.
    const std::vector<SavingsGoal> four = {goal("a", 10, 100, 10), goal("b", 50, 100, 50), goal("c", 10, 100, 10), goal("d", 70, 100, 70),
                                           goal("done", 500, 500, 100)};
    const auto zero = goalSummary(0, 0), five = goalSummary(5, 2, 900, 5000);
    struct Case
    {
        const char *name;
        const std::vector<SavingsGoal> *goals;
        const SavingsGoalSummary *summary;
        SavingsKind state;
        Totals::Kind totals;
        // True when something follows the totals, either goal rows or the loading message. When
        // the loaded goals give no rows, the totals stand alone without a divider.
        bool totalsDivider;
        const char *goalsMessage;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"nothing loaded", nullptr, nullptr, SavingsKind::loading, Totals::Kind::none, false, "", {}},
        {"both loaded, no goal", &none, &zero, SavingsKind::empty, Totals::Kind::none, false, "", {}},
        {"only archived goals and no totals", &onlyReachedOrArchived, &zero, SavingsKind::ready, Totals::Kind::none, false, "", {}},
        {"totals only, goals on their way", nullptr, &five, SavingsKind::ready, Totals::Kind::ready, true, "Loading goals\u2026", {}},
        {"goals only, totals on their way", &four, nullptr, SavingsKind::ready, Totals::Kind::loading, true, "", {"d", "b", "a"}},
        {"every goal reached", &onlyReachedOrArchived, &five, SavingsKind::ready, Totals::Kind::ready, false, "", {}},
        {"four candidates give three rows in store order on ties", &four, &five, SavingsKind::ready, Totals::Kind::ready, true, "",
         {"d", "b", "a"}},
    };
    for (const auto &c : cases) {
        const View view = build(c.goals, c.summary, kNoon, std::nullopt);
        EXPECT_EQ(view.state.kind, c.state) << c.name;
        EXPECT_EQ(view.totals.kind, c.totals) << c.name;
        EXPECT_EQ(view.totals.showsDivider, c.totalsDivider) << c.name;
        EXPECT_EQ(view.goalsMessage, c.goalsMessage) << c.name;
        std::vector<std::string> rows;
        for (const auto &row : view.goals)
            rows.push_back(row.id);
        EXPECT_EQ(rows, c.rows) << c.name;
        // Dividers sit between rows, so the last row has none. With no rows the loop does not run.
        for (std::size_t i = 0; i < view.goals.size(); ++i)
            EXPECT_EQ(view.goals[i].showsDivider, i + 1 < view.goals.size()) << c.name;
    }
}

TEST(SavingsSection, ReachedCountAndTotalsTexts)
{
    const auto five = goalSummary(5, 2, 1234.5, 5000);
    EXPECT_EQ(goalsReachedText(&five), "2/5 reached");
    // A summary of no goals gives an empty text and not 0/0, the same as a summary that has not
    // loaded.
    const auto zero = goalSummary(0, 0);
    EXPECT_EQ(goalsReachedText(&zero), "");
    EXPECT_EQ(goalsReachedText(nullptr), "");

    const std::vector<SavingsGoal> goals = {goal("a", 10, 100, 10)};
    const View view = build(&goals, &five, kNoon, std::nullopt);
    EXPECT_EQ(view.reachedText, "2/5 reached");
    EXPECT_EQ(view.totals.subtitle, "of $5,000.00 target");
    EXPECT_EQ(view.totals.savedText, "$1,234.50");
    // The bar takes the plain numbers, while its text takes the formatted amounts.
    EXPECT_EQ(view.totals.barValue, 1234.5);
    EXPECT_EQ(view.totals.barMax, 5000);
    EXPECT_EQ(view.totals.barValueText, "$1,234.50 of $5,000.00");
}

TEST(SavingsSection, GoalSubtitlePercentAndDeadline)
{
    struct Case
    {
        const char *name;
        double percent;
        std::optional<std::string> targetDate;
        const char *subtitle;
    };
    // Days run from the clock to the start of the target day and are rounded up. From noon on 15
    // March, the 16th is 12 hours away and gives 1, 15 April is about 30.5 days away and gives 31,
    // and the 15th itself began 12 hours ago and has passed. A date that cannot be read drops the
    // deadline and keeps the percentage.
    const std::vector<Case> cases = {
        {"rounds to a whole percent", 39.6, std::nullopt, "40% funded"},
        {"tomorrow is one day", 10, "2025-03-16", "10% funded \u00B7 1 day left"},
        {"a month ahead", 10, "2025-04-15", "10% funded \u00B7 31 days left"},
        {"today has passed", 10, "2025-03-15", "10% funded \u00B7 target date passed"},
        {"long past", 10, "2024-01-01", "10% funded \u00B7 target date passed"},
        {"not a day", 10, "soon", "10% funded"},
        {"a day that does not exist", 10, "2025-02-30", "10% funded"},
        {"above a hundred is drawn as a hundred", 140, std::nullopt, "100% funded"},
        {"below zero is drawn as zero", -12, std::nullopt, "0% funded"},
        {"not a number is drawn as zero", std::nan(""), std::nullopt, "0% funded"},
    };
    for (const auto &c : cases) {
        SavingsGoal g = goal("g", 10, 100, c.percent);
        g.targetDate = c.targetDate;
        EXPECT_EQ(goalSubtitle(g, kNoon), c.subtitle) << c.name;
    }
    EXPECT_EQ(daysUntil(std::string("2025-03-16"), at(QDate(2025, 3, 15), QTime(0, 0))), 1) << "a full day rounds to one";
    EXPECT_EQ(daysUntil(std::string("2025-03-16"), at(QDate(2025, 3, 15), QTime(23, 59))), 1) << "part of a day counts whole";
    EXPECT_FALSE(daysUntil(std::nullopt, kNoon));
}

TEST(SavingsSection, GoalRowTextsColourAndSelection)
{
    SavingsGoal g = goal("trip", 600, 3000, 20);
    g.name = "Trip";
    g.icon = "\u2708\uFE0F";
    // The spaces and capitals are deliberate input: the row's colour comes out trimmed and in
    // lower case.
    g.color = " #3B82F6 ";
    const auto row = goalRow(g, true, false, kNoon);
    EXPECT_EQ(row.title, "Trip");
    EXPECT_EQ(row.accessibilityLabel, "Trip: $600.00 of $3,000.00. Open goal");
    EXPECT_EQ(row.color, "#3b82f6");
    EXPECT_EQ(row.icon, "\u2708\uFE0F");
    EXPECT_EQ(row.currentText, "$600.00");
    EXPECT_EQ(row.targetText, " / $3,000.00");
    EXPECT_EQ(row.barLabel, "Trip goal");
    EXPECT_EQ(row.barValueText, "$600.00 of $3,000.00");
    EXPECT_EQ(row.barValue, 600);
    EXPECT_EQ(row.barMax, 3000);
    EXPECT_TRUE(row.showsDivider);

    g.color = "not a colour";
    EXPECT_EQ(goalRow(g, false, false, kNoon).color, "") << "the view falls back to the accent colour";

    // The rows are ordered by percentage, so b comes before a. Selection goes by id: choosing a
    // marks the second row, although a is first in the store.
    const std::vector<SavingsGoal> goals = {goal("a", 10, 100, 10), goal("b", 50, 100, 50)};
    const auto all = goalSummary(2, 0, 60, 200);
    const View view = build(&goals, &all, kNoon, std::string("a"));
    ASSERT_EQ(view.goals.size(), 2u);
    EXPECT_FALSE(view.goals[0].isSelected);
    EXPECT_TRUE(view.goals[1].isSelected);
}

} // namespace
} // namespace fenlark::dashboard
