/*
 * Builds the search index slice by slice: each slice that leaves rows over arms a zero-delay timer
 * for the next, and the timer handle held doubles as the running flag.
 */
#include "features/transactions/feed/page/SearchPreparation.h"

#include "features/transactions/feed/page/TransactionsFeedBuilder.h"
#include "platform/realtime/QtTimerSource.h"

#include <algorithm>
#include <chrono>

namespace fenlark::transactions {

// At least one row per slice: with zero, prepareSearch would add nothing and return false each
// time, so the timer would be armed again without end.
SearchPreparation::SearchPreparation(const TransactionsFeedBuilder &builder, std::shared_ptr<realtime::TimerSource> timers,
                                     std::size_t rowsPerSlice)
    : m_builder(builder)
    , m_timers(timers ? std::move(timers) : std::make_shared<realtime::QtTimerSource>())
    , m_rowsPerSlice(std::max<std::size_t>(rowsPerSlice, 1))
{
}

void SearchPreparation::start()
{
    if (!isRunning())
        slice();
}

bool SearchPreparation::isRunning() const
{
    return m_next != nullptr;
}

void SearchPreparation::slice()
{
    // The builder resumes at its index's size, so no position is kept here: 20000 rows at 8192 a
    // slice take 8192, 8192 and 3616, and the third call returns true.
    if (m_builder.prepareSearch(m_rowsPerSlice)) {
        m_next.reset();
        return;
    }
    // A timer of no delay runs once the events already waiting (input, a frame) have run.
    m_next = m_timers->start(std::chrono::milliseconds(0), [this] { slice(); });
}

} // namespace fenlark::transactions
