#pragma once

#include "features/savings/exports/SavingsGoal.h"
#include "features/savings/records/SavingsContributionRecord.h"

namespace fenlark::savings {

class UpcomingFeed;

// The world as the savings page uses it: the connection, the household's access, the upcoming
// items of the payday note and the side panels it opens. One adapter implements it over the
// shell; tests fake it. Main thread only; the adapter tells the page model when any of it changed.
class SavingsPageServices
{
public:
    virtual ~SavingsPageServices() = default;

    virtual bool isConnected() const = 0;
    virtual bool isBootstrapping() const = 0;
    virtual bool canEdit() const = 0;
    // None where the dashboard is not registered.
    virtual savings::UpcomingFeed *upcoming() const = 0;

    // The goal form, on a goal or on a new one (null).
    virtual void openGoalForm(const SavingsGoal *goal) = 0;
    virtual void openContribution(const SavingsGoal &goal) = 0;
    virtual void openEditContribution(const SavingsContributionRecord &contribution) = 0;
    // Closes the side panel only while it shows a goal form.
    virtual void closeGoalForm() = 0;
};

} // namespace fenlark::savings
