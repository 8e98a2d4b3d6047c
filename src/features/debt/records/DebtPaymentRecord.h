/*
 * Holds one payment, how it was divided and who divided it, with the JSON key of each; DebtDetail
 * carries a list of them.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::debt {

// One recorded payment with its split. Identity: `id`.
struct DebtPaymentRecord
{
    records::Text id;
    double amount = 0;
    // The parts are kept as sent and not checked against `amount`.
    double principalPaid = 0;
    double interestPaid = 0;
    // None means the reply named no escrow part, which differs from a part of 0; the same holds
    // for `feesPaid`.
    std::optional<double> escrowPaid;
    std::optional<double> feesPaid;
    std::optional<records::Text> allocationSource; // "statement" when the lender's statement split it
    records::Text date;

    template<class R = DebtPaymentRecord>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("_id", &R::id), required("amount", &R::amount), required("principalPaid", &R::principalPaid),
                         required("interestPaid", &R::interestPaid), optional("escrowPaid", &R::escrowPaid),
                         optional("feesPaid", &R::feesPaid), optional("allocationSource", &R::allocationSource),
                         required("date", &R::date));
    }
};

} // namespace fenlark::debt
