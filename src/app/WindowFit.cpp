/*
 * Shrinks and moves a window to fit its screen's available area. of() and framePositionWithin() do
 * the arithmetic without a window; beforeShown() assumes no frame, and apply() repeats the fit
 * with the real margins.
 */
#include "app/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace fenlark::app {

WindowFit WindowFit::of(QSize intended, QSize minimum, QSize available, QMargins frame)
{
    if (available.isEmpty())
        return {intended, minimum};
    // An available height of 700 with a frame of 30 leaves 670. The floor of 1 by 1 keeps the room
    // positive under oversized margins.
    const QSize room = (available - QSize(frame.left() + frame.right(), frame.top() + frame.bottom())).expandedTo(QSize(1, 1));
    const QSize size = intended.boundedTo(room);
    return {size, minimum.boundedTo(size)};
}

QPoint WindowFit::framePositionWithin(QRect frame, QRect available)
{
    // right() is left plus width minus 1, hence the 1. In an area 0 to 999, a frame 400 wide at
    // 800 moves to 600; one 1200 wide starts at 0.
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

namespace {

// An offscreen run has no real screen to fit: its screen's size is a placeholder.
bool onRealScreen(const QScreen *screen)
{
    return screen && QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

WindowFit WindowFit::beforeShown()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return of(kIntended, kMinimum, onRealScreen(screen) ? screen->availableSize() : QSize(), {});
}

void WindowFit::apply(QWindow &window)
{
    QScreen *screen = window.screen();
    if (!onRealScreen(screen))
        return;
    const QRect available = screen->availableGeometry();
    const WindowFit fit = of(kIntended, kMinimum, available.size(), window.frameMargins());
    // The minimum is lowered first, as a larger one would hold the resize back.
    window.setMinimumSize(fit.minimum);
    // Only ever smaller: a window that fits keeps the size it has.
    const QSize size = window.size().boundedTo(fit.size);
    if (size != window.size())
        window.resize(size);
    const QRect frame(window.framePosition(), size.grownBy(window.frameMargins()));
    if (!available.contains(frame))
        window.setFramePosition(framePositionWithin(frame, available));
}

} // namespace fenlark::app
