#pragma once

#include "features/savings/rules/SavingsStates.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// How a goal stands against its target date, and the texts the goal's plan section shows of it.
namespace fenlark::savings::plan {

// A contribution as the pace reads it: its day key and signed amount.
using DatedAmount = std::pair<std::string, double>;

struct SavingsPlanStatus
{
    double remaining = 0;                  // never negative; 0 when complete
    std::optional<double> requiredMonthly; // rounded up to the cent; none exactly when a date is needed
    double recentMonthlyPace = 0;          // never negative
    std::optional<int> daysRemaining;      // negative once the day has passed
    PlanState state = PlanState::DateNeeded;

    bool needsTargetDate() const { return !requiredMonthly; }
    bool operator==(const SavingsPlanStatus &) const = default;
};

// The positive amounts dated on or after the day 90 days before `now`, per month (over three).
double savingsRecentMonthlyPace(const std::vector<DatedAmount> &contributions, const QDateTime &now);
// Whole days from today to the day of `dayKey`; none when it is not a real "yyyy-MM-dd" day.
std::optional<int> savingsDaysUntil(const QDateTime &now, const std::string &dayKey);

SavingsPlanStatus planStatus(double target, double saved, const std::optional<std::string> &targetDay,
                             const std::vector<DatedAmount> &contributions, const QDateTime &now);

// "No date", "Past due", "Due today", "12 days", "3 months".
QString timeRemainingText(std::optional<int> daysRemaining);
// A day key in the user's medium date form ("Mar 5, 2026"); any other text unchanged.
QString savingsDateText(const std::string &dayKey);

QString planPillText(PlanState state);
// Whether the state warns (its pill and advice in the warning colour).
bool planWarns(PlanState state);
// The four rows' values and the advice sentence.
QString minimumMonthlyText(const SavingsPlanStatus &status);
QString recentPaceText(const SavingsPlanStatus &status);
QString targetDateText(const std::optional<std::string> &targetDay);
QString planAdvice(const SavingsPlanStatus &status);

} // namespace fenlark::savings::plan
