// A goal's plan status against its target date, the pace it reads, and the plan section's texts.
#include "features/savings/rules/SavingsPlanStatus.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

namespace fenlark::savings::plan {
namespace {

// The clock is fixed at noon so that every day count below stays the same whenever the tests run.
// The midday hour also shows that day counts go by calendar date and not by whole 24-hour spans.
const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0));

// Writes the day that lies the given number of days from the fixed clock, in the year-month-day
// form that the rules read. Negative counts reach back: dayIn(-1) is 2026-02-28, dayIn(61) is
// 2026-05-01.
std::string dayIn(int days)
{
    return kNow.date().addDays(days).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

TEST(SavingsPlanStatus, StatesFollowTheirOrderAndTheMinimumRoundsUpToTheCent)
{
    // One deposit of 300 inside the window makes a pace of 100 a month. Rows for complete,
    // dateless, due and past-due goals carry it to show that a live pace does not change those
    // states.
    const std::vector<DatedAmount> recent = {{dayIn(-10), 300}};
    const struct
    {
        const char *name;
        double target, saved;
        std::optional<std::string> day;
        std::vector<DatedAmount> contributions;
        PlanState state;
        // An absent value means no minimum can be worked out, which differs from 0, the minimum of
        // a goal already reached.
        std::optional<double> required;
        std::optional<int> days;
    } rows[] = {
        {"reached, date passed", 1000, 1000, dayIn(-5), recent, PlanState::Complete, 0, -5},
        {"beyond the target, no date", 1000, 1200, std::nullopt, {}, PlanState::Complete, 0, std::nullopt},
        {"no date", 1000, 0, std::nullopt, recent, PlanState::DateNeeded, std::nullopt, std::nullopt},
        {"not a real day", 1000, 0, std::string("2026-13-45"), recent, PlanState::DateNeeded, std::nullopt, std::nullopt},
        {"due today, any pace", 333.333, 0, dayIn(0), recent, PlanState::DueToday, 333.34, 0},
        {"yesterday", 1000, 400, dayIn(-1), recent, PlanState::PastDue, 600, -1},
        {"under a month counts as one", 500, 0, dayIn(10), {}, PlanState::NotStarted, 500, 10},
        {"61 days", 1000, 0, dayIn(61), {}, PlanState::NotStarted, 498.97, 61},
        {"365 days", 1200, 0, dayIn(365), {}, PlanState::NotStarted, 100.07, 365},
        {"366 days", 1200, 0, dayIn(366), {}, PlanState::NotStarted, 99.80, 366},
        {"a whole cent does not round up", 1.1, 0, dayIn(10), {}, PlanState::NotStarted, 1.1, 10},
        // Paces of 999.996 and 999.994 a month against a minimum of 1000.
        {"pace within half a cent", 1000, 0, dayIn(10), {{dayIn(-1), 2999.988}}, PlanState::OnTrack, 1000, 10},
        {"pace short by more", 1000, 0, dayIn(10), {{dayIn(-1), 2999.982}}, PlanState::NeedsAdjustment, 1000, 10},
        {"only withdrawals and old deposits", 1000, 0, dayIn(30), {{dayIn(-1), -50}, {dayIn(-91), 900}}, PlanState::NotStarted,
         1000, 30},
    };
    for (const auto &r : rows) {
        const SavingsPlanStatus status = planStatus(r.target, r.saved, r.day, r.contributions, kNow);
        EXPECT_EQ(status.state, r.state) << r.name;
        // Stops the test before the dereference below if just one side has a value.
        ASSERT_EQ(status.requiredMonthly.has_value(), r.required.has_value()) << r.name;
        if (r.required) {
            // The tolerance absorbs binary rounding but is far below a cent, so a minimum off by
            // one cent still fails. For 1.1 the product with 100 lands slightly above 110 in a
            // double, and a plain ceiling would give 1.11.
            EXPECT_NEAR(*status.requiredMonthly, *r.required, 1e-9) << r.name;
        }
        EXPECT_EQ(status.daysRemaining, r.days) << r.name;
        // Saving 1200 towards 1000 must leave 0, not -200.
        EXPECT_GE(status.remaining, 0) << r.name;
        EXPECT_EQ(status.needsTargetDate(), r.state == PlanState::DateNeeded) << r.name;
    }
}

TEST(SavingsPlanStatus, PaceCountsPositiveAmountsFromTheCutOffDay)
{
    // 90 days before noon on 1 March 2026 is 1 December 2025.
    const std::vector<DatedAmount> contributions = {
        {"2025-12-01", 300}, {"2026-02-10", 150}, {"2026-02-11", -50}, {"2025-11-30", 400}, {"2026-02-12", 0}};
    // The deposits that count are 300 on the cut-off day itself and 150 in February: 450 over
    // three months is 150. The 400 from one day earlier falls out, and the withdrawal of 50 is not
    // netted against the deposits.
    EXPECT_DOUBLE_EQ(savingsRecentMonthlyPace(contributions, kNow), 150);
    EXPECT_EQ(savingsRecentMonthlyPace({}, kNow), 0);
    EXPECT_EQ(savingsDaysUntil(kNow, "2026-03-01"), 0);
    EXPECT_EQ(savingsDaysUntil(kNow, "2026-02-28"), -1);
    // Unreadable text gives no value, not 0, since 0 already means due today.
    EXPECT_FALSE(savingsDaysUntil(kNow, ""));
    EXPECT_FALSE(savingsDaysUntil(kNow, "2026/03/01"));
}

// Up to 44 days the text counts days; from 45 it counts months of 30 days, rounded up. So 45 / 30
// = 1.5 gives 2, 60 gives 2, 61 gives 3 and 366 gives 13.
TEST(SavingsPlanStatus, TimeRemainingAndDayTexts)
{
    const struct
    {
        std::optional<int> days;
        const char *text;
    } rows[] = {{std::nullopt, "No date"}, {-3, "Past due"}, {0, "Due today"}, {1, "1 days"},   {44, "44 days"},
                {45, "2 months"},          {60, "2 months"}, {61, "3 months"},  {366, "13 months"}};
    for (const auto &r : rows)
        EXPECT_EQ(timeRemainingText(r.days), QString::fromUtf8(r.text)) << r.days.value_or(-999);

    EXPECT_EQ(savingsDateText("2026-03-05"), QStringLiteral("Mar 5, 2026"));
    // Text that is no date passes through unchanged, so a stored value stays visible instead of
    // turning blank.
    EXPECT_EQ(savingsDateText("soon"), QStringLiteral("soon"));
    EXPECT_EQ(savingsDateText(""), QString());
    EXPECT_EQ(targetDateText(std::nullopt), QStringLiteral("Not set"));
    EXPECT_EQ(targetDateText(std::string("2026-13-45")), QStringLiteral("2026-13-45")) << "shown as stored";
}

TEST(SavingsPlanStatus, SectionTextsPerState)
{
    const auto status = [](double target, double saved, std::optional<std::string> day, std::vector<DatedAmount> c = {}) {
        return planStatus(target, saved, std::move(day), c, kNow);
    };
    const SavingsPlanStatus dateless = status(1000, 0, std::nullopt);
    EXPECT_EQ(planPillText(dateless.state), QStringLiteral("Date needed"));
    EXPECT_EQ(minimumMonthlyText(dateless), QStringLiteral("Set a date"));
    EXPECT_EQ(recentPaceText(dateless), QStringLiteral("No pace yet"));
    EXPECT_EQ(planAdvice(dateless), QStringLiteral("Add a target date and Fenlark will calculate the minimum monthly amount."));

    const SavingsPlanStatus done = status(1000, 1000, dayIn(-3));
    EXPECT_EQ(minimumMonthlyText(done), QStringLiteral("$0.00/mo"));
    // This text reads the day count alone, so a funded goal with an old date still says it is past
    // due, while the advice and the warning follow the state.
    EXPECT_EQ(timeRemainingText(done.daysRemaining), QStringLiteral("Past due"));
    EXPECT_EQ(planAdvice(done), QStringLiteral("This envelope is fully funded."));
    EXPECT_FALSE(planWarns(done.state));

    const SavingsPlanStatus today = status(250, 0, dayIn(0));
    EXPECT_TRUE(planWarns(today.state));
    EXPECT_EQ(planAdvice(today), QStringLiteral("$250.00 is still needed today. Update the date if your plan changed."));
    EXPECT_EQ(planAdvice(status(250, 0, dayIn(-1))),
              QStringLiteral("The target date has passed with $250.00 remaining. Choose a new date to rebuild the plan."));
    EXPECT_EQ(planAdvice(status(500, 0, dayIn(10))), QStringLiteral("Save at least $500.00 each month to meet the target date."));

    // 1200 over three months is a pace of 400, above the minimum of 300 that ten days, counted as
    // one month, demand.
    const SavingsPlanStatus onTrack = status(300, 0, dayIn(10), {{dayIn(-1), 1200}});
    EXPECT_EQ(recentPaceText(onTrack), QStringLiteral("$400.00/mo"));
    EXPECT_EQ(planAdvice(onTrack), QStringLiteral("Your recent $400.00/mo pace covers the $300.00 monthly minimum."));
    // 600 over three months is 200 a month against a minimum of 500, so the advice names the gap
    // of 300 and not the full minimum.
    const SavingsPlanStatus behind = status(500, 0, dayIn(10), {{dayIn(-1), 600}});
    EXPECT_EQ(planPillText(behind.state), QStringLiteral("Needs adjustment"));
    EXPECT_EQ(planAdvice(behind), QStringLiteral("Increase savings by at least $300.00/mo to get back on plan."));
}

} // namespace
} // namespace fenlark::savings::plan
