/*
 * Hands axis, net and month texts to shared formatters, settling only near-zero ticks itself.
 */
#include "features/insights/mirror/rules/CashFlowMirrorTexts.h"

#include "features/insights/rules/MonthPickerRules.h"
#include "features/insights/rules/CashFlowTexts.h"
#include "ui/MoneyText.h"

#include <cmath>

namespace fenlark::insights::mirror {

QString axisTickText(double tick)
{
    // Catches a tick that arithmetic left just off zero, such as -0.0000001.
    if (std::abs(tick) < 0.005)
        return QStringLiteral("$0");
    return ui::MoneyText::formatAxisMoney(tick);
}

QString netMoneyText(double amount) { return ui::MoneyText::formatMoney(amount); }

// The first seven characters turn "2025-06-01" into the key "2025-06".
QString monthLongText(QStringView monthDate) { return monthpicker::monthKeyLongLabel(monthDate.left(7).toString()); }

QString monthTickText(QStringView monthDate, int currentYear)
{
    return monthTickLabel(monthDate.toString(), currentYear);
}

} // namespace fenlark::insights::mirror
