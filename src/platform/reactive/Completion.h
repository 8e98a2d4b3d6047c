#pragma once

#include <optional>
#include <utility>

namespace fenlark::rx {

// Error type of streams that cannot fail: no value of it can exist.
struct Never
{
    Never() = delete;
    friend bool operator==(const Never &, const Never &) = default;
};

// How a stream ended: finished, or failed with an error.
template <typename E>
class Completion
{
public:
    static Completion finished() { return Completion(); }
    static Completion failure(E error) { return Completion(std::move(error)); }

    bool isFinished() const { return !m_error.has_value(); }
    bool isFailure() const { return m_error.has_value(); }
    // Only valid when isFailure().
    const E &error() const { return *m_error; }

    friend bool operator==(const Completion &, const Completion &) = default;

private:
    Completion() = default;
    explicit Completion(E error) : m_error(std::move(error)) {}

    std::optional<E> m_error;
};

} // namespace fenlark::rx
