#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace fenlark::inbox {

struct RefileRun;

// A count the backend sent as a number, as a whole number for a text: the fraction cut toward
// zero, and kept within 0...2^31-1 (nothing else reads as a count, and every count text and %n
// takes it safely).
std::int64_t wholeCount(double count);
// The count grouped as the user's locale groups it: 1,234 in US English.
QString countText(std::int64_t count);

// Why a run stopped, as the end of a sentence ("the rule was deleted"); an unknown reason or
// none reads as the rule replaced by a newer version.
QString refileStopReasonText(std::optional<std::string_view> reason);

// The text of a mark-as-refund run, by its status: progress while running, why it stopped,
// that it failed, or what it changed once finished.
QString refundRunMessage(const RefileRun &run);

} // namespace fenlark::inbox
