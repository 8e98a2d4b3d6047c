#pragma once

#include "features/recurring/rules/RecurringFigures.h"
#include "ui/page/PageTone.h"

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
    Q_PROPERTY(QString spendText MEMBER spendText)
    Q_PROPERTY(QString incomeText MEMBER incomeText)
    Q_PROPERTY(fenlark::ui::tone::PageTone incomeTone MEMBER incomeTone)
    Q_PROPERTY(bool hasSegments READ hasSegments)
    Q_PROPERTY(QList<qreal> barWeights MEMBER barWeights)
    Q_PROPERTY(QString trackedText MEMBER trackedText)
    Q_PROPERTY(QString staleText MEMBER staleText)

public:
    QString spendText;
    QString incomeText;
    // Positive while any money comes in (the raw figure, before the text rounds), else muted.
    ui::PageTone incomeTone = ui::PageTone::Muted;
    std::vector<LegendEntry> entries;
    // One weight per segment: its share of the outflow, or 1 each without an outflow.
    QList<qreal> barWeights;
    QString trackedText; // "12 tracked"
    QString staleText;   // " · 2 stale", empty without stale series

    bool hasSegments() const { return !entries.empty(); }
    bool operator==(const HeroView &) const = default;
};

HeroView heroView(double outflow, double inflow, const std::vector<figures::KindSegment> &segments, int tracked, int staleCount);

// "Paused, archived & ended · 3", as spoken; the header shows it in capitals.
QString endedHeaderTitle(int count);

} // namespace fenlark::recurring::hero
