#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::household {

// The reply of the team refreshes, role changes and removals; a reply that does not decode is a
// failed call.
struct TeamSuccessResult
{
    bool success = false;

    template<class R = TeamSuccessResult>
    static constexpr auto jsonFields()
    {
        return records::decodeOnlyFieldList(records::required("success", &R::success));
    }
};

} // namespace fenlark::household
