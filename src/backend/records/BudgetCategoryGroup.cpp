/*
 * Decides which groups suit a category type and puts groups in display order. The sort works on
 * its own by-value list and returns it, comparing names with one ICU collator created per call, or
 * by plain string order when none is available.
 */
#include "backend/records/BudgetCategoryGroup.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <algorithm>
#include <memory>

namespace fenlark::records {

bool BudgetCategoryGroup::isOfferedFor(std::string_view categoryType) const
{
    // An absent `isSystem` passes; only an explicit true excludes the group.
    return isActive && isSystem != true && equalsIgnoringCase(type, categoryType);
}

std::vector<BudgetCategoryGroup> BudgetCategoryGroup::sortedForDisplay(std::vector<BudgetCategoryGroup> groups,
                                                                       const std::string &localeId)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale(localeId.c_str()), status));
    if (U_SUCCESS(status) && collator) {
        // Secondary strength: accents count, letter case does not.
        collator->setStrength(icu::Collator::SECONDARY);
    } else {
        // A null collator is the one signal the comparator checks to fall back to plain string
        // order.
        collator.reset();
    }
    // Stable, so names the collator finds equal, such as "Food" and "food" under the same
    // sortOrder, keep their incoming order.
    std::stable_sort(groups.begin(), groups.end(), [&collator](const BudgetCategoryGroup &a, const BudgetCategoryGroup &b) {
        if (a.sortOrder != b.sortOrder)
            return a.sortOrder < b.sortOrder;
        if (!collator)
            return a.name < b.name;
        UErrorCode compareStatus = U_ZERO_ERROR;
        const auto order = collator->compareUTF8(icu::StringPiece(a.name.data(), static_cast<int32_t>(a.name.size())),
                                                 icu::StringPiece(b.name.data(), static_cast<int32_t>(b.name.size())),
                                                 compareStatus);
        // A failed comparison counts as not less.
        return U_SUCCESS(compareStatus) && order == UCOL_LESS;
    });
    return groups;
}

} // namespace fenlark::records
