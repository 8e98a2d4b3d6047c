#pragma once

#include "backend/records/RecordFields.h"
#include "features/debt/exports/DebtKinds.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::debt {

// The saved payoff plan. Equality field by field: an absent and an empty custom order differ.
struct DebtPayoffStrategy
{
    records::Text id;
    records::Spelled<DebtStrategy> strategy; // any other text the backend keeps goes back as it came
    std::optional<std::vector<records::Text>> customPriorityOrder;
    double monthlyExtraPayment = 0;
    std::optional<records::Text> targetPayoffDate;

    bool operator==(const DebtPayoffStrategy &) const = default;

    template<class R = DebtPayoffStrategy>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("_id", &R::id), required("strategy", &R::strategy),
                         optional("customPriorityOrder", &R::customPriorityOrder),
                         required("monthlyExtraPayment", &R::monthlyExtraPayment),
                         optional("targetPayoffDate", &R::targetPayoffDate));
    }
};

} // namespace fenlark::debt
