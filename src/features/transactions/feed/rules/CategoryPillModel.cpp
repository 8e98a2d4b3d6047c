#include "features/transactions/feed/rules/CategoryPillModel.h"

#include "backend/records/BudgetCategory.h"
#include "features/transactions/feed/rules/PillColors.h"

namespace fenlark::transactions {

CategoryPillModel makePillModel(const records::BudgetCategory &category, std::string pillId)
{
    CategoryPillModel pill;
    pill.id = std::move(pillId);
    pill.name = QString::fromUtf8(category.name.data(), qsizetype(category.name.size()));
    if (category.icon && !category.icon->empty())
        pill.icon = QString::fromUtf8(category.icon->data(), qsizetype(category.icon->size()));
    pill.colors = &PillColors::forHex(category.color ? std::optional<std::string_view>(category.color->view()) : std::nullopt);
    return pill;
}

CategoryPillModel unknownCategoryPill(std::string pillId)
{
    CategoryPillModel pill;
    pill.id = std::move(pillId);
    pill.name = QStringLiteral("Unknown category");
    pill.colors = &PillColors::forHex(std::nullopt);
    return pill;
}

} // namespace fenlark::transactions
