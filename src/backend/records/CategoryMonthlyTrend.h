#pragma once

#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::records {

// One month of a category's spending against its budget; identity `month`; no equality.
struct CategoryMonthlyTrend
{
    Text month; // "yyyy-MM"
    Text monthName;
    double spent = 0;
    double budget = 0;

    const Text &id() const { return month; }

    template<class R = CategoryMonthlyTrend>
    static constexpr auto jsonFields()
    {
        return fieldList(required("month", &R::month), required("monthName", &R::monthName), required("spent", &R::spent),
                         required("budget", &R::budget));
    }
};

} // namespace fenlark::records
