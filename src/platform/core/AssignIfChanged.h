#pragma once

#include <optional>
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

// The same for a value that may not have come yet: a first value is always a change.
template<class T>
bool assignIfChanged(std::optional<T> &field, T value)
{
    if (field && *field == value)
        return false;
    field = std::move(value);
    return true;
}

} // namespace fenlark
