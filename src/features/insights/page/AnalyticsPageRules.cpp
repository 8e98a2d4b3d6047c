/*
 * Decides the column layout and the header's loading month from plain arguments alone: a width of
 * 992 already gives two columns, 991 one.
 */
#include "features/insights/page/AnalyticsPageRules.h"

#include "features/insights/rules/MonthKeys.h"

namespace fenlark::insights {

bool showsTwoColumns(double contentWidth)
{
    return contentWidth >= kTwoColumnWidth;
}

std::optional<QString> headerPendingMonth(AnalyticsTab tab, bool isRefreshing, const std::string &selectedMonth)
{
    if (tab != AnalyticsTab::Overview || !isRefreshing)
        return std::nullopt;
    return monthNameLabel(selectedMonth);
}

} // namespace fenlark::insights
