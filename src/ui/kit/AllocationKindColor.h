#pragma once

#include <QColor>

namespace fenlark::ui::kit {

// The fixed colour of an asset class in allocation rings, bars and monograms, by its place in
// stocks, funds, bonds, cash, crypto, other, unpriced; any other place reads as other. The same
// in light and dark.
QColor allocationKindColor(int kind);

} // namespace fenlark::ui::kit
