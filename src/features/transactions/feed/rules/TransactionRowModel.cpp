/*
 * Prepares one transaction for display as a row: texts, flags, at most two tags and the category
 * pills. Categories are found through an index built once from the list, which saves a scan for
 * each pill.
 */
#include "features/transactions/feed/rules/TransactionRowModel.h"

#include "backend/records/BudgetTransaction.h"
#include "backend/records/QtText.h"
#include "ui/MoneyText.h"

#include <algorithm>

namespace fenlark::transactions {

// The index stores pointers into the given vector, so that vector must outlive it and must not be
// resized or replaced while the index is in use.
CategoryIndex indexCategories(const std::vector<records::BudgetCategory> &categories)
{
    CategoryIndex index;
    index.reserve(categories.size());
    for (const auto &category : categories)
        index.emplace(category.id.view(), &category);
    return index;
}

TransactionRowModel makeRowModel(const records::BudgetTransaction &transaction, const CategoryIndex &categories,
                                 bool isTransfer, bool isLinked)
{
    TransactionRowModel row;
    row.id = records::qstr(transaction.id);
    row.title = records::qstr(transaction.resolvedTitle());
    row.isPending = transaction.isPending.value_or(false);
    row.accountName = records::qstr(transaction.account->name);
    const std::size_t shownTags = std::min<std::size_t>(transaction.tags.size(), 2);
    row.tags.reserve(shownTags);
    for (std::size_t i = 0; i < shownTags; ++i)
        row.tags.push_back(*transaction.tags[i]);
    // Five tags show two and leave 3 extra; one tag gives -1, raised to 0. The cast to int
    // matters, since an unsigned subtraction would wrap.
    row.extraTagCount = std::max(0, int(transaction.tags.size()) - 2);
    row.isSplit = transaction.isCategorySplit && !transaction.categoryLines.empty();
    // The lookup returns null for an id not in the index, leaving the missing category to
    // rowPills.
    row.pills = rowPills(transaction, [&categories](std::string_view id) -> const records::BudgetCategory * {
        const auto found = categories.find(id);
        return found == categories.end() ? nullptr : found->second;
    });
    row.isTransfer = isTransfer;
    row.isLinked = isLinked;
    row.amountText = ui::MoneyText::full(transaction.amount);
    // Half a cent is the smallest inflow: 0.005 counts, while 0.004, zero and negative amounts do
    // not.
    row.isInflow = transaction.amount >= 0.005;
    return row;
}

} // namespace fenlark::transactions
