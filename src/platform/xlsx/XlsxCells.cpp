/*
 * Turns the raw strings of one sheet cell into the text an importer sees. assignXlsxCellText picks
 * the reading from the cell's type, style and content, and hands dates to xlsxIsoDate or
 * xlsxSerialDate, which both give yyyy-MM-dd. The date-format tests serve earlier, to build the
 * set of date styles it looks up. Nothing here keeps state; a date that cannot be read gives none,
 * and the cell then shows its value as stored.
 */
#include "platform/xlsx/XlsxCells.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace fenlark::xlsx {

// Base 26 without a zero digit: "AB7" goes 1, then 1 * 26 + 2 = 28, and the 7 is skipped. A
// reference with no letters gives 1.
std::int64_t xlsxColumnNumber(std::string_view reference)
{
    std::int64_t column = 0;
    for (char c : reference) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z')
            continue;
        column = column * 26 + (c - 'A' + 1);
        // Leaving at the first value past the limit keeps a long run of letters from overflowing.
        if (column > XlsxMaxColumn)
            return XlsxMaxColumn + 1;
    }
    return column < 1 ? 1 : column;
}

bool isXLSXDateFormatId(std::uint32_t id)
{
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
}

// A y is enough, but an m counts only together with a d, since m also stands for minutes: "mm:ss"
// is no date, "d/m" is. The d in "[Red]0" is inside brackets and does not count.
bool isXLSXDateFormat(std::string_view code)
{
    bool inQuotes = false;
    bool inBrackets = false;
    bool hasY = false;
    bool hasD = false;
    bool hasM = false;
    for (char c : code) {
        if (c == '"') {
            inQuotes = !inQuotes;
            continue;
        }
        if (!inQuotes && c == '[') {
            inBrackets = true;
            continue;
        }
        if (!inQuotes && c == ']') {
            inBrackets = false;
            continue;
        }
        if (inQuotes || inBrackets)
            continue;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        hasY = hasY || c == 'y';
        hasD = hasD || c == 'd';
        hasM = hasM || c == 'm';
    }
    return hasY || (hasD && hasM);
}

std::optional<std::string> xlsxSerialDate(std::string_view serial, XlsxDateSystem system)
{
    double value = 0;
    const auto [end, error] = std::from_chars(serial.data(), serial.data() + serial.size(), value);
    // The whole text must be one number, so "45000x" fails. from_chars also accepts "inf" and
    // "nan", hence the finite test.
    if (error != std::errc() || end != serial.data() + serial.size() || !std::isfinite(value))
        return std::nullopt;
    // Beyond year 9999 either way a serial is no date.
    if (value < -700000 || value > 3000000)
        return std::nullopt;
    // Days since 1970-01-01: serial 0 is 1899-12-30, or 1904-01-01 in the 1904 system.
    const std::int64_t epochOffset = system == XlsxDateSystem::Date1904 ? 24107 : 25569;
    // floor rather than the bare cast, so that -0.5 belongs to day -1. The range test above keeps
    // the cast within int64. In the 1900 system 45000.75 becomes 45000 - 25569 = 19431.
    const std::int64_t days = static_cast<std::int64_t>(std::floor(value)) - epochOffset;

    // Civil date from a day count (proleptic Gregorian).
    const std::int64_t z = days + 719468;
    // Division truncates toward zero, so a negative z is shifted first to round down. For day
    // 19431, z is 738899, era 5 and dayOfEra 8414.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months are counted from March, which puts the leap day at the end of the year; January and
    // February then belong to the next calendar year. The example goes on with yearOfEra 23,
    // dayOfYear 14 and mp 0, giving 2023-03-15.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 0 || year > 9999)
        return std::nullopt;
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(year), static_cast<int>(month),
        static_cast<int>(day));
    return std::string(text);
}

std::optional<std::string> xlsxIsoDate(std::string_view text)
{
    const auto digit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
    // The length is tested first, so the fixed positions exist. After the day only a T or a space
    // may follow, and the rest is not read.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' || (text.size() > 10 && text[10] != 'T' && text[10] != ' '))
        return std::nullopt;
    for (std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!digit(at))
            return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t count) {
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes the table. 2024-02-29 passes, 2023-02-29 does not.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > days[month - 1] + (month == 2 && leap ? 1 : 0))
        return std::nullopt;
    return std::string(text.substr(0, 10));
}

namespace {

// The index of a shared-string cell, when its value is a whole number.
std::optional<std::size_t> sharedIndex(std::string_view value)
{
    // "-1", "3.0", an empty text and a number too large for size_t all give none.
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
    if (error != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    return index;
}

} // namespace

std::optional<std::size_t> xlsxSharedStringIndex(std::string_view value, const XlsxSharedStrings &sharedStrings)
{
    const auto index = sharedIndex(value);
    if (!index || *index >= sharedStrings.size())
        return std::nullopt;
    return index;
}

void assignXlsxCellText(std::string &out, const XlsxCell &cell, const XlsxSharedStrings *sharedStrings,
    const XlsxDateStyles &dateStyles, XlsxDateSystem system)
{
    if (cell.type == "s" && cell.value) {
        if (const auto index = sharedIndex(*cell.value)) {
            // An index with no entry to read (no table, or past its end) reads as nothing rather
            // than as the number.
            if (sharedStrings == nullptr || *index >= sharedStrings->size())
                out.clear();
            else
                out.assign(sharedStrings->at(*index));
            return;
        }
    }
    if (cell.inlineText)
        return void(out.assign(*cell.inlineText));
    // Spreadsheet programs write a date cell's value as ISO 8601 text; a serial number is read too.
    if (cell.type == "d" && cell.value) {
        if (auto date = xlsxIsoDate(*cell.value))
            return void(out.assign(*date));
        if (auto date = xlsxSerialDate(*cell.value, system))
            return void(out.assign(*date));
    }
    if (!cell.value)
        return out.clear();
    // Only numeric cells become dates by style; a text result with a date style stays text. A
    // number outside the calendar's range is written as stored.
    if ((cell.type == "n" || cell.type.empty()) && cell.styleIndex && dateStyles.contains(*cell.styleIndex)) {
        if (auto date = xlsxSerialDate(*cell.value, system))
            return void(out.assign(*date));
        return void(out.assign(*cell.value));
    }
    if (cell.type == "b")
        return void(out.assign(*cell.value == "1" ? "TRUE" : "FALSE"));
    out.assign(*cell.value);
}

std::string xlsxCellText(const XlsxCell &cell, const XlsxSharedStrings *sharedStrings,
    const XlsxDateStyles &dateStyles, XlsxDateSystem system)
{
    std::string text;
    assignXlsxCellText(text, cell, sharedStrings, dateStyles, system);
    return text;
}

} // namespace fenlark::xlsx
