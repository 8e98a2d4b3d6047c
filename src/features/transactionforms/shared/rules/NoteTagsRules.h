#pragma once

#include <QVariantList>

#include <set>
#include <string>
#include <vector>

namespace fenlark::records {
struct BudgetTag;
}

namespace fenlark::transactionforms::notetags {

// The chips of the note-and-tags group: the household's tags whose id is chosen, by name without
// regard to case in the user's locale; equal names keep the household's order. A chosen id that
// names no tag gives no chip (the choice itself keeps it).
std::vector<records::BudgetTag> selectedTags(const std::set<std::string> &selectedIds,
                                             const std::vector<records::BudgetTag> &tags);
// The same as rows for the view: {id, name, color}, the colour "#RRGGBB" or empty where the
// stored text is not six hex digits (the view then draws the accent).
QVariantList chipRows(const std::set<std::string> &selectedIds, const std::vector<records::BudgetTag> &tags);

} // namespace fenlark::transactionforms::notetags
