#pragma once

#include "backend/records/RecordFields.h"
#include "backend/records/ReviewRuleCategory.h"

#include <optional>
#include <string>
#include <string_view>

namespace fenlark::records {

// One categorization rule of the household; identity `id`.
struct ReviewRule
{
    Text id;
    Text matchType;  // "merchant", "keyword", "amount"
    Text matchValue;
    double priority = 0;
    Text source;
    std::optional<Text> inflowKind; // "refund" or "income"
    std::optional<Text> action;     // "category", "transfer", "refund"
    double hitCount = 0;
    std::optional<double> lastAppliedAt;
    double createdAt = 0;
    std::optional<Text> accountId; // no value: all accounts
    ReviewRuleCategory category;

    // What the rules list says about deposits ("deposits only", ...); empty when nothing.
    std::string depositEffectText() const;

    // The rules editor's sentence for a match type or an action; no value for other texts.
    static std::optional<std::string> matchTypeDescription(std::string_view matchType);
    static std::optional<std::string> actionDescription(std::string_view action);

    bool operator==(const ReviewRule &) const = default;

    template<class R = ReviewRule>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id),
                         required("matchType", &R::matchType),
                         required("matchValue", &R::matchValue),
                         required("priority", &R::priority),
                         required("source", &R::source),
                         optional("inflowKind", &R::inflowKind),
                         optional("action", &R::action),
                         required("hitCount", &R::hitCount),
                         optional("lastAppliedAt", &R::lastAppliedAt),
                         required("createdAt", &R::createdAt),
                         optional("accountId", &R::accountId),
                         required("category", &R::category));
    }
};

} // namespace fenlark::records
