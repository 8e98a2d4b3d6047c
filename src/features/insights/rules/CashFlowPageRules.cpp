/*
 * Words the flow chart's caption from its nodes and answers two small layout questions, whether a
 * row has a divider and how wide a placeholder bar is. The three functions are independent of each
 * other and share no state.
 */
#include "features/insights/rules/CashFlowPageRules.h"

#include <QCoreApplication>
#include <QStringList>

namespace fenlark::insights {

QString flowChartCaption(const std::vector<SankeyNode> &nodes, double credits, double income,
                         const ui::MoneyFormatter &money)
{
    QStringList parts;
    parts.reserve(qsizetype(nodes.size()));
    for (const SankeyNode &node : nodes) {
        const QString amount = ui::MoneyText::full(node.amount, money);
        // Name and amount go into one arg() call, which fills the markers in a single pass, so a
        // name that itself holds "%2" is left as it is.
        parts << (node.toScale ? QCoreApplication::translate("CashFlow", "%1 %2").arg(node.name, amount)
                               : QCoreApplication::translate("CashFlow", "%1 %2 (not to scale)").arg(node.name, amount));
    }
    const QString flows = parts.join(QStringLiteral(", "));
    const QString incomeText = ui::MoneyText::full(income > 0 ? income : 0, money);
    // A value that is not a number fails the comparison: no refunds.
    if (credits > 0)
        return QCoreApplication::translate("CashFlow", "Where money moved from %1 of income and %2 of refunds: %3")
            .arg(incomeText, ui::MoneyText::full(credits, money), flows);
    return QCoreApplication::translate("CashFlow", "Where money moved from %1 of income: %2").arg(incomeText, flows);
}

bool upcomingRowHasDivider(int index, int listedCount, int furtherCount)
{
    // With 3 listed rows, index 2 fails 2 < 2, so only a further count above zero gives it a
    // divider.
    return index < listedCount - 1 || furtherCount > 0;
}

double skeletonBarWidth(double availableWidth, bool shortBar)
{
    return availableWidth * (shortBar ? 0.72 : 1.0);
}

} // namespace fenlark::insights
