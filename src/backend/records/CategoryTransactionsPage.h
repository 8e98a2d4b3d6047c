#pragma once

#include "backend/records/BudgetTransaction.h"
#include "backend/records/PaginatedPage.h"

namespace fenlark::records {

// One page of "transactions:getTransactionsByCategory"; the same JSON as TransactionPage.
using CategoryTransactionsPage = PaginatedPage<BudgetTransaction>;

} // namespace fenlark::records
