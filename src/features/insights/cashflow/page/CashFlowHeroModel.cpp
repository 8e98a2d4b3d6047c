/*
 * Turns one set of month totals into the finished texts, tones and bar fractions of the hero card.
 * CashFlowHeroValues::make settles the status and the figure first, then asks
 * cashFlowHeroComparison for the comparison line and flattens its segments into a list for the
 * view and one plain string. Sentences are built from translated templates, so the order of words
 * and figures is the translation's. Nothing is kept between calls, and the same inputs give the
 * same values in a given language.
 */
#include "features/insights/cashflow/page/CashFlowHeroModel.h"

#include "ui/FigureSentence.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace fenlark::insights {

namespace {

struct HeroTr
{
    Q_DECLARE_TR_FUNCTIONS(CashFlowHero)
};

constexpr double kMinimumBarWidth = 8;
// Keeps the divisor of the bar fractions above zero: with income and spend both 0 the scale is
// 0.01 and both fractions come out as 0.
constexpr double kMinimumScale = 0.01;

// The count matters as well as the amounts: a month with one transaction but zero income and spend
// is active, and reads "kept" rather than "nothing yet".
bool hasNoActivity(const CashFlowTotals &summary)
{
    return summary.income == 0 && summary.spend == 0 && summary.transactionCount == 0;
}

// Adds a sentence's words to the line, run together with the sentence's words before them.
void appendLiteral(std::vector<CashFlowHeroSegment> &line, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!line.empty() && line.back().kind == CashFlowHeroSegment::Kind::Literal)
        line.back().text += text;
    else
        line.push_back({text, CashFlowHeroSegment::Kind::Literal});
}

// Adds a translated sentence, each %N standing for figures[N - 1]: each figure keeps its own
// colour wherever the translation puts it.
void appendSentence(std::vector<CashFlowHeroSegment> &line, const QString &sentence,
                    const std::vector<CashFlowHeroSegment> &figures)
{
    for (const ui::FigureSentence::Piece &piece : ui::FigureSentence::pieces(sentence)) {
        if (piece.figure == 0) {
            appendLiteral(line, piece.words);
            continue;
        }
        // A translation that names a figure beyond the list, such as %4 with three figures, loses
        // that placeholder instead of reading past the end.
        if (std::size_t(piece.figure) > figures.size())
            continue;
        const CashFlowHeroSegment &figure = figures[std::size_t(piece.figure) - 1];
        // A literal figure joins the words around it, so "%1 vs %2 in %3" with "May" as the third
        // gives four runs: the change, " vs ", the amount and " in May".
        if (figure.kind == CashFlowHeroSegment::Kind::Literal)
            appendLiteral(line, figure.text);
        else
            line.push_back(figure);
    }
}

} // namespace

std::vector<CashFlowHeroSegment> cashFlowHeroComparison(const CashFlowHeroInputs &inputs)
{
    using Kind = CashFlowHeroSegment::Kind;
    // A fragment without a capital or a full stop, placed after "Your" or "your" below. A typical
    // month of zero or less counts as unknown.
    const std::optional<QString> typical = inputs.typicalKept && *inputs.typicalKept > 0
        ? std::optional(HeroTr::tr("typical month keeps %1").arg(ui::MoneyText::formatWholeMoney(*inputs.typicalKept)))
        : std::nullopt;
    const double comparedNet = inputs.comparison.netIncome;
    const CashFlowHeroSegment compared{ui::MoneyText::full(comparedNet), Kind::Amount};
    // Decided by the number of transactions, so a comparison period whose net is 0 but which had
    // activity is still compared.
    const bool noPriorData = inputs.comparison.transactionCount < 1;

    std::vector<CashFlowHeroSegment> line;
    if (!hasNoActivity(inputs.summary)) {
        if (noPriorData) {
            line.push_back({HeroTr::tr("No prior-month data to compare"), Kind::Literal});
        } else {
            // Zero and a value that is not a number show the down arrow. Between two overspends
            // the arrow is the overspend's: a net that rose is a smaller overspend, pointing down.
            const bool bothOverspent = inputs.summary.netIncome < 0 && comparedNet < 0;
            const bool up = bothOverspent ? inputs.netPercentChange < 0 : inputs.netPercentChange > 0;
            const QString arrow = up ? QStringLiteral("\u25B2") : QStringLiteral("\u25BC");
            // The colour follows the two nets and not the arrow: -100 against -300 is a gain,
            // though a positive change draws the down arrow there. Equal nets count as a gain.
            const bool gained = inputs.summary.netIncome >= comparedNet;
            //: The change in net, the comparison period's net and the period: "▲ 12% vs $340.00 in May".
            appendSentence(line, HeroTr::tr("%1 vs %2 in %3"),
                           {{arrow + QLatin1Char(' ') + ui::MoneyText::percentText(inputs.netPercentChange),
                             gained ? Kind::Gain : Kind::Loss},
                            compared,
                            {inputs.comparisonRange, Kind::Literal}});
        }
    } else if (noPriorData) {
        // Nothing this month and nothing to compare with: the typical month alone, if known.
        if (typical)
            line.push_back({HeroTr::tr("Your %1").arg(*typical), Kind::Literal});
        return line;
    } else {
        //: The comparison period and its net: "May: $340.00 kept".
        appendSentence(line, comparedNet >= 0 ? HeroTr::tr("%1: %2 kept") : HeroTr::tr("%1: %2 overspent"),
                       {{inputs.comparisonRange, Kind::Literal}, compared});
    }
    // Whatever gets this far has already added its own part, which is why the branch with only the
    // typical month returns early: the dot needs something on its left.
    if (typical)
        line.push_back({QStringLiteral(" \u00B7 ") + HeroTr::tr("your %1").arg(*typical), Kind::Literal});
    return line;
}

