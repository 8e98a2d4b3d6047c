/*
 * Starts a write and keeps its subscription under a fresh key until the completion has been
 * handled, then drops it in a later event-loop turn.
 */
#include "features/savings/page/SavingsCalls.h"

#include <QPointer>

namespace fenlark::savings {

void SavingsCalls::run(rx::Publisher<std::string, realtime::ClientError> call, Done done)
{
    const std::uint64_t key = ++m_last;
    QPointer<SavingsCalls> self(this);
    auto ended = [self, key, done = std::move(done)](const rx::Completion<realtime::ClientError> &completion) {
        if (!self)
            return;
        // Its own completion must not destroy the subscription that delivers it.
        QMetaObject::invokeMethod(self, [self, key] { if (self) self->m_running.erase(key); }, Qt::QueuedConnection);
        if (done)
            done(completion.isFailure() ? std::optional<realtime::ClientError>(completion.error()) : std::nullopt);
    };
    // A call that completes inside subscribe() is finished before it is stored here; the queued
    // erase still finds it.
    m_running.emplace(key, call.subscribe([](const std::string &) {}, std::move(ended)));
}

} // namespace fenlark::savings
