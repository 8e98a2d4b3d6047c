#pragma once

#include <utility>

namespace fenlark {

// Stores `value` in `field` and tells whether it changed, so a setter emits its notify
// signal only for a real change.
template<class T>
bool assignIfChanged(T &field, T value)
{
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}

} // namespace fenlark
