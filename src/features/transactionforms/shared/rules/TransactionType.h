#pragma once

#include <optional>
#include <string_view>

namespace fenlark::records {
struct BudgetTransaction;
}

namespace fenlark::transactionforms {

// The six kinds of transaction the forms offer, in the order they list them.
enum class TransactionType { Income, Expense, Refund, Transfer, CreditCardPayment, LoanPayment };

// "Income", "Expense", "Refund/Return", "Transfer", "Credit Card Payment", "Loan Payment".
std::string_view rawValue(TransactionType type);
std::optional<TransactionType> transactionTypeFromRaw(std::string_view text);
// Transfers and payments move money between two accounts of the household.
bool isTransferOrPayment(TransactionType type);
// The category type a transaction of this type is filed under: "Income" for income, "Expense"
// for expenses and refunds; none for transfers and payments.
std::optional<std::string_view> offeredCategoryType(TransactionType type);
// The type a stored transaction had when a form opened it; a text of no known type reads as
// an expense.
TransactionType storedType(const records::BudgetTransaction &transaction);

// The text fields of the transaction forms that can hold the keyboard focus.
enum class FormField { Amount, Description, Note, CategorySearch, AccountSearch, SourceAccountSearch, DestinationAccountSearch };

} // namespace fenlark::transactionforms
