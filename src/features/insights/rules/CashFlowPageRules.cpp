#include "features/insights/rules/CashFlowPageRules.h"

#include <QStringList>

namespace fenlark::insights {

QString flowChartCaption(const std::vector<SankeyNode> &nodes, double credits, double income,
                         const ui::MoneyFormatter &money)
{
    // A value that is not a number fails both comparisons: no refunds, no income.
    const QString refunds = credits > 0
        ? QStringLiteral(" and ") + ui::MoneyText::full(credits, money) + QStringLiteral(" of refunds")
        : QString();
    QStringList parts;
    parts.reserve(qsizetype(nodes.size()));
    for (const SankeyNode &node : nodes) {
        QString part = node.name + QLatin1Char(' ') + ui::MoneyText::full(node.amount, money);
        if (!node.toScale)
            part += QStringLiteral(" (not to scale)");
        parts << part;
    }
    return QStringLiteral("Where money moved from ") + ui::MoneyText::full(income > 0 ? income : 0, money)
        + QStringLiteral(" of income") + refunds + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

bool upcomingRowHasDivider(int index, int listedCount, int furtherCount)
{
    return index < listedCount - 1 || furtherCount > 0;
}

double skeletonBarWidth(double availableWidth, bool shortBar)
{
    return availableWidth * (shortBar ? 0.72 : 1.0);
}

} // namespace fenlark::insights
