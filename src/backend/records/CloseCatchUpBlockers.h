/*
 * Carries three counts under JSON keys that must all be present, so a count of zero has to be
 * sent.
 */
#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::records {

// What blocks closing a catch-up month, as counts.
struct CloseCatchUpBlockers
{
    double transfers = 0;
    double pending = 0;
    double unreconciledAccounts = 0;

    // CloseCatchUpCandidate's defaulted equality compares its blockers through this one.
    bool operator==(const CloseCatchUpBlockers &) const = default;

    template<class R = CloseCatchUpBlockers>
    static constexpr auto jsonFields()
    {
        return fieldList(required("transfers", &R::transfers), required("pending", &R::pending),
                         required("unreconciledAccounts", &R::unreconciledAccounts));
    }
};

} // namespace fenlark::records
