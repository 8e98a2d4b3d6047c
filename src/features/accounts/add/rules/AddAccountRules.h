#pragma once

#include "backend/facade/BackendArgs.h"
#include "features/accounts/rules/AccountTypeOption.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace fenlark::accounts {

// The rules of the new account's manual form: how each type words its rows, what an asset's
// purchase must satisfy, when the form may be sent and what it sends. Pure.
namespace addaccount {

// The identity of a type option in lists ("creditCard"); the form shows and sends its label.
QString rawValue(AccountTypeOption option);
// Exact and case-sensitive: "Checking" and "creditcard" are none.
std::optional<AccountTypeOption> optionFromRawValue(const QString &raw);

enum class AssetKind { Home, Vehicle, Other };
inline constexpr AssetKind kAssetKinds[] = {AssetKind::Home, AssetKind::Vehicle, AssetKind::Other};
// "home", "vehicle", "other": the subtype an asset is sent with.
QString assetKindValue(AssetKind kind);
QString assetKindTitle(AssetKind kind);
QString assetKindIcon(AssetKind kind);

// What the form's first card and the section below it say for a type.
struct TypeWording
{
    QString balanceCaption;
    QString dateCaption;
    QString pickerLabel;
    bool dateUpToToday = false; // the value date of an asset has come
    bool showsAssetDetails = false;
    QString typeListNote; // under the open type list; empty for none
};
TypeWording wordingOf(AccountTypeOption option);

bool isDebtType(AccountTypeOption option);

// The numerals of a text in their order (any script's), at most four.
QString sanitizeLast4(const QString &typed);

struct LoanType
{
    const char *value; // kept and sent
    const char *label;
};
inline constexpr LoanType kLoanTypes[] = {{"mortgage", QT_TRANSLATE_NOOP("Accounts", "Mortgage")},
                                           {"auto", QT_TRANSLATE_NOOP("Accounts", "Auto")},
                                           {"student", QT_TRANSLATE_NOOP("Accounts", "Student")},
                                           {"personal", QT_TRANSLATE_NOOP("Accounts", "Personal")}};
// The label of the loan type whose value is exactly `subtype`; none for any other text.
std::optional<QString> loanTypeLabel(const QString &subtype);

// Everything the manual form holds that a submission reads.
struct ManualDraft
{
    QString name;
    AccountTypeOption type = AccountTypeOption::Checking;
    AssetKind assetKind = AssetKind::Home;
    std::optional<double> amount = 0.0;
    QDate balanceDate;
    std::optional<QDate> ownedSince;
    std::optional<double> purchasePrice;
    QString subtype; // the loan type
    QString issuer;
    QString last4;
    QString visibility = QStringLiteral("shared");
};

// The day before the value date.
QDate defaultOwnedSince(const QDate &balanceDate);
// An asset's owned-since date and purchase price: both or neither, the date before the value
// date, the price zero or more. None for other types.
std::optional<QString> assetValidationMessage(const ManualDraft &draft);

// The line under the asset card: an error, or the hint.
struct AssetFooter
{
    QString text;
    bool isError = false;
};
AssetFooter assetFooter(const ManualDraft &draft);

bool canSubmit(const ManualDraft &draft);

// Cards store what is owed below zero: a positive amount owed is sent negated. Never -0.
double signedOpeningBalance(AccountTypeOption type, std::optional<double> amount);

// The arguments of "accounts:addAccount". A card is sent without a credit limit: the form asks
// for none, and a made-up one would show as the card's limit and utilisation.
backend::BackendArgs addAccountArguments(const ManualDraft &draft);

} // namespace addaccount
} // namespace fenlark::accounts
