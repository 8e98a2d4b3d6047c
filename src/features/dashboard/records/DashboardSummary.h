/*
 * Holds the month's income and spending totals together with a row per category. The rows feed
 * DashboardRules::spendingRows, which turns their negative amounts into positive spending and
 * fills gaps in colour and icon from them.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::dashboard {

// The month's transaction summary the dashboard reads, with spending per category.
struct DashboardSummary
{
    // One category's amount in the month; spending is negative.
    struct CategoryRow
    {
        records::Text categoryId;
        records::Text categoryName;
        // spendingRows negates this: -45 becomes 45 spent, while a positive amount counts as no
        // spending.
        double amount = 0;
        std::optional<records::Text> color;
        std::optional<records::Text> icon;

        bool operator==(const CategoryRow &) const = default;

        template<class R = CategoryRow>
        static constexpr auto jsonFields()
        {
            using namespace records;
            // The nested row has its own field list, separate from the summary's, so a new row
            // member is added here and not below.
            return decodeOnlyFieldList(required("categoryId", &R::categoryId), required("categoryName", &R::categoryName),
                                       required("amount", &R::amount), optional("color", &R::color), optional("icon", &R::icon));
        }
    };

    double totalIncome = 0;
    double totalExpenses = 0;
    double netChange = 0;
    // Optional, so a summary without it differs from one where it is 0.
    std::optional<double> netExpenses;
    std::int64_t transactionCount = 0;
    std::vector<CategoryRow> expensesByCategory;

    bool operator==(const DashboardSummary &) const = default;

    template<class R = DashboardSummary>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // The rows are listed like any other field; their own keys come from
        // CategoryRow::jsonFields.
        return decodeOnlyFieldList(required("totalIncome", &R::totalIncome), required("totalExpenses", &R::totalExpenses),
                                   required("netChange", &R::netChange), optional("netExpenses", &R::netExpenses),
                                   required("transactionCount", &R::transactionCount),
                                   required("expensesByCategory", &R::expensesByCategory));
    }
};

} // namespace fenlark::dashboard
