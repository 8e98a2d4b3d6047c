#pragma once

#include "features/savings/exports/SavingsGoal.h"
#include "features/savings/records/SavingsContributionRecord.h"
#include "features/savings/rules/SavingsStates.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The savings page's own figures, from the goals and recent contributions the store holds and the
// moment: each goal's monthly pace, this month's total, the next milestone, and each envelope's
// projection, chip, caption and remaining label. None of these comes from the backend.
namespace fenlark::savings::rules {

using Paces = std::unordered_map<std::string, double>;

struct Milestone
{
    QString name;
    QString etaLabel;

    bool operator==(const Milestone &) const = default;
};

struct StatusChip
{
    QString text;
    ChipTone tone = ChipTone::Plain;

    bool operator==(const StatusChip &) const = default;
};

// Target above 0 and not above what is saved.
bool isFunded(const SavingsGoal &goal);
// Progress follows the linked account's balance.
bool followsAccountBalance(const SavingsGoal &goal);

// Per goal: the positive contributions dated on or after the day 90 days before `now`, over three.
// A goal without one has no entry.
Paces monthlyPaces(const std::vector<SavingsContributionRecord> &contributions, const QDateTime &now);
double paceOf(const Paces &paces, const std::string &goalId);
// The positive contributions dated in the month of `now`.
double thisMonthTotal(const std::vector<SavingsContributionRecord> &contributions, const QDateTime &now);
// The goal that completes first at its pace, within 120 months; the earlier one on a tie.
std::optional<Milestone> nextMilestone(const std::vector<SavingsGoal> &goals, const Paces &paces, const QDateTime &now);

// A stored day key as "Mar 5" or "Mar 5, 2025" in the user's locale; any other text unchanged.
QString nearDayText(const std::string &dayKey);
QString fullDayText(const std::string &dayKey);

std::optional<QDateTime> projectedCompletion(const SavingsGoal &goal, double monthlyPace, const QDateTime &now);

// What a goal's pace says at `now`, worked out once for an envelope's chip, caption and flag.
struct PaceReading
{
    double monthlyPace = 0;
    QDate target;                        // none without a target day
    std::optional<QDateTime> projected;  // projectedCompletion's
    bool isOffPace = false;
};
PaceReading readPace(const SavingsGoal &goal, double monthlyPace, const QDateTime &now);

bool isOffPace(const SavingsGoal &goal, double monthlyPace, const QDateTime &now);
StatusChip statusChip(const SavingsGoal &goal, const PaceReading &reading);
StatusChip statusChip(const SavingsGoal &goal, double monthlyPace, const QDateTime &now);
QString paceCaption(const SavingsGoal &goal, const PaceReading &reading, const QDateTime &now);
QString paceCaption(const SavingsGoal &goal, double monthlyPace, const QDateTime &now);
QString remainingLabel(const SavingsGoal &goal, double monthlyPace);
// The pocket's fill: 1 when funded, else the percent held to 3…100, over 100.
double pocketFraction(const SavingsGoal &goal);

// A percent as a whole number, halves away from zero; not-a-number reads 0 and anything beyond a
// billion stops there, so no integer conversion overflows.
long long roundedPercent(double percent);
// A share held to 0…1 (not-a-number is 0), as the progress bar and ring draw it.
double progressFraction(double fraction);

} // namespace fenlark::savings::rules
