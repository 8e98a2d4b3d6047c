#pragma once

#include <QString>

#include <string_view>

namespace fenlark::transactions {

// The labels of a feed's month and day groups, shared by the ledger and the feed that other
// screens embed. Main thread only.

// The month key of a date: its first seven characters ("yyyy-MM"), the whole text when shorter.
std::string_view feedMonthKey(std::string_view date);
// The label of a month group ("March 2026"); the key itself when it is not a month. Cached for
// the process.
QString feedMonthLabel(std::string_view monthKey);
// A day as its weekday and date ("Thursday, Mar 5"); the key itself when it is not a day. Cached
// for the process.
QString feedWeekdayLabel(std::string_view dayKey);
// The label of a ledger's day group: "Today" for today, the weekday label in the year of
// `yearPrefix`, "Wednesday, Dec 31, 2025" in any other; the key itself when it is not a day.
// Labels are cached per today key, so a new day or year recomputes them.
QString feedDayLabel(std::string_view dayKey, std::string_view todayKey, std::string_view yearPrefix);

} // namespace fenlark::transactions
