#pragma once

#include "backend/records/RecordFields.h"

#include <string>
#include <string_view>

namespace fenlark::records {

// The carry-over budget of one category, scope and month; identity `policyId`.
struct BudgetRolloverMonthlySummary
{
    Text policyId;
    Text categoryId;
    Text categoryName;
    Text scope; // "personal" or "joint"; anything else reads as "joint"
    Text month; // "yyyy-MM"
    bool policyEnabled = false;
    bool isEffective = false;
    Text effectiveMonth;
    double openingBalance = 0;
    double baseBudget = 0;
    double carryIn = 0;
    double available = 0;
    double actualExpense = 0;
    double closingBalance = 0;
    double lookbackMonths = 0;
    double maxLookbackMonths = 0;

    const Text &id() const { return policyId; }

    // What the summary adds to the category's budget: the carry-in while the policy is
    // enabled and in effect, else nothing.
    double budgetCarryIn() const { return policyEnabled && isEffective ? carryIn : 0; }

    // "personal" stays personal; every other scope text is "joint".
    static std::string_view normalizedScope(std::string_view scope) { return scope == "personal" ? "personal" : "joint"; }

    // Whether the summary belongs to the budget line of `lineCategoryId` in `lineScope`.
    bool matchesBudgetLine(std::string_view lineCategoryId, std::string_view lineScope) const
    {
        return categoryId == lineCategoryId && normalizedScope(scope) == normalizedScope(lineScope);
    }

    bool operator==(const BudgetRolloverMonthlySummary &) const = default;

    template<class R = BudgetRolloverMonthlySummary>
    static constexpr auto jsonFields()
    {
        return fieldList(required("policyId", &R::policyId),
                         required("categoryId", &R::categoryId),
                         required("categoryName", &R::categoryName),
                         required("scope", &R::scope),
                         required("month", &R::month),
                         required("policyEnabled", &R::policyEnabled),
                         required("isEffective", &R::isEffective),
                         required("effectiveMonth", &R::effectiveMonth),
                         required("openingBalance", &R::openingBalance),
                         required("baseBudget", &R::baseBudget),
                         required("carryIn", &R::carryIn),
                         required("available", &R::available),
                         required("actualExpense", &R::actualExpense),
                         required("closingBalance", &R::closingBalance),
                         required("lookbackMonths", &R::lookbackMonths),
                         required("maxLookbackMonths", &R::maxLookbackMonths));
    }
};

} // namespace fenlark::records
