#pragma once

#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

class QObject;

namespace fenlark::accounts {

// The accounts adapters' writes: each call runs to its end, whatever became of its caller, and
// is let go on the turn after it ended (its own completion must not destroy it). Main thread
// only; `context` outlives the writes' bookkeeping (it owns this object).
class RunningWrites
{
public:
    explicit RunningWrites(QObject *context)
        : m_context(context)
    {
    }

    // `done` gets nothing on success, else the sentence to show (`fallback` when the failure
    // has none a user can read).
    using Done = std::function<void(std::optional<QString> failure)>;
    void run(rx::Publisher<std::string, realtime::ClientError> call, QString fallback, Done done);

private:
    QObject *m_context;
    std::map<std::uint64_t, rx::Cancellable> m_running;
    std::uint64_t m_last = 0;
};

} // namespace fenlark::accounts
