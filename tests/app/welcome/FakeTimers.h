#pragma once

#include "platform/realtime/ClientOptions.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Timers that fire only when a test says so, in the order they were started.
class FakeTimers : public fenlark::realtime::TimerSource
{
public:
    std::unique_ptr<Handle> start(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        auto entry = std::make_shared<Entry>(Entry{delay, std::move(callback), true});
        m_entries.push_back(entry);
        return std::make_unique<EntryHandle>(entry);
    }

    // The delays of the timers still waiting, oldest first.
    std::vector<std::chrono::milliseconds> pending() const
    {
        std::vector<std::chrono::milliseconds> out;
        for (const auto &entry : m_entries)
            if (entry->alive)
                out.push_back(entry->delay);
        return out;
    }

    // Fires the oldest waiting timer; false when none waits.
    bool fireNext()
    {
        for (const auto &entry : m_entries) {
            if (!entry->alive)
                continue;
            entry->alive = false;
            const auto keep = entry; // the callback may drop its own handle
            keep->callback();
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
    struct Entry
    {
        std::chrono::milliseconds delay;
        std::function<void()> callback;
        bool alive;
    };
    struct EntryHandle : Handle
    {
        explicit EntryHandle(std::shared_ptr<Entry> e) : entry(std::move(e)) {}
        ~EntryHandle() override { entry->alive = false; }
        std::shared_ptr<Entry> entry;
    };

    std::vector<std::shared_ptr<Entry>> m_entries;
};
