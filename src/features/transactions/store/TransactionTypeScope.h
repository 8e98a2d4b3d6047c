#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fenlark::transactions {

// Which transaction types a list shows. "Loan Payment" has no scope of its own: such rows show
// only under `All`.
enum class TransactionTypeScope { All, Income, Expense, Refund, Transfer, CreditCardPayment };

inline constexpr std::array<TransactionTypeScope, 6> allTypeScopes{
    TransactionTypeScope::All,      TransactionTypeScope::Income,           TransactionTypeScope::Expense,
    TransactionTypeScope::Refund,   TransactionTypeScope::Transfer,         TransactionTypeScope::CreditCardPayment};

// "All", "Income", "Expense", "Refund/Return", "Transfer", "Credit Card Payment": the scope's
// raw value, which is also the transaction type text it keeps (but for `All`).
std::string_view rawValue(TransactionTypeScope scope);
// The scope whose raw value is exactly `text`; none for any other text.
std::optional<TransactionTypeScope> typeScopeFromRaw(std::string_view text);

} // namespace fenlark::transactions
