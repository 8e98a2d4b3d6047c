/*
 * Imports one worksheet of an .xlsx file held in memory and hands its non-blank rows to a sink.
 * readXLSXRows opens the ZIP, picks a sheet, loads the shared strings and date styles of its
 * workbook, and only then parses the sheet, since SheetHandler turns cells into text as it meets
 * them. The handler reuses one row buffer and passes a row on when its element closes. When it
 * gives up, it sets a flag and stops the parse, and readXLSXRows turns the flag into the matching
 * error. Rows may therefore already have reached the sink when an error comes back.
 */
#include "platform/xlsx/XlsxReader.h"

#include "platform/xlsx/XlsxCells.h"
#include "platform/xlsx/XlsxPackage.h"
#include "platform/xlsx/XmlStream.h"

#include <QCoreApplication>

#include <charconv>
#include <set>

namespace fenlark::xlsx {

QString XLSXImportError::errorDescription() const
{
    switch (m_kind) {
    case Kind::EmptySheet:
        if (m_sheetName.empty())
            return QCoreApplication::translate("XLSXImportError", "The \"first\" sheet is empty.");
        return QCoreApplication::translate("XLSXImportError", "The \"%1\" sheet is empty.")
            .arg(QString::fromStdString(m_sheetName));
    case Kind::Unreadable:
        break;
    case Kind::NoWorksheet:
        return QCoreApplication::translate("XLSXImportError", "The Excel file has no worksheets.");
    case Kind::TooLarge:
        return QCoreApplication::translate("XLSXImportError", "The file is too large to import.");
    case Kind::Damaged:
        return QCoreApplication::translate("XLSXImportError",
            "The Excel file is damaged: the text of its cells could not be read. Open it in your spreadsheet "
            "program, save it again and choose it again.");
    }
    return QCoreApplication::translate("XLSXImportError", "The Excel file could not be read.");
}

namespace {

// Whether a text holds only Unicode space separators and tabs (line breaks count as content).
bool isBlank(std::string_view text)
{
    // Compared as unsigned bytes, because where char is signed it could never equal 0xC2. left
    // keeps each test from reading past the end.
    const auto *at = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = at + text.size();
    while (at < end) {
        const std::size_t left = static_cast<std::size_t>(end - at);
        if (*at == ' ' || *at == '\t') {
            at += 1;
        } else if (left >= 2 && at[0] == 0xC2 && at[1] == 0xA0) { // U+00A0
            at += 2;
        } else if (left >= 3 && at[0] == 0xE1 && at[1] == 0x9A && at[2] == 0x80) { // U+1680
            at += 3;
        } else if (left >= 3 && at[0] == 0xE2 && at[1] == 0x80 && (at[2] <= 0x8A || at[2] == 0xAF)
            && at[2] >= 0x80) { // U+2000..U+200A, U+202F
            // 0x8B would be U+200B, the zero-width space, which is no space separator and so
            // counts as content.
            at += 3;
        } else if (left >= 3 && at[0] == 0xE2 && at[1] == 0x81 && at[2] == 0x9F) { // U+205F
            at += 3;
        } else if (left >= 3 && at[0] == 0xE3 && at[1] == 0x80 && at[2] == 0x80) { // U+3000
            at += 3;
        } else {
            return false;
        }
    }
    return true;
}

// The whole text must be the number: "12a", an empty text, an overflow and an absent attribute
// give none.
template<class Number>
std::optional<Number> readNumber(const char *text)
{
    if (text == nullptr)
        return std::nullopt;
    const std::string_view value(text);
    Number number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    return number;
}

// The worksheet's rows, cell by cell as expat meets them; only worksheet/sheetData/row/c and the
// value and inline-string children of a cell are read.
class SheetHandler : public XmlHandler
{
public:
    SheetHandler(const XlsxSharedStrings *sharedStrings, bool sharedStringsDamaged, const XlsxDateStyles &dateStyles,
        XlsxDateSystem system, const XlsxLimits &limits, const XlsxRowSink &sink)
        : m_sharedStrings(sharedStrings)
        , m_sharedStringsDamaged(sharedStringsDamaged)
        , m_dateStyles(dateStyles)
        , m_system(system)
        , m_limits(limits)
        , m_sink(sink)
    {
    }

