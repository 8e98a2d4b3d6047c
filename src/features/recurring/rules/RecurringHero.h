#pragma once

#include "features/recurring/rules/RecurringFigures.h"
#include "ui/page/PageTone.h"
#include "ui/page/SectionValue.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The hero's texts, tones and bar weights, and the ended section's header, from the page figures.
namespace fenlark::recurring::hero {

// One kind in the legend and the bar.
struct LegendEntry
{
    std::string kind;
    QString shortLabel;
    QString amountText;
    RecurringTint tint = RecurringTint::Other;

    bool operator==(const LegendEntry &) const = default;
};

struct HeroView
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool hasSegments READ hasSegments)

    FENLARK_VALUE(QString, spendText);
    FENLARK_VALUE(QString, incomeText);
    // Positive while any money comes in (the raw figure, before the text rounds), else muted.
    FENLARK_VALUE(fenlark::ui::tone::PageTone, incomeTone);
    std::vector<LegendEntry> entries;
    // One weight per segment: its share of the outflow, or 1 each without an outflow.
    FENLARK_VALUE(QList<qreal>, barWeights);
    FENLARK_VALUE(QString, trackedText); // "12 tracked"
    FENLARK_VALUE(QString, staleText);   // " · 2 stale", empty without stale series

    bool hasSegments() const { return !entries.empty(); }
    bool operator==(const HeroView &) const = default;
};

HeroView heroView(double outflow, double inflow, const std::vector<figures::KindSegment> &segments, int tracked, int staleCount);

// "Paused, archived & ended · 3", as spoken; the header shows it in capitals.
QString endedHeaderTitle(int count);

} // namespace fenlark::recurring::hero
