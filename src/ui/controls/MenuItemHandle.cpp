/*
 * Holds a menu row's state for the presenter and QML. Each setter here returns early on an equal
 * value, so a change signal always means a real change.
 */
#include "ui/controls/MenuItemHandle.h"

namespace fenlark::ui {

void MenuItemHandle::setLevel(int level)
{
    if (level == m_level)
        return;
    m_level = level;
    Q_EMIT levelChanged();
}

void MenuItemHandle::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT isEnabledChanged();
}

void MenuItemHandle::setHasSubmenu(bool hasSubmenu)
{
    if (hasSubmenu == m_hasSubmenu)
        return;
    m_hasSubmenu = hasSubmenu;
    Q_EMIT hasSubmenuChanged();
}

void MenuItemHandle::setItem(QQuickItem *item)
{
    if (item == m_item)
        return;
    m_item = item;
    Q_EMIT itemChanged();
}

qreal MenuItemHandle::minY() const
{
    // Mapped afresh on each call, so the result follows layout and scrolling. Once the row is
    // destroyed the QPointer is null and the stored value is used.
    if (m_item)
        return m_item->mapToScene(QPointF(0, 0)).y();
    return m_minY;
}

void MenuItemHandle::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    Q_EMIT highlightedChanged();
}

} // namespace fenlark::ui
