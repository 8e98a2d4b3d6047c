/*
 * Holds a whole search reply and the compile-time list that ties its members to JSON names. It has
 * no cursor, unlike TransactionSearchPage, so nothing in it points to a further page.
 */
#pragma once

#include "backend/records/BudgetTransaction.h"
#include "backend/records/RecordFields.h"
#include "backend/records/TransactionSearchMatchedCategory.h"

#include <string>
#include <vector>

namespace fenlark::records {

// The reply of "transactions:searchTransactionsWithCategories"; decode only.
struct TransactionSearchResponse
{
    std::vector<BudgetTransaction> transactions;
    std::vector<Text> categoryMatchIds; // not cross-checked against `transactions`
    std::vector<TransactionSearchMatchedCategory> matchedCategories;

    template<class R = TransactionSearchResponse>
    static constexpr auto jsonFields()
    {
        // No field is optional here: the list names all three members as required.
        return decodeOnlyFieldList(required("transactions", &R::transactions),
                                   required("categoryMatchIds", &R::categoryMatchIds),
                                   required("matchedCategories", &R::matchedCategories));
    }
};

} // namespace fenlark::records
