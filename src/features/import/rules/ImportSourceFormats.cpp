/*
 * Decides which source format a header belongs to and holds, for each format, the column names
 * under which a transaction's fields are looked up. A caller first passes the header to
 * detectImportSourceFormat and then hands the result to importTransactionAliases; account files
 * have one table and skip the detection. The lists are constant arrays that live as long as the
 * program, so the spans and references handed out stay valid. Column names are spelled in lower
 * case without spaces, and new ones must follow that form.
 */
#include "features/import/rules/ImportSourceFormats.h"

#include <array>

namespace fenlark::imports {
namespace {

using namespace std::string_view_literals;

constexpr std::array kStandardDate{"date"sv, "transdate"sv, "transactiondate"sv, "postingdate"sv};
// "transdate" stands first because a header counts as Chase when it has both "transdate" and
// "postdate": the order settles which of the two becomes the date.
constexpr std::array kChaseDate{"transdate"sv, "postdate"sv, "date"sv};
constexpr std::array kBofaDate{"date"sv, "postingdate"sv, "transactiondate"sv};
constexpr std::array kDate{"date"sv};
constexpr std::array kPostedDate{"postdate"sv, "posteddate"sv, "postingdate"sv};

// "memo" and "note" are also in kStandardNote, so one column can be found both as description and
// as note.
constexpr std::array kStandardDescription{"description"sv, "memo"sv, "note"sv, "payee"sv};
constexpr std::array kChaseDescription{"description"sv, "memo"sv, "originaldescription"sv};
constexpr std::array kBofaDescription{"description"sv, "memo"sv};
constexpr std::array kMintDescription{"description"sv, "originaldescription"sv};
constexpr std::array kYnabDescription{"payee"sv, "description"sv, "memo"sv};

constexpr std::array kCategory{"category"sv};
// A YNAB 4 register's "Category" joins the master category to its sub category.
constexpr std::array kYnabCategory{"subcategory"sv, "category"sv};

constexpr std::array kStandardType{"type"sv, "transactiontype"sv, "transtype"sv};
constexpr std::array kBofaType{"type"sv, "transactiontype"sv};
constexpr std::array kMintType{"transactiontype"sv, "type"sv};
constexpr std::array kType{"type"sv};

constexpr std::array kStandardNote{"note"sv, "notes"sv, "comment"sv, "comments"sv, "memo"sv};
constexpr std::array kYnabNote{"memo"sv, "notes"sv, "note"sv};

constexpr std::array kAccount{"account"sv, "accountname"sv};
constexpr std::array kTransferAccount{"transferaccount"sv, "transferto"sv};

// The initialisers follow the member order of ImportTransactionAliases. All the lists convert to
// the same span type, so two swapped ones would still compile.
const ImportTransactionAliases kStandard{kStandardDate, kStandardDescription, kCategory, kStandardType, kStandardNote,
                                         kAccount, kTransferAccount};
const ImportTransactionAliases kChase{kChaseDate, kChaseDescription, kCategory, kStandardType, kStandardNote, kAccount,
                                      kTransferAccount};
const ImportTransactionAliases kBofa{kBofaDate, kBofaDescription, kCategory, kBofaType, kStandardNote, kAccount,
                                     kTransferAccount};
const ImportTransactionAliases kMint{kDate, kMintDescription, kCategory, kMintType, kStandardNote, kAccount,
                                     kTransferAccount};
// The last value turns on inflowOutflow, which the other tables leave false.
const ImportTransactionAliases kYnab{kDate, kYnabDescription, kYnabCategory, kType, kYnabNote, kAccount, kTransferAccount, true};

constexpr std::array kAccountName{"name"sv, "accountname"sv};
constexpr std::array kAccountType{"type"sv, "accounttype"sv};
constexpr std::array kIssuer{"issuer"sv, "bank"sv, "institution"sv};
constexpr std::array kLast4{"last4"sv, "accountnumber"sv};
constexpr std::array kOpeningBalance{"openingbalance"sv, "balance"sv, "startingbalance"sv};
constexpr std::array kCreditLimit{"creditlimit"sv, "limit"sv};

const ImportAccountAliases kAccountAliases{kAccountName, kAccountType, kIssuer, kLast4, kOpeningBalance, kCreditLimit};

} // namespace

ImportSourceFormat detectImportSourceFormat(const ImportHeader &header)
{
    if (header.has("outflow") && header.has("inflow"))
        return ImportSourceFormat::Ynab;
    // Tested before the running balance: a header with "transdate", "postdate" and
    // "runningbalance" is Chase, not Bofa.
    if (header.has("transdate") && header.has("postdate"))
        return ImportSourceFormat::Chase;
    if (header.has("runningbalance"))
        return ImportSourceFormat::Bofa;
    // Both keys are needed, as each also occurs in another format's lists: "originaldescription"
    // in Chase's, "transactiontype" in the standard ones.
    if (header.has("originaldescription") && header.has("transactiontype"))
        return ImportSourceFormat::Mint;
    return ImportSourceFormat::Standard;
}

// Independent of detectImportSourceFormat: a header of any format may name a card too.
bool isCardImportLayout(const ImportHeader &header)
{
    for (std::string_view key : {"card"sv, "cardno"sv, "cardnumber"sv, "cardmember"sv, "cardholder"sv, "cardlast4"sv})
        if (header.has(key))
            return true;
    return false;
}

std::span<const std::string_view> importPostedDateAliases()
{
    return kPostedDate;
}

const ImportTransactionAliases &importTransactionAliases(ImportSourceFormat format)
{
    // Without a default label, a compiler can warn when a new format has no case here; until it
    // has one, it gets the standard table.
    switch (format) {
    case ImportSourceFormat::Chase:
        return kChase;
    case ImportSourceFormat::Bofa:
        return kBofa;
    case ImportSourceFormat::Mint:
        return kMint;
    case ImportSourceFormat::Ynab:
        return kYnab;
    case ImportSourceFormat::Standard:
        break;
    }
    return kStandard;
}

const ImportAccountAliases &importAccountAliases()
{
    return kAccountAliases;
}

} // namespace fenlark::imports
