/*
 * Maps scopes to their texts and back; the way back compares against rawValue(), so each text is
 * written only once.
 */
#include "features/transactions/store/TransactionTypeScope.h"

namespace fenlark::transactions {

std::string_view rawValue(TransactionTypeScope scope)
{
    switch (scope) {
    case TransactionTypeScope::All: return "All";
    case TransactionTypeScope::Income: return "Income";
    case TransactionTypeScope::Expense: return "Expense";
    case TransactionTypeScope::Refund: return "Refund/Return";
    case TransactionTypeScope::Transfer: return "Transfer";
    case TransactionTypeScope::CreditCardPayment: return "Credit Card Payment";
    }
    // Reached only by a value that is none of the enumerators.
    return "All";
}

std::optional<TransactionTypeScope> typeScopeFromRaw(std::string_view text)
{
    // A new scope must also join allTypeScopes, or its text finds nothing here.
    for (TransactionTypeScope scope : allTypeScopes)
        if (rawValue(scope) == text)
            return scope;
    return std::nullopt;
}

} // namespace fenlark::transactions
