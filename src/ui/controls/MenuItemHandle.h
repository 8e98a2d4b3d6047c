#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// A menu row's registration with the dropdown presenter: the row's panel level, whether it is
// enabled, its place on screen (the keyboard's top-to-bottom order) and what choosing it does.
// One per row, for the life of the row.
class MenuItemHandle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // 0 main panel, 1 submenu.
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged FINAL)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged FINAL)
    // Submenu rows open their submenu when chosen instead of acting.
    Q_PROPERTY(bool hasSubmenu READ hasSubmenu WRITE setHasSubmenu NOTIFY hasSubmenuChanged FINAL)
    // The row, whose top edge in its window orders the keyboard's moves.
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged FINAL)
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY highlightedChanged FINAL)

public:
    using QObject::QObject;

    int level() const { return m_level; }
    void setLevel(int level);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool hasSubmenu() const { return m_hasSubmenu; }
    void setHasSubmenu(bool hasSubmenu);
    QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);

    // The row's top edge in scene coordinates; the stored value when the handle has no row.
    qreal minY() const;
    void setMinY(qreal minY) { m_minY = minY; }

    bool highlighted() const { return m_highlighted; }
    // Kept by the presenter's navigation, which alone decides the highlight.
    void setHighlighted(bool highlighted);

    void activate() { Q_EMIT activated(); }
    void openSubmenu() { Q_EMIT submenuRequested(); }

Q_SIGNALS:
    void levelChanged();
    void isEnabledChanged();
    void hasSubmenuChanged();
    void itemChanged();
    void highlightedChanged();
    // The row's action is to run.
    void activated();
    // The row's submenu is to open.
    void submenuRequested();

private:
    int m_level = 0;
    bool m_enabled = true;
    bool m_hasSubmenu = false;
    bool m_highlighted = false;
    qreal m_minY = 0;
    QPointer<QQuickItem> m_item;
};

} // namespace fenlark::ui
