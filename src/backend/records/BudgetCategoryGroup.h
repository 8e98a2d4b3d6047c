#pragma once

#include "backend/records/RecordFields.h"
#include "backend/records/TextMatching.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::records {

// A named group that categories belong to; identity `id`.
struct BudgetCategoryGroup
{
    Text id;
    Text name;
    Text type; // same vocabulary as BudgetCategory::type, compared ignoring case
    double sortOrder = 0;
    bool isDefault = false;
    bool isActive = false;
    std::optional<bool> isSystem;

    // Whether the group is offered for a category of `categoryType` ("Income" or "Expense").
    bool isOfferedFor(std::string_view categoryType) const;

    // Ascending sortOrder; equal sortOrder by name, compared for `localeId` ignoring case.
    static std::vector<BudgetCategoryGroup> sortedForDisplay(std::vector<BudgetCategoryGroup> groups,
                                                             const std::string &localeId = defaultLocaleId());

    bool operator==(const BudgetCategoryGroup &) const = default;

    template<class R = BudgetCategoryGroup>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id),
                         required("name", &R::name),
                         required("type", &R::type),
                         required("sortOrder", &R::sortOrder),
                         required("isDefault", &R::isDefault),
                         required("isActive", &R::isActive),
                         optional("isSystem", &R::isSystem));
    }
};

} // namespace fenlark::records
