#pragma once

#include "platform/realtime/ClientError.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace fenlark::inbox::lanes {

// One backend call of a lane, run to its end even when the lane leaves the screen: it is kept by
// `keeper` (the page's toaster, which lasts the visit), not by the lane, and goes once it ends.
class LaneCall : public QObject
{
    Q_OBJECT

public:
    using Ended = std::function<void(const std::optional<realtime::ClientError> &failure)>;

    // `ended` runs once, on the main thread: with no failure when the backend accepted the call.
    static void run(QObject *keeper, rx::Publisher<std::string, realtime::ClientError> call, Ended ended);

private:
    explicit LaneCall(QObject *keeper);

    rx::Cancellable m_token;
};

} // namespace fenlark::inbox::lanes
