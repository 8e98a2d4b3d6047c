// The CSV tokenizer on any bytes: it must never fail, and on UTF-8 text it must cut the same
// rows and fields, start them on the same lines and leave the same quote open as a reference
// that walks Qt's grapheme clusters and applies the quoting rules to whole characters.
#include "features/import/rules/CsvTokenizer.h"

#include <QString>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <simdjson.h>
#include <unicode/uscript.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::string>>;

struct Tokens
{
    Table rows;
    std::vector<std::int64_t> lines;
    std::int64_t unclosedQuoteLine = 0;
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Qt 6.4's finder knows Unicode 14 and tailors the clusters of some scripts after their own
// syllable rules, so there it keeps apart marks that UAX #29 (ICU 72, Unicode 15) joins to a
// quote or comma, wherever the mark stands in a run of that script. Inputs holding such a code
// point are left out of the comparison.
bool qtFollowsUax29(char32_t c)
{
    if (QChar::unicodeVersion(c) == QChar::Unicode_Unassigned)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    switch (uscript_getScript(UChar32(c), &status)) {
    case USCRIPT_BENGALI:
    case USCRIPT_DEVANAGARI:
    case USCRIPT_GUJARATI:
    case USCRIPT_GURMUKHI:
    case USCRIPT_KANNADA:
    case USCRIPT_KHMER:
    case USCRIPT_MALAYALAM:
    case USCRIPT_MYANMAR:
    case USCRIPT_ORIYA:
    case USCRIPT_SINHALA:
    case USCRIPT_TAMIL:
    case USCRIPT_TELUGU:
    case USCRIPT_THAI:
    case USCRIPT_TIBETAN:
        return false;
    default:
        return true;
    }
}

Tokens reference(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    std::vector<QString> characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = finder.toNextBoundary(); end != -1; start = end, end = finder.toNextBoundary())
        characters.push_back(text.mid(start, end - start));
    Tokens out;
    Table &rows = out.rows;
    std::vector<std::string> row;
    QString field;
    bool inQuotes = false;
    bool quoted = false;
    std::int64_t line = 1, rowLine = 1, quoteLine = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const QString &c = characters[i];
        if (c == u'"') {
            quoted = true;
            if (inQuotes && i + 1 < characters.size() && characters[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else {
                inQuotes = !inQuotes;
                quoteLine = line;
            }
        } else if (c == u',' && !inQuotes) {
            row.push_back(field.toStdString());
            field.clear();
            quoted = false;
        } else if (c == u'\n' && !inQuotes) {
            ++line;
            row.push_back(field.toStdString());
            rows.push_back(row);
            out.lines.push_back(rowLine);
            rowLine = line;
            row.clear();
            field.clear();
            quoted = false;
        } else {
            line += c == u'\n';
            field += c;
        }
    }
    out.unclosedQuoteLine = inQuotes ? quoteLine : 0;
    if (!field.isEmpty() || !row.empty() || quoted) {
        row.push_back(field.toStdString());
        rows.push_back(row);
        out.lines.push_back(rowLine);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::int64_t unclosedQuoteLine = -1;
    const fenlark::imports::ImportRows rows = fenlark::imports::tokenizeCSV(bytes, &unclosedQuoteLine);
    Table table;
    std::vector<std::int64_t> lines;
    std::size_t fieldBytes = 0;
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        check(rows.fieldCount(r) > 0);
        // Every row ends at a line break, so the next one begins on a later line.
        check(rows.line(r) >= 1 && (r == 0 || rows.line(r) > rows.line(r - 1)));
        table.push_back(rows.row(r));
        lines.push_back(rows.line(r));
        for (const std::string &field : table.back())
            fieldBytes += field.size();
    }
    check(fieldBytes <= size);
    check(unclosedQuoteLine >= 0);
    check(bool(fenlark::imports::readCSVRows(bytes))
          == (simdjson::validate_utf8(bytes.data(), size) && unclosedQuoteLine == 0));
    if (!simdjson::validate_utf8(bytes.data(), size))
        return 0;
    // Decoded with its byte-order mark, which the tokenizer keeps as text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(QByteArrayView(bytes.data(), qsizetype(size)));
    for (char32_t c : text.toUcs4())
        if (c >= 0x80 && !qtFollowsUax29(c))
            return 0;
    const Tokens expected = reference(text);
    check(table == expected.rows);
    check(lines == expected.lines);
    check(unclosedQuoteLine == expected.unclosedQuoteLine);
    return 0;
}
