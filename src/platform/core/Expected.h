/*
 * Carries either a result or an error in one variant, where index 0 is the value and index 1 the
 * error. A function returns a plain value or an Unexpected, and both convert implicitly. Callers
 * test has_value() before they reach for either side.
 */
#pragma once

#include <cassert>
#include <type_traits>
#include <utility>
#include <variant>

namespace fenlark {

// A value or the error that prevented it. The member names follow std::expected (C++23) so
// that callers move over unchanged once the toolchain has it.
template<class E>
class Unexpected
{
public:
    explicit Unexpected(E error)
        : m_error(std::move(error))
    {
    }

    E &error() & { return m_error; }
    const E &error() const & { return m_error; }
    E &&error() && { return std::move(m_error); }

private:
    E m_error;
};

// Lets Unexpected("text") deduce const char * as its error type.
template<class E>
Unexpected(E) -> Unexpected<E>;

template<class T, class E>
class Expected
{
public:
    using value_type = T;
    using error_type = E;

    // A default-constructed Expected holds a default value, not an error.
    Expected()
        requires std::is_default_constructible_v<T>
        : m_state(std::in_place_index<0>)
    {
    }
    Expected(const T &value)
        : m_state(std::in_place_index<0>, value)
    {
    }
    Expected(T &&value)
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    // G may differ from E as long as E can be constructed from it: an Unexpected<const char *> can
    // fill a std::string error. Choosing the alternative by index keeps this right even when T and
    // E are the same type.
    template<class G>
    Expected(const Unexpected<G> &unexpected)
        : m_state(std::in_place_index<1>, unexpected.error())
    {
    }
    template<class G>
    Expected(Unexpected<G> &&unexpected)
        : m_state(std::in_place_index<1>, std::move(unexpected).error())
    {
    }

    bool has_value() const { return m_state.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T &value() &
    {
        // The assert is gone when NDEBUG is defined; std::get then throws std::bad_variant_access
        // for the wrong side.
        assert(has_value());
        return std::get<0>(m_state);
    }
    const T &value() const &
    {
        assert(has_value());
        return std::get<0>(m_state);
    }
    T &&value() &&
    {
        assert(has_value());
        return std::get<0>(std::move(m_state));
    }

    E &error() &
    {
        assert(!has_value());
        return std::get<1>(m_state);
    }
    const E &error() const &
    {
        assert(!has_value());
        return std::get<1>(m_state);
    }
    E &&error() &&
    {
        assert(!has_value());
        return std::get<1>(std::move(m_state));
    }

    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T &&operator*() && { return std::move(*this).value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    template<class U>
    T value_or(U &&fallback) const &
    {
        // The caller has already evaluated the fallback, even when the value is used.
        return has_value() ? std::get<0>(m_state) : static_cast<T>(std::forward<U>(fallback));
    }

private:
    std::variant<T, E> m_state;
};

} // namespace fenlark
