#pragma once

#include "features/insights/chart/rules/BandChartFrame.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <utility>

namespace fenlark::insights {

// What a chart with a band per bucket shows of its bands, as one value (`chart.bands.barWidth`):
// a band's and a bar's width, the two bars of a pair shifted from the band's centre (the left
// one first), where the value labels end and the bucket labels start, and the bucket labels
// ({label, x}) the chart writes under its bands.
struct BandValues
{
    Q_GADGET
    QML_VALUE_TYPE(bandValues)
    Q_PROPERTY(qreal bandWidth MEMBER bandWidth)
    Q_PROPERTY(qreal barWidth MEMBER barWidth)
    Q_PROPERTY(qreal leadingOffset MEMBER leadingOffset)
    Q_PROPERTY(qreal trailingOffset MEMBER trailingOffset)
    Q_PROPERTY(qreal yLabelRight MEMBER yLabelRight)
    Q_PROPERTY(qreal xLabelTop MEMBER xLabelTop)
    Q_PROPERTY(QVariantList labels MEMBER labels)

public:
    qreal bandWidth = 0;
    qreal barWidth = 0;
    qreal leadingOffset = 0;
    qreal trailingOffset = 0;
    qreal yLabelRight = 0;
    qreal xLabelTop = 0;
    QVariantList labels;

    static BandValues of(const chart::BandChartFrame &band, QVariantList labels)
    {
        const chart::PlanLayout &layout = band.layout();
        BandValues values;
        values.bandWidth = layout.bandWidth;
        values.barWidth = layout.barWidth;
        values.leadingOffset = layout.budgetOffset;
        values.trailingOffset = layout.actualOffset;
        values.yLabelRight = layout.plot.left() - chart::kYLabelGap;
        values.xLabelTop = layout.plot.bottom() + chart::kXLabelGap;
        values.labels = std::move(labels);
        return values;
    }

    bool operator==(const BandValues &) const = default;
};

} // namespace fenlark::insights