    std::uint64_t rows = 0;
    bool tooLarge = false;
    bool damaged = false;

    // The row, cell, inline and run markers hold the depth at which their element opened, or -1
    // while none is open, and a child counts only exactly one level below its parent. sheetData is
    // at 2, row at 3, c at 4, v or is at 5, t or r at 6, and a run's t at 7.
    void startElement(std::string_view name, const char **attributes) override
    {
        ++m_depth;
        if (m_sheetDataDepth < 0) {
            if (m_depth == 2 && name == "sheetData")
                m_sheetDataDepth = m_depth;
        } else if (m_rowDepth < 0) {
            if (m_depth == m_sheetDataDepth + 1 && name == "row") {
                m_rowDepth = m_depth;
                m_rowLength = 0;
                // A row without its number follows the one before.
                m_rowNumber = m_rowNumber + 1;
                // Rows numbered 5, nothing, 9 come out as 5, 6, 9. An unreadable number is treated
                // like a missing one.
                for (const char **at = attributes; at[0] != nullptr; at += 2)
                    if (xmlLocalName(at[0]) == "r")
                        m_rowNumber = readNumber<std::uint64_t>(at[1]).value_or(m_rowNumber);
            }
        } else if (m_cellDepth < 0) {
            if (m_depth == m_rowDepth + 1 && name == "c")
                beginCell(attributes);
        } else if (m_depth == m_cellDepth + 1) {
            if (name == "v") {
                m_collect = &m_value;
                m_hasValue = true;
            } else if (name == "is") {
                m_inlineDepth = m_depth;
            }
        } else if (m_inlineDepth > 0 && m_depth == m_inlineDepth + 1) {
            if (name == "t") {
                m_collect = &m_inline;
                m_hasInline = true;
            } else if (name == "r") {
                m_runDepth = m_depth;
            }
        } else if (m_runDepth > 0 && m_depth == m_runDepth + 1 && name == "t") {
            // Runs append to the same text as a direct t. The t of a phonetic run is not
            // collected, as rPh opens no run.
            m_collect = &m_inline;
            m_hasInline = true;
        }
    }

    void endElement(std::string_view) override
    {
        // Stops collecting at each closing tag, so the white space between elements is dropped.
        m_collect = nullptr;
        if (m_depth == m_cellDepth) {
            endCell();
            m_cellDepth = -1;
        } else if (m_depth == m_rowDepth) {
            endRow();
            m_rowDepth = -1;
        } else if (m_depth == m_inlineDepth) {
            m_inlineDepth = -1;
        } else if (m_depth == m_runDepth) {
            m_runDepth = -1;
        }
        --m_depth;
    }

    void characters(std::string_view text) override
    {
        // Expat may deliver one text in several pieces, so they are appended.
        if (m_collect != nullptr)
            m_collect->append(text);
    }

private:
    void beginCell(const char **attributes)
    {
        m_cellDepth = m_depth;
        // One pass over the attributes: a sheet has millions of cells.
        m_reference.clear();
        m_type.clear();
        m_style.reset();
        for (const char **at = attributes; at[0] != nullptr; at += 2) {
            const std::string_view name = xmlLocalName(at[0]);
            if (name == "r")
                m_reference.assign(at[1]);
            else if (name == "t")
                m_type.assign(at[1]);
            else if (name == "s")
                m_style = readNumber<std::uint32_t>(at[1]);
        }
        m_value.clear();
        m_inline.clear();
        m_hasValue = false;
        m_hasInline = false;
    }

