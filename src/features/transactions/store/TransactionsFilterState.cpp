/*
 * Counts the kinds of filter in use, each bool adding 0 or 1, both dates sharing one.
 */
#include "features/transactions/store/TransactionsFilterState.h"

namespace fenlark::transactions {

int TransactionsFilterState::activeFilterCount() const
{
    return int(!accountIds.empty()) + int(!categoryIds.empty()) + int(!tagIds.empty()) + int(startDate || endDate)
         + int(transfersOnly);
}

} // namespace fenlark::transactions
