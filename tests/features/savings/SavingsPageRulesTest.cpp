// The savings page's own figures: paces, this month's total, the next milestone, each envelope's
// chip, caption and remaining label, and the hero's figures.
#include "features/savings/rules/SavingsHeroFigures.h"
#include "features/savings/rules/SavingsRules.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <limits>

namespace fenlark::savings::rules {
namespace {

const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0));

// Gives a day relative to kNow in the form the records store. For example, -1 is 2026-02-28, -20
// is 2026-02-09 and 400 is 2027-04-05.
std::string dayIn(int days)
{
    return kNow.date().addDays(days).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

SavingsContributionRecord contribution(const char *goalId, double amount, std::string date)
{
    SavingsContributionRecord c;
    // The id is built from the date, so this must run before date is moved into the record below.
    c.id = std::string("c-") + goalId + date + std::to_string(amount);
    c.goalId = goalId;
    c.amount = amount;
    c.date = std::move(date);
    c.type = "manual";
    return c;
}

// The percent is given separately and not worked out from saved and target, so a test can make
// them disagree. Contribution count and funding mode keep their defaults.
SavingsGoal goal(const char *id, double target, double saved, double percent = 0, std::optional<std::string> day = std::nullopt)
{
    SavingsGoal g;
    g.id = id;
    g.name = std::string("Goal ") + id;
    g.targetAmount = target;
    g.currentAmount = saved;
    g.percentComplete = percent;
    g.targetDate = std::move(day);
    g.isActive = true;
    return g;
}

// The pace is the positive amounts of the last three months divided by three, whatever number of
// those months had a deposit.
TEST(SavingsPageRules, PacesAndThisMonthCountPositiveAmountsInTheirWindow)
{
    const std::vector<SavingsContributionRecord> contributions = {
        contribution("a", 300, dayIn(-1)),   contribution("a", 150, dayIn(-40)), contribution("a", 150, "2025-12-01"),
        contribution("a", 999, "2025-11-30"), contribution("b", 0, dayIn(-1)),   contribution("b", -20, dayIn(-1)),
        contribution("c", 60, "2026-02-28")};
    const Paces paces = monthlyPaces(contributions, kNow);
    // The window opens on 1 December, so 300 + 150 + 150 = 600 gives 200 a month. The 999 dated 30
    // November is out.
    EXPECT_DOUBLE_EQ(paceOf(paces, "a"), 200) << "the cut-off day counts, the day before does not";
    EXPECT_FALSE(paces.count("b")) << "no positive amount, no entry";
    // A single deposit of 60 is still spread over three months.
    EXPECT_DOUBLE_EQ(paceOf(paces, "c"), 20);
    EXPECT_EQ(paceOf(paces, "unknown"), 0);

    const std::vector<SavingsContributionRecord> march = {contribution("a", 40, "2025-03-31"), contribution("a", -5, "2025-03-02"),
                                                          contribution("a", 7, "2025-02-28")};
    // On the last evening of March only the 40 counts: the -5 is skipped, not subtracted, and 28
    // February belongs to another month. Half an hour into April the total starts again from zero.
    EXPECT_DOUBLE_EQ(thisMonthTotal(march, QDateTime(QDate(2025, 3, 31), QTime(23, 0))), 40);
    EXPECT_EQ(thisMonthTotal(march, QDateTime(QDate(2025, 4, 1), QTime(0, 30))), 0);
}

// The page hands the rules its moment in UTC; the days they count and show are still the days
// here. Far east of UTC the local morning of 1 March is still February in UTC.
TEST(SavingsPageRules, AMomentInUtcCountsAndShowsTheLocalDay)
{
    // Kept so the zone can be put back at the end, since the environment is shared by every test
    // in the process.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Pacific/Auckland");
    // Made after the zone is set, so that 8:00 means 8:00 in Auckland, which is 19:00 UTC on the
    // day before.
    const QDateTime local(QDate(2026, 3, 1), QTime(8, 0));
    const QDateTime utc = local.toUTC();
    // Checks the premise: if both forms fell on the same date, the rest of the test would prove
    // nothing.
    ASSERT_EQ(utc.date(), QDate(2026, 2, 28));
    // Read as 28 February, the moment would put the 40 outside this month. Read as 1 March, it
    // counts, and the window takes in the 90 but not the 70, giving 130 / 3.
    const std::vector<SavingsContributionRecord> contributions = {
        contribution("a", 40, "2026-03-01"), contribution("a", 90, "2025-12-01"), contribution("a", 70, "2025-11-30")};
    const SavingsGoal target = goal("a", 500, 100, 20, "2026-04-01");
    // Full at 9 in the morning of 1 April here, the evening of 31 March in UTC.
    const double months = (31.0 * 86400 + 3600) / 2630016;
    // Leaves exactly 400 times that many months unsaved, so a pace of 400 completes the goal at
    // the chosen hour. A label made from the UTC date would say March.
    const SavingsGoal soon = goal("s", 1000, 1000 - 400 * months);
    // Runs the same instant in both forms; each must give the same figures.
    for (const QDateTime &now : {local, utc}) {
        const std::string spec = now.timeSpec() == Qt::UTC ? "utc" : "local";
        EXPECT_DOUBLE_EQ(thisMonthTotal(contributions, now), 40) << spec;
        EXPECT_DOUBLE_EQ(paceOf(monthlyPaces(contributions, now), "a"), 130.0 / 3) << spec << ": the window starts on 1 December";
        EXPECT_EQ(paceCaption(target, 200, now), paceCaption(target, 200, local)) << spec;
        const auto milestone = nextMilestone({soon}, {{"s", 400}}, now);
        ASSERT_TRUE(milestone) << spec;
        EXPECT_EQ(milestone->etaLabel, "Apr") << spec;
    }
    // A null array means the variable was not set, which is different from set but empty, so it is
    // unset again instead of being written back.
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
}

TEST(SavingsPageRules, MilestoneIsTheSoonestWithinTenYearsTheEarlierOnATie)
{
    const Paces paces = {{"a", 100}, {"b", 100}, {"slow", 1}, {"done", 50}};
    // Three goals drop out: slow needs 1000 months, done is already funded although it has a pace,
    // and nopace has no entry in the paces. Of the tied pair, a wins because it comes first in the
    // list.
    const std::vector<SavingsGoal> goals = {goal("slow", 1000, 0), goal("done", 100, 100), goal("a", 500, 300), goal("b", 300, 100),
                                            goal("nopace", 10, 0)};
    const auto milestone = nextMilestone(goals, paces, kNow);
    ASSERT_TRUE(milestone);
    EXPECT_EQ(milestone->name, QStringLiteral("Goal a")) << "a and b both need 2 months";
    EXPECT_EQ(milestone->etaLabel, QStringLiteral("May")) << "2 months ahead: the month alone";

    // 201 at 100 a month is just past two months, which is where the label starts to carry the
    // year.
    const auto later = nextMilestone({goal("x", 201, 0)}, {{"x", 100}}, kNow);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->etaLabel, QStringLiteral("May 2026")) << "2.01 months: month and year";

    // The ten-year limit is inclusive: 1200 at 10 a month is 120 months and passes, while 1201 is
    // 120.1 and does not.
    EXPECT_TRUE(nextMilestone({goal("x", 1200, 0)}, {{"x", 10}}, kNow)) << "exactly 120 months";
    EXPECT_FALSE(nextMilestone({goal("x", 1201, 0)}, {{"x", 10}}, kNow));
    EXPECT_FALSE(nextMilestone({}, paces, kNow));
}

