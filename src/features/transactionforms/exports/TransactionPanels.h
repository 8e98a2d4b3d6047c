#pragma once

#include "backend/records/BudgetTransaction.h"
#include "shell/SlideOverRoute.h"

namespace fenlark::transactionforms {

// The transaction and category panels, provided through the feature registry for the pages of
// other features that open them (the ledger opens a transaction's editor and the new one).
struct TransactionPanels
{
    shell::RouteKindId addTransaction{}; // fixed
    shell::RouteKindId editTransaction{}; // on one transaction, a copy of it as the record
    shell::RouteKindId addCategory{}; // fixed

    shell::SlideOverRoute edit(const records::BudgetTransaction &transaction) const
    {
        return shell::SlideOverRoute::withRecord(editTransaction, QString::fromStdString(transaction.id),
                                                 QVariant::fromValue(transaction));
    }
};

} // namespace fenlark::transactionforms
