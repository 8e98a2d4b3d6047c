/*
 * Drives the workbook reader with one fuzzed input at a time and aborts when a result breaks the
 * rules checked at the end. Input either goes to the reader unchanged or is cut into XML parts,
 * which are wrapped with fixed relationship parts into an uncompressed ZIP built in memory. Both
 * routes meet in a single read under small limits, and those same limits then bound what a
 * successful result may hold. A refused input is a normal outcome as long as its error has a
 * description.
 */
#include "platform/xlsx/XlsxReader.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Appends the low `width` bytes of the value, least significant first as ZIP fields need, and
// drops higher bits: 0x04034b50 with width 4 gives 50 4b 03 04, which starts with "PK". Width must
// not exceed 8, or the shift would reach the value's 64 bits.
void put(std::string &out, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A package of stored entries, so that fuzzed XML reaches the parts' parsers past the CRC.
std::string storedZip(const std::vector<std::pair<std::string, std::string_view>> &files)
{
    std::string body;
    std::string central;
    for (const auto &[name, data] : files) {
        // An empty part may have a null data pointer; zlib then returns 0, which is also the CRC
        // of no bytes.
        const auto crc = crc32(0, reinterpret_cast<const Bytef *>(data.data()), static_cast<uInt>(data.size()));
        // Taken before the local header is appended, because the central entry must point at that
        // header: 0 for the first file, 30 + name + data bytes for the second.
        const std::size_t offset = body.size();
        put(body, 0x04034b50, 4), put(body, 20, 2), put(body, 0, 2), put(body, 0, 2), put(body, 0, 4);
        put(body, crc, 4), put(body, data.size(), 4), put(body, data.size(), 4);
        put(body, name.size(), 2), put(body, 0, 2);
        body += name;
        body += data;
        put(central, 0x02014b50, 4), put(central, 20, 2), put(central, 20, 2), put(central, 0, 2);
        put(central, 0, 2), put(central, 0, 4), put(central, crc, 4), put(central, data.size(), 4);
        put(central, data.size(), 4), put(central, name.size(), 2), put(central, 0, 2), put(central, 0, 2);
        put(central, 0, 2), put(central, 0, 2), put(central, 0, 4), put(central, offset, 4);
        central += name;
    }
    // The central directory starts right where the body ends, so body.size() below is its offset.
    std::string out = body + central;
    put(out, 0x06054b50, 4), put(out, 0, 2), put(out, 0, 2), put(out, files.size(), 2), put(out, files.size(), 2);
    put(out, central.size(), 4), put(out, body.size(), 4), put(out, 0, 2);
    return out;
}

constexpr std::string_view Rels =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="r" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
// The Id "s1" is what the built-in workbook's r:id refers to, and the targets match the part names
// given to storedZip.
constexpr std::string_view WorkbookRels =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="s1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="ss" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
    R"(<Relationship Id="st" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)";

} // namespace

// Bytes that start like a ZIP are read as a workbook; any others are split at NUL bytes into a
// worksheet, a shared-string table, styles and a workbook part of a package made around them.
// A read that succeeds gives at most the capped rows and cells, none of them blank.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    fenlark::xlsx::XlsxReadOptions options;
    options.preferredSheetNames = {"Transactions"};
    options.limits.maxRows = 64;
    options.limits.maxCells = 4096;
    options.limits.zip.maxInflatedBytes = 8u << 20;

    std::string package;
    if (bytes.starts_with("PK")) {
        package = std::string(bytes);
    } else {
        std::vector<std::string_view> parts;
        std::string_view rest = bytes;
        while (parts.size() < 3) {
            const std::size_t cut = rest.find('\0');
            parts.push_back(rest.substr(0, cut));
            // With no NUL left, the part above took everything, so the rest is cleared; otherwise
            // the same bytes would also become the workbook.
            if (cut == std::string_view::npos) {
                rest = {};
                break;
            }
            rest.remove_prefix(cut + 1);
        }
        // Missing parts become empty: "a", NUL, "b" gives "a", "b" and "", with the built-in
        // workbook. A third NUL followed by bytes supplies a workbook instead.
        parts.resize(3);
        const std::string workbook = rest.empty()
            ? std::string(R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                          R"(<workbookPr date1904="1"/><sheets><sheet name="Transactions" r:id="s1"/></sheets></workbook>)")
            : std::string(rest);
        package = storedZip({{"_rels/.rels", Rels}, {"xl/workbook.xml", workbook},
            {"xl/_rels/workbook.xml.rels", WorkbookRels}, {"xl/worksheets/sheet1.xml", parts[0]},
            {"xl/sharedStrings.xml", parts[1]}, {"xl/styles.xml", parts[2]}});
    }

    const auto rows = fenlark::xlsx::readXLSXRows(package, options);
    if (!rows) {
        if (rows.error().errorDescription().isEmpty())
            std::abort();
        return 0;
    }
    std::uint64_t cells = 0;
    // Success with no rows at all also counts as a failure.
    if (rows.value().empty() || rows.value().size() > options.limits.maxRows)
        std::abort();
    for (const auto &row : rows.value()) {
        cells += row.size();
        // Starts true, so a row without cells is blank too.
        bool blank = true;
        for (const std::string &text : row)
            blank = blank && text.find_first_not_of(" \t") == std::string::npos;
        if (blank)
            std::abort();
    }
    if (cells > options.limits.maxCells)
        std::abort();
    return 0;
}
