#pragma once

#include "platform/realtime/ClientOptions.h"

#include <QImage>
#include <QList>
#include <QPointF>

#include <atomic>
#include <chrono>
#include <memory>

namespace fenlark::shell {

// Exercises the chart drawing once per process, 0.8 s after the signed-in window came on screen,
// so the first real chart does not pay for the first use of its painter. Dropping the object (or
// cancel) before the wait ends skips it.
class ChartWarmup
{
public:
    static constexpr std::chrono::milliseconds kDelay{800};
    static constexpr int kSide = 32;

    // One line mark at (0, 0) and one bar mark at (1, 1).
    struct Content
    {
        QList<QPointF> line;
        QList<QPointF> bars;
    };
    static Content content();

    // `once` is the flag shared by every warm-up of the process unless a test gives its own.
    explicit ChartWarmup(std::shared_ptr<realtime::TimerSource> timers, std::atomic<bool> *once = nullptr);

    void start();
    void cancel() { m_wait.reset(); }
    bool isWaiting() const { return m_wait != nullptr; }

    // The off-screen image of the content, kSide points square, through the app's chart canvas.
    static QImage render();

private:
    void run();

    std::shared_ptr<realtime::TimerSource> m_timers;
    std::atomic<bool> *m_once;
    std::unique_ptr<realtime::TimerSource::Handle> m_wait;
};

} // namespace fenlark::shell
