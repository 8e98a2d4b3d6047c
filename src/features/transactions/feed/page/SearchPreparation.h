#pragma once

#include "platform/realtime/ClientOptions.h"

#include <cstddef>
#include <memory>

namespace fenlark::transactions {

class TransactionsFeedBuilder;

// Makes what a search reads of a feed's loaded rows a slice at a time, each slice on a turn of
// the event loop of its own, so that the window is never held for long when the search field
// takes focus. A keystroke that comes first loses nothing: the search makes what is still
// missing itself. Main thread only.
class SearchPreparation
{
public:
    // About a millisecond of work on a core of its own.
    static constexpr std::size_t kRowsPerSlice = 8192;

    // Qt timers when `timers` is null.
    SearchPreparation(const TransactionsFeedBuilder &builder, std::shared_ptr<realtime::TimerSource> timers,
                      std::size_t rowsPerSlice = kRowsPerSlice);
    SearchPreparation(const SearchPreparation &) = delete;
    SearchPreparation &operator=(const SearchPreparation &) = delete;

    // Makes the first slice now and the rest on later turns; a start while it runs changes
    // nothing.
    void start();
    // Drops the slices still to come (the rows they would read are going).
    void stop() { m_next.reset(); }
    bool isRunning() const;

private:
    void slice();

    const TransactionsFeedBuilder &m_builder;
    std::shared_ptr<realtime::TimerSource> m_timers;
    std::size_t m_rowsPerSlice;
    std::unique_ptr<realtime::TimerSource::Handle> m_next;
};

} // namespace fenlark::transactions
