#pragma once

#include <QtGlobal>

namespace fenlark::ui::kit {

// Symbols grow with the desktop's text size (scaledSize is the base scaled by it) up to 1.6 times
// their base size and no further.
qreal scaledSymbolSize(qreal scaledSize, qreal baseSize);

} // namespace fenlark::ui::kit
