#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <vector>

namespace fenlark::transactions {

// What marking many transactions as transfers answers. Decoded only.
struct BulkTransferResult
{
    // A transaction marked and paired with its other side.
    struct Linked
    {
        records::Text transactionId;
        records::Text counterpartId;
        bool counterpartWasSelected = false;
        records::Text label;

        template<class R = Linked>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("transactionId", &R::transactionId), required("counterpartId", &R::counterpartId),
                                       required("counterpartWasSelected", &R::counterpartWasSelected),
                                       required("label", &R::label));
        }
    };
    // A transaction not paired, and why: "sealed", "alreadyLinked" or another reason.
    struct Outcome
    {
        records::Text transactionId;
        records::Text reason;

        template<class R = Outcome>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("transactionId", &R::transactionId), required("reason", &R::reason));
        }
    };

    std::optional<records::Text> actionId; // the handle of the undo
    std::vector<Linked> linked;
    std::vector<Outcome> unmatched;
    std::vector<Outcome> skipped;

    template<class R = BulkTransferResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(optional("actionId", &R::actionId), required("linked", &R::linked),
                                   required("unmatched", &R::unmatched), required("skipped", &R::skipped));
    }
};

} // namespace fenlark::transactions
