#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::debt {

// The price of reaching a chosen debt-free month; no target when the backend prices none.
struct DebtRecommendedPlanPreview
{
    struct Target
    {
        records::Text targetPayoffDate;
        bool achievable = false;
        std::optional<double> requiredMonthlyExtra;
        std::optional<double> additionalMonthlyExtra;
        records::Text note;

        bool operator==(const Target &) const = default;

        static constexpr auto jsonFields()
        {
            using R = Target;
            using namespace records;
            return fieldList(required("targetPayoffDate", &R::targetPayoffDate), required("achievable", &R::achievable),
                             optional("requiredMonthlyExtra", &R::requiredMonthlyExtra),
                             optional("additionalMonthlyExtra", &R::additionalMonthlyExtra), required("note", &R::note));
        }
    };

    std::optional<Target> target;

    bool operator==(const DebtRecommendedPlanPreview &) const = default;

    static constexpr auto jsonFields()
    {
        using R = DebtRecommendedPlanPreview;
        using namespace records;
        return fieldList(optional("target", &R::target));
    }
};

} // namespace fenlark::debt
