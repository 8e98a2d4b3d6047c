/*
 * Checks and edits the category lines of a split transaction and works out how much of its amount
 * is still unallocated. Typed text and the transaction's double are both turned into integer cents
 * before they are compared, and input that cannot be used comes back as an empty optional or an
 * error message. The editing functions change the caller's vector in place and find lines by id;
 * nothing is kept between calls.
 */
#include "features/ledgerkit/split/rules/CategorySplit.h"

#include "backend/records/BudgetCategory.h"

#include <QCoreApplication>
#include <QUuid>

#include <cmath>
#include <limits>
#include <set>

namespace fenlark::transactions::split {

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Adds, pinning at the top of the range instead of overflowing.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? kInt64Max : sum;
}

std::string dollars(std::int64_t cents)
{
    return "$" + centsText(cents);
}

} // namespace

std::optional<std::int64_t> centsFromAmount(double amount)
{
    // NaN would pass both tests below, since comparisons with it are false, and the final cast
    // would then be undefined.
    if (!std::isfinite(amount))
        return std::nullopt;
    // The product can be slightly off: 19.99 gives about 1998.9999999999998, which rounds to 1999
    // within the tolerance. 12.345 gives about 1234.5, half a cent from a whole number, and is
    // refused.
    const double scaled = amount * 100.0;
    const double whole = std::round(scaled); // halves away from zero
    // 2^63 itself does not fit a signed 64-bit integer.
    if (std::fabs(whole) >= 9223372036854775808.0 || std::fabs(scaled - whole) >= 0.000001)
        return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

std::optional<std::int64_t> parseCents(std::string_view text)
{
    const std::string_view t = trimmed(text);
    std::size_t i = 0;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    // A digit must come first, so empty text, "-5" and ".5" are refused, while "12." passes with
    // an empty fraction and gives 1200.
    if (i == 0)
        return std::nullopt;
    const std::string_view whole = t.substr(0, i);
    std::string_view fraction;
    if (i < t.size()) {
        if (t[i] != '.')
            return std::nullopt;
        fraction = t.substr(i + 1);
        if (fraction.size() > 2)
            return std::nullopt;
        for (const char c : fraction) {
            if (!isDigit(c))
                return std::nullopt;
        }
    }
    std::int64_t value = 0;
    for (const char c : whole) {
        if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, c - '0', &value))
            return std::nullopt;
    }
    // Missing decimals count as zero: for "12.5" the loop makes 5 and then 50, so the result is
    // 1200 + 50 = 1250.
    std::int64_t cents = 0;
    for (std::size_t k = 0; k < 2; ++k)
        cents = cents * 10 + (k < fraction.size() ? fraction[k] - '0' : 0);
    std::int64_t result = 0;
    if (__builtin_mul_overflow(value, 100, &result) || __builtin_add_overflow(result, cents, &result))
        return std::nullopt;
    return result;
}

std::optional<std::int64_t> remainingCents(const std::vector<CategoryLineDraft> &lines, double transactionAmount)
{
    const std::optional<std::int64_t> total = centsFromAmount(transactionAmount);
    if (!total)
        return std::nullopt;
    // Typed amounts carry no sign, so the total's sign is dropped too: -30.00 with lines of 12.50
    // and 20.00 leaves 3000 - 3250 = -250.
    std::int64_t sum = 0;
    for (const CategoryLineDraft &line : lines)
        sum = saturatingAdd(sum, parseCents(line.amount).value_or(0));
    // |total| < 2^63 and both are non-negative, so the difference cannot overflow.
    return std::llabs(*total) - sum;
}

Expected<std::vector<records::TransactionCategoryLine>, std::string> validate(const std::vector<CategoryLineDraft> &lines,
                                                                              double transactionAmount)
{
    // The first check to fail decides the message. The sum comes last because it needs every line
    // to have parsed.
    const std::optional<std::int64_t> total = centsFromAmount(transactionAmount);
    if (!total || *total == 0)
        return Unexpected(QCoreApplication::translate("CategorySplit", "Enter a non-zero amount with exact cents.").toStdString());
    if (lines.empty())
        return Unexpected(QCoreApplication::translate("CategorySplit", "Select a category.").toStdString());
    if (lines.size() > kMaxLines)
        return Unexpected(QCoreApplication::translate("CategorySplit", "Use at most %n category(s).", nullptr, int(kMaxLines)).toStdString());

    std::vector<records::TransactionCategoryLine> records;
    records.reserve(lines.size());
    // The views point into the strings of lines, which stay unchanged during the call.
    std::set<std::string_view> seen;
    for (const CategoryLineDraft &line : lines) {
        if (line.categoryId.empty())
            return Unexpected(QCoreApplication::translate("CategorySplit", "Select a category for every allocation.").toStdString());
        if (!seen.insert(line.categoryId).second)
            return Unexpected(QCoreApplication::translate("CategorySplit", "Each category can be used only once.").toStdString());
        const std::optional<std::int64_t> cents = parseCents(line.amount);
        if (!cents || *cents < 1)
            return Unexpected(QCoreApplication::translate("CategorySplit", "Enter a non-zero exact-cent amount for every category.").toStdString());
        // The value is at least 1 here, so negating it cannot overflow. With a total of -3000,
        // "12.50" becomes -1250 and is stored as -12.5.
        const std::int64_t signedCents = *total < 0 ? -*cents : *cents;
        records.push_back({line.categoryId, static_cast<double>(signedCents) / 100.0});
    }

    // Adds up the amounts as the records hold them, not the parsed cents, so the comparison
    // includes whatever the conversion to double did to them.
    std::int64_t sum = 0;
    bool exact = true;
    for (const records::TransactionCategoryLine &record : records) {
        const std::optional<std::int64_t> cents = centsFromAmount(record.amount);
        if (!cents || __builtin_add_overflow(sum, *cents, &sum)) {
            exact = false;
            break;
        }
    }
    if (!exact || sum != *total)
        return Unexpected(QCoreApplication::translate("CategorySplit", "Category allocations must equal the transaction amount exactly.").toStdString());
    return records;
}

