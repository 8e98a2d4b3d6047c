/*
 * Holds one day of the month's running spend, the input of burnDownSeries. That function takes the
 * day from the last two characters of date.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::dashboard {

// The month's spending up to one day.
struct DailySpendPoint
{
    records::Text date; // "yyyy-MM-dd"
    double spent = 0;
    double cumulative = 0;
    // burnDownSeries uses the net figures only if every point has one.
    std::optional<double> netCumulative;

    bool operator==(const DailySpendPoint &) const = default;

    template<class R = DailySpendPoint>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("date", &R::date), required("spent", &R::spent), required("cumulative", &R::cumulative),
                         optional("netCumulative", &R::netCumulative));
    }
};

} // namespace fenlark::dashboard
