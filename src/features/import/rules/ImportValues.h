#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fenlark::imports {

// A money text as banks write it: "$1,234.56", "1.234,56", "12,50", "(45.00)", "-$5", "5-",
// "−5", "USD 12". When both "," and "." occur the last is the decimal mark, and so is a lone
// comma before one or two final digits; any other is a thousands separator. Parentheses, a
// leading or trailing minus (hyphen or U+2212) make it negative. Nothing when no number can be
// read, or when letters stand inside it ("1e3").
std::optional<double> parseImportAmount(std::string_view text);

// The transaction type that a type text means ("debit" → "Expense", "xfer" → "Transfer"), or
// the text unchanged when it is no known synonym.
std::string normalizeImportTransactionType(std::string_view text);

// The amount with the sign of the type: expenses negative; incomes, refunds and card payments
// positive; transfers and anything else as given.
double signedImportAmount(std::string_view type, double amount);

// A date text as "yyyy-MM-dd": "2024-03-05" as it stands, "3/5/2024" and "03/05/24" read as
// month/day/year, "2024/03/05" (a four-digit first piece) as year/month/day. Nothing unless the
// month and the day exist.
std::optional<std::string> normalizeImportDate(std::string_view text);

// Whether the type is one that an import may create.
bool isImportableTransactionType(std::string_view type);

} // namespace fenlark::imports
