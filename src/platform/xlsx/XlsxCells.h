#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace fenlark::xlsx {

// Shared strings in one buffer: a workbook may hold hundreds of thousands of them.
class XlsxSharedStrings
{
public:
    std::size_t size() const { return m_ends.size(); }
    std::string_view at(std::size_t index) const
    {
        const std::size_t begin = index == 0 ? 0 : m_ends[index - 1];
        return std::string_view(m_text).substr(begin, m_ends[index] - begin);
    }
    void append(std::string_view text) { m_text.append(text); }
    void endEntry() { m_ends.push_back(m_text.size()); }

private:
    std::string m_text;
    std::vector<std::size_t> m_ends;
};

enum class XlsxDateSystem { Date1900, Date1904 };

// The positions in the cell-format list whose number format shows a date.
using XlsxDateStyles = std::unordered_set<std::uint32_t>;

// One cell as the sheet stores it.
struct XlsxCell
{
    std::string_view reference;               // "B7"
    std::string_view type;                    // the t attribute, empty when absent
    std::optional<std::uint32_t> styleIndex;  // the s attribute
    std::optional<std::string_view> inlineText;
    std::optional<std::string_view> value;    // the v element
};

// The last column a sheet may have (XFD).
constexpr std::int64_t XlsxMaxColumn = 16384;

// 1-based; letters outside A-Z are skipped. Past XFD the result is XlsxMaxColumn + 1.
std::int64_t xlsxColumnNumber(std::string_view reference);

// Whether a number-format code shows a date (letters outside quotes and brackets).
bool isXLSXDateFormat(std::string_view formatCode);
bool isXLSXDateFormatId(std::uint32_t numFmtId);

// "yyyy-MM-dd" of a serial day number, the time of day dropped; none for text that is not a
// number or a day too far out to be a calendar date.
std::optional<std::string> xlsxSerialDate(std::string_view serial, XlsxDateSystem system);

// "yyyy-MM-dd" of the ISO 8601 text a date cell holds, the day as written ("2026-01-15",
// "2026-01-15T10:30:00Z"); none for text that is no calendar day.
std::optional<std::string> xlsxIsoDate(std::string_view text);

// The entry a shared-string cell's value names: none when the value is no whole number or
// points past the table.
std::optional<std::size_t> xlsxSharedStringIndex(std::string_view value, const XlsxSharedStrings &sharedStrings);

std::string xlsxCellText(const XlsxCell &cell, const XlsxSharedStrings *sharedStrings,
    const XlsxDateStyles &dateStyles, XlsxDateSystem system);
// The same text written over out, whose buffer is reused from cell to cell.
void assignXlsxCellText(std::string &out, const XlsxCell &cell, const XlsxSharedStrings *sharedStrings,
    const XlsxDateStyles &dateStyles, XlsxDateSystem system);

} // namespace fenlark::xlsx
