/*
 * Derives what the cash-flow hero shows from one stored CashFlowHeroInputs: the headline, the
 * figure and its tone, the two bars and the comparison line. setInputs replaces the whole record
 * and emits one signal, and the getters compute their answer afresh on each read, so nothing
 * derived can go stale. The comparison line is built by a free function that both the segment list
 * and the plain text use.
 */
#include "features/insights/cashflow/CashFlowHeroModel.h"

#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace fenlark::insights {

namespace {

// Gives the free function and the model's methods one translation context, "CashFlowHero", instead
// of the model's own class name.
struct HeroTr
{
    Q_DECLARE_TR_FUNCTIONS(CashFlowHero)
};

constexpr double kMinimumBarWidth = 8;
// Keeps the divisor in fraction() above zero when the month has neither income nor spend.
constexpr double kMinimumScale = 0.01;

// The transaction count matters as well as the amounts: a month whose transactions sum to zero
// still counts as active.
bool hasNoActivity(const CashFlowTotals &summary)
{
    return summary.income == 0 && summary.spend == 0 && summary.transactionCount == 0;
}

} // namespace

std::vector<CashFlowHeroSegment> cashFlowHeroComparison(const CashFlowHeroInputs &inputs)
{
    using Kind = CashFlowHeroSegment::Kind;
    // Built without its leading "Your" or " · your" because it either stands alone or follows
    // other text. An absent, zero or negative typical amount drops it.
    const std::optional<QString> typical = inputs.typicalKept && *inputs.typicalKept > 0
        ? std::optional(HeroTr::tr("typical month keeps %1").arg(ui::MoneyText::formatWholeMoney(*inputs.typicalKept)))
        : std::nullopt;
    const double comparedNet = inputs.comparison.netIncome;
    const CashFlowHeroSegment compared{ui::MoneyText::full(comparedNet), Kind::Amount};
    const bool noPriorData = inputs.comparison.transactionCount < 1;

    std::vector<CashFlowHeroSegment> line;
    if (!hasNoActivity(inputs.summary)) {
        if (noPriorData) {
            line.push_back({HeroTr::tr("No prior-month data to compare"), Kind::Literal});
        } else {
            // Zero and a value that is not a number show the down arrow.
            const QString arrow = inputs.netPercentChange > 0 ? QStringLiteral("\u25B2") : QStringLiteral("\u25BC");
            // The colour follows the two nets themselves, not the sign of the percentage, and
            // equal nets count as a gain.
            const bool gained = inputs.summary.netIncome >= comparedNet;
            line.push_back({arrow + QLatin1Char(' ') + ui::MoneyText::percentText(inputs.netPercentChange),
                            gained ? Kind::Gain : Kind::Loss});
            line.push_back({HeroTr::tr(" vs "), Kind::Literal});
            line.push_back(compared);
            line.push_back({HeroTr::tr(" in %1").arg(inputs.comparisonRange), Kind::Literal});
        }
    } else if (noPriorData) {
        // Nothing this month and nothing to compare with: the typical month alone, if known.
        if (typical)
            line.push_back({HeroTr::tr("Your %1").arg(*typical), Kind::Literal});
        // Leaves early so that the shared ending below doesn't add the typical month a second
        // time. Without a typical amount the line is empty.
        return line;
    } else {
        // Nothing moved this month but the comparison period has data, so the line describes that
        // period alone, in the form "May 1 - May 31: <amount> kept".
        line.push_back({HeroTr::tr("%1: ").arg(inputs.comparisonRange), Kind::Literal});
        line.push_back(compared);
        line.push_back({comparedNet >= 0 ? HeroTr::tr(" kept") : HeroTr::tr(" overspent"), Kind::Literal});
    }
    if (typical)
        line.push_back({HeroTr::tr(" \u00B7 your %1").arg(*typical), Kind::Literal});
    return line;
}

CashFlowHeroModel::CashFlowHeroModel(QObject *parent)
    : QObject(parent)
{
}

void CashFlowHeroModel::setInputs(const CashFlowHeroInputs &inputs)
{
    // The record is stored before the signal, since bindings read the getters back while it is
    // being emitted.
    m_inputs = inputs;
    Q_EMIT changed();
}

