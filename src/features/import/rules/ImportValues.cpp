/*
 * Turns cell texts into amounts, transaction types and dates, and answers with an empty optional
 * where a text cannot be read. An amount takes a quick path if it is written plainly; otherwise it
 * is reduced to digits, separators and minus signs, loses its sign, has its separators settled and
 * is then converted. Types are mapped to a fixed set of spellings, which the sign rule and the
 * importable test compare exactly, so a type text should be normalised before it reaches them.
 * Numbers are converted with std::from_chars, which ignores the locale of the machine.
 */
#include "features/import/rules/ImportValues.h"

#include "features/import/rules/ImportText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace fenlark::imports {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number's own characters: digits, separators and minus signs (U+2212 as a hyphen), in order.
// Empty when a letter stands between its first and last digit.
std::optional<std::string> numberCharacters(std::string_view text)
{
    // Most money texts are ASCII: read without decoding.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string kept;
        // Letters before the first or after the last digit are harmless: "USD 12" and "12 USD"
        // both keep "12". In "1e3" the "e" sets this flag and the "3" then ends the reading.
        bool letterSinceDigit = false;
        bool seenDigit = false;
        for (const char c : text) {
            if (c >= '0' && c <= '9') {
                if (letterSinceDigit)
                    return std::nullopt;
                seenDigit = true;
                kept.push_back(c);
            } else if (c == '.' || c == ',' || c == '-') {
                // Other characters, such as currency signs, spaces and parentheses, are dropped,
                // so the caller must look for parentheses in the original text.
                kept.push_back(c);
            } else if (seenDigit && ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')) {
                letterSinceDigit = true;
            }
        }
        return kept;
    }
    // The same rules over code points, with U+2212 as a minus and letters of any script counted.
    // Ill-formed bytes decode to a negative value, which must not reach u_isalpha.
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::string kept;
    bool letterSinceDigit = false;
    bool seenDigit = false;
    for (std::int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c >= '0' && c <= '9') {
            if (letterSinceDigit)
                return std::nullopt;
            seenDigit = true;
            kept.push_back(char(c));
        } else if (c == '.' || c == ',' || c == '-') {
            kept.push_back(char(c));
        } else if (c == 0x2212) {
            kept.push_back('-');
        } else if (seenDigit && c >= 0 && u_isalpha(c)) {
            letterSinceDigit = true;
        }
    }
    return kept;
}

// Rewrites the separators so that only the decimal mark is left, as a point; false when the
// marks cannot make one number ("1.2.3").
bool settleSeparators(std::string &number)
{
    const auto lastDot = number.rfind('.');
    const auto lastComma = number.rfind(',');
    char thousands = ',';
    if (lastDot != std::string::npos && lastComma != std::string::npos) {
        // The separator that comes last is the decimal mark: in "1.234,56" the points go, leaving
        // "1234,56", which becomes "1234.56".
        thousands = lastDot > lastComma ? ',' : '.';
    } else if (lastComma != std::string::npos) {
        // With commas alone, "12,50" has two digits after its one comma and becomes "12.50";
        // "1,234" has three and becomes "1234"; "1,23,45" has two commas, so both go.
        const std::size_t after = number.size() - lastComma - 1;
        const bool lone = number.find(',') == lastComma;
        const bool decimal = lone && (after == 1 || after == 2)
            && std::all_of(number.begin() + std::ptrdiff_t(lastComma) + 1, number.end(), isDigit);
        thousands = decimal ? '.' : ',';
    }
    // The thousands separators must go before the commas become points, or the two could not be
    // told apart. A text with points alone passes through unchanged, so "1.234" stays a decimal
    // number.
    std::erase(number, thousands);
    std::replace(number.begin(), number.end(), ',', '.');
    return std::count(number.begin(), number.end(), '.') <= 1;
}

constexpr std::string_view kExpense = "Expense";
constexpr std::string_view kIncome = "Income";
constexpr std::string_view kTransfer = "Transfer";
constexpr std::string_view kRefund = "Refund/Return";
constexpr std::string_view kCardPayment = "Credit Card Payment";

