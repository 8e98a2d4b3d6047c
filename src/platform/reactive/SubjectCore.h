#pragma once

#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Completion.h"
#include "platform/reactive/Subscriber.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace fenlark::rx::detail {

// The shared state behind both subjects. Sends are queued and handed out by whichever call
// is already delivering, so a send from inside a callback reaches every subscriber after the
// value being delivered, and each subscriber sees the values in the order they were sent. A
// value goes to those subscribed when it was sent. No lock is held while a callback runs.
template <typename T, typename E>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T, E>>
{
public:
    // With a current value the core replays it to every new subscriber.
    explicit SubjectCore(std::optional<T> current) : m_current(std::move(current)) {}

    void sendValue(T value)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_completion)
                return;
            if (m_current)
                m_current = value;
            if (m_subscribers.empty())
                return;
            m_queue.push_back({std::move(value), recipients()});
            if (!claimDelivery())
                return;
        }
        deliver();
    }

    void sendCompletion(Completion<E> completion)
    {
        std::vector<Entry> released;
        {
            std::lock_guard lock(m_mutex);
            if (m_completion)
                return;
            m_completion = completion;
            m_queue.push_back({std::move(completion), recipients()});
            std::swap(released, m_subscribers);
            if (!claimDelivery())
                return;
        }
        deliver();
    }

    Cancellable attach(Subscriber<T, E> subscriber)
    {
        std::uint64_t id = 0;
        {
            std::lock_guard lock(m_mutex);
            if (m_completion) {
                m_queue.push_back({*m_completion, {subscriber}});
            } else {
                id = ++m_lastId;
                m_subscribers.push_back({id, subscriber});
                if (m_current)
                    m_queue.push_back({*m_current, {subscriber}});
            }
        }
        if (claim())
            deliver();
        if (id == 0)
            return {};
        return Cancellable([weak = this->weak_from_this(), id] {
            if (auto self = weak.lock())
                self->detach(id);
        });
    }

    T current() const
    {
        std::lock_guard lock(m_mutex);
        return *m_current;
    }

private:
    struct Entry
    {
        std::uint64_t id;
        Subscriber<T, E> subscriber;
    };

    struct Delivery
    {
        std::variant<T, Completion<E>> event;
        std::vector<Subscriber<T, E>> recipients;
    };

    // Called with the lock held.
    std::vector<Subscriber<T, E>> recipients() const
    {
        std::vector<Subscriber<T, E>> result;
        result.reserve(m_subscribers.size());
        for (const auto &entry : m_subscribers)
            result.push_back(entry.subscriber);
        return result;
    }

    // Called with the lock held: true when the caller becomes the one delivering.
    bool claimDelivery()
    {
        if (m_delivering || m_queue.empty())
            return false;
        m_delivering = true;
        return true;
    }

    bool claim()
    {
        std::lock_guard lock(m_mutex);
        return claimDelivery();
    }

    void deliver()
    {
        // Keeps the core alive if a callback drops the last handle to the subject.
        const auto self = this->shared_from_this();
        bool drained = false;
        struct Release
        {
            SubjectCore *core;
            const bool &drained;
            ~Release()
            {
                // Only when a callback threw: lets later sends deliver again.
                if (drained)
                    return;
                std::lock_guard lock(core->m_mutex);
                core->m_delivering = false;
            }
        } release{this, drained};
        for (;;) {
            std::optional<Delivery> next;
            {
                std::lock_guard lock(m_mutex);
                if (m_queue.empty()) {
                    m_delivering = false;
                    drained = true;
                    return;
                }
                next.emplace(std::move(m_queue.front()));
                m_queue.pop_front();
            }
            if (auto *value = std::get_if<T>(&next->event)) {
                for (const auto &recipient : next->recipients)
                    recipient.send(*value);
            } else {
                for (const auto &recipient : next->recipients)
                    recipient.send(std::get<Completion<E>>(next->event));
            }
        }
    }

    void detach(std::uint64_t id)
    {
        std::optional<Entry> removed;
        {
            std::lock_guard lock(m_mutex);
            for (auto it = m_subscribers.begin(); it != m_subscribers.end(); ++it) {
                if (it->id == id) {
                    removed.emplace(std::move(*it));
                    m_subscribers.erase(it);
                    break;
                }
            }
        }
        // The subscriber, and what its callbacks capture, is released outside the lock.
    }

    mutable std::mutex m_mutex;
    std::vector<Entry> m_subscribers;
    std::uint64_t m_lastId = 0;
    std::optional<T> m_current;
    std::optional<Completion<E>> m_completion;
    std::deque<Delivery> m_queue;
    bool m_delivering = false;
};

} // namespace fenlark::rx::detail
