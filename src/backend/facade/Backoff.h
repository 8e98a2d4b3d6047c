#pragma once

#include "platform/realtime/ClientOptions.h"

#include <chrono>
#include <functional>
#include <memory>

namespace fenlark::backend {

// How a retry loop's waits grow; see Backoff.
struct BackoffRule
{
    std::chrono::milliseconds first{std::chrono::seconds(2)};
    std::chrono::milliseconds cap{std::chrono::seconds(60)};
    int limit = 0; // retries in a row at most; 0: no limit
};

// A retry loop whose waits double with each failure in a row: before the n-th retry it waits
// min(first × 2^(n−1), cap). It counts the failures in a row and holds the one pending retry;
// a new one replaces it, and destroying the loop cancels it. A store holds one per feed it
// retries, beside its StoreFeeds. Main thread only.
class Backoff
{
public:
    using Rule = BackoffRule;
    // A live subscription: 2, 4, 8, 16, 32, then 60 seconds, for ever.
    static constexpr Rule liveFeed{};
    // A page of the transaction history: 1, 2, 4, 8 and 8 seconds, then no more.
    static constexpr Rule historyPage{std::chrono::seconds(1), std::chrono::seconds(8), 5};

    Backoff() = default;
    explicit Backoff(Rule rule)
        : m_rule(rule)
    {
    }
    // The pending retry captures the loop.
    Backoff(const Backoff &) = delete;
    Backoff &operator=(const Backoff &) = delete;
    ~Backoff();

    // The wait before the `retry`-th retry in a row (from 1; lower counts as 1).
    static std::chrono::milliseconds delay(const Rule &rule, int retry);
    std::chrono::milliseconds delay(int retry) const { return delay(m_rule, retry); }

    // Retries asked for since the count last started over.
    int attempts() const { return m_attempts; }
    bool isPending() const { return m_pending != nullptr; }
    bool isExhausted() const { return m_rule.limit > 0 && m_attempts >= m_rule.limit; }

    // Counts one more failure and runs `retry` from `timers` after its wait, replacing the retry
    // still pending. Once the limit is reached it does nothing and answers false.
    bool schedule(realtime::TimerSource &timers, std::function<void()> retry);
    // Drops the pending retry; the count stays.
    void cancel();
    // Starts the count over; a pending retry stays.
    void forgetFailures() { m_attempts = 0; }
    // Both.
    void reset();

private:
    Rule m_rule;
    int m_attempts = 0;
    std::unique_ptr<realtime::TimerSource::Handle> m_pending;
};

} // namespace fenlark::backend
