#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace fenlark::records {
struct BudgetCategory;
}

namespace fenlark::transactions {

struct PillColors;

// One category pill of a row: its identity within the row (the category id, or the line's
// position, "-" and the category id for split lines), name, icon and colours.
struct CategoryPillModel
{
    std::string id;
    QString name;
    std::optional<QString> icon; // absent for none or an empty name
    const PillColors *colors = nullptr;

    bool operator==(const CategoryPillModel &) const = default;
};

CategoryPillModel makePillModel(const records::BudgetCategory &category, std::string pillId);
// The pill of a split line whose category nobody knows.
CategoryPillModel unknownCategoryPill(std::string pillId);

} // namespace fenlark::transactions
