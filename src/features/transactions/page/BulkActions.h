#pragma once

#include "backend/records/BudgetCategory.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The ledger page's writes, as the page calls them: each answers once through its callback,
// on the main thread, with the outcome or the error's text (empty when it had none).
namespace fenlark::transactions::bulk {

struct CategoryOutcome
{
    std::int64_t updatedCount = 0;
    std::optional<std::int64_t> skippedSealed;
};

struct TransferOutcome
{
    QString headline;
    QString detail;
    std::optional<std::string> actionId; // the handle of the undo
};

template<class T>
struct Answer
{
    std::optional<T> value; // none: failed
    QString error;
};

class BulkActions
{
public:
    virtual ~BulkActions() = default;
    virtual void updateCategory(const std::vector<std::string> &ids, const records::BudgetCategory &category,
                                std::function<void(Answer<CategoryOutcome>)> done) = 0;
    virtual void markAsTransfers(const std::vector<std::string> &ids, std::function<void(Answer<TransferOutcome>)> done) = 0;
    // The answer is the undo's summary text.
    virtual void undoTransfers(const std::string &actionId, std::function<void(Answer<QString>)> done) = 0;
    // One row's category; `category` none when the facade no longer lists it.
    virtual void updateRowCategory(const std::string &transactionId, const std::string &categoryId,
                                   const std::optional<records::BudgetCategory> &category,
                                   std::function<void(Answer<bool>)> done) = 0;
};

} // namespace fenlark::transactions::bulk
