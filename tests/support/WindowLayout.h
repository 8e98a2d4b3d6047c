#pragma once

class QQuickItem;
class QQuickWindow;

namespace fenlark::testing {

// Whether the window has laid out everything asked of it: a positioner places new children, and
// an item takes its new size, only at the window's next polish pass, which waits for a frame.
bool isLaidOut(const QQuickWindow &window);

// Runs the event loop until the window is laid out and the item stays where it is over one more
// pass (a laid-out row may resize the column around it, which then moves it). False when that
// does not happen in time or the item goes away.
bool waitForLayout(QQuickWindow &window, const QQuickItem *item = nullptr, int timeoutMs = 30000);

} // namespace fenlark::testing
