/*
 * Turns a balance and a limit into one capped ratio and derives both the percent text and the tone
 * from it.
 */
#include "ui/kit/UtilizationText.h"

#include <algorithm>
#include <cmath>

namespace fenlark::ui::kit {

namespace {

constexpr double kMaxRatio = 9.99;

} // namespace

double utilizationRatio(double balance, double limit)
{
    // Written as a negated test so that a limit that is not a number also gives 0.
    if (!(limit > 0))
        return 0;
    return std::min(std::max(balance, 0.0) / limit, kMaxRatio);
}

QString utilizationPercentText(double ratio)
{
    const double percent = ratio * 100;
    if (percent < 10)
        return QString::asprintf("%.1f%%", percent);
    // std::llround rounds halves away from zero; 12.5 % reads 13 %.
    return QString::number(std::llround(percent)) + QLatin1Char('%');
}

CreditUtilization creditUtilization(double balance, double limit)
{
    CreditUtilization u;
    u.ratio = utilizationRatio(balance, limit);
    u.text = utilizationPercentText(u.ratio);
    // The unrounded ratio decides: 0.296 reads "30%" yet is still positive, while exactly 0.3 is a
    // warning.
    u.tone = u.ratio < 0.3 ? PageTone::Positive : (u.ratio < 0.6 ? PageTone::Warning : PageTone::Negative);
    return u;
}

} // namespace fenlark::ui::kit
