#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// How the debt forms and the plan sheet read and prefill number fields, never through the locale.
namespace fenlark::debt {

// The whole text (trimmed, every "," read as ".") as a plain decimal: an optional sign, digits
// with at most one point, an optional exponent. No grouping, no "inf", "nan" or hex; a result
// that is not finite ("1e400") is no number. A blank text is no number either.
std::optional<double> readDebtNumber(QStringView text);

// 1200 as "1200", 1200.5 as "1200.50": whole values below 1e9 in magnitude without decimals,
// the rest with two; a point, no grouping, "-" for negatives.
QString formatDecimalField(double value);

} // namespace fenlark::debt
