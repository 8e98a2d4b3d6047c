/*
 * Works out the month around a moment: its day, its length, its keys and its name. Both overloads
 * end in the same calculation, the QDate one by first choosing a moment in that day.
 */
#include "features/dashboard/rules/DashMonth.h"

#include "backend/records/PosixDateFormatter.h"
#include "ui/DateText.h"

#include <QDateTime>
#include <QTimeZone>

namespace fenlark::dashboard {

DashMonth DashMonth::from(std::chrono::system_clock::time_point date)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
    const QDate local = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::systemTimeZone()).date();
    DashMonth month;
    // Without a valid local date the month falls back to day 1 of 30.
    month.day = local.isValid() ? local.day() : 1;
    const int days = local.isValid() ? local.daysInMonth() : 0;
    month.daysInMonth = days > 0 ? days : 30;
    const std::string dayText = (month.daysInMonth < 10 ? "0" : "") + std::to_string(month.daysInMonth);
    month.monthKey = records::monthKeyFormatter().format(date);
    // For March 2025 this gives "2025-03-31".
    month.monthEndKey = month.monthKey + "-" + dayText;
    month.monthLong = ui::DateText::monthName(local).toStdString();
    return month;
}

DashMonth DashMonth::from(const QDate &date)
{
    // Noon keeps the day whatever the zone's offset.
    const QDateTime noon(date, QTime(12, 0), QTimeZone::systemTimeZone());
    return from(std::chrono::system_clock::time_point(std::chrono::milliseconds(noon.toMSecsSinceEpoch())));
}

} // namespace fenlark::dashboard
