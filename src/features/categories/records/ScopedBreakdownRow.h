#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::categories {

// Budgeted against actual spending of one category in one scope for the month.
struct ScopedBreakdownRow
{
    records::Text categoryId;
    records::Text scope; // "personal", else the household's; a backend that splits no scopes sends none
    double budgeted = 0;
    double actual = 0;

    bool operator==(const ScopedBreakdownRow &) const = default;

    template<class R = ScopedBreakdownRow>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("categoryId", &R::categoryId), defaulted("scope", &R::scope),
                         required("budgeted", &R::budgeted), required("actual", &R::actual));
    }
};

} // namespace fenlark::categories
