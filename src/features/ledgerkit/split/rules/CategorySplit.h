#pragma once

#include "backend/records/TransactionCategoryLine.h"
#include "platform/core/Expected.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::records {
struct BudgetCategory;
}

namespace fenlark::transactions {

// One editable line of a split: the amount exactly as typed, unsigned, in currency units.
struct CategoryLineDraft
{
    std::string id;
    std::string categoryId; // empty until a category is chosen
    std::string amount;

    bool operator==(const CategoryLineDraft &) const = default;
};

// The whole-cent arithmetic of a split. Every sum and comparison is made in signed 64-bit cents;
// floating point only carries amounts in and out.
namespace split {

inline constexpr std::size_t kMaxLines = 20;

// Whole cents of an amount in currency units, when it lies within 0.000001 of a whole number of
// cents and fits a signed 64-bit integer.
std::optional<std::int64_t> centsFromAmount(double amount);
// Cents of a typed amount: digits with at most two decimals after a point, nothing else.
std::optional<std::int64_t> parseCents(std::string_view text);
// |transaction| minus the typed line amounts (a line that does not parse counts 0); absent when
// the transaction has no exact cents. Sums past the 64-bit range read as over-allocated.
std::optional<std::int64_t> remainingCents(const std::vector<CategoryLineDraft> &lines, double transactionAmount);
// The records to send, signed like the transaction, or the one message of the first failed check.
Expected<std::vector<records::TransactionCategoryLine>, std::string> validate(const std::vector<CategoryLineDraft> &lines,
                                                                              double transactionAmount);

// "12.50" for 1250: reads back through parseCents to the same cents. Negative cents read as 0.
std::string centsText(std::int64_t cents);

// The header's allocation status for a present remainder.
struct AllocationStatus
{
    std::string text;          // "Remaining $12.50" or "Over $5.00"
    std::string spokenText;    // the same, or "Over allocated by $5.00"
    bool isBalanced = false;   // exactly allocated: drawn in the positive colour
};
AllocationStatus allocationStatus(std::int64_t remaining);

// The editing steps of the section, each on the whole list.
std::string newLineId();
// Appends an empty line unless the limit is reached; false when nothing changed.
bool addLine(std::vector<CategoryLineDraft> &lines);
// Removes the line unless it is the last one; false when nothing changed.
bool removeLine(std::vector<CategoryLineDraft> &lines, std::string_view lineId);
// Sets the line's category and fills an exactly empty amount with a positive remainder.
bool selectCategory(std::vector<CategoryLineDraft> &lines, std::string_view lineId, const std::string &categoryId,
                    double transactionAmount);
// 1-based position of the line, 1 when it is gone.
std::size_t lineNumber(const std::vector<CategoryLineDraft> &lines, std::string_view lineId);
// Indexes into `categories` offered to the line: its own category and every one no other line uses.
std::vector<std::size_t> availableCategories(const std::vector<CategoryLineDraft> &lines, std::string_view lineId,
                                             const std::vector<records::BudgetCategory> &categories);

} // namespace split

} // namespace fenlark::transactions
