#include "features/import/rules/ImportHeaderSearch.h"

#include "features/import/rules/ImportHeader.h"
#include "features/import/rules/ImportSourceFormats.h"

#include <algorithm>

namespace fenlark::imports {
namespace {

bool holdsAny(const ImportHeader &header, std::span<const std::string_view> aliases)
{
    return std::any_of(aliases.begin(), aliases.end(), [&](std::string_view alias) { return header.has(alias); });
}

bool isTransactionHeader(const ImportHeader &header)
{
    for (ImportSourceFormat format : {ImportSourceFormat::Standard, ImportSourceFormat::Chase, ImportSourceFormat::Bofa,
                                      ImportSourceFormat::Mint, ImportSourceFormat::Ynab}) {
        const ImportTransactionAliases &aliases = importTransactionAliases(format);
        const bool amount = aliases.inflowOutflow ? header.has("inflow") && header.has("outflow") : header.has("amount");
        if (amount && holdsAny(header, aliases.date))
            return true;
    }
    return false;
}

bool isAccountHeader(const ImportHeader &header)
{
    const ImportAccountAliases &aliases = importAccountAliases();
    return holdsAny(header, aliases.name) && holdsAny(header, aliases.type);
}

} // namespace

std::size_t findImportHeaderRow(const ImportRows &rows, ImportKind kind)
{
    const std::size_t searched = std::min(rows.rowCount(), kImportHeaderSearchRows);
    for (std::size_t row = 0; row < searched; ++row) {
        const ImportHeader header(rows, row);
        if (kind == ImportKind::Accounts ? isAccountHeader(header) : isTransactionHeader(header))
            return row;
    }
    return 0;
}

} // namespace fenlark::imports
