#pragma once

#include "platform/realtime/ClientOptions.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fenlark::testing {

// Timers that run only when the test fires them, on the main thread, in the order started.
class FakeTimers : public realtime::TimerSource
{
public:
    struct Entry
    {
        std::chrono::milliseconds delay;
        std::function<void()> callback;
        bool alive = true;
    };

    std::unique_ptr<Handle> start(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        auto entry = std::make_shared<Entry>(Entry{delay, std::move(callback)});
        m_entries.push_back(entry);
        return std::make_unique<EntryHandle>(entry);
    }

    // Delays of the timers still waiting, in the order started.
    std::vector<std::chrono::milliseconds> pending() const
    {
        std::vector<std::chrono::milliseconds> out;
        for (const auto &e : m_entries)
            if (e->alive)
                out.push_back(e->delay);
        return out;
    }
    std::vector<long long> pendingSeconds() const
    {
        std::vector<long long> out;
        for (auto d : pending())
            out.push_back(std::chrono::duration_cast<std::chrono::seconds>(d).count());
        return out;
    }

    // Fires every timer waiting now whose delay is `delay` (all of them when not given);
    // returns how many ran.
    int fire(std::optional<std::chrono::milliseconds> delay = std::nullopt)
    {
        std::vector<std::shared_ptr<Entry>> due;
        for (const auto &e : m_entries)
            if (e->alive && (!delay || e->delay == *delay))
                due.push_back(e);
        int fired = 0;
        for (const auto &e : due) {
            if (!e->alive)
                continue;
            e->alive = false;
            ++fired;
            e->callback();
        }
        std::erase_if(m_entries, [](const auto &e) { return !e->alive; });
        return fired;
    }

    // Fires the oldest waiting timer; false when none waits.
    bool fireNext()
    {
        for (const auto &e : m_entries) {
            if (!e->alive)
                continue;
            e->alive = false;
            const auto keep = e; // the callback may start timers and drop its own handle
            keep->callback();
            std::erase_if(m_entries, [](const auto &x) { return !x->alive; });
            return true;
        }
        return false;
    }

    // Fires waiting timers, including the ones they start, up to `limit`; returns how many fired.
    int fireAll(int limit = 1000)
    {
        int fired = 0;
        while (fired < limit && fireNext())
            ++fired;
        return fired;
    }

private:
    struct EntryHandle : Handle
    {
        explicit EntryHandle(std::shared_ptr<Entry> e) : entry(std::move(e)) {}
        ~EntryHandle() override { entry->alive = false; }
        std::shared_ptr<Entry> entry;
    };

    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace fenlark::testing
