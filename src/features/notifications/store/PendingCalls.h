#pragma once

#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace fenlark::notifications {

// The backend calls an owner has in flight: each is kept until it ends, then `done` learns
// whether it succeeded. Dropping the owner cancels them. Main thread only.
class PendingCalls
{
public:
    PendingCalls();
    ~PendingCalls();

    PendingCalls(const PendingCalls &) = delete;
    PendingCalls &operator=(const PendingCalls &) = delete;

    void run(rx::Publisher<std::string, realtime::ClientError> call, std::function<void(bool succeeded)> done);
    bool isEmpty() const { return m_calls->empty(); }

private:
    std::uint64_t m_next = 0;
    std::shared_ptr<std::map<std::uint64_t, rx::Cancellable>> m_calls;
};

} // namespace fenlark::notifications