// The keys must be in lower case, as importTypeSynonym lowers just the text it is given. The
// array's size has to be raised with each added pair.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kTypeSynonyms{{
    {"", kExpense},
    {"debit", kExpense},
    {"expense", kExpense},
    {"withdrawal", kExpense},
    {"payment", kExpense},
    {"charge", kExpense},
    {"credit", kIncome},
    {"income", kIncome},
    {"deposit", kIncome},
    {"credit income", kIncome},
    {"transfer", kTransfer},
    {"xfer", kTransfer},
    {"refund", kRefund},
    {"return", kRefund},
    {"refund/return", kRefund},
    {"credit card payment", kCardPayment},
    {"cc payment", kCardPayment},
    {"card payment", kCardPayment},
    {"payment to card", kCardPayment},
}};

// A whole decimal number with an optional sign; nothing for anything else or beyond int range.
std::optional<int> wholeNumber(std::string_view piece)
{
    // The sign is taken off by hand because std::from_chars does not accept a "+". What is left
    // must be digits throughout, so "+-5" is refused, and as the value is read without its sign,
    // negating it cannot overflow.
    bool negative = false;
    if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    if (piece.empty() || !std::all_of(piece.begin(), piece.end(), isDigit))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc() || end != piece.data() + piece.size())
        return std::nullopt;
    return negative ? -value : value;
}

