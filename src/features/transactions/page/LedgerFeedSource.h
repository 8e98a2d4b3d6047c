#pragma once

#include "features/transactions/page/FeedView.h"

#include <QDate>
#include <QString>

#include <vector>

namespace fenlark::records {
struct BudgetTransaction;
}

namespace fenlark::transactions {

// The loaded rows the page shows, newest first, grouped by month and day with the month's
// in, out and net, narrowed by the search text and the type scope.
struct LedgerFeedInput
{
    const std::vector<records::BudgetTransaction> *history = nullptr;
    const std::vector<records::BudgetTransaction> *searchResults = nullptr;
    QString searchText;
    QString typeScope = QStringLiteral("All");
    QDate today;
};

FeedView buildLedgerFeed(const LedgerFeedInput &input);
// The row as the views draw it.
FeedRow ledgerRow(const records::BudgetTransaction &transaction);

} // namespace fenlark::transactions
