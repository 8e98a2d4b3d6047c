#pragma once

#include "platform/core/Clock.h"

#include <chrono>
#include <string>
#include <string_view>

namespace fenlark::backend {

// The day key "yyyy-MM-dd" of a moment: Gregorian calendar, Western digits, in the device's
// time zone as it is at the call.
std::string dateKey(std::chrono::system_clock::time_point moment);
// Today's day key by `clock`, in the device's time zone.
std::string todayKey(const platform::Clock &clock);
std::string todayKey();

// The month key before `monthKey` ("2025-01" gives "2024-12"), always zero-padded; a text
// that is not two dash-separated integers comes back unchanged.
std::string shiftedMonthKey(std::string_view monthKey);

} // namespace fenlark::backend
