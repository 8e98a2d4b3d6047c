/*
 * Translates between the forms' transaction types and the texts stored for them, and sorts the
 * types into groups. One table serves both directions, so a type written as text reads back as the
 * same type. The group functions work on the type alone, so a stored text has to be converted
 * first.
 */
#include "features/transactionforms/shared/rules/TransactionType.h"

#include "backend/records/BudgetTransaction.h"

#include <array>
#include <utility>

namespace fenlark::transactionforms {

namespace {

// Changing a text here makes rows stored with the old one read as expenses. A new type needs its
// own entry and a larger array size.
constexpr std::array<std::pair<TransactionType, std::string_view>, 6> kRawValues{{
    {TransactionType::Income, "Income"},
    {TransactionType::Expense, "Expense"},
    {TransactionType::Refund, "Refund/Return"},
    {TransactionType::Transfer, "Transfer"},
    {TransactionType::CreditCardPayment, "Credit Card Payment"},
    {TransactionType::LoanPayment, "Loan Payment"},
}};

} // namespace

std::string_view rawValue(TransactionType type)
{
    for (const auto &[candidate, text] : kRawValues)
        if (candidate == type)
            return text;
    return "Expense";
}

std::optional<TransactionType> transactionTypeFromRaw(std::string_view text)
{
    // The match is exact, including case: "Refund/Return" is found, "refund" is not.
    for (const auto &[type, raw] : kRawValues)
        if (raw == text)
            return type;
    return std::nullopt;
}

bool isTransferOrPayment(TransactionType type)
{
    return type == TransactionType::Transfer || type == TransactionType::CreditCardPayment
        || type == TransactionType::LoanPayment;
}

std::optional<std::string_view> offeredCategoryType(TransactionType type)
{
    // There is no default label, so a compiler that checks enum switches can point out a type
    // added later without a case.
    switch (type) {
    case TransactionType::Income:
        return "Income";
    case TransactionType::Expense:
    case TransactionType::Refund:
        return "Expense";
    case TransactionType::Transfer:
    case TransactionType::CreditCardPayment:
    case TransactionType::LoanPayment:
        break;
    }
    return std::nullopt;
}

TransactionType storedType(const records::BudgetTransaction &transaction)
{
    return transactionTypeFromRaw(transaction.type.view()).value_or(TransactionType::Expense);
}

} // namespace fenlark::transactionforms
