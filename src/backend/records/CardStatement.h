#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::records {

// The statement summary of one credit-card account; a null reply means no statement. Only
// decoded: the figures are the backend's, read and shown, never sent back.
struct CardStatement
{
    std::optional<double> statementBalance;
    std::optional<Text> statementDate; // "yyyy-MM-dd", shown as sent
    std::optional<Text> dueDate;       // shown as sent
    std::optional<double> minimumPayment;
    double postedPayments = 0;
    // Without it, the posted payments are not shown either.
    std::optional<double> estimatedRemaining;
    bool stale = false;
    Text explanation;
    Text availability; // "available", else availabilityMessage is a notice to show
    Text availabilityMessage;      // the backend's English notice
    std::optional<Text> dueDay;    // "yyyy-MM-dd" of dueDate, for wording the notice here

    bool operator==(const CardStatement &) const = default;

    bool isAvailable() const { return availability == "available"; }

    template<class R = CardStatement>
    static constexpr auto jsonFields()
    {
        return decodeOnlyFieldList(optional("statementBalance", &R::statementBalance),
                                   optional("statementDate", &R::statementDate),
                                   optional("dueDate", &R::dueDate),
                                   optional("minimumPayment", &R::minimumPayment),
                                   required("postedPayments", &R::postedPayments),
                                   optional("estimatedRemaining", &R::estimatedRemaining),
                                   required("stale", &R::stale),
                                   required("explanation", &R::explanation),
                                   required("availability", &R::availability),
                                   required("availabilityMessage", &R::availabilityMessage),
                                   optional("dueDay", &R::dueDay));
    }
};

} // namespace fenlark::records
