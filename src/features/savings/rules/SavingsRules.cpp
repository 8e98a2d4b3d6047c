/*
 * Computes each goal's pace, projection and labels from plain values passed in, keeping nothing
 * between calls. monthlyPaces first reduces the contributions to a map by goal id, which paceOf
 * and nextMilestone read. For a single goal, readPace joins its pace, target day and projected
 * completion into a PaceReading, and statusChip and paceCaption choose their wording from it.
 * Their overloads that take a bare pace build the reading themselves, so a caller needing several
 * texts can call readPace once and share the result. Funded goals are answered first in each of
 * the texts.
 */
#include "features/savings/rules/SavingsRules.h"

#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <cmath>

namespace fenlark::savings::rules {

namespace {

struct RulesTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsRules)
};

// 90 days in seconds, matched by the division by 3 in monthlyPaces.
constexpr qint64 kPaceWindowSeconds = 7776000;
// 30.44 days of 86,400 seconds, used to turn a number of months into seconds to add to a moment.
constexpr double kAverageMonthSeconds = 2630016;
constexpr double kHorizonMonths = 120;
constexpr qint64 kNearDateSeconds = 5356800;
constexpr double kAlmostPercent = 85;

// Zero-padded with the year first, so comparing keys as text orders them by date; the cut-off and
// the month prefix below both depend on this form.
std::string dayKey(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

// An invalid QDate stands for "no target", whether the key is missing or cannot be read, so
// readers must test isValid() before using it.
QDate targetDayOf(const SavingsGoal &goal)
{
    return goal.targetDate ? ui::DateText::dayOfKey(*goal.targetDate) : QDate();
}

// The day a moment falls on here, whichever way it is kept: callers may hand the moment over in
// UTC, on which adding and comparing seconds asks nothing of the system's time zone.
QDate localDay(const QDateTime &moment)
{
    return moment.toLocalTime().date();
}

// "Mar 5" within 62 days of now (a past day included), else "Mar 2027".
QString dateLabel(const QDateTime &date, const QDateTime &now)
{
    const QDate day = localDay(date);
    if (now.secsTo(date) < kNearDateSeconds)
        return ui::DateText::day(day);
    return ui::DateText::shortMonth(day);
}

} // namespace

bool isFunded(const SavingsGoal &goal)
{
    // The first test keeps a goal with a target of 0 and nothing saved from counting as funded.
    return goal.targetAmount > 0 && goal.currentAmount >= goal.targetAmount;
}

bool followsAccountBalance(const SavingsGoal &goal)
{
    return goal.fundingMode && *goal.fundingMode == "accountBalance";
}

Paces monthlyPaces(const std::vector<SavingsContributionRecord> &contributions, const QDateTime &now)
{
    const std::string cutoff = dayKey(localDay(now.addSecs(-kPaceWindowSeconds)));
    Paces totals;
    for (const auto &c : contributions) {
        // The filter runs before operator[], which would otherwise create a zero entry for a goal
        // that has only old or negative contributions.
        if (c.amount > 0 && std::string_view(c.date) >= cutoff)
            totals[c.goalId] += c.amount;
    }
    for (auto &[id, total] : totals)
        total /= 3;
    return totals;
}

double paceOf(const Paces &paces, const std::string &goalId)
{
    // A goal without an entry reads as 0, which the rules here treat as no pace.
    const auto found = paces.find(goalId);
    return found == paces.end() ? 0 : found->second;
}

double thisMonthTotal(const std::vector<SavingsContributionRecord> &contributions, const QDateTime &now)
{
    // The first seven characters are the year and month, so "2026-03" matches "2026-03-15" as a
    // prefix.
    const std::string month = dayKey(localDay(now)).substr(0, 7);
    double total = 0;
    for (const auto &c : contributions) {
        if (c.amount > 0 && c.date.compare(0, month.size(), month) == 0)
            total += c.amount;
    }
    return total;
}

std::optional<Milestone> nextMilestone(const std::vector<SavingsGoal> &goals, const Paces &paces, const QDateTime &now)
{
    // Points into `goals`, which stays unchanged here, so it remains valid until the name is read
    // at the end.
    const SavingsGoal *best = nullptr;
    double bestMonths = 0;
    for (const auto &goal : goals) {
        const double remaining = goal.targetAmount - goal.currentAmount;
        const double pace = paceOf(paces, goal.id);
        // Drops goals with nothing left to save and keeps the division below from dividing by
        // zero. Written as negations so that not-a-number is dropped too.
        if (!(remaining > 0) || !(pace > 0))
            continue;
        // 300 left at 100 a month is 3 months and beats 50 left at 10 a month, which is 5: the
        // time decides, not the amount.
        const double months = remaining / pace;
        if (months > kHorizonMonths)
            continue;
        if (!best || months < bestMonths) {
            best = &goal;
            bestMonths = months;
        }
    }
    if (!best)
        return std::nullopt;
    // bestMonths is at most 120 here, about 316 million seconds, so the conversion to an integer
    // cannot overflow.
    const QDate eta = localDay(now.addSecs(qint64(std::llround(bestMonths * kAverageMonthSeconds))));
    const QString label = bestMonths > 2 ? ui::DateText::shortMonth(eta) : ui::DateText::shortMonthName(eta);
    return Milestone{QString::fromStdString(best->name), label};
}

QString nearDayText(const std::string &key)
{
    const QDate day = ui::DateText::dayOfKey(key);
    return day.isValid() ? ui::DateText::day(day) : QString::fromStdString(key);
}

QString fullDayText(const std::string &key)
{
    const QDate day = ui::DateText::dayOfKey(key);
    return day.isValid() ? ui::DateText::dayWithYear(day) : QString::fromStdString(key);
}

