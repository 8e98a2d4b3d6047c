/*
 * Holds a budget that already exists for the month a draft is about, so that the two can be set
 * side by side by category and scope.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::dashboard {

// One current budget of the draft's month.
struct CurrentDraftBudget
{
    records::Text categoryId;
    double amount = 0;
    // The absence is kept as it is; code that compares scopes has to apply the "joint" default
    // itself.
    std::optional<records::Text> scope; // none counts as "joint"
    records::Text categoryType;

    bool operator==(const CurrentDraftBudget &) const = default;

    template<class R = CurrentDraftBudget>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("categoryId", &R::categoryId), required("amount", &R::amount),
                                   optional("scope", &R::scope), required("categoryType", &R::categoryType));
    }
};

} // namespace fenlark::dashboard
