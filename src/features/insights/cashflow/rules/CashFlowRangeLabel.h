#pragma once

#include <QString>

#include <string_view>

namespace fenlark::insights {

// "Jun 1 - Jun 14, 2025" of two day keys ("yyyy-MM-dd"): the start year only when the years
// differ, in the user's locale; either key unreadable, the two texts as they are.
QString cashFlowRangeLabel(std::string_view startDay, std::string_view endDay);

} // namespace fenlark::insights
