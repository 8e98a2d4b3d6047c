/*
 * Turns a transaction's category, or the lines of a split one, into pill values ready for display.
 * rowPills decides how many pills there are and which category each shows, and makePillModel or
 * unknownCategoryPill fills each one in. Colours come as pointers into the cache behind
 * PillColors::forHex, so a pill owns its texts but not its colours.
 */
#include "features/ledgerkit/feed/rules/CategoryPillModel.h"

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTransaction.h"
#include "backend/records/QtText.h"
#include "features/ledgerkit/feed/rules/PillColors.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::transactions {

CategoryPillModel makePillModel(const records::BudgetCategory &category, std::string pillId)
{
    CategoryPillModel pill;
    pill.id = std::move(pillId);
    pill.name = records::qstr(category.name);
    if (category.icon && !category.icon->empty())
        pill.icon = records::qstr(*category.icon);
    // Equal colour texts give the same cached entry, which matters because the defaulted
    // comparison of pills compares this pointer, not the colours behind it.
    pill.colors = &PillColors::forHex(category.color ? std::optional<std::string_view>(category.color->view()) : std::nullopt);
    return pill;
}

CategoryPillModel unknownCategoryPill(std::string pillId)
{
    CategoryPillModel pill;
    pill.id = std::move(pillId);
    pill.name = QCoreApplication::translate("CategoryPillModel", "Unknown category");
    pill.colors = &PillColors::forHex(std::nullopt);
    return pill;
}

std::vector<CategoryPillModel> rowPills(const records::BudgetTransaction &transaction, const PillCategoryLookup &categoryOf,
                                        SplitPills split)
{
    std::vector<CategoryPillModel> pills;
    // A row flagged as split but without lines still gets its category's pill. The category is
    // dereferenced unchecked here and in the loop, so it must be set for split rows too.
    if (!transaction.isCategorySplit || transaction.categoryLines.empty()) {
        pills.push_back(makePillModel(*transaction.category, transaction.category->id.str()));
        return pills;
    }
    pills.reserve(transaction.categoryLines.size());
    for (std::size_t i = 0; i < transaction.categoryLines.size(); ++i) {
        const records::SharedText &categoryId = transaction.categoryLines[i].categoryId;
        // Looks back over the earlier lines for the same category. Lines of categories a, b, a
        // give "0-a", "1-b" here and also "2-a" with EachLine; the position keeps ids distinct
        // when a category repeats.
        if (split == SplitPills::EachCategory
            && std::any_of(transaction.categoryLines.begin(), transaction.categoryLines.begin() + std::ptrdiff_t(i),
                           [&](const records::TransactionCategoryLine &line) { return line.categoryId == categoryId; }))
            continue;
        std::string pillId = std::to_string(i) + "-" + categoryId.str();
        // The row's own category is tried first, so its pill does not depend on the lookup knowing
        // it.
        if (categoryId == transaction.category->id)
            pills.push_back(makePillModel(*transaction.category, std::move(pillId)));
        else if (const records::BudgetCategory *category = categoryOf(categoryId.view()))
            pills.push_back(makePillModel(*category, std::move(pillId)));
        else
            pills.push_back(unknownCategoryPill(std::move(pillId)));
    }
    return pills;
}

} // namespace fenlark::transactions
