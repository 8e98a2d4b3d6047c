/*
 * Writes the texts and tones of the trends hero from one window's totals. trendsHeroTexts is the
 * entry point: its headline, change and "was" line follow the chosen metric, while the four stat
 * cells cover the same figures whichever metric is chosen. Both get their amounts through
 * metricValue and their tone through toneForChange, told by trendMetricHigherIsBetter which
 * direction is good. The cells' accessible texts are joined last, from the finished cell texts.
 */
#include "features/insights/trends/rules/TrendsHeroRules.h"

#include "backend/records/QtText.h"
#include "features/insights/rules/TrendLabels.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace fenlark::insights {

namespace {

struct TrendsHeroTr
{
    Q_DECLARE_TR_FUNCTIONS(TrendsHero)
};

const QString kHeroJoin = QStringLiteral(" \u00B7 ");

// Net is read from the totals' own `netIncome`, not worked out from income and spending here.
double metricValue(const TrendTotals &totals, TrendMetric metric)
{
    switch (metric) {
    case TrendMetric::Spend: return totals.spend;
    case TrendMetric::Income: return totals.income;
    case TrendMetric::Net: return totals.netIncome;
    }
    return 0;
}

// Empty parts are dropped first, so a cell without a change doesn't end in a stray comma.
QString joinStatTexts(const QStringList &parts)
{
    QStringList shown;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            shown.push_back(part);
    }
    return shown.join(QStringLiteral(", "));
}

// With 840 now and 800 before, the change reads "+$40.00 · +5%". A comparison of zero has no
// percentage, so the signed amount stands alone.
TrendStatCell metricCell(const TrendWindowData &data, TrendMetric metric)
{
    const double current = metricValue(data.current, metric);
    const double comparison = metricValue(data.comparison, metric);
    TrendStatCell cell;
    cell.label = trendMetricLabel(metric);
    cell.value = ui::MoneyText::full(current);
    cell.previous = TrendsHeroTr::tr("was %1").arg(ui::MoneyText::full(comparison));
    cell.change = ui::MoneyText::signedCurrencyText(current - comparison);
    if (comparison != 0)
        cell.change += kHeroJoin + ui::MoneyText::trendChangePercentLabel(current, comparison);
    cell.tone = toneForChange(trendMetricHigherIsBetter(metric), current, comparison);
    return cell;
}

// The share of income that was kept, in percent: net 500 of income 2000 gives 25, and a negative
// net gives a negative rate. The negated test turns away zero, negative and not-a-number income
// before the division.
std::optional<double> savingsRate(const TrendTotals &totals)
{
    if (!(totals.income > 0))
        return std::nullopt;
    const double rate = totals.netIncome / totals.income * 100;
    // A rate that overflows is not shown as a number.
    return std::isfinite(rate) ? std::optional<double>(rate) : std::nullopt;
}

TrendStatCell savingsRateCell(const TrendWindowData &data)
{
    const auto current = savingsRate(data.current);
    const auto previous = savingsRate(data.comparison);
    // The rate rounded half away from zero.
    const auto rateText = [](const std::optional<double> &rate) {
        return rate ? ui::MoneyText::wholePercent(*rate) + QLatin1Char('%') : QStringLiteral("—");
    };
    TrendStatCell cell;
    cell.label = TrendsHeroTr::tr("Savings rate");
    cell.value = rateText(current);
    cell.previous = TrendsHeroTr::tr("was %1").arg(rateText(previous));
    // If either period has no rate, the change stays empty and the tone keeps its Muted default,
    // though both rate texts are still shown.
    if (current && previous) {
        // From 22.5 to 25 the text is "+2.5 pts". The sign is written apart from the size, so a
        // fall gets the typographic minus and no change reads "+0.0 pts".
        const double difference = *current - *previous;
        // Two finite rates can still overflow when subtracted, hence this second check.
        if (std::isfinite(difference)) {
            //: A change in percentage points, its sign then its size: "+2.5 pts".
            cell.change = TrendsHeroTr::tr("%1%2 pts")
                              .arg(difference >= 0 ? QStringLiteral("+") : QStringLiteral("\u2212"),
                                   QString::number(std::fabs(difference), 'f', 1));
        } else {
            cell.change = QStringLiteral("—");
        }
        // The tone is judged on the unrounded rates, not on the whole percents shown.
        cell.tone = toneForChange(true, *current, *previous);
    }
    return cell;
}

