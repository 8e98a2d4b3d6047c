#pragma once

#include "platform/core/Expected.h"
#include "platform/zip/ZipArchive.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::xlsx {

// Why a workbook gave no rows; each case has one sentence for the person.
class XLSXImportError
{
public:
    enum class Kind { EmptySheet, Unreadable, NoWorksheet, TooLarge, Damaged };

    static XLSXImportError emptySheet(std::string sheetName) { return {Kind::EmptySheet, std::move(sheetName)}; }
    static XLSXImportError unreadable() { return {Kind::Unreadable, {}}; }
    static XLSXImportError noWorksheet() { return {Kind::NoWorksheet, {}}; }
    static XLSXImportError tooLarge() { return {Kind::TooLarge, {}}; }
    // Cells refer to a shared-string table that is missing or malformed.
    static XLSXImportError damaged() { return {Kind::Damaged, {}}; }

    Kind kind() const { return m_kind; }
    const std::string &sheetName() const { return m_sheetName; }
    QString errorDescription() const;

    bool operator==(const XLSXImportError &) const = default;

private:
    XLSXImportError(Kind kind, std::string sheetName)
        : m_kind(kind)
        , m_sheetName(std::move(sheetName))
    {
    }

    Kind m_kind;
    std::string m_sheetName;
};

// Caps for untrusted workbooks; tests lower them.
struct XlsxLimits
{
    std::uint64_t maxFileBytes = 50ull << 20;
    // Every non-blank row counts, the header and any lines above it too: the import's own
    // data-row cap (200,000) comes on top of the 20 lines its header may sit below.
    std::uint64_t maxRows = 200'020;
    // Texts the rows would hold, the empty ones that fill gaps included.
    std::uint64_t maxCells = 10'000'000;
    zip::ZipLimits zip;
};

struct XlsxReadOptions
{
    // Sheets tried first, letter case ignored; else the first worksheet.
    std::vector<std::string> preferredSheetNames;
    XlsxLimits limits;
};

using XlsxRows = std::vector<std::vector<std::string>>;
// One non-blank row: its number in the sheet (1-based, as the spreadsheet shows it) and its cell
// texts (UTF-8), in sheet order; the texts are valid only during the call.
using XlsxRowSink = std::function<void(std::uint64_t rowNumber, std::span<const std::string> cells)>;

// Streams the chosen worksheet's rows to the sink. On an error the rows already delivered are
// to be dropped: nothing of a refused file may be imported.
std::optional<XLSXImportError> readXLSXRows(std::string_view bytes, const XlsxReadOptions &options,
    const XlsxRowSink &sink);
Expected<XlsxRows, XLSXImportError> readXLSXRows(std::string_view bytes, const XlsxReadOptions &options);

} // namespace fenlark::xlsx
