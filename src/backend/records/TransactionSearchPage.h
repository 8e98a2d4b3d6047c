/*
 * Holds one page of search results together with the compile-time list that ties its members to
 * JSON names. Transactions and matched categories are separate lists with no link between them
 * here.
 */
#pragma once

#include "backend/records/BudgetTransaction.h"
#include "backend/records/RecordFields.h"
#include "backend/records/TransactionSearchMatchedCategory.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {

// One page of "transactions:searchTransactionsPaged"; decode only.
struct TransactionSearchPage
{
    std::vector<BudgetTransaction> transactions;
    std::vector<TransactionSearchMatchedCategory> matchedCategories;
    std::optional<Text> nextCursor; // no value: the search reached its end
    std::optional<Text> scope;

    template<class R = TransactionSearchPage>
    static constexpr auto jsonFields()
    {
        // The two lists are declared required and `nextCursor` optional, in line with its rule
        // that no value marks the last page.
        return decodeOnlyFieldList(required("transactions", &R::transactions),
                                   required("matchedCategories", &R::matchedCategories),
                                   optional("nextCursor", &R::nextCursor),
                                   optional("scope", &R::scope));
    }
};

} // namespace fenlark::records
