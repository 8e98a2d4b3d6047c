#pragma once

#include "shell/RouteKind.h"

namespace fenlark::categories {

// The side panels the categories feature registers, for the pages of other features that open
// them (the dashboard opens a category's detail).
struct CategoryPanels
{
    shell::RouteKindId categoryDetail; // on one category, a copy of it as the record
    shell::RouteKindId editCategory;   // the same
};

} // namespace fenlark::categories
