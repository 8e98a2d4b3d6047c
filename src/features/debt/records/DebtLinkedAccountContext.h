/*
 * Describes a linked account and the figures its provider reports, with the JSON key of each; a
 * plain value, compared member by member.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::debt {

// The financial account a debt is linked to, with what the bank link reports about it.
struct DebtLinkedAccountContext
{
    // Required here, though optional in DebtDetail::Core: a debt may have no link, but this record
    // always names its account.
    std::string accountId;
    std::string name;
    std::string type;
    std::optional<std::string> subtype;
    std::string institution;
    // Text, not a number, so leading zeros survive: "0042" stays "0042".
    std::string last4;
    std::optional<std::string> visibility;
    bool balanceAutoSyncs = false;
    std::optional<double> providerLiabilitiesSyncedAt;
    // The provider figures are optional so that an unreported one stays apart from a real zero: an
    // APR of 0 is a rate, none is no answer.
    std::optional<double> providerApr;
    std::optional<double> providerMinimumPayment;
    std::optional<std::string> providerNextPaymentDueDate;

    // Two absent optionals are equal, while an absent one and a present 0 differ.
    bool operator==(const DebtLinkedAccountContext &) const = default;

    static constexpr auto jsonFields()
    {
        using R = DebtLinkedAccountContext;
        using namespace records;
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
