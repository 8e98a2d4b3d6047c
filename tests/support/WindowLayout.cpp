#include "support/WindowLayout.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace fenlark::testing {

namespace {

QRectF sceneBox(const QQuickItem &item)
{
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

} // namespace

bool isLaidOut(const QQuickWindow &window)
{
    return !QQuickTest::qIsPolishScheduled(&window);
}

bool waitForLayout(QQuickWindow &window, const QQuickItem *item, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QPointer<const QQuickItem> guarded(item);
    QRectF box;
    bool looked = false;
    while (true) {
        // The pass comes with the window's next frame; asked for here, whoever wanted it.
        if (!isLaidOut(window))
            window.update();
        if (!QQuickTest::qWaitForPolish(&window, int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
        if (item && !guarded)
            return false;
        const QRectF now = guarded ? sceneBox(*guarded) : QRectF();
        if (looked && now == box)
            return true;
        box = now;
        looked = true;
        // What the pass queued (a model fed a turn later, a size passed on) runs before the next look.
        QCoreApplication::processEvents();
        if (deadline.hasExpired())
            return false;
    }
}

} // namespace fenlark::testing
