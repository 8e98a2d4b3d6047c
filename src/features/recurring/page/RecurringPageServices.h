#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"

#include <vector>

namespace fenlark::recurring {

// The world as the recurring page uses it: the facade's categories and its connection, and the
// navigator (a pending request for the calendar, the way to the Inbox). One adapter implements it
// over the shell; tests fake it. Main thread only; the adapter tells the page model when any of
// it changed.
class RecurringPageServices
{
public:
    virtual ~RecurringPageServices() = default;

    virtual const std::vector<records::BudgetCategory> &categories() const = 0;
    virtual const std::vector<records::BudgetCategoryGroup> &categoryGroups() const = 0;
    virtual bool isConnected() const = 0;

    // A link asked the page to open on its calendar; letting that request go.
    virtual bool isCalendarRequested() const = 0;
    virtual void clearCalendarRequest() = 0;
    // The Inbox, on its recurring detections.
    virtual void openInbox() = 0;
};

} // namespace fenlark::recurring
