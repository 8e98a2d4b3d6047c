#pragma once

#include "backend/records/RecordFields.h"
#include "backend/records/ReviewAccountSummary.h"
#include "backend/records/ReviewCategorySummary.h"
#include "backend/records/TransactionCategorizationDecision.h"
#include "backend/records/TransactionCategoryLine.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::records {

// One transaction waiting for review; identity `id`.
struct ReviewQueueItem
{
    Text id;
    Text accountId;
    Text type;
    double amount = 0;
    Text categoryId;
    Text description;
    std::optional<Text> displayTitle; // JSON key "displayName"
    Text date;
    Text month;
    std::optional<Text> merchantName;
    std::optional<std::vector<Text>> plaidCategory;
    std::optional<bool> isPending;
    std::optional<Text> reviewStatus;
    std::optional<Text> reviewGroupKey;
    std::optional<TransactionCategorizationDecision> categorizationDecision;
    std::optional<bool> isCategorySplit;
    std::optional<Text> suggestedCategoryId;
    std::optional<std::vector<Text>> flags; // absent and empty differ, both read as no flags
    ReviewAccountSummary account;
    ReviewCategorySummary category;
    std::optional<ReviewCategorySummary> suggestedCategory;
    std::optional<std::vector<TransactionCategoryLine>> categoryLines;

    // The flags that alone still let an item count as automatically categorized.
    static constexpr std::array<std::string_view, 2> softReviewFlags{"new_merchant_large", "amount_outlier"};

    // The chip text of a known flag; no value for any other flag.
    static std::optional<std::string> flagLabel(std::string_view flag);

    // A non-empty displayTitle as stored, else the trimmed merchant name when not blank,
    // else the description.
    std::string resolvedTitle() const;
    // Every flag (none included) is a soft review flag.
    bool hasOnlySoftReviewFlags() const;
    // The suggestion, else the current category unless it is the uncategorized one.
    std::optional<ReviewCategorySummary> proposedCategory() const;

    bool operator==(const ReviewQueueItem &) const = default;

    template<class R = ReviewQueueItem>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id),
                         optional("categoryLines", &R::categoryLines),
                         required("accountId", &R::accountId),
                         required("type", &R::type),
                         required("amount", &R::amount),
                         required("categoryId", &R::categoryId),
                         required("description", &R::description),
                         optional("displayName", &R::displayTitle),
                         required("date", &R::date),
                         required("month", &R::month),
                         optional("merchantName", &R::merchantName),
                         optional("plaidCategory", &R::plaidCategory),
                         optional("isPending", &R::isPending),
                         optional("reviewStatus", &R::reviewStatus),
                         optional("reviewGroupKey", &R::reviewGroupKey),
                         optional("categorizationDecision", &R::categorizationDecision),
                         optional("isCategorySplit", &R::isCategorySplit),
                         optional("suggestedCategoryId", &R::suggestedCategoryId),
                         optional("flags", &R::flags),
                         required("account", &R::account),
                         required("category", &R::category),
                         optional("suggestedCategory", &R::suggestedCategory));
    }
};

} // namespace fenlark::records
