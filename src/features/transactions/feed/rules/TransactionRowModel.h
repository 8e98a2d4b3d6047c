#pragma once

#include "backend/records/BudgetTag.h"
#include "features/ledgerkit/feed/rules/CategoryPillModel.h"

#include <QString>

#include <string_view>
#include <unordered_map>
#include <vector>

namespace fenlark::records {
struct BudgetCategory;
struct BudgetTransaction;
} // namespace fenlark::records

namespace fenlark::transactions {

// The household's categories by id; the first of an id counts.
using CategoryIndex = std::unordered_map<std::string_view, const records::BudgetCategory *>;
CategoryIndex indexCategories(const std::vector<records::BudgetCategory> &categories);

// What a feed row shows, made from its transaction when the row is drawn.
struct TransactionRowModel
{
    QString id;
    QString title;       // a display name with any visible character, else the description
    bool isPending = false;
    QString accountName;
    std::vector<records::BudgetTag> tags; // the first two
    int extraTagCount = 0;
    std::vector<CategoryPillModel> pills; // one per split line, else one
    bool isSplit = false;
    bool isTransfer = false;
    bool isLinked = false;
    QString amountText;  // the full money text; below half a cent reads as zero
    bool isInflow = false;

    bool operator==(const TransactionRowModel &) const = default;
};

TransactionRowModel makeRowModel(const records::BudgetTransaction &transaction, const CategoryIndex &categories,
                                 bool isTransfer, bool isLinked);

} // namespace fenlark::transactions
