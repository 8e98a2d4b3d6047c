#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::records {
struct BudgetCategory;
struct BudgetTransaction;
} // namespace fenlark::records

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

// A household category by its id; null when the household has none of that id.
using PillCategoryLookup = std::function<const records::BudgetCategory *(std::string_view id)>;

// How many pills a split row has: one per line, or one per category its lines name (the first
// line of each, in line order).
enum class SplitPills { EachLine, EachCategory };

// The pills of a transaction's row: a split row (one with lines) has one per line, in line
// order, named by the line's category (the row's own, else the household's, else unknown);
// any other row has its category's one.
std::vector<CategoryPillModel> rowPills(const records::BudgetTransaction &transaction, const PillCategoryLookup &categoryOf,
                                        SplitPills split = SplitPills::EachLine);

} // namespace fenlark::transactions
