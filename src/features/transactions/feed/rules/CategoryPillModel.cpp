#include "features/transactions/feed/rules/CategoryPillModel.h"

#include "backend/records/BudgetCategory.h"
#include "backend/records/QtText.h"
#include "features/transactions/feed/rules/PillColors.h"

#include <QCoreApplication>

namespace fenlark::transactions {

CategoryPillModel makePillModel(const records::BudgetCategory &category, std::string pillId)
{
    CategoryPillModel pill;
    pill.id = std::move(pillId);
    pill.name = records::qstr(category.name);
    if (category.icon && !category.icon->empty())
        pill.icon = records::qstr(*category.icon);
    // The pill stores the address of what forHex returns and does not own it. A category without a
    // colour passes nullopt, as the unknown pill does.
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

} // namespace fenlark::transactions
