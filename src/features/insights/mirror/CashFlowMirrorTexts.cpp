/*
 * Formats amounts and month keys for the mirror chart: axis ticks, signed net amounts, and long or
 * short month names. Amounts under half a cent count as zero, and a key that names no month comes
 * back as text instead of failing.
 */
#include "features/insights/mirror/CashFlowMirrorTexts.h"

#include "ui/MoneyText.h"

#include <cmath>

namespace fenlark::insights::mirror {

namespace {
constexpr double kTextHalfCent = 0.005;
}

QString axisTickText(double tick)
{
    if (std::abs(tick) < kTextHalfCent)
        return QStringLiteral("$0");
    return ui::MoneyText::trendAxisAmountLabel(tick);
}

QString netMoneyText(double amount)
{
    // The negated test also sends a value that is not a number to the zero text. Zero carries no
    // sign.
    if (!(std::abs(amount) >= kTextHalfCent))
        return ui::MoneyText::full(0);
    return (amount > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + ui::MoneyText::full(std::abs(amount));
}

namespace {
const char *const kMonths[] = {"January", "February", "March", "April", "May", "June",
                               "July", "August", "September", "October", "November", "December"};

int monthOf(QStringView date)
{
    // The length test has to come first, as it makes reading index 4 valid. The result 0 stands
    // for "no month", so "2024-13" gives 0.
    if (date.size() < 7 || date[4] != u'-')
        return 0;
    bool ok = false;
    const int m = date.mid(5, 2).toInt(&ok);
    return ok && m >= 1 && m <= 12 ? m : 0;
}
} // namespace

QString monthLongText(QStringView monthDate)
{
    // Cutting to seven characters turns "2024-03-15" into "March 2024" and keeps the day out of
    // the fallback text too.
    const QStringView key = monthDate.left(7);
    const int m = monthOf(key);
    if (m == 0)
        return key.toString();
    return QString::fromLatin1(kMonths[m - 1]) + u' ' + key.left(4).toString();
}

QString monthTickText(QStringView monthDate, int currentYear)
{
    const int m = monthOf(monthDate);
    if (m == 0)
        return monthDate.toString();
    const QString name = QString::fromLatin1(kMonths[m - 1]).left(3);
    const int year = monthDate.left(4).toInt();
    if (year == currentYear)
        return name;
    return name + QStringLiteral(" \u2019") + QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
}

} // namespace fenlark::insights::mirror
