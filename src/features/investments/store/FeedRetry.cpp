#include "features/investments/store/FeedRetry.h"

#include <utility>

namespace fenlark::investments {

void FeedRetry::open(const std::function<rx::Cancellable()> &subscribe)
{
    m_backoff.cancel();
    m_subscription.cancel();
    m_open = true;
    m_subscription = subscribe();
}

void FeedRetry::failed(std::function<void()> reopen)
{
    // The stream has ended; its handle goes with the next open.
    m_open = false;
    if (m_timers)
        m_backoff.schedule(*m_timers, std::move(reopen));
}

void FeedRetry::stop()
{
    m_backoff.cancel();
    m_subscription.cancel();
    m_subscription = rx::Cancellable();
    m_open = false;
}

} // namespace fenlark::investments
