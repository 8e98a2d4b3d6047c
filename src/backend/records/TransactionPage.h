#pragma once

#include "backend/records/BudgetTransaction.h"
#include "backend/records/RecordFields.h"

#include <string>
#include <vector>

namespace fenlark::records {

// One page of "transactions:getTransactions"; no equality.
struct TransactionPage
{
    std::vector<BudgetTransaction> page;
    bool isDone = false;
    Text continueCursor; // present (as text) on the last page too

    static constexpr auto jsonFields()
    {
        using R = TransactionPage;
        return fieldList(required("page", &R::page), required("isDone", &R::isDone),
                         required("continueCursor", &R::continueCursor));
    }
};

} // namespace fenlark::records
