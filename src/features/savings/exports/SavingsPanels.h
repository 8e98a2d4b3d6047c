#pragma once

#include "shell/RouteKind.h"

namespace fenlark::savings {

// The savings feature's side panels, provided through the feature registry for the pages of
// other features that open them (the dashboard opens a goal's detail). Each works over the
// savings store; all but the new goal's on one record of it.
struct SavingsPanels
{
    shell::RouteKindId goalForm; // a goal's edit, or a new goal without a record
    shell::RouteKindId goalDetail;
    shell::RouteKindId contribution;
    shell::RouteKindId editContribution;
};

} // namespace fenlark::savings
