#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace fenlark::rx {

namespace detail {
struct CancelAction
{
    virtual ~CancelAction() = default;
    virtual void run() = 0;
};

template <typename F>
struct CancelActionImpl final : CancelAction
{
    explicit CancelActionImpl(F f) : fn(std::move(f)) {}
    void run() override { fn(); }
    F fn;
};
} // namespace detail

// A subscription token. Destroying it or calling cancel() ends the subscription; both are
// harmless when it has already ended. It may be cancelled from any thread; deliveries check
// the cancellation before every callback, so once cancel() has returned on the thread that
// receives the values, no further callback runs there.
class Cancellable
{
public:
    Cancellable() noexcept = default;

    template <typename F>
        requires std::invocable<F &> && (!std::same_as<std::remove_cvref_t<F>, Cancellable>)
    explicit Cancellable(F &&onCancel)
        : m_action(std::make_unique<detail::CancelActionImpl<std::decay_t<F>>>(std::forward<F>(onCancel)))
    {
    }

    Cancellable(Cancellable &&other) noexcept = default;
    // Cancels what this token held before taking over the other one.
    Cancellable &operator=(Cancellable &&other) noexcept;
    Cancellable(const Cancellable &) = delete;
    Cancellable &operator=(const Cancellable &) = delete;
    ~Cancellable();

    void cancel();
    // True when there is nothing left to cancel (default-constructed, moved from or cancelled).
    bool isEmpty() const noexcept { return !m_action; }

private:
    std::unique_ptr<detail::CancelAction> m_action;
};

} // namespace fenlark::rx
