/*
 * Converts between number text and doubles for the debt fields with a fixed decimal point.
 */
#include "features/debt/rules/DebtNumberText.h"

#include "ui/controls/AmountEntry.h"

#include <charconv>
#include <cmath>

namespace fenlark::debt {

std::optional<double> readDebtNumber(QStringView text)
{
    return ui::AmountEntry::read(text, QLocale::c(), ui::AmountEntry::plainDecimal()).amount;
}

QString formatDecimalField(double value)
{
    if (!std::isfinite(value))
        return QString();
    // to_chars, not printf: the C library's locale may write a decimal comma.
    char buffer[400];
    const bool whole = std::abs(value) < 1e9 && value == std::round(value);
    // Negative zero is replaced by plain zero, or it would print as "-0". The largest double has
    // 309 digits before the point, so any result fits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value, std::chars_format::fixed, whole ? 0 : 2);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace fenlark::debt
