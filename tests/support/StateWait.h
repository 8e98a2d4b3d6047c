#pragma once

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace fenlark::testing {

// How long a wait for a state may run before the test gives up on it. It only keeps a run that
// went wrong from hanging until CTest's own timeout: a wait ends as soon as its state holds, so
// no check hangs on how fast the machine is.
inline constexpr int kSafetyCapMs = 120'000;

// Runs the event loop until `done` holds; false when it never does.
inline bool waitUntil(const std::function<bool()> &done)
{
    return QTest::qWaitFor(done, kSafetyCapMs);
}

// Until the window has drawn a frame of what it shows now: for a render to look at.
inline bool waitForFrame(QQuickWindow &window)
{
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    window.update();
    return swapped.wait(kSafetyCapMs);
}

} // namespace fenlark::testing
