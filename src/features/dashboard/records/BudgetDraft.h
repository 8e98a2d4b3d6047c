/*
 * Holds a month's proposed budget as one record: the totals and the lines it is made of.
 * jsonFields ties each member to its JSON key, and DashboardRules::attentionItems reads kind,
 * targetMonth and the number of lines to word its draft item.
 */
#pragma once

#include "features/dashboard/records/BudgetDraftLine.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::dashboard {

// The budget the backend proposes for a month.
struct BudgetDraft
{
    records::Text id;
    // Optional: a draft without a kind is worded as a new budget, not as an adjustment.
    std::optional<records::Text> kind; // "adjustment": budgets that drifted from recent spending
    records::Text targetMonth;         // "yyyy-MM"
    double proposedTotal = 0;
    double conservativeMonthlyIncome = 0;
    bool isProposer = false;
    std::vector<BudgetDraftLine> lines;

    bool operator==(const BudgetDraft &) const = default;

    template<class R = BudgetDraft>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // The key for id is "_id", not the member's name.
        return fieldList(required("_id", &R::id), optional("kind", &R::kind), required("targetMonth", &R::targetMonth),
                         required("proposedTotal", &R::proposedTotal),
                         required("conservativeMonthlyIncome", &R::conservativeMonthlyIncome),
                         required("isProposer", &R::isProposer), required("lines", &R::lines));
    }
};

} // namespace fenlark::dashboard
