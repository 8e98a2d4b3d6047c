#pragma once

#include "features/inbox/records/AccrualItem.h"

#include <vector>

namespace fenlark::inbox {

// The household's set-asides, and whether their monthly contributions still have to be booked.
struct AccrualList
{
    bool needsPosting = false; // asks the store to send "accruals:ensureAccrualsPosted"
    std::vector<AccrualItem> accruals;

    bool operator==(const AccrualList &) const = default;

    template<class R = AccrualList>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("needsPosting", &R::needsPosting), required("accruals", &R::accruals));
    }
};

} // namespace fenlark::inbox