// A day of the Gregorian calendar in years 1 to 9999.
bool isCalendarDay(int year, int month, int day)
{
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    // 2024 and 2000 are leap years, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::optional<std::string> formattedDate(int year, int month, int day)
{
    if (!isCalendarDay(year, month, day))
        return std::nullopt;
    std::string text = "0000-00-00";
    // Writes digits from right to left, ending just before `end`, and leaves the zeros it does not
    // reach: put(7, 3) turns "00" into "03". The calendar check above keeps each value positive
    // and within its field, so the hyphens are not overwritten.
    const auto put = [&](std::size_t end, int value) {
        for (std::size_t at = end; value > 0; value /= 10)
            text[--at] = char('0' + value % 10);
    };
    put(4, year);
    put(7, month);
    put(10, day);
    return text;
}

// The caller must have checked that both characters exist and are digits.
int twoDigits(std::string_view text, std::size_t at)
{
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// The three numbers of a slashed date, empty pieces dropped; none unless there are three whole
// numbers. `yearFirst` tells a four-digit first piece.
std::optional<std::array<int, 3>> slashedNumbers(std::string_view text, bool &yearFirst)
{
    if (text.find('/') == std::string_view::npos)
        return std::nullopt;
    std::array<std::string_view, 3> pieces;
    std::size_t count = 0;
    // Running up to and including text.size() lets the last piece end at the end of the text.
    // "/3//5/2024/" gives 3, 5 and 2024; a fourth piece that is not empty refuses the text.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t slash = std::min(text.find('/', start), text.size());
        if (slash > start) {
            if (count == 3)
                return std::nullopt;
            pieces[count++] = text.substr(start, slash - start);
        }
        start = slash + 1;
    }
    if (count != 3)
        return std::nullopt;
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Pieces are not trimmed, so "3 / 5 / 2024" gives nothing.
        const auto number = wholeNumber(pieces[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    // Judged by the characters, not the value: "0024" is a year in front, though its number is 24.
    yearFirst = pieces[0].size() == 4 && std::all_of(pieces[0].begin(), pieces[0].end(), isDigit);
    return numbers;
}

} // namespace

namespace {

// "-1234.56": an optional minus, digits, and a point with digits after it; none for any other text.
std::optional<double> plainAmount(std::string_view text)
{
    // The shape is checked by hand first, as std::from_chars would also take words such as "inf"
    // and "nan". Texts such as ".5" and "5." are left to the slower rules of parseImportAmount.
    std::size_t at = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::size_t digits = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    if (at == digits)
        return std::nullopt;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = ++at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        if (at == fraction)
            return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || stop != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> parseImportAmount(std::string_view text)
{
    text = trimImportText(text);
    // Most amounts are written plainly; the rules below give the same number for them.
    if (const auto plain = plainAmount(text))
        return plain;
    // Noted now, because numberCharacters drops the parentheses.
    const bool parenthesised = text.size() >= 2 && text.front() == '(' && text.back() == ')';
    std::optional<std::string> number = numberCharacters(text);
    if (!number)
        return std::nullopt;
    bool negative = false;
    // One minus is removed, from the front or else from the back. Any that is left, as in "-5-" or
    // "1-2", makes the text unreadable below.
    if (!number->empty() && number->front() == '-') {
        negative = true;
        number->erase(0, 1);
    } else if (!number->empty() && number->back() == '-') {
        negative = true;
        number->pop_back();
    }
    // settleSeparators rewrites the number in place, so it must run before the conversion. The
    // digit test refuses texts that leave no digit, such as "-" or "$".
    if (number->find('-') != std::string::npos || !settleSeparators(*number)
        || std::none_of(number->begin(), number->end(), isDigit))
        return std::nullopt;
    double value = 0;
    const char *begin = number->data();
    const char *end = begin + number->size();
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    // Two negative marks do not cancel each other: "(-45.00)" is -45, just like "(45.00)".
    return parenthesised || negative ? -std::abs(value) : value;
}

std::optional<std::string_view> importTypeSynonym(std::string_view text)
{
    text = trimImportText(text);
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::string lower = ascii ? std::string() : lowerImportText(text);
    // For a text outside ASCII the key is a view of `lower`, which must therefore live through the
    // loop. The returned type points into the constant table, so it does not depend on the
    // caller's text.
    const std::string_view key = ascii ? text : std::string_view(lower);
    for (const auto &[synonym, type] : kTypeSynonyms) {
        // Equal lengths are needed before the loop below may index both texts with the same
        // position.
        if (synonym.size() != key.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < key.size() && same; ++i)
            same = (key[i] >= 'A' && key[i] <= 'Z' ? char(key[i] - 'A' + 'a') : key[i]) == synonym[i];
        if (same)
            return type;
    }
    return std::nullopt;
}

std::string normalizeImportTransactionType(std::string_view text)
{
    // An unknown text comes back as it was given, with its case and outer spaces, since the
    // trimming happens on importTypeSynonym's own view.
    return std::string(importTypeSynonym(text).value_or(text));
}

double signedImportAmount(std::string_view type, double amount)
{
    // The sign in the file does not matter here: an expense of 54.23 or -54.23 gives -54.23.
    if (type == kExpense)
        return -std::abs(amount);
    if (type == kIncome || type == kCardPayment || type == kRefund)
        return std::abs(amount);
    return amount;
}

std::optional<std::string> normalizeImportDate(std::string_view text, ImportDateOrder order)
{
    const auto digits = [&](std::size_t from, std::size_t count) {
        for (std::size_t at = from; at < from + count; ++at)
            if (text[at] < '0' || text[at] > '9')
                return false;
        return true;
    };
    // The length test comes first so that the fixed positions exist. The text is not trimmed here,
    // so a date with a space at either end gives nothing.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-' && digits(0, 4) && digits(5, 2) && digits(8, 2)) {
        if (!isCalendarDay(twoDigits(text, 0) * 100 + twoDigits(text, 2), twoDigits(text, 5), twoDigits(text, 8)))
            return std::nullopt;
        return std::string(text);
    }
    bool yearFirst = false;
    const auto numbers = slashedNumbers(text, yearFirst);
    if (!numbers)
        return std::nullopt;
    const auto [first, second, third] = *numbers;
    if (yearFirst)
        return formattedDate(first, second, third);
    int year = third;
    // Years 0 to 50 fall in the 2000s and 51 to 99 in the 1900s: "24" is 2024, "51" is 1951.
    if (year < 100)
        year += year < 51 ? 2000 : 1900;
    // "15/01/2026" is 2026-01-15 with the day first, and nothing with the month first, as there is
    // no month 15.
    return order == ImportDateOrder::DayFirst ? formattedDate(year, second, first) : formattedDate(year, first, second);
}

std::optional<std::pair<int, int>> importSlashedDateNumbers(std::string_view text)
{
    bool yearFirst = false;
    const auto numbers = slashedNumbers(text, yearFirst);
    // The numbers are not checked against the calendar, so a first number above 12, which cannot
    // be a month, still reaches the caller.
    if (!numbers || yearFirst)
        return std::nullopt;
    return std::pair((*numbers)[0], (*numbers)[1]);
}

bool isImportableTransactionType(std::string_view type)
{
    return type == kIncome || type == kExpense || type == kRefund || type == kTransfer || type == kCardPayment;
}

} // namespace fenlark::imports