// Checks chip, caption and remaining label together for each goal, since all three must tell the
// same story about it.
TEST(SavingsPageRules, EnvelopeChipCaptionAndRemainingLabel)
{
    // This is 9 February 2026, which the caption writes without a year.
    const std::string past = dayIn(-20);
    const struct
    {
        const char *name;
        SavingsGoal goal;
        // Given directly instead of being worked out from contributions, so a row can pair any
        // goal with any pace. Zero stands for no recent deposits.
        double pace;
        const char *chip;
        // The tone follows the unrounded percent: 84.6 is shown as 85% but stays Plain. A target
        // date with no pace is OffPace only once something has been contributed or saved, and a
        // funded goal is Sealed even when its date has passed.
        ChipTone tone;
        // The date comes from what is left divided by the pace. 600 at 100 is six months, hence
        // Aug 2026; 50 at 100 is half a month, near enough to name the day, Mar 16.
        const char *caption;
        const char *remaining;
    } rows[] = {
        {"funded, past date, no pace", [] { auto g = goal("f", 100, 120, 120, dayIn(-5)); g.contributionCount = 1; return g; }(), 0,
         "SEALED ✓", ChipTone::Sealed, "Funded over 1 contribution — nice work.", "READY TO SPEND"},
        {"six months to go", goal("p", 1000, 400, 40), 100, "40%", ChipTone::Plain, "$100.00/mo pace · full by Aug 2026",
         "$600.00 TO GO"},
        {"near completion", goal("n", 1000, 950, 95), 100, "95% · ALMOST", ChipTone::Almost, "$100.00/mo pace · full by Mar 16",
         "$50.00 TO GO"},
        {"rounds to 85 but is not 85", goal("r", 1000, 846, 84.6), 0, "85%", ChipTone::Plain,
         "Add a monthly rhythm and the ETA appears here.", "NO RHYTHM YET"},
        {"over a hundred unfunded", goal("o", 0, 10, 130), 0, "100% · ALMOST", ChipTone::Almost,
         "Add a monthly rhythm and the ETA appears here.", "NO RHYTHM YET"},
        {"negative percent", goal("m", 100, -5, -5), 0, "0%", ChipTone::Plain, "Add a monthly rhythm and the ETA appears here.",
         "NO RHYTHM YET"},
        {"not a percent", goal("nan", 100, 0, std::numeric_limits<double>::quiet_NaN()), 0, "0%", ChipTone::Plain,
         "Add a monthly rhythm and the ETA appears here.", "NO RHYTHM YET"},
        {"a date, contributions once, none lately", [] { auto g = goal("d", 1000, 50, 5, dayIn(100)); g.contributionCount = 2; return g; }(),
         0, "5% · OFF PACE", ChipTone::OffPace, "No recent contributions — the target date needs a rhythm.", "NO RHYTHM YET"},
        // Nothing put in yet: a goal made today has no pace to fall behind.
        {"a new goal with a date", goal("new", 1000, 0, 0, dayIn(100)), 0, "0%", ChipTone::Plain,
         "No recent contributions — the target date needs a rhythm.", "NO RHYTHM YET"},
        {"past date with a pace", goal("l", 1000, 400, 40, past), 100, "40% · OFF PACE", ChipTone::OffPace,
         "$100.00/mo pace · full by Aug 2026 — target is Feb 9", "$600.00 TO GO"},
        {"decades away with a date", goal("s", 1000, 0, 0, dayIn(400)), 0.5, "0% · OFF PACE", ChipTone::OffPace,
         "$0.50/mo pace · decades at this rate — target is Apr 2027", "$1,000.00 TO GO"},
        {"a date in another form is none", goal("w", 1000, 0, 0, std::string("2025/01/01")), 0, "0%", ChipTone::Plain,
         "Add a monthly rhythm and the ETA appears here.", "NO RHYTHM YET"},
    };
    for (const auto &r : rows) {
        const StatusChip chip = statusChip(r.goal, r.pace, kNow);
        EXPECT_EQ(chip.text, QString::fromUtf8(r.chip)) << r.name;
        EXPECT_EQ(chip.tone, r.tone) << r.name;
        EXPECT_EQ(paceCaption(r.goal, r.pace, kNow), QString::fromUtf8(r.caption)) << r.name;
        EXPECT_EQ(remainingLabel(r.goal, r.pace), QString::fromUtf8(r.remaining)) << r.name;
    }

    auto none = goal("z", 100, 100, 100);
    EXPECT_EQ(paceCaption(none, 0, kNow), QStringLiteral("Funded over 0 contributions — nice work."));
    // Without this rule, 0 saved of 0 would count as complete. Such a goal has no projected
    // completion either, even with a pace.
    EXPECT_FALSE(isFunded(goal("zero", 0, 0))) << "a target of 0 is never funded";
    EXPECT_FALSE(projectedCompletion(goal("zero", 0, 0), 10, kNow));
    const auto projected = projectedCompletion(goal("p", 1000, 400), 100, kNow);
    ASSERT_TRUE(projected);
    // 600 left at 100 a month is six months of 2630016 seconds, counted in seconds and not in
    // calendar months.
    EXPECT_EQ(kNow.secsTo(*projected), 6 * 2630016);
}

