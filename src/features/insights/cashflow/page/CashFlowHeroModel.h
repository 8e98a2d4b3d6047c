#pragma once

#include "features/insights/records/CashFlowDashboards.h"
#include "ui/page/SectionObject.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace fenlark::insights {

// What the cash-flow page hands the hero for the shown month.
struct CashFlowHeroInputs
{
    QString monthName;             // "June"
    bool isCurrentMonth = false;
    CashFlowTotals summary;        // the month's
    CashFlowTotals comparison;     // the comparison period's
    double netPercentChange = 0;   // the net's change against the comparison, in percent
    QString comparisonRange;       // "May 1 - May 31"
    bool isEstimate = false;       // the backend is still totalling the month's history
    std::optional<double> typicalKept; // what a typical month keeps; the current month only
};

// One run of the comparison line, each drawn in its own style.
struct CashFlowHeroSegment
{
    enum class Kind { Literal, Amount, Gain, Loss };

    QString text;
    Kind kind = Kind::Literal;

    bool operator==(const CashFlowHeroSegment &) const = default;
};

// The hero's comparison line: the change against the comparison period and what a typical
// month keeps; empty when there is no line.
std::vector<CashFlowHeroSegment> cashFlowHeroComparison(const CashFlowHeroInputs &inputs);

namespace cashflowhero {
Q_NAMESPACE
QML_NAMED_ELEMENT(CashFlowHeroStyle)

// The figure's colour: strong ink with no activity, else gain or loss.
enum class FigureTone { Neutral, Gain, Loss };
Q_ENUM_NS(FigureTone)
// How a run of the comparison line is drawn.
enum class SegmentKind { Literal, Amount, GainChange, LossChange };
Q_ENUM_NS(SegmentKind)
} // namespace cashflowhero

struct CashFlowHeroValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, headline);
    FENLARK_VALUE(QString, accessibleLabel);
    FENLARK_VALUE(bool, isEstimate);
    FENLARK_VALUE(bool, noActivity);
    // The figure: the net's magnitude (the status word and the tone tell kept from overspent).
    FENLARK_VALUE(double, figureValue);
    FENLARK_VALUE(fenlark::insights::cashflowhero::FigureTone, figureTone);
    FENLARK_VALUE(QString, noActivityText);
    FENLARK_VALUE(double, income);
    FENLARK_VALUE(double, spend);
    // Each amount over the larger of income and spend (at least a cent), clamped to 0 ... 1.
    FENLARK_VALUE(double, inFraction);
    FENLARK_VALUE(double, outFraction);
    FENLARK_VALUE(QString, inAccessibleLabel);
    FENLARK_VALUE(QString, outAccessibleLabel);
    FENLARK_VALUE(QString, estimateNote);
    // [{text, kind}], kind a CashFlowHeroStyle.SegmentKind; the whole line as plain text.
    FENLARK_VALUE(QVariantList, comparisonSegments);
    FENLARK_VALUE(QString, comparisonText);
    bool operator==(const CashFlowHeroValues &) const = default;

    static CashFlowHeroValues make(const CashFlowHeroInputs &inputs);
};

// The card at the top of the cash-flow page: how much the month kept or overspent, money in
// against money out, the estimate warning and the comparison line. Everything follows from the
// inputs of setInputs; the view only draws. Main thread only.
class CashFlowHeroModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<CashFlowHeroModel, CashFlowHeroValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::insights::CashFlowHeroValues)

public:
    using SectionObject::SectionObject;

    void setInputs(const CashFlowHeroInputs &inputs) { set(CashFlowHeroValues::make(inputs)); }

    // A bar's width in a track `trackWidth` wide, for an amount and its share (inFraction,
    // outFraction): at least 8 points for an amount above zero, none for zero or less.
    Q_INVOKABLE double barWidth(double amount, double fraction, double trackWidth) const;
};

} // namespace fenlark::insights
