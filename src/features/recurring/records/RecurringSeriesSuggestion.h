#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::recurring {

// A recurring series as the suggestions feed reads it from "recurring:listRecurringSeries":
// only the fields the feed needs, the rest of the series ignored. Never encoded.
struct RecurringSeriesSuggestion
{
    records::Text id;
    records::Text displayName;
    records::Text direction;
    records::Text kind;
    records::Text cadenceLabel;
    double expectedAmount = 0;
    records::Text nextExpectedDate; // "yyyy-MM-dd"
    records::Text status;           // "confirmed" and "suppressed" are settled; any other waits
    std::optional<records::Text> categoryName;

    bool operator==(const RecurringSeriesSuggestion &) const = default;

    template<class R = RecurringSeriesSuggestion>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("_id", &R::id), required("displayName", &R::displayName),
                                   required("direction", &R::direction), required("kind", &R::kind),
                                   required("cadenceLabel", &R::cadenceLabel), required("expectedAmount", &R::expectedAmount),
                                   required("nextExpectedDate", &R::nextExpectedDate), required("status", &R::status),
                                   optional("categoryName", &R::categoryName));
    }
};

} // namespace fenlark::recurring
