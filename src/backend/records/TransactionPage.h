#pragma once

#include "backend/records/BudgetTransaction.h"
#include "backend/records/PaginatedPage.h"

namespace fenlark::records {

// One page of "transactions:getTransactions".
using TransactionPage = PaginatedPage<BudgetTransaction>;

} // namespace fenlark::records
