#pragma once

#include <QDate>

#include <chrono>
#include <string>

namespace fenlark::dashboard {

// The current month as the dashboard sees it.
struct MacDashMonth
{
    int day = 1;
    int daysInMonth = 30;
    std::string monthEndKey; // "yyyy-MM-dd" of the month's last day
    std::string monthLong;   // "March"
    std::string monthShort;  // "Mar"

    // The month of `date` in the device's time zone.
    static MacDashMonth from(std::chrono::system_clock::time_point date);
    static MacDashMonth from(const QDate &date);

    bool operator==(const MacDashMonth &) const = default;
};

} // namespace fenlark::dashboard
