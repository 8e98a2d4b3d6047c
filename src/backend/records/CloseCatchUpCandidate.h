#pragma once

#include "backend/records/CloseCatchUpBlockers.h"
#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::records {

// An earlier month offered for closing in a catch-up; identity `month`.
struct CloseCatchUpCandidate
{
    Text month;
    Text monthLabel;
    bool clean = false;
    CloseCatchUpBlockers blockers; // present also when clean

    const Text &id() const { return month; }

    bool operator==(const CloseCatchUpCandidate &) const = default;

    template<class R = CloseCatchUpCandidate>
    static constexpr auto jsonFields()
    {
        return fieldList(required("month", &R::month), required("monthLabel", &R::monthLabel), required("clean", &R::clean),
                         required("blockers", &R::blockers));
    }
};

} // namespace fenlark::records
