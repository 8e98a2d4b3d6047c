#include "localbackend/store/Money.h"

#include <cmath>

namespace fenlark::localbackend {

qint64 centsOf(double amount)
{
    const double x = amount * 100.0;
    // The truncation and its remainder are exact, and std::llround's library call showed on
    // every figure of a long payoff plan.
    if (!(std::fabs(x) < 9e18))
        return 0;
    const auto whole = qint64(x);
    const double rest = x - double(whole);
    return whole + (rest >= 0.5 ? 1 : rest <= -0.5 ? -1 : 0);
}

double roundCents(double amount)
{
    // Adding zero turns a negative zero into zero and leaves every other value as it is.
    return std::round(amount * 100.0) / 100.0 + 0.0;
}

} // namespace fenlark::localbackend
