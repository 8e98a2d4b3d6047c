/*
 * Formats amounts as dollar texts: the sign is handled once, around a formatter that sees only
 * magnitudes.
 */
#include "shell/RailAmountText.h"

#include "backend/records/CurrencyFormatter.h"

#include <QLocale>

#include <cmath>

namespace fenlark::shell {

namespace {

QString grouped(double wholeNumber)
{
    static const QLocale kLocale(QLocale::English, QLocale::UnitedStates);
    return kLocale.toString(static_cast<qlonglong>(wholeNumber));
}

QString bracketed(double amount, QString (*positive)(double))
{
    // Brackets depend on the rounded amount, so -0.4 gives "$0" and not "($0)".
    if (amount < 0 && std::round(-amount) != 0)
        return QLatin1Char('(') + positive(-amount) + QLatin1Char(')');
    return positive(std::abs(amount));
}

QString compactMagnitude(double magnitude)
{
    const double dollars = std::round(magnitude);
    // Each limit tests the rounded value, so a text never outgrows its unit: 9,999.6 becomes
    // "$10K", and 999,600 rounds to 1000 thousands and goes on to "$1M".
    if (dollars < 10000)
        return QLatin1Char('$') + grouped(dollars);
    const double thousands = std::round(magnitude / 1000);
    if (thousands < 1000)
        return QLatin1Char('$') + grouped(thousands) + QLatin1Char('K');
    const double millions = magnitude / 1e6;
    const double tenths = std::round(millions * 10) / 10;
    // Below 9.95 million one decimal is kept unless it is zero: 1,250,000 gives "$1.3M", 2,000,000
    // gives "$2M" and 9,960,000 gives "$10M".
    if (millions < 9.95 && tenths != std::floor(tenths))
        return QStringLiteral("$%1M").arg(tenths, 0, 'f', 1);
    return QLatin1Char('$') + grouped(millions < 9.95 ? tenths : std::round(millions)) + QLatin1Char('M');
}

QString wholeMagnitude(double magnitude)
{
    return QLatin1Char('$') + grouped(std::round(magnitude));
}

} // namespace

QString compactCurrencyText(double amount)
{
    return bracketed(amount, compactMagnitude);
}

QString wholeCurrencyText(double amount)
{
    return bracketed(amount, wholeMagnitude);
}

QString currencyText(double amount)
{
    return QString::fromStdString(records::currencyText(amount));
}

} // namespace fenlark::shell