    void refuseAsTooLarge()
    {
        tooLarge = true;
        stopRequested = true;
    }

    void refuseAsDamaged()
    {
        damaged = true;
        stopRequested = true;
    }

    // m_row only grows, so a returned string may hold text from an earlier row and must be
    // overwritten. The reference is good until the next call, which may move the strings.
    std::string &nextText()
    {
        if (m_rowLength == m_row.size())
            m_row.emplace_back();
        return m_row[m_rowLength++];
    }

    // The checks come before anything is written: damaged text, then the column, then the cell
    // budget. The test for a table has to precede the index test, which dereferences it.
    void endCell()
    {
        // A shared-string cell whose text cannot be found (no table, a broken one, an index past
        // its end or no index at all) would read as nothing, and a row missing it may still import.
        if (m_type == "s" && (m_sharedStringsDamaged || (m_hasValue && !m_sharedStrings)
                                 || (m_hasValue && !xlsxSharedStringIndex(m_value, *m_sharedStrings))))
            return refuseAsDamaged();
        const std::int64_t column = xlsxColumnNumber(m_reference);
        if (column > XlsxMaxColumn)
            return refuseAsTooLarge();
        // A missing reference gives column 1 and so wanted 0, which puts the cell right after the
        // one before.
        const std::size_t wanted = static_cast<std::size_t>(column) - 1;
        // The gap counts as cells. With only A filled and a cell at D, wanted is 3 and added is 1
        // + 2 = 3: empty B and C, then D.
        const std::size_t added = 1 + (m_rowLength < wanted ? wanted - m_rowLength : 0);
        // Compared with what is left of the budget, not by adding first, so the sum cannot
        // overflow. Testing before padding also keeps a far-right cell from allocating past the
        // limit.
        if (added > m_limits.maxCells - std::min(m_cells, m_limits.maxCells))
            return refuseAsTooLarge();
        m_cells += added;
        while (m_rowLength < wanted)
            nextText().clear();
        XlsxCell cell;
        cell.reference = m_reference;
        cell.type = m_type;
        cell.styleIndex = m_style;
        if (m_hasInline)
            cell.inlineText = m_inline;
        if (m_hasValue)
            cell.value = m_value;
        assignXlsxCellText(nextText(), cell, m_sharedStrings, m_dateStyles, m_system);
    }

    void endRow()
    {
        bool blank = true;
        for (std::size_t i = 0; i < m_rowLength && blank; ++i)
            blank = isBlank(m_row[i]);
        // A blank row is dropped, but its number was still counted and its cells still used up
        // budget.
        if (blank)
            return;
        // Exactly maxRows rows pass; the next one is refused.
        if (++rows > m_limits.maxRows)
            return refuseAsTooLarge();
        // The span covers only this row's cells and is good only during the call, since the next
        // row writes over the same strings.
        m_sink(m_rowNumber, std::span<const std::string>(m_row.data(), m_rowLength));
    }

    const XlsxSharedStrings *m_sharedStrings;
    bool m_sharedStringsDamaged;
    const XlsxDateStyles &m_dateStyles;
    XlsxDateSystem m_system;
    const XlsxLimits &m_limits;
    const XlsxRowSink &m_sink;

    int m_depth = 0;
    int m_sheetDataDepth = -1;
    int m_rowDepth = -1;
    int m_cellDepth = -1;
    int m_inlineDepth = -1;
    int m_runDepth = -1;
    std::string *m_collect = nullptr;

    std::string m_reference;
    std::string m_type;
    std::optional<std::uint32_t> m_style;
    std::string m_value;
    std::string m_inline;
    bool m_hasValue = false;
    bool m_hasInline = false;

