/*
 * Subscribes to each call and holds its cancellation token in a shared map, under a rising id,
 * until the call has ended.
 */
#include "features/notifications/store/PendingCalls.h"

#include <QTimer>

namespace fenlark::notifications {

PendingCalls::PendingCalls()
    : m_calls(std::make_shared<std::map<std::uint64_t, rx::Cancellable>>())
{
}

PendingCalls::~PendingCalls() = default;

void PendingCalls::run(rx::Publisher<std::string, realtime::ClientError> call, std::function<void(bool)> done)
{
    const std::uint64_t id = ++m_next;
    // Held weakly, so an erase that fires after the owner has gone does nothing.
    std::weak_ptr<std::map<std::uint64_t, rx::Cancellable>> calls = m_calls;
    // A call may complete inside subscribe, before its token is returned. The flag then keeps the
    // token out of the map, and the queued erase finds no such id.
    auto finished = std::make_shared<bool>(false);
    auto token = call.subscribe([](std::string) {},
                                [calls, id, done, finished](rx::Completion<realtime::ClientError> completion) {
                                    *finished = true;
                                    // The token goes once this delivery is over, not from inside it.
                                    QTimer::singleShot(0, [calls, id] {
                                        if (auto held = calls.lock())
                                            held->erase(id);
                                    });
                                    if (done)
                                        done(!completion.isFailure());
                                });
    if (!*finished)
        m_calls->emplace(id, std::move(token));
}

} // namespace fenlark::notifications
