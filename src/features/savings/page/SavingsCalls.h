#pragma once

#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace fenlark::savings {

// The writes a savings page or panel has in flight: each runs to its end and tells `done` its
// error, none on success. They are not cancelled when the panel closes, only when the owner goes,
// and then nothing is told. Main thread only.
class SavingsCalls : public QObject
{
public:
    using Done = std::function<void(const std::optional<realtime::ClientError> &)>;

    using QObject::QObject;

    void run(rx::Publisher<std::string, realtime::ClientError> call, Done done);
    bool isRunning() const { return !m_running.empty(); }

private:
    std::uint64_t m_last = 0;
    std::map<std::uint64_t, rx::Cancellable> m_running;
};

} // namespace fenlark::savings
