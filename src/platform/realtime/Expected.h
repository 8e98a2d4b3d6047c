/*
 * Holds a value or an error in one variant, the value at index 0 and the error at index 1. Access
 * goes by index, so both may have the same type. Test before reading: the side that is not held
 * throws std::bad_variant_access.
 */
#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace fenlark::realtime {

template <class E>
struct Unexpected {
    E error;
};

template <class E>
Unexpected<std::decay_t<E>> unexpected(E &&error)
{
    return {std::forward<E>(error)};
}

// A value or the reason there is none (std::expected arrives with C++23).
template <class T, class E>
class Expected
{
public:
    Expected(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    // The wrapper tells failure from value where both are strings, as in a login's
    // Expected<LoginResult, std::string>.
    template <class U>
    Expected(Unexpected<U> failure) : m_state(std::in_place_index<1>, E(std::move(failure.error)))
    {
    }

    bool hasValue() const { return m_state.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    T &value() & { return std::get<0>(m_state); }
    const T &value() const & { return std::get<0>(m_state); }
    T &&value() && { return std::get<0>(std::move(m_state)); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    const E &error() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};

} // namespace fenlark::realtime
