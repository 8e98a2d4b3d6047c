#pragma once

#include "shell/RouteKind.h"

namespace fenlark::dashboard {

// The side panels the dashboard registers for pages not built yet, which it opens (the
// category's detail, until the categories page registers it); the page finds them through
// the feature registry.
struct DashboardPanels
{
    shell::RouteKindId categoryDetail; // on one category, a copy of it as the record
};

} // namespace fenlark::dashboard
