/*
 * Describes one category's proposed amount within a BudgetDraft, together with the spending
 * figures behind it and the user's own changes. The status texts stay as received; isLumpy and
 * isSkipped turn them into yes or no by exact comparison.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::dashboard {

// One proposed budget of a draft, per category and scope.
struct BudgetDraftLine
{
    records::Text categoryId;
    records::Text categoryName;
    std::optional<records::Text> categoryIcon;
    records::Text classification; // "lumpy": an irregular expense kept as a reserve
    records::Text scope;          // "personal" or "joint"
    double proposedAmount = 0;
    records::Text confidence;
    records::Text reason;
    records::Text lineStatus; // "skipped": switched off by the user
    // Kept beside proposedAmount, which it doesn't overwrite, so both the proposal and the edit
    // stay readable.
    std::optional<double> userEditedAmount;
    std::optional<double> medianSpend;
    std::optional<double> monthsObserved;
    std::optional<double> derivedAmount;

    // A category can have a personal and a joint line, so the category alone isn't unique: "food"
    // gives "food-personal" and "food-joint".
    std::string id() const { return categoryId + "-" + scope; }
    bool isLumpy() const { return classification == "lumpy"; }
    // A skipped line stays in the draft's list, so lines.size() still counts it.
    bool isSkipped() const { return lineStatus == "skipped"; }

    bool operator==(const BudgetDraftLine &) const = default;

    template<class R = BudgetDraftLine>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // Members that are std::optional are listed with optional, the plain ones with required;
        // keep the two in step.
        return fieldList(required("categoryId", &R::categoryId), required("categoryName", &R::categoryName),
                         optional("categoryIcon", &R::categoryIcon), required("classification", &R::classification),
                         required("scope", &R::scope), required("proposedAmount", &R::proposedAmount),
                         required("confidence", &R::confidence), required("reason", &R::reason),
                         required("lineStatus", &R::lineStatus), optional("userEditedAmount", &R::userEditedAmount),
                         optional("medianSpend", &R::medianSpend), optional("monthsObserved", &R::monthsObserved),
                         optional("derivedAmount", &R::derivedAmount));
    }
};

} // namespace fenlark::dashboard