// Empty for three different reasons: no pace, nothing left to save, or more than 120 months to go
// (1000 left at 5 a month is 200). Callers that must tell them apart check isFunded and the pace
// themselves.
std::optional<QDateTime> projectedCompletion(const SavingsGoal &goal, double monthlyPace, const QDateTime &now)
{
    if (!(monthlyPace > 0))
        return std::nullopt;
    const double remaining = std::max(goal.targetAmount - goal.currentAmount, 0.0);
    if (!(remaining > 0))
        return std::nullopt;
    const double months = remaining / monthlyPace;
    if (months > kHorizonMonths)
        return std::nullopt;
    return now.addSecs(qint64(std::llround(months * kAverageMonthSeconds)));
}

PaceReading readPace(const SavingsGoal &goal, double monthlyPace, const QDateTime &now)
{
    PaceReading reading;
    reading.monthlyPace = monthlyPace;
    reading.target = targetDayOf(goal);
    reading.projected = projectedCompletion(goal, monthlyPace, now);
    // A goal nothing was put into yet has no pace to fall behind: it has not started.
    const bool started = monthlyPace > 0 || goal.contributionCount > 0;
    // isFunded must be ruled out first, since a funded goal has no projection either and would
    // read as off pace. The target counts from the start of its day, so a projection that falls at
    // noon on the target day is already late.
    if (!isFunded(goal) && reading.target.isValid() && started)
        reading.isOffPace = !reading.projected || *reading.projected > reading.target.startOfDay();
    return reading;
}

bool isOffPace(const SavingsGoal &goal, double monthlyPace, const QDateTime &now)
{
    return readPace(goal, monthlyPace, now).isOffPace;
}

// The order sets the priority: a goal at 90 percent that is behind its date shows OFF PACE, not
// ALMOST.
StatusChip statusChip(const SavingsGoal &goal, const PaceReading &reading)
{
    if (isFunded(goal))
        return {RulesTr::tr("SEALED ✓"), ChipTone::Sealed};
    // Not-a-number is caught first because std::clamp would pass it through.
    const double shown = std::isnan(goal.percentComplete) ? 0 : std::clamp(goal.percentComplete, 0.0, 100.0);
    const QString percent = RulesTr::tr("%1%").arg(QString::number(shown, 'f', 0));
    if (reading.isOffPace)
        return {RulesTr::tr("%1 · OFF PACE").arg(percent), ChipTone::OffPace};
    if (goal.percentComplete >= kAlmostPercent)
        return {RulesTr::tr("%1 · ALMOST").arg(percent), ChipTone::Almost};
    return {percent, ChipTone::Plain};
}

StatusChip statusChip(const SavingsGoal &goal, double monthlyPace, const QDateTime &now)
{
    return statusChip(goal, readPace(goal, monthlyPace, now));
}

QString paceCaption(const SavingsGoal &goal, const PaceReading &reading, const QDateTime &now)
{
    // %n takes an int, so the 64-bit count is held to 0…1,073,741,824 before the cast.
    if (isFunded(goal))
        return RulesTr::tr("Funded over %n contribution(s) — nice work.", nullptr, int(std::clamp<std::int64_t>(goal.contributionCount, 0, 1 << 30)));
    if (reading.monthlyPace > 0) {
        const QString pace = ui::MoneyText::full(reading.monthlyPace);
        // When money is still missing, a positive pace without a projection means the 120 months
        // were exceeded, hence the "decades" wording.
        QString caption = reading.projected ? RulesTr::tr("%1/mo pace · full by %2").arg(pace, dateLabel(*reading.projected, now))
                                            : RulesTr::tr("%1/mo pace · decades at this rate").arg(pace);
        // readPace sets isOffPace only with a valid target, so startOfDay() has a real day to work
        // on.
        if (reading.isOffPace)
            caption = RulesTr::tr("%1 — target is %2").arg(caption, dateLabel(reading.target.startOfDay(), now));
        return caption;
    }
    if (!reading.target.isValid())
        return RulesTr::tr("Add a monthly rhythm and the ETA appears here.");
    return RulesTr::tr("No recent contributions — the target date needs a rhythm.");
}

QString paceCaption(const SavingsGoal &goal, double monthlyPace, const QDateTime &now)
{
    return paceCaption(goal, readPace(goal, monthlyPace, now), now);
}

QString remainingLabel(const SavingsGoal &goal, double monthlyPace)
{
    if (isFunded(goal))
        return RulesTr::tr("READY TO SPEND");
    // The pace only decides whether the amount is shown; it does not enter the figure.
    if (!(monthlyPace > 0))
        return RulesTr::tr("NO RHYTHM YET");
    return RulesTr::tr("%1 TO GO").arg(ui::MoneyText::full(std::max(goal.targetAmount - goal.currentAmount, 0.0)));
}

double pocketFraction(const SavingsGoal &goal)
{
    if (isFunded(goal))
        return 1;
    // At 0 percent the result is 0.03, and not-a-number gets the same floor.
    const double percent = std::isnan(goal.percentComplete) ? 3 : std::clamp(goal.percentComplete, 3.0, 100.0);
    return percent / 100;
}

long long roundedPercent(double percent)
{
    // Must come before the clamp, which returns not-a-number unchanged, and llround has no defined
    // result for it.
    if (std::isnan(percent))
        return 0;
    return std::llround(std::clamp(percent, -1e9, 1e9));
}

double progressFraction(double fraction)
{
    if (std::isnan(fraction))
        return 0;
    return std::clamp(fraction, 0.0, 1.0);
}

} // namespace fenlark::savings::rules
