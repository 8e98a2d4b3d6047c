#include "features/insights/rules/InsightsMoneyText.h"

#include "ui/MoneyText.h"

#include <cmath>

namespace fenlark::insights::money {

namespace {

constexpr double kHalfCent = 0.005;
// Beyond this a whole number no longer fits a signed 64-bit integer.
constexpr double kLargestWhole = 9.2e18;

// Plain digits, no grouping; never through an integer, so any finite value is safe.
QString digits(double whole)
{
    return QString::number(whole, 'f', 0);
}

} // namespace

QString currencyText(double amount)
{
    return ui::MoneyText::full(amount);
}

QString signedCurrencyText(double amount)
{
    const QString text = currencyText(amount);
    return amount >= kHalfCent ? QLatin1Char('+') + text : text;
}

QString signedPercentText(double percent)
{
    if (!std::isfinite(percent) || std::fabs(percent) < 0.5)
        return QStringLiteral("0%");
    const QString number = digits(std::round(std::fabs(percent))) + QLatin1Char('%');
    return percent < 0 ? QLatin1Char('(') + number + QLatin1Char(')') : QLatin1Char('+') + number;
}

QString trendChangePercentLabel(double current, double comparison)
{
    if (comparison == 0)
        return current != 0 ? QStringLiteral("New") : QStringLiteral("0%");
    // Halves go up, towards positive infinity.
    const double n = std::floor((current - comparison) / std::fabs(comparison) * 100 + 0.5);
    if (!std::isfinite(n) || std::fabs(n) >= kLargestWhole)
        return QStringLiteral("—");
    if (n == 0)
        return QStringLiteral("0%");
    return (n > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + digits(std::fabs(n)) + QLatin1Char('%');
}

QString trendAxisAmountLabel(double amount)
{
    if (!std::isfinite(amount))
        return QStringLiteral("$—");
    const double a = std::fabs(amount);
    QString text = amount < 0 ? QStringLiteral("-$") : QStringLiteral("$");
    // Each threshold tests the magnitude before it is rounded: 999.6 reads $1000.
    if (a >= 1'000'000)
        return text + QString::asprintf("%.1fM", a / 1'000'000);
    if (a >= 10'000)
        return text + digits(std::round(a / 1'000)) + QLatin1Char('k');
    if (a >= 1'000)
        return text + QString::asprintf("%.1fk", a / 1'000);
    return text + digits(std::round(a));
}

QString wholePercent(double percent)
{
    if (!std::isfinite(percent))
        return QStringLiteral("—");
    const double rounded = std::round(percent);
    return digits(rounded == 0 ? 0.0 : rounded); // never "-0"
}

} // namespace fenlark::insights::money
