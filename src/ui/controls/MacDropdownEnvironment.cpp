/*
 * Tells an item whether it sits in a dropdown panel, at which level and under what height limit,
 * by reading dynamic properties of its window. They are read at construction and when the item
 * changes window, so the panel must carry them before its content enters.
 */
#include "ui/controls/MacDropdownEnvironment.h"

#include <QQuickWindow>

#include <limits>

namespace fenlark::ui {

MacDropdownEnvironment::MacDropdownEnvironment(QObject *attachee)
    : QObject(attachee)
    , m_item(qobject_cast<QQuickItem *>(attachee))
    , m_maxHeight(std::numeric_limits<qreal>::infinity())
{
    if (m_item)
        connect(m_item, &QQuickItem::windowChanged, this, &MacDropdownEnvironment::update);
    update();
}

MacDropdownEnvironment *MacDropdownEnvironment::qmlAttachedProperties(QObject *object)
{
    return new MacDropdownEnvironment(object);
}

void MacDropdownEnvironment::update()
{
    // The panel windows made by the presenter carry their level and height limit.
    const QQuickWindow *window = m_item ? m_item->window() : nullptr;
    const bool hosted = window && window->property("isDropdownPanel").toBool();
    const int level = hosted ? window->property("level").toInt() : 0;
    const qreal maxHeight = hosted ? window->property("contentMaxHeight").toReal()
                                   : std::numeric_limits<qreal>::infinity();
    // Infinity equals infinity, so moving between ordinary windows emits nothing.
    if (hosted == m_hosted && level == m_level && maxHeight == m_maxHeight)
        return;
    m_hosted = hosted;
    m_level = level;
    m_maxHeight = maxHeight;
    // All three values are stored first, so a listener never sees a mix of old and new.
    Q_EMIT changed();
}

} // namespace fenlark::ui
