#pragma once

#include "platform/reactive/Cancellable.h"

#include <vector>

namespace fenlark::rx {

// Holds the subscriptions of one owner (a store, a view model) and cancels them together.
// Used from the owner's thread only.
class CancellableBag
{
public:
    CancellableBag() = default;
    CancellableBag(CancellableBag &&) noexcept = default;
    CancellableBag &operator=(CancellableBag &&other) noexcept;
    ~CancellableBag();

    void add(Cancellable cancellable);
    // Cancels and drops everything held; a callback may add to the bag meanwhile.
    void cancel();
    bool isEmpty() const noexcept { return m_items.empty(); }

private:
    std::vector<Cancellable> m_items;
};

} // namespace fenlark::rx
