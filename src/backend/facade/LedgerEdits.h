#pragma once

#include "backend/facade/RowPatch.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTag.h"
#include "backend/records/TransactionCategoryLine.h"

#include <QDate>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {
struct BudgetTransaction;
} // namespace fenlark::records

namespace fenlark::backend {

// Leave (no value), clear (an empty value) or set an optional text.
using TextEdit = std::optional<std::optional<std::string>>;

// An edit of one transaction as sent to the backend.
struct TransactionEdit
{
    std::string transactionId;
    std::optional<std::string> type = {};
    std::optional<double> amount = {};
    std::optional<std::string> categoryId = {};
    std::optional<std::string> description = {};
    std::optional<std::string> displayNameOverride = {};
    std::optional<std::string> note = {};
    std::optional<QDate> date = {};
    std::optional<std::string> transferAccountId = {};
    std::optional<std::vector<records::TransactionCategoryLine>> categoryLines = {};
    std::optional<std::vector<std::string>> tagIds = {};
    bool resolveReview = false;
};

// The same edit as applied to the loaded copies of the row.
struct TransactionPatch
{
    std::string transactionId;
    std::optional<std::string> type = {};
    std::optional<double> amount = {};
    std::optional<records::BudgetCategory> category = {};
    std::optional<std::vector<records::BudgetTag>> tags = {};
    std::optional<std::vector<records::TransactionCategoryLine>> categoryLines = {};
    std::optional<std::string> description = {};
    TextEdit displayNameOverride = {};
    TextEdit note = {};
    std::optional<std::string> date = {};  // "yyyy-MM-dd"
    std::optional<std::string> month = {}; // "yyyy-MM"
};

// A loaded row as the backend will hold it once it accepted `patch`.
records::BudgetTransaction patchedTransaction(records::BudgetTransaction row, const TransactionPatch &patch);
// The local patch of an accepted edit on one loaded row: the row it names changes, unless the
// edit leaves it as it is.
RowPatch applyTransactionPatch(records::BudgetTransaction &row, const TransactionPatch &patch);

} // namespace fenlark::backend
