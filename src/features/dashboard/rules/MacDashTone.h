#pragma once

namespace fenlark::dashboard {

// The tone of a dashboard row, pill, icon or attention item.
enum class MacDashTone { muted, positive, negative, warning };

} // namespace fenlark::dashboard
