/*
 * Carries the counts and the total that come back after a budget draft is applied. It is a plain
 * value, filled through the field list in jsonFields.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::dashboard {

// What applying a budget draft did.
struct BudgetDraftApplyResult
{
    records::Text targetMonth;
    // The counts are doubles, like the amount below, so they compare as floating-point values.
    double appliedCount = 0;
    double skippedCount = 0;
    double lumpyCount = 0;
    double appliedTotal = 0;

    bool operator==(const BudgetDraftApplyResult &) const = default;

    template<class R = BudgetDraftApplyResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // The key strings are the wire names; renaming a member leaves them as they are.
        return decodeOnlyFieldList(required("targetMonth", &R::targetMonth), required("appliedCount", &R::appliedCount),
                                   required("skippedCount", &R::skippedCount), required("lumpyCount", &R::lumpyCount),
                                   required("appliedTotal", &R::appliedTotal));
    }
};

} // namespace fenlark::dashboard
