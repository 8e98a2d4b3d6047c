#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// What a menu or popover trigger is to the dropdown presenter: the item that stands for the
// trigger (written by a ScreenAnchorReader behind it) and, optionally, a spot inside that
// item. Anchors are told apart by identity, never by their rectangles.
class ScreenAnchor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Held weakly: a released item leaves the anchor empty.
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged FINAL)
    // A rectangle in the item's own coordinates; empty means the whole item.
    Q_PROPERTY(QRectF subRect READ subRect WRITE setSubRect NOTIFY subRectChanged FINAL)

public:
    using QObject::QObject;

    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    QRectF subRect() const { return m_subRect; }
    void setSubRect(const QRectF &subRect);

    // The trigger's rectangle on screen; empty while the item is gone or in no window.
    Q_INVOKABLE QRectF screenRect() const;

Q_SIGNALS:
    void viewChanged();
    void subRectChanged();

private:
    QPointer<QQuickItem> m_view;
    QRectF m_subRect;
};

} // namespace fenlark::ui
