#pragma once

#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::records {

// One expected occurrence of a series in a calendar month, as
// "recurring:listCalendarOccurrences" answers it. Only read, never kept on disk.
struct RecurringCalendarOccurrence
{
    Text seriesId;
    Text name;
    Text date;   // the expected day as sent, "yyyy-MM-dd"
    double amount = 0;
    Text direction; // as sent; "inflow" is money coming in

    // One per series and day.
    std::string identity() const { return seriesId.str() + "-" + date.str(); }

    bool operator==(const RecurringCalendarOccurrence &) const = default;

    template<class R = RecurringCalendarOccurrence>
    static constexpr auto jsonFields()
    {
        return decodeOnlyFieldList(required("seriesId", &R::seriesId), required("name", &R::name), required("date", &R::date),
                                   required("amount", &R::amount), required("direction", &R::direction));
    }
};

} // namespace fenlark::records
