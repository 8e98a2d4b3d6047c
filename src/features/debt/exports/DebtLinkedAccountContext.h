/*
 * Holds what a debt record carries about its linked account, with the table that ties each backend
 * key to its member. The provider figures are optional, so a rate or payment that was not sent
 * does not read as zero. DebtItem embeds this record as an optional member of its own.
 */
#pragma once

#include "backend/records/BudgetAccount.h"
#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::debt {

// The financial account a debt is linked to, with what the bank link reports about it.
struct DebtLinkedAccountContext
{
    records::Text accountId;
    records::Text name;
    // Pairs the enum value with its spelling, as DebtItem does for its type.
    records::Spelled<records::AccountType> type;
    std::optional<records::Text> subtype;
    records::Text institution;
    records::Text last4;
    std::optional<records::Text> visibility;
    bool balanceAutoSyncs = false;
    std::optional<double> providerLiabilitiesSyncedAt;
    std::optional<double> providerApr;
    std::optional<double> providerMinimumPayment;
    std::optional<records::Text> providerNextPaymentDueDate;

    // DebtItem's defaulted equality compares this member too and needs this operator to exist.
    bool operator==(const DebtLinkedAccountContext &) const = default;

    template<class R = DebtLinkedAccountContext>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // Keys and member names match one for one; a new member needs its own entry here.
        return fieldList(required("accountId", &R::accountId), required("name", &R::name), required("type", &R::type),
                         optional("subtype", &R::subtype), required("institution", &R::institution),
                         required("last4", &R::last4), optional("visibility", &R::visibility),
                         required("balanceAutoSyncs", &R::balanceAutoSyncs),
                         optional("providerLiabilitiesSyncedAt", &R::providerLiabilitiesSyncedAt),
                         optional("providerApr", &R::providerApr), optional("providerMinimumPayment", &R::providerMinimumPayment),
                         optional("providerNextPaymentDueDate", &R::providerNextPaymentDueDate));
    }
};

} // namespace fenlark::debt