// Joins how the chart is divided with what it is compared to. A running total comes before the
// bucket size, and a bucket size other than "week" reads "By month".
QString captionText(const TrendWindowData &data, const ResolvedTrendWindow &window, TrendBasis basis)
{
    const QString lead = window.cumulative ? TrendsHeroTr::tr("Running total by day")
        : data.bucketSize.view() == "week" ? TrendsHeroTr::tr("By week")
                                           : TrendsHeroTr::tr("By month");
    QString basisSentence;
    // Tested before `basis`, which may hold a choice that doesn't apply to this window.
    if (!supportsPriorBasis(window.windowId))
        basisSentence = TrendsHeroTr::tr("Year to date and 12 months always compare with last year.");
    else if (basis == TrendBasis::Year)
        basisSentence = TrendsHeroTr::tr("Compared with the same stretch last year; weeks line up by weekday.");
    else
        basisSentence = TrendsHeroTr::tr("Compared with the period right before it.");
    return lead + QStringLiteral(". ") + basisSentence;
}

} // namespace

QString trendWindowLabel(TrendWindowId id)
{
    switch (id) {
    case TrendWindowId::Mtd: return TrendsHeroTr::tr("This month");
    case TrendWindowId::LastMonth: return TrendsHeroTr::tr("Last month");
    case TrendWindowId::FourWeeks: return TrendsHeroTr::tr("4 weeks");
    case TrendWindowId::TwelveWeeks: return TrendsHeroTr::tr("12 weeks");
    case TrendWindowId::Ytd: return TrendsHeroTr::tr("Year to date");
    case TrendWindowId::TwelveMonths: return TrendsHeroTr::tr("12 months");
    }
    return {};
}

QString trendMetricLabel(TrendMetric metric)
{
    switch (metric) {
    case TrendMetric::Spend: return TrendsHeroTr::tr("Spending");
    case TrendMetric::Income: return TrendsHeroTr::tr("Income");
    case TrendMetric::Net: return TrendsHeroTr::tr("Net");
    }
    return {};
}

// Decides the tone of a rise, both in the headline and in the metric cells. A metric added to the
// enum counts as better higher unless it is excluded here.
bool trendMetricHigherIsBetter(TrendMetric metric)
{
    return metric != TrendMetric::Spend;
}

TrendsHeroTexts trendsHeroTexts(const TrendWindowData &data, const ResolvedTrendWindow &window, TrendBasis basis,
                                TrendMetric metric, QDate today)
{
    const double current = metricValue(data.current, metric);
    const double comparison = metricValue(data.comparison, metric);
    const QString windowLabel = trendWindowLabel(window.windowId);

    TrendsHeroTexts texts;
    // The comparison label brings its own "vs", so only the separator is added; the accessible
    // label uses a space in its place.
    texts.header = windowLabel + kHeroJoin + window.comparisonLabel;
    texts.accessibleLabel = windowLabel + QLatin1Char(' ') + window.comparisonLabel;
    texts.currentRangeLabel = dayRangeLabel(data.range.startDate.view(), data.range.endDate.view(), today);
    texts.comparisonRangeLabel =
        dayRangeLabel(data.range.comparisonStartDate.view(), data.range.comparisonEndDate.view(), today);
    texts.amountText = ui::MoneyText::full(current);
    // The range labels must be set before this line, because `metricLine` and `wasLine` reuse
    // them.
    texts.metricLine = trendMetricLabel(metric).toLower() + kHeroJoin + texts.currentRangeLabel;
    // The percentage label is appended whatever the comparison is, whereas metricCell leaves it
    // out for zero.
    texts.changeText = ui::MoneyText::signedCurrencyText(current - comparison) + kHeroJoin
        + ui::MoneyText::trendChangePercentLabel(current, comparison);
    texts.changeTone = toneForChange(trendMetricHigherIsBetter(metric), current, comparison);
    texts.wasLine = TrendsHeroTr::tr("was %1").arg(ui::MoneyText::full(comparison)) + kHeroJoin + texts.comparisonRangeLabel;
    texts.caption = captionText(data, window, basis);
    // The positions carry the meaning, as the cells have no key: keep spending, income, net,
    // savings rate.
    texts.stats = {metricCell(data, TrendMetric::Spend), metricCell(data, TrendMetric::Income),
                   metricCell(data, TrendMetric::Net), savingsRateCell(data)};
    // Runs after the cells are filled and by reference, so the text lands in the array: "Spending,
    // $840.00, was $800.00, +$40.00 · +5%".
    for (auto &cell : texts.stats)
        cell.accessibleText = joinStatTexts({cell.label, cell.value, cell.previous, cell.change});
    return texts;
}

} // namespace fenlark::insights
