#pragma once

#include "backend/records/TransactionSummary.h"
#include "navigation/RailStatus.h"

#include <QString>

#include <optional>

namespace fenlark::transactions {

// The sidebar line of the ledger: the month's net, none while the month has no transaction.
// `currentMonth` as "yyyy-MM".
std::optional<navigation::RailStatus> transactionsStatus(const records::TransactionSummary &summary, const QString &currentMonth);

} // namespace fenlark::transactions