    std::vector<std::string> m_row; // texts reused from row to row
    std::size_t m_rowLength = 0;
    std::uint64_t m_rowNumber = 0;
    std::uint64_t m_cells = 0;
};

} // namespace

std::optional<XLSXImportError> readXLSXRows(std::string_view bytes, const XlsxReadOptions &options,
    const XlsxRowSink &sink)
{
    const XlsxLimits &limits = options.limits;
    if (bytes.size() > limits.maxFileBytes)
        return XLSXImportError::tooLarge();
    auto archive = zip::ZipArchive::open(bytes, limits.zip);
    if (!archive)
        return XLSXImportError::unreadable();
    XlsxPackage package(std::move(archive).value());
    // Must stay alive to the end: chosenBook and chosen point into it.
    const auto books = package.workbooks();
    if (!books)
        return XLSXImportError::unreadable();

    std::set<QString> wanted;
    for (const std::string &name : options.preferredSheetNames)
        wanted.insert(QString::fromStdString(name).toLower());
    const XlsxWorkbook *chosenBook = nullptr;
    const XlsxSheet *chosen = nullptr;
    for (const XlsxWorkbook &book : books.value()) {
        for (const XlsxSheet &sheet : book.sheets) {
            // The very first worksheet is the fallback when no preferred name matches.
            if (chosen == nullptr) {
                chosenBook = &book;
                chosen = &sheet;
            }
            // Case is ignored, and the first match in workbook order wins, whatever the order of
            // the preferred names.
            if (wanted.contains(QString::fromStdString(sheet.name).toLower())) {
                chosenBook = &book;
                chosen = &sheet;
                goto found;
            }
        }
    }
found:
    if (chosen == nullptr)
        return XLSXImportError::noWorksheet();

    // A style sheet that is merely broken is read as absent, and so is a broken table until a
    // cell needs it; either refuses the whole file when it breaks a safety rule.
    std::optional<XlsxSharedStrings> sharedStrings;
    // With this set, the first s cell fails the import; a sheet without s cells still reads.
    bool sharedStringsDamaged = false;
    if (!chosenBook->sharedStringsPath.empty()) {
        auto table = package.sharedStrings(chosenBook->sharedStringsPath);
        if (table)
            sharedStrings = std::move(table).value();
        else if (table.error() == PartFailure::Refused)
            return XLSXImportError::unreadable();
        else
            sharedStringsDamaged = true;
    }
    // Stays empty when the styles are absent or broken; dates stored as plain numbers then come
    // out as those numbers.
    XlsxDateStyles dateStyles;
    if (!chosenBook->stylesPath.empty()) {
        const auto styles = package.styles(chosenBook->stylesPath);
        if (styles)
            dateStyles = xlsxDateStyles(styles.value());
        else if (styles.error() == PartFailure::Refused)
            return XLSXImportError::unreadable();
    }

    SheetHandler handler(sharedStrings ? &*sharedStrings : nullptr, sharedStringsDamaged, dateStyles, chosenBook->dateSystem,
        limits, sink);
    // A returned value is a failure. The flags tell the handler's own refusals from a sheet part
    // that could not be read.
    if (package.parse(chosen->path, handler)) {
        if (handler.damaged)
            return XLSXImportError::damaged();
        return handler.tooLarge ? XLSXImportError::tooLarge() : XLSXImportError::unreadable();
    }
    // A sheet with nothing but spaces lands here too, since blank rows are not counted.
    if (handler.rows == 0)
        return XLSXImportError::emptySheet(chosen->name);
    return std::nullopt;
}

Expected<XlsxRows, XLSXImportError> readXLSXRows(std::string_view bytes, const XlsxReadOptions &options)
{
    XlsxRows rows;
    // Copies the cells, because the span's strings are reused, and drops the row number, so blank
    // rows leave no gap in the result.
    const auto failed = readXLSXRows(bytes, options, [&rows](std::uint64_t, std::span<const std::string> cells) {
        rows.emplace_back(cells.begin(), cells.end());
    });
    if (failed)
        return Unexpected(*failed);
    return rows;
}

} // namespace fenlark::xlsx
