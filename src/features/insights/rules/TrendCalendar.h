#pragma once

#include "ui/page/PageTone.h"

#include <QDate>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::records {
struct NetWorthHistoryPoint;
}

// The day arithmetic of the trends code over day keys ("yyyy-MM-dd", Gregorian, through QDate),
// and the three-month change figures of the overview.
namespace fenlark::insights {

struct DayParts
{
    int year = 1970;
    int month = 1;
    int day = 1;

    bool operator==(const DayParts &) const = default;
};

struct YearMonth
{
    int year = 1970;
    int month = 1;

    bool operator==(const YearMonth &) const = default;
};

// The three integers of a key split at "-" (empty pieces and pieces that are not integers
// dropped), unchecked: "2025-13-40" gives 2025, 13, 40; none for anything but three integers.
std::optional<DayParts> dayKeyParts(std::string_view dayKey);
// The parts of a key, or today's when the key is not a day (none set yet, or a broken one).
DayParts dayKeyPartsOr(std::string_view dayKey, QDate today);
// Any month number brought into 1 to 12 by carrying whole years: (2025, 13) is (2026, 1).
YearMonth normalizeYearMonth(long long year, long long month);
// 28 to 31, the month normalized first.
int daysInTrendMonth(long long year, long long month);
// The key of a day whose month and day may lie outside their ranges, rolled into the neighbouring
// months: (2025, 3, 0) is "2025-02-28", (2025, 3, 32) is "2025-04-01". Empty beyond the dates
// QDate holds.
std::string dayKeyFromParts(long long year, long long month, long long day);
std::string dayKeyFromParts(const DayParts &parts);
// The date of a key; `today` for a text that does not read as one.
QDate dateFromDayKey(std::string_view dayKey, QDate today);

// "Mar 3", "Mar 3, 2025", "March", "March 2025", in the user's locale.
QString shortDayText(QDate date);
QString dayYearText(QDate date);
QString monthNameText(QDate date);
QString monthYearText(QDate date);

// A change over the last three months, for a sparkline and its figure.
struct TrendStat
{
    double amount = 0; // last less first, in whole cents
    ui::PageTone tone = ui::PageTone::Muted;
    std::vector<double> values; // oldest first
    bool partial = false; // taken from the available net worth where the net worth was missing

    bool operator==(const TrendStat &) const = default;
};

std::optional<TrendStat> netWorthTrendStat(const std::optional<std::vector<records::NetWorthHistoryPoint>> &points);

// One dated value of an investment history.
struct DatedValue
{
    std::string date; // day key
    double value = 0;
};

// The change since the same day three months back, the value on that day carried forward from
// the last point before it; none for a key that is not a day.
std::optional<TrendStat> investmentTrendStat(const std::optional<std::vector<DatedValue>> &total, std::string_view dayKey);

} // namespace fenlark::insights
