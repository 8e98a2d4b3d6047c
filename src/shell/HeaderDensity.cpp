#include "shell/HeaderDensity.h"

#include <algorithm>
#include <cmath>

namespace fenlark::shell {

namespace {
constexpr qreal kSpacing = 12;
constexpr qreal kMinimumSpacer = 12;
} // namespace

qreal HeaderDensity::availableForActions(qreal rowWidth, qreal backWidth, qreal titleWidth, qreal trailingWidth)
{
    // The row lays its items out on whole points: the title's is rounded up and what is left
    // down, so that a fraction of a point never cuts the title's last letter.
    qreal used = std::ceil(titleWidth) + kSpacing + kMinimumSpacer + kSpacing + kSpacing + std::ceil(trailingWidth);
    if (backWidth > 0)
        used += std::ceil(backWidth) + kSpacing;
    return std::max<qreal>(0, std::floor(rowWidth - used));
}

HeaderDensity::Density HeaderDensity::fitting(qreal available, qreal regularWidth, qreal compactWidth)
{
    if (regularWidth <= available)
        return Regular;
    if (compactWidth <= available)
        return Compact;
    return Tight;
}

} // namespace fenlark::shell
