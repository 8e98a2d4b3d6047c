#pragma once

#include <QString>

#include <string_view>

namespace fenlark::transactions {

// The label of a month group ("March 2026"); the key itself when it is not a month. Cached for
// the process. Main thread only.
QString feedMonthLabel(std::string_view monthKey);
// The label of a day group: "Today" for today, "Thursday, Mar 5" in the year of `yearPrefix`,
// "Wednesday, Dec 31, 2025" in any other; the key itself when it is not a day. Labels are
// cached per today key, so a new day or year recomputes them. Main thread only.
QString feedDayLabel(std::string_view dayKey, std::string_view todayKey, std::string_view yearPrefix);

} // namespace fenlark::transactions
