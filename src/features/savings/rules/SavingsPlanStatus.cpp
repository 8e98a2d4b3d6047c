/*
 * Turns a goal's amounts, target day and contributions into one state with its figures, and that
 * result into display text. planStatus does the arithmetic: it takes the recent pace from
 * savingsRecentMonthlyPace and the day count from savingsDaysUntil, then picks the state by a
 * chain of tests in which the first match wins. The text functions work on the finished status or
 * its state and recalculate no pace or minimum. Nothing is kept between calls, and the current
 * moment is passed in rather than read from a clock.
 */
#include "features/savings/rules/SavingsPlanStatus.h"

#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>

namespace fenlark::savings::plan {

namespace {

struct PlanTr
{
    // Gives these free functions a tr() that looks its strings up under the context "SavingsPlan";
    // translations are filed by that name.
    Q_DECLARE_TR_FUNCTIONS(SavingsPlan)
};

// 90 days of 86,400 seconds; the division by 3 in savingsRecentMonthlyPace relies on this length,
// so the two change together.
constexpr qint64 kPaceWindowSeconds = 7776000;
constexpr double kAverageMonthDays = 30.436875;

QString money(double amount)
{
    return ui::MoneyText::full(amount);
}

} // namespace

double savingsRecentMonthlyPace(const std::vector<DatedAmount> &contributions, const QDateTime &now)
{
    // Day keys compare as text; the cut-off day itself counts.
    const std::string cutoff = now.addSecs(-kPaceWindowSeconds).date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    double total = 0;
    for (const auto &[day, amount] : contributions) {
        // Withdrawals are skipped, not subtracted: 300 put in and 100 taken out inside the window
        // still total 300.
        if (amount > 0 && day >= cutoff)
            total += amount;
    }
    // The divisor is fixed, however new the goal is: a single deposit of 90 reads as 30 a month.
    return total / 3;
}

std::optional<int> savingsDaysUntil(const QDateTime &now, const std::string &dayKey)
{
    const QDate day = ui::DateText::dayOfKey(dayKey);
    if (!day.isValid())
        return std::nullopt;
    // Calendar days are subtracted, so the hour plays no part: late evening to the next day is 1,
    // the same day 0, an earlier day negative.
    return int(now.date().daysTo(day));
}

SavingsPlanStatus planStatus(double target, double saved, const std::optional<std::string> &targetDay,
                             const std::vector<DatedAmount> &contributions, const QDateTime &now)
{
    SavingsPlanStatus status;
    const double missing = target - saved;
    // Saving past the target gives exactly 0 here, which is what lets the Complete test below
    // compare with ==.
    status.remaining = missing > 0 ? missing : 0;
    const double pace = savingsRecentMonthlyPace(contributions, now);
    status.recentMonthlyPace = pace > 0 ? pace : 0;
    // A missing day and an unreadable one both end up empty, and so both lead to DateNeeded.
    const std::optional<int> days = targetDay ? savingsDaysUntil(now, *targetDay) : std::nullopt;

    // Tested before the date, so a funded goal whose day has passed is Complete, not PastDue.
    // requiredMonthly must be set to 0 here, because an empty one means that a date is needed.
    if (status.remaining == 0) {
        status.state = PlanState::Complete;
        status.requiredMonthly = 0;
        status.daysRemaining = days;
        return status;
    }
    if (!days) {
        status.state = PlanState::DateNeeded;
        return status;
    }
    status.daysRemaining = days;
    if (*days < 0) {
        status.state = PlanState::PastDue;
        // No months are left to spread it over, so the whole remainder is the minimum.
        status.requiredMonthly = status.remaining;
        return status;
    }
    // With 300 remaining and 90 days, months is about 2.957 and the minimum 101.45625, raised to
    // 101.46. Less than a month counts as one, so 10 days left asks for the whole remainder rather
    // than three times it.
    const double months = *days / kAverageMonthDays;
    // Always up to the next cent, so the minimum meets the date; a millionth of a cent of slack keeps
    // 1.10 from reading 110.00000000000001 cents and rounding to 1.11.
    status.requiredMonthly = std::ceil(status.remaining / std::max(months, 1.0) * 100 - 1e-6) / 100;
    // The due day is tested before the pace, so it wins whatever was saved lately. The half cent
    // further down makes up for the rounding: a pace of 101.456 still meets a minimum of 101.46.
    if (*days == 0)
        status.state = PlanState::DueToday;
    else if (pace <= 0)
        status.state = PlanState::NotStarted;
    else if (*status.requiredMonthly <= status.recentMonthlyPace + 0.005)
        status.state = PlanState::OnTrack;
    else
        status.state = PlanState::NeedsAdjustment;
    return status;
}

QString timeRemainingText(std::optional<int> daysRemaining)
{
    if (!daysRemaining)
        return PlanTr::tr("No date");
    const int days = *daysRemaining;
    if (days < 0)
        return PlanTr::tr("Past due");
    if (days == 0)
        return PlanTr::tr("Due today");
    if (days < 45)
        return PlanTr::tr("%1 days").arg(days);
    // Rounded up to whole months: 45 days is about 1.48 and reads 2 months, 61 days is about 2.004
    // and reads 3.
    return PlanTr::tr("%1 months").arg(qint64(std::ceil(days / kAverageMonthDays)));
}

QString savingsDateText(const std::string &dayKey)
{
    const QDate day = ui::DateText::dayOfKey(dayKey);
    if (!day.isValid())
        return QString::fromStdString(dayKey);
    return ui::DateText::dayWithYear(day);
}

QString planPillText(PlanState state)
{
    // Without a default label, compilers that check enum switches can report a state added without
    // a text.
    switch (state) {
    case PlanState::Complete:
        return PlanTr::tr("Complete");
    case PlanState::DateNeeded:
        return PlanTr::tr("Date needed");
    case PlanState::DueToday:
        return PlanTr::tr("Due today");
    case PlanState::PastDue:
        return PlanTr::tr("Past due");
    case PlanState::NotStarted:
        return PlanTr::tr("Not started");
    case PlanState::OnTrack:
        return PlanTr::tr("On track");
    case PlanState::NeedsAdjustment:
        return PlanTr::tr("Needs adjustment");
    }
    return {};
}

bool planWarns(PlanState state)
{
    return state == PlanState::DueToday || state == PlanState::PastDue || state == PlanState::NeedsAdjustment;
}

QString minimumMonthlyText(const SavingsPlanStatus &status)
{
    // Guards the dereference below: requiredMonthly is empty in exactly this case.
    if (status.needsTargetDate())
        return PlanTr::tr("Set a date");
    return PlanTr::tr("%1/mo").arg(money(*status.requiredMonthly));
}

QString recentPaceText(const SavingsPlanStatus &status)
{
    if (status.recentMonthlyPace > 0)
        return PlanTr::tr("%1/mo").arg(money(status.recentMonthlyPace));
    return PlanTr::tr("No pace yet");
}

QString targetDateText(const std::optional<std::string> &targetDay)
{
    if (!targetDay)
        return PlanTr::tr("Not set");
    return savingsDateText(*targetDay);
}

QString planAdvice(const SavingsPlanStatus &status)
{
    // Only DateNeeded comes without a minimum, and its sentence does not use this 0.
    const double required = status.requiredMonthly.value_or(0);
    switch (status.state) {
    case PlanState::Complete:
        return PlanTr::tr("This envelope is fully funded.");
    case PlanState::DateNeeded:
        return PlanTr::tr("Add a target date and Fenlark will calculate the minimum monthly amount.");
    case PlanState::DueToday:
        return PlanTr::tr("%1 is still needed today. Update the date if your plan changed.").arg(money(status.remaining));
    case PlanState::PastDue:
        return PlanTr::tr("The target date has passed with %1 remaining. Choose a new date to rebuild the plan.")
            .arg(money(status.remaining));
    case PlanState::NotStarted:
        return PlanTr::tr("Save at least %1 each month to meet the target date.").arg(money(required));
    case PlanState::OnTrack:
        return PlanTr::tr("Your recent %1/mo pace covers the %2 monthly minimum.")
            .arg(money(status.recentMonthlyPace), money(required));
    case PlanState::NeedsAdjustment: {
        // A minimum of 101.46 against a pace of 60 asks for 41.46 more.
        const double shortfall = required - status.recentMonthlyPace;
        return PlanTr::tr("Increase savings by at least %1/mo to get back on plan.").arg(money(shortfall > 0 ? shortfall : 0));
    }
    }
    return {};
}

} // namespace fenlark::savings::plan
