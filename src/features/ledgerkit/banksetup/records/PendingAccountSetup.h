#pragma once

#include "backend/records/BudgetAccount.h"
#include "backend/records/RecordFields.h"

#include <optional>
#include <vector>

namespace fenlark::bankconnections {

// What a new bank link waits on before it syncs: its bank accounts, each to become a new account
// or to join one the household already tracks. A null reply means nothing is pending. The
// accounts page's panel and the add-account sheet both read this one record; only decoded.
struct PendingAccountSetup
{
    // An existing account the backend suggests for one bank account.
    struct Candidate
    {
        records::Text accountId;
        bool matchedOnLast4 = false; // only these are chosen by default

        bool operator==(const Candidate &) const = default;

        template<class R = Candidate>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("accountId", &R::accountId), required("matchedOnLast4", &R::matchedOnLast4));
        }
    };

    // One bank account waiting for a decision, keyed by the bank's id.
    struct IncomingAccount
    {
        records::Text externalAccountId;
        records::Text name;
        std::optional<records::Text> officialName;
        std::optional<records::Text> mask;
        records::Spelled<records::AccountType> type;
        std::vector<Candidate> candidates; // in the backend's order of preference

        bool operator==(const IncomingAccount &) const = default;

        template<class R = IncomingAccount>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("externalAccountId", &R::externalAccountId), required("name", &R::name),
                                       optional("officialName", &R::officialName), optional("mask", &R::mask),
                                       required("type", &R::type), required("candidates", &R::candidates));
        }
    };

    // An existing account of the household a bank account may join.
    struct LinkableAccount
    {
        records::Text accountId;
        records::Text name;
        records::Spelled<records::AccountType> type; // a card gets the card icon
        records::Text issuer;
        records::Text last4;
        // Not every backend sends it; nothing shows it.
        std::optional<double> currentBalance;

        bool operator==(const LinkableAccount &) const = default;

        template<class R = LinkableAccount>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("accountId", &R::accountId), required("name", &R::name),
                                       required("type", &R::type), required("issuer", &R::issuer),
                                       required("last4", &R::last4), optional("currentBalance", &R::currentBalance));
        }
    };

    std::optional<records::Text> institutionName;
    std::vector<IncomingAccount> accounts;
    std::vector<LinkableAccount> linkableAccounts;

    bool operator==(const PendingAccountSetup &) const = default;

    template<class R = PendingAccountSetup>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(optional("institutionName", &R::institutionName), required("accounts", &R::accounts),
                                   required("linkableAccounts", &R::linkableAccounts));
    }
};

} // namespace fenlark::bankconnections
