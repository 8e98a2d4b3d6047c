#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::debt {

// What reaching a chosen debt-free month takes. Declared outside the preview: clang reads a
// nested type's default member initialisers only once the enclosing type is complete, too late
// for the codec's optional of it.
struct DebtPlanTarget
{
    records::Text targetPayoffDate;
    bool achievable = false;
    std::optional<double> requiredMonthlyExtra;
    std::optional<double> additionalMonthlyExtra;
    records::Text note; // the backend's English sentence, for a reply without the fields below
    std::optional<records::Text> debtFreeMonth; // "yyyy-MM", when achievable
    std::optional<bool> tooSoon;                // when not: the month is this one or before

    bool operator==(const DebtPlanTarget &) const = default;

    template<class R = DebtPlanTarget>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("targetPayoffDate", &R::targetPayoffDate), required("achievable", &R::achievable),
                         optional("requiredMonthlyExtra", &R::requiredMonthlyExtra),
                         optional("additionalMonthlyExtra", &R::additionalMonthlyExtra), required("note", &R::note),
                         optional("debtFreeMonth", &R::debtFreeMonth), optional("tooSoon", &R::tooSoon));
    }
};

// The price of reaching a chosen debt-free month; no target when the backend prices none.
struct DebtRecommendedPlanPreview
{
    using Target = DebtPlanTarget;

    std::optional<Target> target;

    bool operator==(const DebtRecommendedPlanPreview &) const = default;

    template<class R = DebtRecommendedPlanPreview>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(optional("target", &R::target));
    }
};

} // namespace fenlark::debt
