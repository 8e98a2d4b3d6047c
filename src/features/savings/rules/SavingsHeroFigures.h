#pragma once

#include "features/savings/exports/SavingsGoalSummary.h"
#include "features/savings/rules/SavingsRules.h"

#include <QString>

#include <optional>

// The savings hero's figures and texts, from the backend's totals, this month's total and the next
// milestone.
namespace fenlark::savings::hero {

struct HeroFigures
{
    double fraction = 0; // of the target saved, 0…1
    long long percent = 0;
    QString percentText;  // "13%"
    QString savedText;    // the total saved
    QString targetText;   // the total target
    QString countText;    // "3 envelopes"
    QString monthLead; // the words before the month's amount
    QString monthTail; // and after it
    bool monthIsPositive = false;
    QString monthAmountText; // "+$120.00", or the zero amount
    bool hasMilestone = false;
    QString milestoneEta;
    QString milestoneLead;    // "Next milestone ", the words before the month
    QString milestoneTail;    // " · Trip seals first at this pace", or the text without a milestone
    QString accessibleValue;

    bool operator==(const HeroFigures &) const = default;
};

HeroFigures heroFigures(const SavingsGoalSummary &summary, double thisMonth, const std::optional<rules::Milestone> &milestone);

} // namespace fenlark::savings::hero
