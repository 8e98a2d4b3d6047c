#include "features/insights/page/AnalyticsPageRules.h"

#include "features/insights/rules/MonthKeys.h"

namespace fenlark::insights {

QString tabText(AnalyticsTab tab)
{
    return tab == AnalyticsTab::Trends ? QStringLiteral("trends") : QStringLiteral("overview");
}

bool showsTwoColumns(double contentWidth)
{
    return contentWidth >= kTwoColumnWidth;
}

AnalyticsOverviewContent overviewContent(const AnalyticsOverviewFacts &facts)
{
    if (facts.appliedMonth && *facts.appliedMonth == facts.displayedMonth)
        return AnalyticsOverviewContent::Sections;
    if (facts.hasError && facts.connected)
        return AnalyticsOverviewContent::Failure;
    return AnalyticsOverviewContent::Skeleton;
}

std::optional<QString> headerPendingMonth(AnalyticsTab tab, bool isRefreshing, const std::string &selectedMonth)
{
    if (tab != AnalyticsTab::Overview || !isRefreshing)
        return std::nullopt;
    return monthNameLabel(selectedMonth);
}

} // namespace fenlark::insights
