#include "shell/HeaderDensity.h"

#include <algorithm>

namespace fenlark::shell {

namespace {
constexpr qreal kSpacing = 12;
constexpr qreal kMinimumSpacer = 12;
} // namespace

qreal HeaderDensity::availableForActions(qreal rowWidth, qreal backWidth, qreal titleWidth, qreal trailingWidth)
{
    qreal used = titleWidth + kSpacing + kMinimumSpacer + kSpacing + kSpacing + trailingWidth;
    if (backWidth > 0)
        used += backWidth + kSpacing;
    return std::max<qreal>(0, rowWidth - used);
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
