#include "platform/reactive/CancellableBag.h"

#include <utility>

namespace fenlark::rx {

CancellableBag &CancellableBag::operator=(CancellableBag &&other) noexcept
{
    if (this != &other) {
        auto previous = std::exchange(m_items, std::move(other.m_items));
        other.m_items.clear();
        for (auto &item : previous)
            item.cancel();
    }
    return *this;
}

CancellableBag::~CancellableBag()
{
    cancel();
}

void CancellableBag::add(Cancellable cancellable)
{
    if (!cancellable.isEmpty())
        m_items.push_back(std::move(cancellable));
}

void CancellableBag::cancel()
{
    // Moved out first: cancelling may run callbacks that add to or clear this bag.
    auto items = std::exchange(m_items, {});
    for (auto &item : items)
        item.cancel();
}

} // namespace fenlark::rx
