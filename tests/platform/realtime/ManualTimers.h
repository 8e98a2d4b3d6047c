/*
 * Provides timers that a test fires by delay range instead of letting time pass. start() records
 * an entry together with a QObject of the calling thread and returns a handle whose destruction
 * disarms the entry; pending() and fire() consider the entries that are still alive. One mutex
 * guards the lists and the alive flags, and it is released while callbacks run, because they may
 * start or drop timers themselves. Handles point back to this object, so it must outlive them.
 */
#pragma once

#include "platform/realtime/ClientOptions.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <memory>
#include <mutex>
#include <vector>

// Timers that fire only when a test says so, on the thread that started them.
class ManualTimers : public fenlark::realtime::TimerSource
{
public:
    struct Entry {
        std::chrono::milliseconds delay;
        std::function<void()> callback;
        // Cleared when the timer fires or its handle is destroyed, whichever comes first; the
        // entry itself stays in the list.
        bool alive = true;
        QObject *context = nullptr;
    };

    std::unique_ptr<Handle> start(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        std::lock_guard lock(m_mutex);
        auto entry = std::make_shared<Entry>();
        entry->delay = delay;
        entry->callback = std::move(callback);
        entry->context = contextForThisThread();
        m_entries.push_back(entry);
        return std::make_unique<EntryHandle>(entry, this);
    }

    // Pending timers whose delay lies in [min, max].
    std::vector<std::chrono::milliseconds> pending(std::chrono::milliseconds min, std::chrono::milliseconds max)
    {
        std::lock_guard lock(m_mutex);
        std::vector<std::chrono::milliseconds> out;
        for (const auto &e : m_entries)
            if (e->alive && e->delay >= min && e->delay <= max)
                out.push_back(e->delay);
        return out;
    }

    // Fires the pending timers whose delay lies in [min, max]; returns how many fired.
    int fire(std::chrono::milliseconds min, std::chrono::milliseconds max)
    {
        // Collected first and run afterwards, so a timer started by one of these callbacks waits
        // for the next fire(), even if its delay is in range.
        std::vector<std::shared_ptr<Entry>> due;
        {
            std::lock_guard lock(m_mutex);
            for (const auto &e : m_entries)
                if (e->alive && e->delay >= min && e->delay <= max)
                    due.push_back(e);
        }
        int fired = 0;
        for (const auto &e : due) {
            // Timers of this very thread run here; others on their own thread, waited for.
            const auto type = e->context->thread() == QThread::currentThread() ? Qt::DirectConnection
                                                                               : Qt::BlockingQueuedConnection;
            // The queued form returns only after the other thread has run the lambda, so fired may
            // be captured by reference; that thread needs a running event loop. On the same thread
            // a blocking queued call would deadlock.
            QMetaObject::invokeMethod(e->context, [this, e, &fired] {
                bool run = false;
                {
                    std::lock_guard lock(m_mutex);
                    // Checked again because a callback run just before, or the timer's own thread,
                    // may have dropped it since it was collected. Clearing the flag under the
                    // mutex lets a timer fire once at most.
                    run = e->alive;
                    e->alive = false;
                }
                if (run) {
                    ++fired;
                    e->callback();
                }
            }, type);
        }
        return fired;
    }

private:
    struct EntryHandle : Handle {
        EntryHandle(std::shared_ptr<Entry> e, ManualTimers *owner) : entry(std::move(e)), timers(owner) {}
        ~EntryHandle() override
        {
            std::lock_guard lock(timers->m_mutex);
            entry->alive = false;
        }
        std::shared_ptr<Entry> entry;
        ManualTimers *timers;
    };

    // Call with the mutex held. A QObject belongs to the thread that creates it, so the context
    // has to be made here, in the thread that starts the timer, and not in fire().
    QObject *contextForThisThread()
    {
        for (auto &c : m_contexts)
            if (c->thread() == QThread::currentThread())
                return c.get();
        m_contexts.push_back(std::make_unique<QObject>());
        return m_contexts.back().get();
    }

    std::mutex m_mutex;
    std::vector<std::shared_ptr<Entry>> m_entries;
    std::vector<std::unique_ptr<QObject>> m_contexts;
};
