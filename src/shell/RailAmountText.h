#pragma once

#include <QString>

namespace fenlark::shell {

// The short money texts of the sidebar's status lines; dollar texts whatever the currency.
// $9,999 below ten thousand, $12K below a million, $1.3M or $12M above; negatives in
// parentheses: ($1,234).
QString compactCurrencyText(double amount);
// $12,400; negatives in parentheses.
QString wholeCurrencyText(double amount);
// The shared two-decimal money text ($1,234.56).
QString currencyText(double amount);

} // namespace fenlark::shell
