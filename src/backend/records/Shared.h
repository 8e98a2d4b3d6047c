#pragma once

#include <memory>
#include <utility>

namespace fenlark::records {

// A value many records hold at once: the account, category and tags of a transaction are the
// same few values across thousands of rows, so each row keeps a handle to one immutable copy
// instead of a copy of its own. Reads like a pointer, compares by value, and is never null (a
// default handle reads as T{} without holding anything). Changing it makes a new value;
// `edit()` gives this handle a copy of its own first, so other holders never see the change.
template<class T>
class Shared
{
public:
    Shared() noexcept = default;
    Shared(const T &value)
        : m_value(std::make_shared<const T>(value))
    {
    }
    Shared(T &&value)
        : m_value(std::make_shared<const T>(std::move(value)))
    {
    }
    explicit Shared(std::shared_ptr<const T> value) noexcept
        : m_value(std::move(value))
    {
    }

    const T &get() const noexcept { return m_value ? *m_value : fallback(); }
    const T &operator*() const noexcept { return get(); }
    const T *operator->() const noexcept { return &get(); }
    // Whether both hold the very same copy: equal without comparing.
    bool sharesWith(const Shared &other) const noexcept { return m_value == other.m_value; }
    // The copy itself (null for a default handle), by which callers can remember what they
    // made of a value while they hold it.
    const T *identity() const noexcept { return m_value.get(); }

    T &edit()
    {
        auto copy = std::make_shared<T>(get());
        T &value = *copy;
        m_value = std::move(copy);
        return value;
    }

    friend bool operator==(const Shared &a, const Shared &b) { return a.m_value == b.m_value || a.get() == b.get(); }
    friend bool operator==(const Shared &a, const T &b) { return a.get() == b; }

private:
    static const T &fallback() noexcept
    {
        static const T value{};
        return value;
    }

    std::shared_ptr<const T> m_value;
};

} // namespace fenlark::records
