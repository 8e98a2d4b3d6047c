/*
 * Feeds a deque of jobs to one worker thread that sleeps on a condition variable while the deque
 * is empty. async() appends and wakes the worker, and sync() is an async job plus a wait on its
 * own flag. The mutex guards the deque and the stop flag.
 */
#include "backend/snapshots/SerialWorkQueue.h"

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace fenlark::snapshots {

struct SerialWorkQueue::State
{
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::thread worker;
    std::thread::id workerId;

    void run()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                // Empty here means stopping, so leftover jobs are drained before the thread ends.
                if (jobs.empty())
                    return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Runs without the mutex, so a job may itself call async().
            job();
        }
    }
};

SerialWorkQueue::SerialWorkQueue()
    : m_state(std::make_shared<State>())
{
    // The thread keeps the state alive: a job may drop the last owner of the queue itself.
    m_state->worker = std::thread([state = m_state] { state->run(); });
    m_state->workerId = m_state->worker.get_id();
}

SerialWorkQueue::~SerialWorkQueue()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_one();
    // A thread cannot join itself, so when a job destroys the queue the worker is detached and
    // finishes on the state it shares.
    if (isWorkerThread())
        m_state->worker.detach();
    else
        m_state->worker.join();
}

void SerialWorkQueue::async(std::function<void()> job)
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->jobs.push_back(std::move(job));
    }
    m_state->wake.notify_one();
}

void SerialWorkQueue::sync(const std::function<void()> &job)
{
    Q_ASSERT_X(!isWorkerThread(), "SerialWorkQueue::sync", "a job waiting for its own queue never ends");
    std::mutex doneMutex;
    std::condition_variable doneWake;
    bool done = false;
    async([&] {
        job();
        std::lock_guard lock(doneMutex);
        done = true;
        // Notified under the lock: otherwise the waiter could return and destroy `doneWake` while
        // it is still being notified.
        doneWake.notify_one();
    });
    std::unique_lock lock(doneMutex);
    doneWake.wait(lock, [&] { return done; });
}

bool SerialWorkQueue::isWorkerThread() const
{
    return std::this_thread::get_id() == m_state->workerId;
}

} // namespace fenlark::snapshots
