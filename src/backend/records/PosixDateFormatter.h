#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace fenlark::records {

// Formats and parses fixed machine keys ("yyyy-MM-dd", "yyyy-MM") with the Gregorian
// calendar and the POSIX locale, whatever the user's locale, calendar or digits, in the
// device's current time zone. Parsing is strict: the whole text must match the pattern.
// Safe to use from any thread.
class PosixDateFormatter
{
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit PosixDateFormatter(const std::string &pattern);
    ~PosixDateFormatter();
    PosixDateFormatter(const PosixDateFormatter &) = delete;
    PosixDateFormatter &operator=(const PosixDateFormatter &) = delete;

    std::string format(TimePoint time) const;
    std::optional<TimePoint> parse(std::string_view text) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    mutable std::mutex m_mutex; // ICU date formats are not safe for concurrent use
};

// The shared formatters of month keys ("yyyy-MM") and day keys ("yyyy-MM-dd").
const PosixDateFormatter &monthKeyFormatter();
const PosixDateFormatter &dayKeyFormatter();

} // namespace fenlark::records
