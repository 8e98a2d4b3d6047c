#pragma once

#include "backend/records/RecordFields.h"
#include "backend/records/ReconciliationBankReference.h"

#include <optional>
#include <string>

namespace fenlark::records {

// The stored reconciliation of one account and month; identity `id`; no equality.
struct ReconciliationSession
{
    Text id;
    Text accountId;
    Text month; // "yyyy-MM"
    double statementEndBalance = 0;
    double systemEndBalance = 0;
    double difference = 0;
    Text status; // "closed", or anything else for an open session
    std::optional<double> closedAt;
    std::optional<Text> notes;
    std::optional<ReconciliationBankReference> bankReference;

    // No cleared mark of a closed session's transactions can change.
    bool isClosed() const { return status == "closed"; }
    // The label of the row that shows statementEndBalance.
    const char *balanceRowLabel() const { return bankReference ? "Bank-derived month end" : "Statement balance"; }

    template<class R = ReconciliationSession>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id),
                         required("accountId", &R::accountId),
                         required("month", &R::month),
                         required("statementEndBalance", &R::statementEndBalance),
                         required("systemEndBalance", &R::systemEndBalance),
                         required("difference", &R::difference),
                         required("status", &R::status),
                         optional("closedAt", &R::closedAt),
                         optional("notes", &R::notes),
                         optional("bankReference", &R::bankReference));
    }
};

} // namespace fenlark::records
