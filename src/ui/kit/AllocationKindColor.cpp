/*
 * Looks up a fixed opaque colour by index; an index outside 0 to 6, such as -1 or 7, takes slot 5.
 */
#include "ui/kit/AllocationKindColor.h"

#include <array>

namespace fenlark::ui::kit {

QColor allocationKindColor(int kind)
{
    static constexpr std::array<QRgb, 7> colors{0xFF3B82F6, 0xFF14B8A6, 0xFFA855F7, 0xFF22C55E, 0xFFF97316, 0xFFEC4899, 0xFF94A3B8};
    constexpr int other = 5;
    const int index = kind >= 0 && kind < int(colors.size()) ? kind : other;
    return QColor::fromRgb(colors[std::size_t(index)]);
}

} // namespace fenlark::ui::kit
