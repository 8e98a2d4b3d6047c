#pragma once

#include "features/import/records/ImportSourceFormat.h"
#include "features/import/rules/ImportHeader.h"

#include <span>
#include <string_view>

namespace fenlark::imports {

// The source of a transaction file, from its header keys; the first rule that holds decides:
// "outflow" and "inflow" ynab (a register export has a running balance too), "transdate" and
// "postdate" chase, "runningbalance" bofa, "originaldescription" and "transactiontype" mint, else
// standard.
ImportSourceFormat detectImportSourceFormat(const ImportHeader &header);

// Whether the header is a card's activity export: it names the card or its holder ("Card No.",
// "Card Member").
bool isCardImportLayout(const ImportHeader &header);

// Under which columns a format looks for each field of a transaction, each list in lookup order.
struct ImportTransactionAliases
{
    std::span<const std::string_view> date;
    std::span<const std::string_view> description;
    std::span<const std::string_view> category;
    std::span<const std::string_view> type;
    std::span<const std::string_view> note;
    std::span<const std::string_view> account;
    std::span<const std::string_view> transferAccount;
    bool inflowOutflow = false; // the amount is "inflow" minus "outflow", not "amount"
};

const ImportTransactionAliases &importTransactionAliases(ImportSourceFormat format);

// Where a file names none of its format's date columns, its posting date is the date.
std::span<const std::string_view> importPostedDateAliases();

// The columns of an account file (one layout).
struct ImportAccountAliases
{
    std::span<const std::string_view> name;
    std::span<const std::string_view> type;
    std::span<const std::string_view> issuer;
    std::span<const std::string_view> last4;
    std::span<const std::string_view> openingBalance;
    std::span<const std::string_view> creditLimit;
};

const ImportAccountAliases &importAccountAliases();

} // namespace fenlark::imports
