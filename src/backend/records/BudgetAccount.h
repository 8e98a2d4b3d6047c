#pragma once

#include "backend/records/RecordFields.h"

#include <QString>

#include <array>
#include <optional>
#include <string>

namespace fenlark::records {

// The type of an account, in the order the forms list them; any other text the backend sends
// is Other (and is kept, so that it goes back unchanged).
enum class AccountType { Checking, Savings, CreditCard, Investment, Loan, Asset, Other };

constexpr auto backendSpellings(AccountType)
{
    return EnumSpellings<AccountType, 7>{{{{AccountType::Checking, "Checking"},
                                           {AccountType::Savings, "Savings"},
                                           {AccountType::CreditCard, "Credit Card"},
                                           {AccountType::Investment, "Investment"},
                                           {AccountType::Loan, "Loan"},
                                           {AccountType::Asset, "Asset"},
                                           {AccountType::Other, "Other"}}},
                                         AccountType::Other};
}

inline constexpr std::array kAccountTypes{AccountType::Checking,   AccountType::Savings, AccountType::CreditCard,
                                          AccountType::Investment, AccountType::Loan,    AccountType::Asset,
                                          AccountType::Other};

// "Credit Card", translated.
QString label(AccountType type);

// One financial account of the household; identity `id`.
struct BudgetAccount
{
    Text id;
    Text name;
    Spelled<AccountType> type;
    std::optional<Text> subtype; // for "Asset": an AssetKind raw value
    Text issuer;
    Text last4;
    double openingBalance = 0;
    std::optional<Text> openingBalanceDate;
    double currentBalance = 0;
    std::optional<Text> loanBalanceSource; // "bank" or "statement"
    std::optional<Text> loanBalanceAsOf;
    std::optional<double> creditLimit;
    bool isActive = false;
    std::optional<Text> syncProvider; // "plaid", "mx", "financekit"; none when kept by hand
    std::optional<Text> externalInstitutionName;
    std::optional<Text> ownerUserId;
    std::optional<Text> visibility; // "private" or "shared"
    std::optional<double> providerStatementBalance;
    std::optional<Text> providerStatementDate;
    std::optional<Text> providerNextPaymentDueDate;
    std::optional<double> providerMinimumPayment;
    std::optional<double> providerLiabilitiesSyncedAt; // ms since 1970-01-01 UTC
    std::optional<Text> externalConnectionId;
    std::optional<double> providerUpdatedAt; // ms since 1970-01-01 UTC

    // The provider's institution name when it has one, else the issuer; trimmed.
    std::string institutionLabel() const;
    // What the issuer owes the user on a card; 0 for everything else.
    double creditBalance() const;
    // Fed by one of the known providers (exact texts).
    bool isProviderSynced() const;
    // A provider-synced loan whose lender balance has not arrived.
    bool isAwaitingLenderBalance() const;
    // Where a loan's balance comes from, as the detail and edit form show it.
    std::string balanceSourceLabel() const;

    bool operator==(const BudgetAccount &) const = default;

    template<class R = BudgetAccount>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id),
                         required("name", &R::name),
                         required("type", &R::type),
                         optional("subtype", &R::subtype),
                         required("issuer", &R::issuer),
                         required("last4", &R::last4),
                         required("openingBalance", &R::openingBalance),
                         optional("openingBalanceDate", &R::openingBalanceDate),
                         required("currentBalance", &R::currentBalance),
                         optional("loanBalanceSource", &R::loanBalanceSource),
                         optional("loanBalanceAsOf", &R::loanBalanceAsOf),
                         optional("creditLimit", &R::creditLimit),
                         required("isActive", &R::isActive),
                         optional("syncProvider", &R::syncProvider),
                         optional("externalInstitutionName", &R::externalInstitutionName),
                         optional("ownerUserId", &R::ownerUserId),
                         optional("visibility", &R::visibility),
                         optional("providerStatementBalance", &R::providerStatementBalance),
                         optional("providerStatementDate", &R::providerStatementDate),
                         optional("providerNextPaymentDueDate", &R::providerNextPaymentDueDate),
                         optional("providerMinimumPayment", &R::providerMinimumPayment),
                         optional("providerLiabilitiesSyncedAt", &R::providerLiabilitiesSyncedAt),
                         optional("externalConnectionId", &R::externalConnectionId),
                         optional("providerUpdatedAt", &R::providerUpdatedAt));
    }
};

} // namespace fenlark::records
