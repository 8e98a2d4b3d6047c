/*
 * Groups a session, its account, three balances and two transaction lists into one record, filled
 * from JSON through its field list. The balance test uses the decoded difference and recomputes
 * nothing from the lists.
 */
#pragma once

#include "backend/records/RecordFields.h"
#include "backend/records/ReconciliationAccountInfo.h"
#include "backend/records/ReconciliationSession.h"
#include "backend/records/ReconciliationTxn.h"

#include <cmath>
#include <vector>

namespace fenlark::records {

// The whole reconciliation of one account and month; no equality.
struct ReconciliationDetail
{
    ReconciliationSession session;
    ReconciliationAccountInfo account;
    double clearedBalance = 0;
    double ledgerBalance = 0;
    // isBalanced() reads this value, not session.difference: 0.004 and -0.004 pass, 0.01 does not.
    double liveDifference = 0;
    std::vector<ReconciliationTxn> transactions;
    std::vector<ReconciliationTxn> olderUncleared;

    // The open difference counts as zero below half a cent.
    bool isBalanced() const { return std::fabs(liveDifference) < 0.005; }

    template<class R = ReconciliationDetail>
    static constexpr auto jsonFields()
    {
        // A missing or null key fails the whole decode, so an empty list must arrive as [].
        // Decoding tries the next key in this order first.
        return fieldList(required("session", &R::session),
                         required("account", &R::account),
                         required("clearedBalance", &R::clearedBalance),
                         required("ledgerBalance", &R::ledgerBalance),
                         required("liveDifference", &R::liveDifference),
                         required("transactions", &R::transactions),
                         required("olderUncleared", &R::olderUncleared));
    }
};

} // namespace fenlark::records