CashFlowHeroValues CashFlowHeroValues::make(const CashFlowHeroInputs &inputs)
{
    using cashflowhero::FigureTone;
    using cashflowhero::SegmentKind;
    const CashFlowTotals &summary = inputs.summary;
    const bool quiet = hasNoActivity(summary);
    const QString title = inputs.isCurrentMonth ? HeroTr::tr("This month") : inputs.monthName;
    QString status;
    // Tested before the sign of the net, because an empty month has a net of 0 and would otherwise
    // read as "kept".
    if (quiet)
        status = HeroTr::tr("nothing yet");
    else if (summary.netIncome >= 0)
        status = inputs.isCurrentMonth ? HeroTr::tr("kept so far") : HeroTr::tr("kept");
    else
        status = inputs.isCurrentMonth ? HeroTr::tr("overspent so far") : HeroTr::tr("overspent");
    // Both bars share this scale, so the larger amount fills its track: income 2000 and spend 500
    // give fractions of 1 and 0.25.
    const double scale = std::max({summary.income, summary.spend, kMinimumScale});
    const auto fraction = [scale](double amount) {
        const double share = amount / scale;
        // A share that is not finite becomes 0, since clamping would let a NaN through to the
        // view. A negative amount also ends at 0.
        return std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0.0;
    };

    CashFlowHeroValues values;
    values.headline = (title + QStringLiteral(" \u00B7 ") + status).toUpper();
    values.accessibleLabel = HeroTr::tr("%1, %2").arg(title, status);
    values.isEstimate = inputs.isEstimate;
    values.noActivity = quiet;
    values.figureValue = std::fabs(summary.netIncome);
    // Activity with a net of exactly 0 takes the gain tone, in step with the "kept" status above.
    values.figureTone = quiet ? FigureTone::Neutral : summary.netIncome < 0 ? FigureTone::Loss : FigureTone::Gain;
    values.noActivityText = HeroTr::tr("No money has moved in %1 yet.").arg(inputs.monthName);
    values.income = summary.income;
    values.spend = summary.spend;
    values.inFraction = fraction(summary.income);
    values.outFraction = fraction(summary.spend);
    values.inAccessibleLabel = HeroTr::tr("Money in, %1").arg(ui::MoneyText::full(summary.income));
    values.outAccessibleLabel = HeroTr::tr("Money out, %1").arg(ui::MoneyText::full(summary.spend));
    values.estimateNote = HeroTr::tr("Some of %1's activity is still being totalled, so this figure may still move.")
                              .arg(inputs.monthName);
    for (const CashFlowHeroSegment &segment : cashFlowHeroComparison(inputs)) {
        SegmentKind kind = SegmentKind::Literal;
        // Maps the C++ segment kind to the enum registered for QML. A new kind needs a case here,
        // or it is drawn as a literal.
        switch (segment.kind) {
        case CashFlowHeroSegment::Kind::Literal: kind = SegmentKind::Literal; break;
        case CashFlowHeroSegment::Kind::Amount: kind = SegmentKind::Amount; break;
        case CashFlowHeroSegment::Kind::Gain: kind = SegmentKind::GainChange; break;
        case CashFlowHeroSegment::Kind::Loss: kind = SegmentKind::LossChange; break;
        }
        // The kind travels as a plain int inside the map, which the view compares with the values
        // of CashFlowHeroStyle.
        values.comparisonSegments.append(
            QVariantMap{{QStringLiteral("text"), segment.text}, {QStringLiteral("kind"), int(kind)}});
        // Built from the same runs as the list, so the plain text cannot differ from what is
        // drawn.
        values.comparisonText += segment.text;
    }
    return values;
}

double CashFlowHeroModel::barWidth(double amount, double fraction, double trackWidth) const
{
    // Written as negated comparisons so that a NaN amount or track width also gives no bar.
    if (!(amount > 0) || !(trackWidth > 0))
        return 0;
    // In a track 200 wide, a fraction of 0.01 would be 2 wide and is raised to 8, while 0.25 gives
    // 50.
    return std::max(kMinimumBarWidth, std::clamp(fraction, 0.0, 1.0) * trackWidth);
}

} // namespace fenlark::insights
