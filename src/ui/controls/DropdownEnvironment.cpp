/*
 * Mirrors the dropdown state of the window its item sits in. It reads the window's dynamic
 * properties at construction and again when the item changes window, then emits changed if a value
 * differs. The window must carry those properties before the item enters it, since they are not
 * watched.
 */
#include "ui/controls/DropdownEnvironment.h"

#include <QQuickWindow>

#include <limits>

namespace fenlark::ui {

DropdownEnvironment::DropdownEnvironment(QObject *attachee)
    : QObject(attachee)
    , m_item(qobject_cast<QQuickItem *>(attachee))
    , m_maxHeight(std::numeric_limits<qreal>::infinity())
{
    // An attachee that is not a QQuickItem leaves m_item null and keeps the values for outside a
    // panel.
    if (m_item)
        connect(m_item, &QQuickItem::windowChanged, this, &DropdownEnvironment::update);
    update();
}

DropdownEnvironment *DropdownEnvironment::qmlAttachedProperties(QObject *object)
{
    return new DropdownEnvironment(object);
}

void DropdownEnvironment::update()
{
    // The panel windows made by the presenter carry their level and height limit.
    const QQuickWindow *window = m_item ? m_item->window() : nullptr;
    const bool hosted = window && window->property("isDropdownPanel").toBool();
    const int level = hosted ? window->property("level").toInt() : 0;
    const qreal maxHeight = hosted ? window->property("contentMaxHeight").toReal()
                                   : std::numeric_limits<qreal>::infinity();
    if (hosted == m_hosted && level == m_level && maxHeight == m_maxHeight)
        return;
    m_hosted = hosted;
    m_level = level;
    m_maxHeight = maxHeight;
    Q_EMIT changed();
}

} // namespace fenlark::ui
