#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::records {

// One category of the household; identity `id`.
struct BudgetCategory
{
    Text id;
    Text name;
    Text type; // "Expense" or "Income"; other texts pass through
    bool isActive = false;
    std::optional<bool> isSystem;
    std::optional<bool> isDefault;
    std::optional<Text> categoryGroupId;
    std::optional<Text> parentCategoryId;
    std::optional<Text> color;
    std::optional<Text> icon;

    // The categories page files exactly "Income" under income and everything else under expense.
    bool isIncome() const { return type == "Income"; }

    bool operator==(const BudgetCategory &) const = default;

    template<class R = BudgetCategory>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id),
                         required("name", &R::name),
                         required("type", &R::type),
                         required("isActive", &R::isActive),
                         optional("isSystem", &R::isSystem),
                         optional("isDefault", &R::isDefault),
                         optional("categoryGroupId", &R::categoryGroupId),
                         optional("parentCategoryId", &R::parentCategoryId),
                         optional("color", &R::color),
                         optional("icon", &R::icon));
    }
};

} // namespace fenlark::records
