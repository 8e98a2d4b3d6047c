#pragma once

#include "backend/records/BudgetTransaction.h"

#include <optional>
#include <string>

namespace fenlark::transactions {

// An in-app link to one transaction, directly or through a question about it.
struct TransactionLink
{
    enum class Kind { Transaction, Question };
    Kind kind = Kind::Transaction;
    std::string id;

    bool operator==(const TransactionLink &) const = default;
};

// What resolving a link gives: the transaction, word that it is gone or out of reach, or a
// failure worth trying again.
struct TransactionLinkResult
{
    enum class Kind { Transaction, Unavailable, Failed };
    Kind kind = Kind::Failed;
    std::optional<records::BudgetTransaction> transaction;
};

} // namespace fenlark::transactions
