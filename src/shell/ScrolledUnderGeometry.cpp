/*
 * Picks the scroll view that lies under a page's header and tells whether its content has moved up
 * beneath it. These are pure calculations on rectangles and scroll values, with small tolerances
 * for fractional pixels.
 */
#include "shell/ScrolledUnderGeometry.h"

#include <cmath>

namespace fenlark::shell {

bool ScrolledUnderGeometry::regionContains(const QList<QRectF> &regions, const QRectF &rect)
{
    for (const QRectF &region : regions) {
        if (!(region.width() > 1))
            continue;
        if (region.adjusted(-1, -1, 1, 1).contains(rect))
            return true;
    }
    return false;
}

bool ScrolledUnderGeometry::isCandidate(const QRectF &scrollView, const QRectF &probe, qreal headerHeight,
                                           const QList<QRectF> &sidePanelRegions)
{
    const qreal headerBottom = probe.top() + headerHeight;
    if (scrollView.left() < probe.left() - 1 || scrollView.right() > probe.right() + 1)
        return false;
    // The view must begin at or above the header's lower edge, give or take 2, and reach below it:
    // with that edge at 50, a top of 52 passes and 53 does not.
    if (scrollView.top() > headerBottom + 2 || !(scrollView.bottom() > headerBottom))
        return false;
    if (!(scrollView.height() > headerHeight))
        return false;
    return !regionContains(sidePanelRegions, scrollView);
}

int ScrolledUnderGeometry::choose(const QList<QRectF> &candidates)
{
    int best = -1;
    for (int i = 0; i < candidates.size(); ++i) {
        if (best < 0) {
            best = i;
            continue;
        }
        const QRectF &current = candidates[best];
        const QRectF &next = candidates[i];
        const qreal difference = next.height() - current.height();
        // Heights within half a pixel count as equal, and then the leftmost wins; with no
        // candidates the result stays -1.
        if (std::abs(difference) > 0.5) {
            if (difference > 0)
                best = i;
        } else if (next.left() < current.left()) {
            best = i;
        }
    }
    return best;
}

bool ScrolledUnderGeometry::isScrolledPastTop(const ScrollMetrics &m)
{
    const qreal documentHeight = m.contentHeight + m.topMargin + m.bottomMargin;
    if (!(documentHeight > m.viewportHeight + 0.5))
        return false;
    // Zero at rest: with an origin of 0 and a top margin of 8, contentY rests at -8, and -6 counts
    // as scrolled by 2.
    const qreal scrolled = m.contentY - m.originY + m.topMargin;
    return scrolled > 1;
}

} // namespace fenlark::shell
