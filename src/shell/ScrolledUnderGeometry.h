#pragma once

#include <QList>
#include <QRectF>

namespace fenlark::shell {

// The decisions of the scrolled-under probe as plain functions over rectangles in window
// coordinates (y grows downwards) and a scroll view's metrics, so they are tested without a window.
class ScrolledUnderGeometry
{
public:
    struct ScrollMetrics
    {
        qreal viewportHeight = 0;
        qreal contentHeight = 0;
        qreal contentY = 0;
        // Where the content starts, and the view's insets above and below it.
        qreal originY = 0;
        qreal topMargin = 0;
        qreal bottomMargin = 0;
    };

    // Some side-panel region (wider than 1 point), grown by 1 point, holds the rectangle.
    static bool regionContains(const QList<QRectF> &regions, const QRectF &rect);
    // A scroll view can be the page's: within the probe's width (1 point of tolerance), reaching
    // up to the header's bottom edge (2 points of tolerance) and below it, taller than the header,
    // and not inside a side-panel region.
    static bool isCandidate(const QRectF &scrollView, const QRectF &probe, qreal headerHeight,
                            const QList<QRectF> &sidePanelRegions);
    // Index of the page's scroll view among candidates in tree order: the tallest; with heights
    // within 0.5 points, the one further left; the earlier on a tie. -1 for none.
    static int choose(const QList<QRectF> &candidates);
    // The content is taller than the view and has moved more than 1 point from its top.
    static bool isScrolledPastTop(const ScrollMetrics &metrics);
};

} // namespace fenlark::shell
