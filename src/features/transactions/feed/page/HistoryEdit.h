#pragma once

#include <cstdint>

namespace fenlark::transactions {

// Rows [first, last] of a history changed in place at `revision`: their values changed, not
// their places.
struct HistoryEdit
{
    std::uint64_t revision = 0;
    std::uint32_t first = 0;
    std::uint32_t last = 0;

    bool operator==(const HistoryEdit &) const = default;
};

} // namespace fenlark::transactions
