#pragma once

#include "features/insights/records/CashFlowDashboards.h"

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

// The card at the top of the cash-flow page: how much the month kept or overspent, money in
// against money out, the estimate warning and the comparison line. Everything follows from the
// inputs of setInputs; the view only draws. Main thread only.
class CashFlowHeroModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cash-flow page's model")
    Q_PROPERTY(QString headline READ headline NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool isEstimate READ isEstimate NOTIFY changed FINAL)
    Q_PROPERTY(bool noActivity READ noActivity NOTIFY changed FINAL)
    // The figure: the net's magnitude (the status word and the tone tell kept from overspent).
    Q_PROPERTY(double figureValue READ figureValue NOTIFY changed FINAL)
    Q_PROPERTY(FigureTone figureTone READ figureTone NOTIFY changed FINAL)
    Q_PROPERTY(QString noActivityText READ noActivityText NOTIFY changed FINAL)
    Q_PROPERTY(double income READ income NOTIFY changed FINAL)
    Q_PROPERTY(double spend READ spend NOTIFY changed FINAL)
    Q_PROPERTY(double inFraction READ inFraction NOTIFY changed FINAL)
    Q_PROPERTY(double outFraction READ outFraction NOTIFY changed FINAL)
    Q_PROPERTY(QString inAccessibleLabel READ inAccessibleLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString outAccessibleLabel READ outAccessibleLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString estimateNote READ estimateNote NOTIFY changed FINAL)
    // [{text, kind}], kind a CashFlowHeroModel.SegmentKind; the whole line as plain text.
    Q_PROPERTY(QVariantList comparisonSegments READ comparisonSegments NOTIFY changed FINAL)
    Q_PROPERTY(QString comparisonText READ comparisonText NOTIFY changed FINAL)

public:
    // The figure's colour: strong ink with no activity, else gain or loss.
    enum FigureTone { Neutral, Gain, Loss };
    Q_ENUM(FigureTone)
    enum SegmentKind { Literal, Amount, GainChange, LossChange };
    Q_ENUM(SegmentKind)

    explicit CashFlowHeroModel(QObject *parent = nullptr);

    void setInputs(const CashFlowHeroInputs &inputs);

    QString headline() const;
    QString accessibleLabel() const;
    bool isEstimate() const { return m_inputs.isEstimate; }
    bool noActivity() const;
    double figureValue() const;
    FigureTone figureTone() const;
    QString noActivityText() const;
    double income() const { return m_inputs.summary.income; }
    double spend() const { return m_inputs.summary.spend; }
    double inFraction() const { return fraction(m_inputs.summary.income); }
    double outFraction() const { return fraction(m_inputs.summary.spend); }
    QString inAccessibleLabel() const;
    QString outAccessibleLabel() const;
    QString estimateNote() const;
    QVariantList comparisonSegments() const;
    QString comparisonText() const;

    // A bar's width in a track `trackWidth` wide, for an amount and its share (inFraction,
    // outFraction): at least 8 points for an amount above zero, none for zero or less.
    Q_INVOKABLE double barWidth(double amount, double fraction, double trackWidth) const;

Q_SIGNALS:
    void changed();

private:
    QString title() const;
    QString status() const;
    // The amount over the larger of income and spend (at least a cent), clamped to 0 ... 1.
    double fraction(double amount) const;

    CashFlowHeroInputs m_inputs;
};

} // namespace fenlark::insights
