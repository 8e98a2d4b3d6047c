#pragma once

#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::records {

// A tag of a transaction.
struct BudgetTag
{
    Text id;
    Text name;
    Text color; // hexadecimal text

    bool operator==(const BudgetTag &) const = default;

    template<class R = BudgetTag>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id), required("name", &R::name), required("color", &R::color));
    }
};

} // namespace fenlark::records
