#pragma once

#include "backend/records/RecordFields.h"

#include <string>
#include <vector>

namespace fenlark::transactionforms {

// One entry on the other account that could be the other side of a transfer or payment.
struct TransferLinkCandidate
{
    records::Text id;
    records::Text date; // "yyyy-MM-dd" as sent; not checked here
    records::Text description;
    double amount = 0; // signed, currency units

    bool operator==(const TransferLinkCandidate &) const = default;

    template<class R = TransferLinkCandidate>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("_id", &R::id), required("date", &R::date),
                                   required("description", &R::description), required("amount", &R::amount));
    }
};

// What "transferMatch:getTransferLinkOptions" answers for a transfer and the account on its other
// side. Every key is required: a reply missing one fails as a whole.
struct TransferLinkOptions
{
    // The other account's entries arrive through a bank connection: the app never offers to make
    // the matching entry itself.
    bool accountSynced = false;
    std::vector<TransferLinkCandidate> candidates;

    bool operator==(const TransferLinkOptions &) const = default;

    template<class R = TransferLinkOptions>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("accountSynced", &R::accountSynced), required("candidates", &R::candidates));
    }
};

// The pairing the person chose: an existing candidate (its id), or a new entry the backend makes.
struct TransferLinkChoice
{
    enum class Kind { Existing, Create };
    Kind kind = Kind::Create;
    std::string candidateId; // Existing only

    static TransferLinkChoice existing(std::string id) { return {Kind::Existing, std::move(id)}; }
    static TransferLinkChoice create() { return {Kind::Create, {}}; }
    bool operator==(const TransferLinkChoice &other) const
    {
        return kind == other.kind && (kind == Kind::Create || candidateId == other.candidateId);
    }
};

} // namespace fenlark::transactionforms