QString CashFlowHeroModel::title() const
{
    return m_inputs.isCurrentMonth ? HeroTr::tr("This month") : m_inputs.monthName;
}

QString CashFlowHeroModel::status() const
{
    if (noActivity())
        return HeroTr::tr("nothing yet");
    // A net of exactly zero with some activity reads as kept, and figureTone likewise gives it
    // Gain, so the word and the colour agree.
    if (m_inputs.summary.netIncome >= 0)
        return m_inputs.isCurrentMonth ? HeroTr::tr("kept so far") : HeroTr::tr("kept");
    return m_inputs.isCurrentMonth ? HeroTr::tr("overspent so far") : HeroTr::tr("overspent");
}

QString CashFlowHeroModel::headline() const
{
    // The capitals are applied to the joined text, so the month's name is raised too;
    // accessibleLabel keeps the normal case.
    return (title() + QStringLiteral(" \u00B7 ") + status()).toUpper();
}

QString CashFlowHeroModel::accessibleLabel() const
{
    return HeroTr::tr("%1, %2").arg(title(), status());
}

bool CashFlowHeroModel::noActivity() const
{
    return hasNoActivity(m_inputs.summary);
}

double CashFlowHeroModel::figureValue() const
{
    return std::fabs(m_inputs.summary.netIncome);
}

CashFlowHeroModel::FigureTone CashFlowHeroModel::figureTone() const
{
    if (noActivity())
        return Neutral;
    return m_inputs.summary.netIncome < 0 ? Loss : Gain;
}

QString CashFlowHeroModel::noActivityText() const
{
    return HeroTr::tr("No money has moved in %1 yet.").arg(m_inputs.monthName);
}

double CashFlowHeroModel::fraction(double amount) const
{
    // Both bars share one scale, so they can be compared: income 4000 and spend 3000 give 1.0 and
    // 0.75. The larger side fills its track.
    const double scale = std::max({m_inputs.summary.income, m_inputs.summary.spend, kMinimumScale});
    const double share = amount / scale;
    // The finite test comes first because clamp would let a NaN through.
    return std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0.0;
}

double CashFlowHeroModel::barWidth(double amount, double fraction, double trackWidth) const
{
    // Written as negated comparisons so that a NaN amount or track also gives no bar.
    if (!(amount > 0) || !(trackWidth > 0))
        return 0;
    // A share of 0.001 in a track of 300 would be 0.3 wide, so it is drawn at 8 and a small amount
    // stays visible.
    return std::max(kMinimumBarWidth, std::clamp(fraction, 0.0, 1.0) * trackWidth);
}

QString CashFlowHeroModel::inAccessibleLabel() const
{
    return HeroTr::tr("Money in, %1").arg(ui::MoneyText::full(m_inputs.summary.income));
}

QString CashFlowHeroModel::outAccessibleLabel() const
{
    return HeroTr::tr("Money out, %1").arg(ui::MoneyText::full(m_inputs.summary.spend));
}

QString CashFlowHeroModel::estimateNote() const
{
    return HeroTr::tr("Some of %1's activity is still being totalled, so this figure may still move.")
        .arg(m_inputs.monthName);
}

QVariantList CashFlowHeroModel::comparisonSegments() const
{
    QVariantList segments;
    for (const CashFlowHeroSegment &segment : cashFlowHeroComparison(m_inputs)) {
        // Inside this class the bare names are SegmentKind values, the enum QML sees. The switch
        // translates from the segment's own Kind, so the two enums needn't keep the same order.
        int kind = Literal;
        switch (segment.kind) {
        case CashFlowHeroSegment::Kind::Literal: kind = Literal; break;
        case CashFlowHeroSegment::Kind::Amount: kind = Amount; break;
        case CashFlowHeroSegment::Kind::Gain: kind = GainChange; break;
        case CashFlowHeroSegment::Kind::Loss: kind = LossChange; break;
        }
        segments.append(QVariantMap{{QStringLiteral("text"), segment.text}, {QStringLiteral("kind"), kind}});
    }
    return segments;
}

// Joins the same segments without separators; the spaces are already part of the literal runs.
QString CashFlowHeroModel::comparisonText() const
{
    QString text;
    for (const CashFlowHeroSegment &segment : cashFlowHeroComparison(m_inputs))
        text += segment.text;
    return text;
}

} // namespace fenlark::insights
