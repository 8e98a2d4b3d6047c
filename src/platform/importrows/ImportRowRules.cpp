/*
 * Judges one import row from facts gathered beforehand. Independent checks each append a
 * translated problem, so a row with several faults reports them together, while tests chained with
 * `else` stop at the first that applies. The functions keep no state, read the string views
 * without owning them and compare type names exactly, letter case included.
 */
#include "platform/importrows/ImportRowRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace fenlark::importrows {
namespace {

// Gives the free functions a `tr` with the translation context ImportRowCheck; translations are
// looked up under that name.
struct ImportRowCheckTr
{
    Q_DECLARE_TR_FUNCTIONS(ImportRowCheck)
};

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

bool longer(std::string_view text, std::size_t cap)
{
    // UTF-8 text never has more characters than bytes, so a text within the cap in bytes skips the
    // count. With a cap of 40, 60 bytes of two-byte letters are counted and pass as 30.
    return text.size() > cap && importCharacterCount(text) > cap;
}

constexpr std::array<std::string_view, 5> kTransactionTypes{"Income", "Expense", "Refund/Return", "Transfer",
                                                            "Credit Card Payment"};
constexpr std::array<std::string_view, 6> kAccountTypes{"Checking", "Savings", "Credit Card", "Investment", "Cash", "Other"};

bool isFourDigits(std::string_view text)
{
    // Compared with '0' to '9' directly, so neither the locale nor digits of other scripts matter.
    return text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::size_t importCharacterCount(std::string_view text)
{
    // Skips continuation bytes (10xxxxxx), which leaves one byte per code point: 0xC3 0xA9 counts
    // as 1. A combining accent is a code point of its own and counts separately.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

double importCents(double amount)
{
    // Halves round away from zero: 0.125 becomes 0.13 and -0.125 becomes -0.13.
    return std::round(amount * 100.0) / 100.0;
}

bool isImportAmount(double amount)
{
    // The cap is tested on the rounded value: 999999999999.996 is below 1e12 but rounds up to it
    // and is refused.
    return std::isfinite(amount) && std::abs(importCents(amount)) < kMaxAmount;
}

bool isImportableTransactionType(std::string_view type)
{
    return std::find(kTransactionTypes.begin(), kTransactionTypes.end(), type) != kTransactionTypes.end();
}

bool isImportAccountType(std::string_view type)
{
    return std::find(kAccountTypes.begin(), kAccountTypes.end(), type) != kAccountTypes.end();
}

// The sign test covers the types with a fixed direction: 12.50 is wrong for Expense, -12.50 for
// Income and Refund/Return, while Transfer and Credit Card Payment take either sign. An amount of
// 0.004 rounds to zero cents and so is invalid before its sign is looked at.
QStringList transactionRowProblems(const TransactionRowFacts &row)
{
    QStringList problems;
    if (!row.hasDate)
        problems << ImportRowCheckTr::tr("date is invalid");
    // Length comes before the match, so an overlong name is reported as too long and not also as
    // not found.
    if (row.account.empty())
        problems << ImportRowCheckTr::tr("account is required");
    else if (longer(row.account, kMaxAccountName))
        problems << ImportRowCheckTr::tr("account name is longer than 40 characters");
    else if (row.accountMatch == AccountMatch::Asset)
        problems << ImportRowCheckTr::tr("\"%1\" is an asset; update its value instead of importing transactions").arg(text(row.account));
    else if (row.accountMatch == AccountMatch::NotFound)
        problems << ImportRowCheckTr::tr("account \"%1\" was not found").arg(text(row.account));
    if (!isImportableTransactionType(row.type))
        problems << ImportRowCheckTr::tr("invalid transaction type");
    // Zero, infinite and too large alike: the ledger cannot hold them.
    if (!row.amount || !isImportAmount(*row.amount) || importCents(*row.amount) == 0)
        problems << ImportRowCheckTr::tr("amount is invalid");
    else if ((row.type == "Expense" && *row.amount > 0) || ((row.type == "Income" || row.type == "Refund/Return") && *row.amount < 0))
        problems << ImportRowCheckTr::tr("amount has the wrong sign for its type");
    if (row.description.empty())
        problems << ImportRowCheckTr::tr("description is required");
    else if (longer(row.description, kMaxDescription))
        problems << ImportRowCheckTr::tr("description is longer than 200 characters");
    // Note and category may be empty; only their length is checked here.
    if (longer(row.note, kMaxNote))
        problems << ImportRowCheckTr::tr("note is longer than 1,000 characters");
    if (longer(row.category, kMaxCategoryName))
        problems << ImportRowCheckTr::tr("category is longer than 40 characters");
    // Only a Transfer must name the other account, but one given with another type is still
    // checked below.
    if (row.type == "Transfer" && row.transferAccount.empty())
        problems << ImportRowCheckTr::tr("transfer account is required");
    // Without this guard an empty name would be reported as not found, the default of its match.
    if (!row.transferAccount.empty()) {
        if (row.transferMatch == AccountMatch::Asset)
            problems << ImportRowCheckTr::tr("transfer account is an asset");
        else if (row.transferMatch == AccountMatch::NotFound)
            problems << ImportRowCheckTr::tr("transfer account was not found");
        else if (row.transferIsOwnAccount)
            problems << ImportRowCheckTr::tr("transfer account is the row's own account");
    }
    return problems;
}

QStringList accountRowProblems(const AccountRowFacts &row)
{
    QStringList problems;
    if (row.name.empty())
        problems << ImportRowCheckTr::tr("account name is required");
    else if (longer(row.name, kMaxAccountName))
        problems << ImportRowCheckTr::tr("account name is longer than 40 characters");
    if (!isImportAccountType(row.type))
        problems << ImportRowCheckTr::tr("invalid account type");
    if (row.issuer.empty())
        problems << ImportRowCheckTr::tr("issuer is required");
    else if (longer(row.issuer, kMaxIssuer))
        problems << ImportRowCheckTr::tr("issuer is longer than 100 characters");
    if (!isFourDigits(row.last4))
        problems << ImportRowCheckTr::tr("last4 must be four digits");
    // Zero and negative balances pass.
    if (!row.openingBalance || !isImportAmount(*row.openingBalance))
        problems << ImportRowCheckTr::tr("opening balance is invalid");
    // The limit matters for credit cards alone and must still be positive after rounding: 0.004
    // becomes 0.00 and is refused.
    if (row.type == "Credit Card" && !(row.creditLimit && isImportAmount(*row.creditLimit) && importCents(*row.creditLimit) > 0))
        problems << ImportRowCheckTr::tr("credit cards require a credit limit");
    // Not chained to the name checks above, so an overlong name that is also taken gives both
    // problems.
    if (!row.name.empty() && row.nameTaken)
        problems << ImportRowCheckTr::tr("duplicate account name");
    return problems;
}

QString importRowError(std::int64_t line, const QStringList &problems)
{
    // One pass, so file text holding "%1" stays as it is.
    return ImportRowCheckTr::tr("Row %1: %2").arg(QString::number(line), problems.join(QStringLiteral(", ")));
}

} // namespace fenlark::importrows
