/*
 * Sorts categories into the picker's groups in one pass, opening a group when its first category
 * arrives, so a group without categories does not appear. One map leads from a group id to its
 * place in the result, another from the id to the record that supplies name and sort order. A
 * stable sort then puts the groups in display order.
 */
#include "features/ledgerkit/picker/rules/CategoryPickerGroup.h"

#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/QtText.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace fenlark::transactions {

std::vector<CategoryPickerGroup> CategoryPickerGroup::build(const std::vector<records::BudgetCategory> &categories,
                                                            const std::vector<records::BudgetCategoryGroup> &groups)
{
    static const std::string other = "other";
    std::unordered_map<std::string, const records::BudgetCategoryGroup *> byId;
    for (const auto &group : groups)
        byId.emplace(group.id.str(), &group); // the first of an id counts

    std::vector<CategoryPickerGroup> out;
    // Holds positions rather than pointers, as out may move its elements when it grows.
    std::unordered_map<std::string, std::size_t> slot;
    for (const auto &category : categories) {
        // A category without a group id and one whose id no given group has both end under this
        // key.
        std::string key = other;
        if (category.categoryGroupId && byId.contains(category.categoryGroupId->str()))
            key = category.categoryGroupId->str();
        auto found = slot.find(key);
        if (found == slot.end()) {
            found = slot.emplace(key, out.size()).first;
            CategoryPickerGroup group;
            group.id = key;
            const auto known = byId.find(key);
            group.name = known == byId.end() ? QCoreApplication::translate("CategoryPickerGroup", "Other")
                                               : records::qstr(known->second->name);
            out.push_back(std::move(group));
        }
        out[found->second].categories.push_back(category);
    }
    // Without groups each category is under "other", so there is at most one group and nothing to
    // sort.
    if (groups.empty())
        return out;
    const auto order = [&byId](const CategoryPickerGroup &group) {
        const auto known = byId.find(group.id);
        // The largest double sorts a group without a record behind any smaller sortOrder.
        return known == byId.end() ? std::numeric_limits<double>::max() : known->second->sortOrder;
    };
    std::stable_sort(out.begin(), out.end(),
                     [&order](const CategoryPickerGroup &a, const CategoryPickerGroup &b) { return order(a) < order(b); });
    return out;
}

} // namespace fenlark::transactions
