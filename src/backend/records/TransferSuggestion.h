#pragma once

#include "backend/records/RecordFields.h"
#include "backend/records/ReviewAccountSummary.h"

#include <string>

namespace fenlark::records {

// Two transactions the backend believes are the sides of one transfer; identity `outflowTxnId`.
struct TransferSuggestion
{
    Text outflowTxnId;
    Text inflowTxnId;
    double amount = 0;
    Text outflowDate; // "yyyy-MM-dd"
    Text inflowDate;  // "yyyy-MM-dd"
    Text description;
    Text suggestedLabel; // a TransactionType raw value
    ReviewAccountSummary fromAccount;
    ReviewAccountSummary toAccount;

    const Text &id() const { return outflowTxnId; }

    // The transfers lane marks exactly "Credit Card Payment" as a card payment.
    bool isCardPayment() const { return suggestedLabel == "Credit Card Payment"; }

    bool operator==(const TransferSuggestion &) const = default;

    template<class R = TransferSuggestion>
    static constexpr auto jsonFields()
    {
        return fieldList(required("outflowTxnId", &R::outflowTxnId),
                         required("inflowTxnId", &R::inflowTxnId),
                         required("amount", &R::amount),
                         required("outflowDate", &R::outflowDate),
                         required("inflowDate", &R::inflowDate),
                         required("description", &R::description),
                         required("suggestedLabel", &R::suggestedLabel),
                         required("fromAccount", &R::fromAccount),
                         required("toAccount", &R::toAccount));
    }
};

} // namespace fenlark::records
