#include "ui/controls/ScreenAnchor.h"

#include <QQuickWindow>

namespace fenlark::ui {

void ScreenAnchor::setView(QQuickItem *view)
{
    if (view == m_view)
        return;
    m_view = view;
    Q_EMIT viewChanged();
}

void ScreenAnchor::setSubRect(const QRectF &subRect)
{
    if (subRect == m_subRect)
        return;
    m_subRect = subRect;
    Q_EMIT subRectChanged();
}

QRectF ScreenAnchor::screenRect() const
{
    const QPointer<QQuickItem> view = m_view;
    if (!view)
        return {};
    QQuickWindow *window = view->window();
    if (!window)
        return {};
    // Items measure from their top-left corner, so a spot given from the top needs no flipping.
    const QRectF local = m_subRect.isEmpty() ? QRectF(0, 0, view->width(), view->height()) : m_subRect;
    const QRectF scene = view->mapRectToScene(local);
    return scene.translated(window->mapToGlobal(QPoint(0, 0)));
}

} // namespace fenlark::ui
