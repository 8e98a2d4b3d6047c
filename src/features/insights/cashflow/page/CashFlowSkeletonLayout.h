#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace fenlark::insights {

// The cash-flow skeletons' shapes, so that the page does not jump when the data arrive: the
// flow placeholder's ribbons and targets, the week placeholder's bars and the upcoming rows'
// text lines, all from the width they are given.
namespace skeleton {

struct FlowTarget
{
    double top;
    double height;
};
inline constexpr FlowTarget kFlowTargets[] = {{0, 64}, {72, 48}, {128, 36}, {172, 28}, {208, 24}};
inline constexpr double kWeekFractions[] = {0.55, 0.8, 0.45, 0.7, 0.6, 0.35};

// The ribbons' length in a flow placeholder `width` wide: what is left beside the source bar,
// the target bars and the labels' room; 0 at 170 points or less.
double flowSpan(double width);
// The week bars' gap (6 % of the width) and width (six bars, five gaps).
double weekGap(double width);
double weekBarWidth(double width);
// The upcoming row `index`'s two text lines in `width`: 50, 40 or 30 % and 36 or 28 %.
double upcomingTitleWidth(int index, double width);
double upcomingSubtitleWidth(int index, double width);

} // namespace skeleton

class CashFlowSkeletonLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // [{top, height}] of the flow targets; the week bars' fractions.
    Q_PROPERTY(QVariantList flowTargets READ flowTargets CONSTANT FINAL)
    Q_PROPERTY(QVariantList weekFractions READ weekFractions CONSTANT FINAL)

public:
    using QObject::QObject;

    QVariantList flowTargets() const;
    QVariantList weekFractions() const;

    Q_INVOKABLE double flowSpan(double width) const { return skeleton::flowSpan(width); }
    Q_INVOKABLE double weekGap(double width) const { return skeleton::weekGap(width); }
    Q_INVOKABLE double weekBarWidth(double width) const { return skeleton::weekBarWidth(width); }
    Q_INVOKABLE double upcomingTitleWidth(int index, double width) const
    {
        return skeleton::upcomingTitleWidth(index, width);
    }
    Q_INVOKABLE double upcomingSubtitleWidth(int index, double width) const
    {
        return skeleton::upcomingSubtitleWidth(index, width);
    }
    // A hero row's bar: the full width for the first row, 72 % for the others.
    Q_INVOKABLE double heroBarWidth(int index, double width) const;
};

} // namespace fenlark::insights
