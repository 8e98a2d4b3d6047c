#pragma once

#include "backend/records/RecurringSeriesItem.h"

#include <cstdio>
#include <initializer_list>
#include <string>

// Calendar months as "recurring:listCalendarOccurrences" answers them, for the calendar's tests.
namespace fenlark::recurring::calendartest {

inline std::string monthArg(const std::string &month)
{
    return R"({"month":")" + month + R"("})";
}

inline std::string occurrenceJson(const std::string &series, const std::string &name, const std::string &date, double amount,
                                  const std::string &direction = "outflow")
{
    char number[64];
    std::snprintf(number, sizeof number, "%.17g", amount);
    return R"({"seriesId":")" + series + R"(","name":")" + name + R"(","date":")" + date + R"(","amount":)" + number
         + R"(,"direction":")" + direction + R"("})";
}

inline std::string calendarJson(std::initializer_list<std::string> occurrences)
{
    std::string out = "[";
    for (const std::string &o : occurrences)
        out += (out.size() > 1 ? "," : "") + o;
    return out + "]";
}

// The fields the calendar reads of a series: its id, status and next expected day.
inline records::RecurringSeriesItem seriesItem(const std::string &id, const std::string &status, const std::string &next)
{
    records::RecurringSeriesItem s;
    s.id = id;
    s.displayName = id;
    s.status = status;
    s.nextExpectedDate = next;
    return s;
}

} // namespace fenlark::recurring::calendartest
