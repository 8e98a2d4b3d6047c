#pragma once

#include "backend/records/BudgetTransaction.h"
#include "backend/records/RecordFields.h"

#include <string>
#include <vector>

namespace fenlark::records {

// One page of "transactions:getTransactionsByCategory"; the same JSON as TransactionPage.
struct CategoryTransactionsPage
{
    std::vector<BudgetTransaction> page;
    bool isDone = false;
    Text continueCursor;

    static constexpr auto jsonFields()
    {
        using R = CategoryTransactionsPage;
        return fieldList(required("page", &R::page), required("isDone", &R::isDone),
                         required("continueCursor", &R::continueCursor));
    }
};

} // namespace fenlark::records
