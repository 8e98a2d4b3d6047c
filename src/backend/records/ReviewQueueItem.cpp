/*
 * Works out a review item's title, flag labels, flag softness and proposed category, mostly by
 * falling back from one optional field to the next.
 */
#include "backend/records/ReviewQueueItem.h"

#include "backend/records/TextMatching.h"

#include <algorithm>

namespace fenlark::records {

std::optional<std::string> ReviewQueueItem::flagLabel(std::string_view flag)
{
    if (flag == "possible_duplicate")
        return "Possible duplicate";
    if (flag == "new_merchant_large")
        return "Large, new merchant";
    if (flag == "amount_outlier")
        return "Unusual amount";
    return std::nullopt;
}

std::string ReviewQueueItem::resolvedTitle() const
{
    // Only emptiness is tested here, without trimming, so a title of spaces is returned as it is.
    if (displayTitle && !displayTitle->empty())
        return *displayTitle;
    if (merchantName) {
        const std::string_view merchant = trimmedWhitespaceAndNewlines(*merchantName);
        if (!merchant.empty())
            return std::string(merchant);
    }
    return description;
}

bool ReviewQueueItem::hasOnlySoftReviewFlags() const
{
    if (!flags)
        return true;
    // An empty list also gives true; a single flag outside softReviewFlags gives false.
    return std::all_of(flags->begin(), flags->end(), [](const std::string &flag) {
        return std::find(softReviewFlags.begin(), softReviewFlags.end(), flag) != softReviewFlags.end();
    });
}

std::optional<ReviewCategorySummary> ReviewQueueItem::proposedCategory() const
{
    // A suggestion wins without a look at its name; the uncategorized test applies only to the
    // current category.
    if (suggestedCategory)
        return suggestedCategory;
    // Spaces and tabs only: a name with a line break around it is not the uncategorized one.
    if (equalsIgnoringCase(trimmedWhitespace(category.name), "uncategorized"))
        return std::nullopt;
    return category;
}

} // namespace fenlark::records
