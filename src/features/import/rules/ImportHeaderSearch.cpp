/*
 * Looks for the header by turning each of the leading rows into keys and testing whether those
 * keys could head a file of the wanted kind. The semicolon check applies the same test to rows
 * split a second way, so both searches agree on what a header is. It does not ask whether the rows
 * already work as comma separated, so callers try the plain search first.
 */
#include "features/import/rules/ImportHeaderSearch.h"

#include "features/import/rules/ImportHeader.h"
#include "features/import/rules/ImportSourceFormats.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fenlark::imports {
namespace {

// Aliases are looked up as given, so only one already in the form normalizeImportHeader produces
// can match a key.
bool holdsAny(const ImportHeader &header, std::span<const std::string_view> aliases)
{
    return std::any_of(aliases.begin(), aliases.end(), [&](std::string_view alias) { return header.has(alias); });
}

bool isTransactionHeader(const ImportHeader &header)
{
    for (ImportSourceFormat format : {ImportSourceFormat::Standard, ImportSourceFormat::Chase, ImportSourceFormat::Bofa,
                                      ImportSourceFormat::Mint, ImportSourceFormat::Ynab}) {
        // The amount and the date must fit the same format; only the posting date names count for
        // every format.
        const ImportTransactionAliases &aliases = importTransactionAliases(format);
        const bool amount = aliases.inflowOutflow ? header.has("inflow") && header.has("outflow") : header.has("amount");
        if (amount && (holdsAny(header, aliases.date) || holdsAny(header, importPostedDateAliases())))
            return true;
    }
    return false;
}

bool isAccountHeader(const ImportHeader &header)
{
    const ImportAccountAliases &aliases = importAccountAliases();
    return holdsAny(header, aliases.name) && holdsAny(header, aliases.type);
}

bool isHeader(const ImportHeader &header, ImportKind kind)
{
    return kind == ImportKind::Accounts ? isAccountHeader(header) : isTransactionHeader(header);
}

} // namespace

std::optional<std::size_t> findImportHeaderRow(const ImportRows &rows, ImportKind kind)
{
    const std::size_t searched = std::min(rows.rowCount(), kImportHeaderSearchRows);
    for (std::size_t row = 0; row < searched; ++row)
        if (isHeader(ImportHeader(rows, row), kind))
            return row;
    return std::nullopt;
}

bool isSemicolonSeparated(const ImportRows &rows, ImportKind kind)
{
    const std::size_t searched = std::min(rows.rowCount(), kImportHeaderSearchRows);
    for (std::size_t row = 0; row < searched; ++row) {
        // The row's text as written, the commas the tokenizer took out put back.
        std::string line;
        // A comma inside a heading has split it: "Date;Amount, USD" arrives as two fields and must
        // be whole again before it is cut at the semicolons.
        for (std::size_t column = 0; column < rows.fieldCount(row); ++column) {
            if (column > 0)
                line += ',';
            line += rows.field(row, column);
        }
        if (line.find(';') == std::string::npos)
            continue;
        std::vector<std::string> keys;
        // The last piece has no semicolon after it, so npos is cut to the line's length. For
        // "Date;Amount" the pieces are 0 to 4 and 5 to 11, then start is 12 and the loop ends. A
        // trailing semicolon adds one empty key.
        for (std::size_t start = 0; start <= line.size();) {
            const std::size_t end = std::min(line.find(';', start), line.size());
            keys.push_back(normalizeImportHeader(std::string_view(line).substr(start, end - start)));
            start = end + 1;
        }
        if (isHeader(ImportHeader(std::move(keys)), kind))
            return true;
    }
    return false;
}

} // namespace fenlark::imports