std::string centsText(std::int64_t cents)
{
    if (cents < 0)
        cents = 0;
    // 1205 gives "12", ".0" and "5", so "12.05"; without the padding zero it would read "12.5",
    // which parses as 1250.
    const std::int64_t fraction = cents % 100;
    return std::to_string(cents / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}

AllocationStatus allocationStatus(std::int64_t remaining)
{
    if (remaining >= 0) {
        const std::string text = QCoreApplication::translate("CategorySplit", "Remaining %1").arg(QString::fromStdString(dollars(remaining))).toStdString();
        return {text, text, remaining == 0};
    }
    // The most negative value has no positive twin; it is only reachable through saturation.
    const std::int64_t over = remaining == std::numeric_limits<std::int64_t>::min() ? kInt64Max : -remaining;
    // The sign has to go before formatting, because centsText prints a negative value as 0.00:
    // -500 becomes 500 and reads $5.00.
    const QString amount = QString::fromStdString(dollars(over));
    return {QCoreApplication::translate("CategorySplit", "Over %1").arg(amount).toStdString(), QCoreApplication::translate("CategorySplit", "Over allocated by %1").arg(amount).toStdString(),
            false};
}

std::string newLineId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

bool addLine(std::vector<CategoryLineDraft> &lines)
{
    if (lines.size() >= kMaxLines)
        return false;
    lines.push_back({newLineId(), {}, {}});
    return true;
}

bool removeLine(std::vector<CategoryLineDraft> &lines, std::string_view lineId)
{
    if (lines.size() < 2)
        return false;
    // An unknown id erases nothing, so the unchanged size makes the result false.
    const std::size_t before = lines.size();
    std::erase_if(lines, [lineId](const CategoryLineDraft &line) { return line.id == lineId; });
    return lines.size() != before;
}

bool selectCategory(std::vector<CategoryLineDraft> &lines, std::string_view lineId, const std::string &categoryId,
                    double transactionAmount)
{
    for (CategoryLineDraft &line : lines) {
        if (line.id != lineId)
            continue;
        line.categoryId = categoryId;
        if (line.amount.empty()) {
            // This line's empty amount counts 0 here, so the fill is what the other lines leave:
            // 50.00 with 30.00 elsewhere gives "20.00". Without a positive remainder the amount
            // stays empty.
            const std::optional<std::int64_t> remaining = remainingCents(lines, transactionAmount);
            if (remaining && *remaining > 0)
                line.amount = centsText(*remaining);
        }
        return true;
    }
    return false;
}

std::size_t lineNumber(const std::vector<CategoryLineDraft> &lines, std::string_view lineId)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].id == lineId)
            return i + 1;
    }
    return 1;
}

std::vector<std::size_t> availableCategories(const std::vector<CategoryLineDraft> &lines, std::string_view lineId,
                                             const std::vector<records::BudgetCategory> &categories)
{
    // Stays empty when the line is gone or has no category yet.
    std::string_view current;
    std::set<std::string_view> used;
    bool found = false;
    for (const CategoryLineDraft &line : lines) {
        if (line.id == lineId && !found) {
            current = line.categoryId;
            found = true;
        } else if (line.id != lineId && !line.categoryId.empty()) {
            used.insert(line.categoryId);
        }
    }
    std::vector<std::size_t> offered;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        // The first test keeps the line's own category on offer even if another line holds it too.
        // With lines on food and rent and the categories food, rent and fun, the food line gets
        // indexes 0 and 2.
        if (categories[i].id == current || !used.contains(categories[i].id))
            offered.push_back(i);
    }
    return offered;
}

} // namespace fenlark::transactions::split
