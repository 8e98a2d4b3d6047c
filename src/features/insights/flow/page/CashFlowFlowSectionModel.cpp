/*
 * Turns one month's cash-flow section into a laid-out flow, hands that layout to the chart and
 * derives the texts shown around it. setSection() works in a fixed order: store the section, build
 * the layout, pass it to the chart, then call update(). The texts read both the stored section and
 * the layout, so update() has to come last.
 */
#include "features/insights/flow/page/CashFlowFlowSectionModel.h"

#include "features/insights/rules/CashFlowPageRules.h"
#include "ui/MoneyText.h"

#include <algorithm>

namespace fenlark::insights {

CashFlowFlowSectionModel::CashFlowFlowSectionModel(QObject *parent)
    : SectionObject(parent)
{
    // Starting from an empty month gives the chart a layout and the section its texts before the
    // first setSection() call.
    m_layout = SankeyLayout::build(0, 0, {}, layoutMetrics());
    m_chart.setLayout(m_layout, false);
    update();
}

SankeyLayout::Metrics CashFlowFlowSectionModel::layoutMetrics()
{
    return {250, 8, 5, 4, 0, 36, 20};
}

void CashFlowFlowSectionModel::setSection(const CashFlowFlowSection &section)
{
    if (section == m_section)
        return;
    m_section = section;
    m_layout = SankeyLayout::build(section.income, section.spend, section.categories, layoutMetrics());
    m_chart.setLayout(m_layout, section.isEstimate);
    update();
}

void CashFlowFlowSectionModel::update()
{
    CashFlowFlowValues values;
    values.title = tr("Where money moved");
    values.accessibilityIdentifier = QStringLiteral("cash-flow-sankey");
    values.hasNodes = !m_layout.nodes.empty();

    const double credits = m_layout.credits;
    const QString refunded = ui::MoneyText::formatWholeMoney(credits);
    // The chart's percentages are shares of income, so the key starts with the percent sign.
    if (m_section.income > 0) {
        // With an income of 5000 the key reads as a percent sign, "of", the formatted 5000 and
        // "income". Without positive income there is nothing to take a share of, so only refunds
        // can fill the caption.
        const QString income = tr("% of %1 income").arg(ui::MoneyText::formatWholeMoney(m_section.income));
        values.caption = credits > 0 ? tr("%1 \u00B7 + %2 refunded").arg(income, refunded) : income;
    } else if (credits > 0) {
        values.caption = tr("%1 refunded").arg(refunded);
    }
    values.emptyText = tr("No money has moved in %1 yet.").arg(m_section.monthName);

    values.footnote = credits > 0 ? tr("Transfers are excluded. Refunds beyond a category's spending flow in as a source. "
                                       "Smaller categories are grouped so every path stays readable.")
                                  : tr("Transfers are excluded. Smaller categories are grouped so every path stays readable.");
    // A single node that is not to scale is enough to add the sentence on hatched paths.
    const bool hatched = std::any_of(m_layout.nodes.begin(), m_layout.nodes.end(),
                                     [](const SankeyNode &node) { return !node.toScale; });
    if (hatched)
        values.footnote +=
            QLatin1Char(' ') + tr("Hatched paths are too small to see at scale and are drawn larger than their amount.");
    values.summary = flowChartCaption(m_layout.nodes, m_layout.credits, m_section.income);
    set(std::move(values));
}

} // namespace fenlark::insights
