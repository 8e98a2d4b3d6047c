#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::categories {

// What deleting a category does to its transactions: how many move, and to which category.
struct CategoryDeletionImpact
{
    double transactionCount = 0;
    records::Text fallbackName;

    bool operator==(const CategoryDeletionImpact &) const = default;

    template<class R = CategoryDeletionImpact>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("transactionCount", &R::transactionCount), required("fallbackName", &R::fallbackName));
    }
};

} // namespace fenlark::categories
