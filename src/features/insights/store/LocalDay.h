#pragma once

#include <QDate>
#include <QDateTime>

#include <chrono>

namespace fenlark::insights {

// The calendar day a moment falls on in the device's time zone.
inline QDate localDayOf(std::chrono::system_clock::time_point time)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms).date();
}

} // namespace fenlark::insights
