/*
 * Maps the import enums to fixed lower-case names; the views point at string literals, so they
 * never dangle.
 */
#include "features/import/records/ImportSourceFormat.h"

namespace fenlark::imports {

std::string_view importSourceFormatName(ImportSourceFormat format)
{
    switch (format) {
    case ImportSourceFormat::Chase:
        return "chase";
    case ImportSourceFormat::Bofa:
        return "bofa";
    case ImportSourceFormat::Mint:
        return "mint";
    case ImportSourceFormat::Ynab:
        return "ynab";
    // Leaves the switch for the final return, which also covers a value outside the enumerators.
    case ImportSourceFormat::Standard:
        break;
    }
    return "standard";
}

std::string_view importKindName(ImportKind kind)
{
    return kind == ImportKind::Accounts ? "accounts" : "transactions";
}

} // namespace fenlark::imports
