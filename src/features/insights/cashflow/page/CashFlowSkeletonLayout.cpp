/*
 * Turns a given width into the sizes of the placeholder shapes, and hands the constant shape
 * tables to QML as variant lists. The calculations keep no state, so the view can ask again
 * whenever its width changes.
 */
#include "features/insights/cashflow/page/CashFlowSkeletonLayout.h"

#include "features/insights/rules/CashFlowPageRules.h"

#include <QVariantMap>

#include <algorithm>

namespace fenlark::insights {

namespace skeleton {

namespace {
constexpr double kSourceBar = 10;
constexpr double kTargetBar = 10;
constexpr double kLabelMinimum = 150;
constexpr double kLabelInset = 92;
constexpr double kLabelShare = 0.46;
constexpr double kWeekGapShare = 0.06;
constexpr int kWeekBars = 6;
} // namespace

double flowSpan(double width)
{
    // The labels get 46 % of the width, but leave at least 92 free and never take less than 150.
    // At 400 that is min(308, 184) = 184, which leaves 400 - 20 - 184 = 196 for the ribbons.
    const double labels = std::max(kLabelMinimum, std::min(width - kLabelInset, kLabelShare * width));
    return std::max(0.0, width - kSourceBar - kTargetBar - labels);
}

double weekGap(double width)
{
    return kWeekGapShare * width;
}

double weekBarWidth(double width)
{
    // At 300 a gap is 18, so five gaps take 90 and each of the six bars gets 35.
    return std::max(0.0, (width - (kWeekBars - 1) * weekGap(width)) / kWeekBars);
}

double upcomingTitleWidth(int index, double width)
{
    // Titles repeat every three rows and subtitles every two, so the same pair of lengths comes
    // back after six rows.
    return width * (50 - (index % 3) * 10) / 100;
}

double upcomingSubtitleWidth(int index, double width)
{
    return width * (36 - (index % 2) * 8) / 100;
}

} // namespace skeleton

QVariantList CashFlowSkeletonLayout::flowTargets() const
{
    QVariantList targets;
    for (const skeleton::FlowTarget &target : skeleton::kFlowTargets)
        targets.append(QVariantMap{{QStringLiteral("top"), target.top}, {QStringLiteral("height"), target.height}});
    return targets;
}

QVariantList CashFlowSkeletonLayout::weekFractions() const
{
    QVariantList fractions;
    for (const double fraction : skeleton::kWeekFractions)
        fractions.append(fraction);
    return fractions;
}

double CashFlowSkeletonLayout::heroBarWidth(int index, double width) const
{
    return skeletonBarWidth(width, index > 0);
}

} // namespace fenlark::insights
