#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::records {

// One recurring series of the household as "recurring:listRecurringSeries" lists it: the fields
// the transaction forms read; the rest of the series is ignored here.
struct RecurringSeriesItem
{
    Text id;
    Text displayName;
    Text direction; // "inflow" or "outflow"
    Text status;    // "confirmed", "missed", ...
    std::optional<Text> cadenceLabel;
    std::optional<double> expectedAmount;

    bool operator==(const RecurringSeriesItem &) const = default;

    static constexpr auto jsonFields()
    {
        using R = RecurringSeriesItem;
        return decodeOnlyFieldList(required("_id", &R::id), required("displayName", &R::displayName),
                                   required("direction", &R::direction), required("status", &R::status),
                                   optional("cadenceLabel", &R::cadenceLabel),
                                   optional("expectedAmount", &R::expectedAmount));
    }
};

} // namespace fenlark::records