TEST(SavingsPageRules, PocketAndPercentsStayInRange)
{
    // The pocket never looks quite empty: zero and negative percents are raised to 0.03. At the
    // other end 150 is held at 1.
    EXPECT_DOUBLE_EQ(pocketFraction(goal("a", 100, 0, 0)), 0.03);
    EXPECT_DOUBLE_EQ(pocketFraction(goal("a", 100, 0, -5)), 0.03);
    EXPECT_DOUBLE_EQ(pocketFraction(goal("a", 0, 0, 150)), 1);
    EXPECT_DOUBLE_EQ(pocketFraction(goal("a", 100, 100, 10)), 1) << "funded fills whatever the percent says";
    // Halves round away from zero, so -0.5 becomes -1. Callers that show a percent have to clamp
    // it themselves.
    EXPECT_EQ(roundedPercent(49.5), 50);
    EXPECT_EQ(roundedPercent(-0.5), -1);
    EXPECT_EQ(roundedPercent(std::numeric_limits<double>::quiet_NaN()), 0);
    // Infinity and huge values stop at a fixed ceiling, because converting a double that is too
    // large for the integer type is undefined. NaN becomes 0.
    EXPECT_EQ(roundedPercent(std::numeric_limits<double>::infinity()), 1000000000);
    EXPECT_EQ(roundedPercent(1e300), 1000000000);
    EXPECT_EQ(progressFraction(-0.2), 0);
    EXPECT_EQ(progressFraction(1.3), 1);
    EXPECT_EQ(progressFraction(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(SavingsHero, FiguresRoundHalvesUpAndWordTheMilestone)
{
    // Only the figures under test vary. The total of three goals, the empty month and the missing
    // milestone are fixed.
    const auto figures = [](double saved, double target, std::int64_t active = 2, std::int64_t reached = 0) {
        return hero::heroFigures(SavingsGoalSummary{3, active, saved, target, reached}, 0, std::nullopt);
    };
    const struct
    {
        double saved, target;
        long long percent;
    } rows[] = {{125, 1000, 13}, {994, 1000, 99}, {995, 1000, 100}, {1500, 1000, 100}, {-50, 1000, 0}, {10, 0, 0}};
    // 125 of 1000 is 12.5 and rounds up to 13, while 99.4 stays at 99 and 99.5 becomes 100.
    // Overshoot is held at 100, a negative amount at 0, and a target of 0 gives 0 instead of a
    // division by zero.
    for (const auto &r : rows)
        EXPECT_EQ(figures(r.saved, r.target).percent, r.percent) << r.saved << " of " << r.target;
    // The label rounds to 100 but the fraction stays 0.995, so the arc does not look finished
    // early.
    EXPECT_LT(figures(995, 1000).fraction, 1) << "the arc stays short of full";
    // The percent is held at 0 for a negative total, yet the amount itself is shown as it is.
    EXPECT_EQ(figures(-50, 1000).savedText, QStringLiteral("($50.00)"));

    EXPECT_EQ(figures(0, 0, 1).countText, QStringLiteral("1 envelope"));
    EXPECT_EQ(figures(0, 0, 0).countText, QStringLiteral("0 envelopes"));
    // With no milestone, the tail depends on how many goals were reached: none gives the hint, and
    // three gives the count.
    EXPECT_EQ(figures(0, 0, 0).milestoneTail, QStringLiteral("Fund an envelope to get an ETA"));
    EXPECT_EQ(figures(0, 0, 0, 3).milestoneTail, QStringLiteral("3 reached so far"));
    EXPECT_EQ(figures(125, 1000, 2).accessibleValue, QStringLiteral("$125.00 of $1,000.00, 13 percent, 2 envelopes"));

    const SavingsGoalSummary summary{1, 1, 0, 100, 0};
    const auto zero = hero::heroFigures(summary, 0, std::nullopt);
    EXPECT_FALSE(zero.monthIsPositive);
    EXPECT_EQ(zero.monthAmountText, QStringLiteral("$0.00"));
    // The month's figure adds the deposits alone, and says so: a withdrawal is not taken off.
    EXPECT_EQ(zero.monthLead, QStringLiteral("Deposits this month "));
    // The sign follows the raw amount and not the rounded text, so 0.001 is positive and reads
    // +$0.00.
    const auto tiny = hero::heroFigures(summary, 0.001, Milestone{QStringLiteral("Trip"), QStringLiteral("Apr")});
    EXPECT_TRUE(tiny.monthIsPositive);
    EXPECT_EQ(tiny.monthAmountText, QStringLiteral("+$0.00"));
    // The milestone line comes in three pieces that must join into one sentence, spaces included.
    EXPECT_EQ(tiny.milestoneLead + tiny.milestoneEta + tiny.milestoneTail, QStringLiteral("Next milestone Apr · Trip seals first at this pace"));
}

} // namespace
} // namespace fenlark::savings::rules
