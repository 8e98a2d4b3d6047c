/*
 * Holds one question about an account and the field list that maps it to and from JSON.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::accounts {

// An open question whether a cash-management account holds investments; identity `accountId`.
struct InvestmentAccountQuestion
{
    records::Text accountId;
    records::Text name;
    std::optional<records::Text> institution;
    std::optional<records::Text> last4;

    // Returns a reference into this record, so it must not outlive it.
    const records::Text &id() const { return accountId; }

    bool operator==(const InvestmentAccountQuestion &) const = default;

    // The first two fields must be present; institution and last4 may be missing and then stay
    // empty optionals.
    static constexpr auto jsonFields()
    {
        using R = InvestmentAccountQuestion;
        using namespace records;
        return fieldList(required("accountId", &R::accountId), required("name", &R::name),
                         optional("institution", &R::institution), optional("last4", &R::last4));
    }
};

} // namespace fenlark::accounts
