#pragma once

#include <functional>
#include <memory>

namespace fenlark::snapshots {

// Runs submitted jobs one at a time, in submission order, on one worker thread of its own.
// Jobs still queued when the queue is destroyed run before the worker stops.
class SerialWorkQueue
{
public:
    SerialWorkQueue();
    ~SerialWorkQueue();
    SerialWorkQueue(const SerialWorkQueue &) = delete;
    SerialWorkQueue &operator=(const SerialWorkQueue &) = delete;

    void async(std::function<void()> job);
    // Runs job after everything queued before it and returns once it has run. Must not be
    // called from a job.
    void sync(const std::function<void()> &job);

    bool isWorkerThread() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace fenlark::snapshots
