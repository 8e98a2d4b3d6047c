#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fenlark::importrows {

// The caps the app's own forms keep to; an amount's cap holds after rounding to cents.
inline constexpr std::size_t kMaxDescription = 200;
inline constexpr std::size_t kMaxNote = 1'000;
inline constexpr std::size_t kMaxCategoryName = 40;
inline constexpr std::size_t kMaxAccountName = 40;
inline constexpr std::size_t kMaxIssuer = 100;
inline constexpr double kMaxAmount = 1e12;

// How a name written in a row stands among the household's accounts.
enum class AccountMatch { Found, NotFound, Asset };

// One transaction row as both sides read it: texts trimmed, in UTF-8.
struct TransactionRowFacts
{
    bool hasDate = false; // a real day, "yyyy-MM-dd"
    std::string_view account;
    AccountMatch accountMatch = AccountMatch::NotFound;
    std::string_view type;
    std::optional<double> amount; // signed, as it would be stored
    std::string_view description;
    std::string_view note;
    std::string_view category;
    std::string_view transferAccount;
    AccountMatch transferMatch = AccountMatch::NotFound;
    bool transferIsOwnAccount = false;
};

// One account row; the name is taken when the household or an earlier row of the file has it,
// letter case ignored.
struct AccountRowFacts
{
    std::string_view name;
    std::string_view type;
    std::string_view issuer;
    std::string_view last4;
    std::optional<double> openingBalance;
    std::optional<double> creditLimit;
    bool nameTaken = false;
};

// What keeps a row out, worded for the person, in the order the checks run; empty when the row
// may be imported.
QStringList transactionRowProblems(const TransactionRowFacts &row);
QStringList accountRowProblems(const AccountRowFacts &row);

// "Row 7: date is invalid, amount is invalid", the number being the row's line in its file.
QString importRowError(std::int64_t line, const QStringList &problems);

// "Income", "Expense", "Refund/Return", "Transfer", "Credit Card Payment".
bool isImportableTransactionType(std::string_view type);
// "Checking", "Savings", "Credit Card", "Investment", "Cash", "Other".
bool isImportAccountType(std::string_view type);

// An amount as it is stored: rounded to cents.
double importCents(double amount);
// A finite amount whose cents lie within the cap; zero too unless refused.
bool isImportAmount(double amount);

// Characters as a person counts them: code points of the UTF-8 text.
std::size_t importCharacterCount(std::string_view text);

} // namespace fenlark::importrows
