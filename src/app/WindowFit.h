#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWindow;

namespace fenlark::app {

// The main window on a screen smaller than it is meant to be: it keeps its intended size where
// that fits the screen's free area with the frame the window manager draws, and otherwise
// takes what fits, its minimum giving way too, so that no part of it opens off-screen.
struct WindowFit
{
    static constexpr QSize kIntended{1280, 820};
    static constexpr QSize kMinimum{960, 640};

    QSize size;
    QSize minimum;

    bool operator==(const WindowFit &) const = default;

    static WindowFit of(QSize intended, QSize minimum, QSize available, QMargins frame);
    // Before the window is shown, on the primary screen, whose frame is not known yet.
    static WindowFit beforeShown();
    // Where the frame's top-left corner goes so that the frame lies inside `available`, moving
    // it as little as it can; the frame's top-left stays on screen when it is larger.
    static QPoint framePositionWithin(QRect frame, QRect available);
    // Fits a shown window to its screen's free area, now that its frame is known. A window on
    // no real screen (offscreen) is left as it is.
    static void apply(QWindow &window);
};

} // namespace fenlark::app
