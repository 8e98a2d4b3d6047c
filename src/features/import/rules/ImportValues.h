#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
// The same for a known synonym, without a copy; none for any other text.
std::optional<std::string_view> importTypeSynonym(std::string_view text);

// The amount with the sign of the type: expenses negative; incomes, refunds and card payments
// positive; transfers and anything else as given.
double signedImportAmount(std::string_view type, double amount);

// How a file writes its slashed dates: 03/04/2026 is March 4 or 3 April.
enum class ImportDateOrder { MonthFirst, DayFirst };

// A date text as "yyyy-MM-dd": "2024-03-05" as it stands, "3/5/2024" and "03/05/24" read as
// month/day/year (day/month/year in a day-first file), "2024/03/05" (a four-digit first piece)
// as year/month/day. Nothing unless the month and the day exist.
std::optional<std::string> normalizeImportDate(std::string_view text, ImportDateOrder order = ImportDateOrder::MonthFirst);

// The first two numbers of a slashed date whose year comes last ("15/01/2026" gives 15 and 1);
// none for any other text.
std::optional<std::pair<int, int>> importSlashedDateNumbers(std::string_view text);

// Whether the type is one that an import may create.
bool isImportableTransactionType(std::string_view type);

} // namespace fenlark::imports
