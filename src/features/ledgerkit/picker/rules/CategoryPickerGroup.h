#pragma once

#include "backend/records/BudgetCategory.h"

#include <QString>

#include <string>
#include <vector>

namespace fenlark::records {
struct BudgetCategoryGroup;
}

namespace fenlark::transactions {

// One group of the category picker: a category group, or "other" for categories without a
// known group.
struct CategoryPickerGroup
{
    std::string id;
    QString name;
    std::vector<records::BudgetCategory> categories;

    // The groups in display order: by the groups' sortOrder, "Other" last, ties in order of
    // first appearance; categories keep their given order. Nothing is dropped or added, no
    // group is empty; which categories to offer is the caller's choice.
    static std::vector<CategoryPickerGroup> build(const std::vector<records::BudgetCategory> &categories,
                                                  const std::vector<records::BudgetCategoryGroup> &groups);
};

} // namespace fenlark::transactions
