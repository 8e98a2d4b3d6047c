#include "features/debt/rules/DebtNumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace fenlark::debt {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

std::optional<double> readDebtNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    // The grammar is checked here; from_chars only converts what it has accepted.
    std::string ascii;
    ascii.reserve(std::size_t(trimmed.size()));
    qsizetype i = 0;
    const qsizetype n = trimmed.size();
    auto take = [&](QChar c) { ascii.push_back(c == QLatin1Char(',') ? '.' : char(c.unicode())); };
    if (i < n && (trimmed[i] == QLatin1Char('+') || trimmed[i] == QLatin1Char('-'))) {
        if (trimmed[i] == QLatin1Char('-'))
            take(trimmed[i]);
        ++i;
    }
    int digits = 0;
    while (i < n && isDigit(trimmed[i])) {
        take(trimmed[i++]);
        ++digits;
    }
    if (i < n && (trimmed[i] == QLatin1Char('.') || trimmed[i] == QLatin1Char(','))) {
        take(trimmed[i++]);
        while (i < n && isDigit(trimmed[i])) {
            take(trimmed[i++]);
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (trimmed[i] == QLatin1Char('e') || trimmed[i] == QLatin1Char('E'))) {
        take(trimmed[i++]);
        if (i < n && (trimmed[i] == QLatin1Char('+') || trimmed[i] == QLatin1Char('-')))
            take(trimmed[i++]);
        int exponentDigits = 0;
        while (i < n && isDigit(trimmed[i])) {
            take(trimmed[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value == 0 ? 0.0 : value; // no negative zero
}

QString formatDecimalField(double value)
{
    if (!std::isfinite(value))
        return QString();
    // to_chars, not printf: the C library's locale may write a decimal comma.
    char buffer[400];
    const bool whole = std::abs(value) < 1e9 && value == std::round(value);
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value, std::chars_format::fixed, whole ? 0 : 2);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace fenlark::debt
