#pragma once

#include "support/WindowLayout.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

namespace fenlark::testing {

// Where a click on the item lands: its centre in its window's coordinates.
inline QPoint centreInWindow(const QQuickItem &item)
{
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
}

// Whether a point of the scene shows through every clipping item above the item, none of them
// faded out: a side panel opens by widening a clipped column whose controls sit in their final
// place from the start, and a click on what it still hides lands on what is under it.
inline bool seenThrough(const QQuickItem &item, QPointF scenePoint)
{
    for (const QQuickItem *each = item.parentItem(); each; each = each->parentItem())
        if (each->opacity() <= 0 || (each->clip() && !each->contains(each->mapFromScene(scenePoint))))
            return false;
    return true;
}

// Clicks the centre of the item `find` gives once it has settled: its window laid out, the item
// shown and enabled, its centre inside its window (not on an edge) and not hidden by an item above
// it, and the same item in the same place and size over several turns of the event loop spanning
// several animation ticks. A panel about to slide in may sit at its start for a while on a loaded
// machine, so two looks in a row that see it still do not make it settled. The item is found anew
// on each look, as a panel may be made again. False, with no click, when it has not settled in time.
inline bool clickWhenSettled(const std::function<QQuickItem *()> &find, int timeoutMs = 30000)
{
    constexpr int kStillFor = 150; // ms, about nine ticks of a 60 Hz animation
    constexpr int kLooks = 6;
    const QDeadlineTimer deadline(timeoutMs);
    QPointer<QQuickItem> last;
    QRectF lastBox;
    QElapsedTimer still;
    int looks = 0;
    while (true) {
        QQuickItem *item = find();
        QQuickWindow *window = item ? item->window() : nullptr;
        const QRectF box = item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
        const QPointF centre = box.center();
        // A box read while a layout pass is pending may be a place the item is about to leave.
        const bool reachable = window && isLaidOut(*window) && item->isVisible() && item->isEnabled() && item->opacity() > 0 && !box.isEmpty()
            && centre.x() >= 1 && centre.y() >= 1 && centre.x() < window->width() - 1 && centre.y() < window->height() - 1
            && seenThrough(*item, centre);
        if (window && !isLaidOut(*window))
            window->update();
        if (!reachable || item != last || box != lastBox) {
            last = item;
            lastBox = box;
            looks = 0;
            still.start();
        } else if (++looks >= kLooks && still.elapsed() >= kStillFor) {
            QTest::mouseClick(window, Qt::LeftButton, {}, centreInWindow(*item));
            return true;
        }
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
}

// Until the item `find` gives is in the same place and size over several turns of the event loop
// spanning several animation ticks, its window laid out: a page's own scroll has come to rest.
// False when that does not happen in time or there is no item.
inline bool waitUntilStill(const std::function<QQuickItem *()> &find, int timeoutMs = 30000)
{
    constexpr int kStillFor = 150; // ms, as a click waits
    constexpr int kLooks = 6;
    const QDeadlineTimer deadline(timeoutMs);
    QPointer<QQuickItem> last;
    QRectF lastBox;
    QElapsedTimer still;
    int looks = 0;
    while (true) {
        QQuickItem *item = find();
        QQuickWindow *window = item ? item->window() : nullptr;
        const QRectF box = item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
        if (window && !isLaidOut(*window))
            window->update();
        if (!item || !window || !isLaidOut(*window) || item != last || box != lastBox) {
            last = item;
            lastBox = box;
            looks = 0;
            still.start();
        } else if (++looks >= kLooks && still.elapsed() >= kStillFor) {
            return true;
        }
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
}

inline bool clickWhenSettled(QQuickItem *item, int timeoutMs = 30000)
{
    QPointer<QQuickItem> guarded(item);
    return clickWhenSettled([guarded] { return guarded.data(); }, timeoutMs);
}

} // namespace fenlark::testing
