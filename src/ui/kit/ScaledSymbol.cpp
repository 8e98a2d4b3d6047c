/*
 * Caps symbol growth: with base 10, a scaled 14 stays 14, 20 becomes 16.
 */
#include "ui/kit/ScaledSymbol.h"

#include <algorithm>

namespace fenlark::ui::kit {

namespace {
constexpr qreal kMaximumGrowth = 1.6;
}

qreal scaledSymbolSize(qreal scaledSize, qreal baseSize)
{
    return std::min(scaledSize, kMaximumGrowth * baseSize);
}

} // namespace fenlark::ui::kit
