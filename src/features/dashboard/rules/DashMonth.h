#pragma once

#include <QDate>

#include <chrono>
#include <string>

namespace fenlark::dashboard {

// The current month as the dashboard sees it.
struct DashMonth
{
    int day = 1;
    int daysInMonth = 30;
    std::string monthEndKey; // "yyyy-MM-dd" of the month's last day
    std::string monthLong;   // "March"
    std::string monthKey;    // "yyyy-MM"

    // The month of `date` in the device's time zone.
    static DashMonth from(std::chrono::system_clock::time_point date);
    static DashMonth from(const QDate &date);

    bool operator==(const DashMonth &) const = default;
};

} // namespace fenlark::dashboard
