#pragma once

#include <memory>
#include <string>

namespace fenlark::records {
struct BudgetTransaction;
}

namespace fenlark::household::questions {

// A link into the transactions page: to a question, or to a transaction.
struct TransactionLink
{
    enum class Kind { Question, Transaction };
    Kind kind = Kind::Question;
    std::string id;
};

// What a link resolved to: the transaction to open, or why there is none.
struct QuestionLinkResult
{
    enum class Outcome { Transaction, Unavailable, Failed };
    Outcome outcome = Outcome::Failed;
    std::shared_ptr<const records::BudgetTransaction> transaction; // set for Transaction
};

} // namespace fenlark::household::questions
