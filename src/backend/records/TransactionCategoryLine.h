#pragma once

#include "backend/records/RecordFields.h"
#include "backend/records/SharedText.h"

#include <string>

namespace fenlark::records {

// One category split line of a transaction; `amount` carries the transaction's sign.
struct TransactionCategoryLine
{
    SharedText categoryId;
    double amount = 0;

    bool operator==(const TransactionCategoryLine &) const = default;

    template<class R = TransactionCategoryLine>
    static constexpr auto jsonFields()
    {
        return fieldList(required("categoryId", &R::categoryId), required("amount", &R::amount));
    }
};

} // namespace fenlark::records
