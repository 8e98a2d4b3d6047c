/*
 * Wraps one backend call in an object parented to the keeper: run() creates that object, stores
 * the subscription in it, turns the completion into one optional error for `ended`, then schedules
 * the object's deletion.
 */
#include "features/inbox/lanes/page/LaneCall.h"

#include <QPointer>

namespace fenlark::inbox::lanes {

LaneCall::LaneCall(QObject *keeper)
    : QObject(keeper)
{
}

void LaneCall::run(QObject *keeper, rx::Publisher<std::string, realtime::ClientError> call, Ended ended)
{
    auto *running = new LaneCall(keeper);
    QPointer<LaneCall> self(running);
    // deleteLater() waits for the event loop, so a call that completes while still subscribing
    // leaves `running` alive for this assignment.
    running->m_token = call.subscribe([](const std::string &) {},
                                      [self, ended = std::move(ended)](const rx::Completion<realtime::ClientError> &completion) {
                                          if (completion.isFailure())
                                              ended(completion.error());
                                          else
                                              ended(std::nullopt);
                                          // Its own completion must not destroy the subscription that delivers it.
                                          if (self)
                                              self->deleteLater();
                                      });
}

} // namespace fenlark::inbox::lanes
