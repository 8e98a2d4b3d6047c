#pragma once

#include "ui/controls/MenuItemHandle.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <Qt>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace fenlark::ui {

// The keyboard and hover half of the dropdown presenter: which rows are registered, which one is
// highlighted on each panel level (0 main panel, 1 submenu), the key commands and the delayed
// hover that opens and closes submenus. It does not touch windows; it asks its host.
class DropdownNavigation : public QObject
{
    Q_OBJECT

public:
    // What the navigation needs from the presenter and the platform.
    class Host
    {
    public:
        virtual ~Host() = default;
        virtual bool isSubmenuOpen() const = 0;
        virtual void dismissSubmenu() = 0;
        virtual void dismiss() = 0;
        // Escape closed the whole dropdown: also gives the keyboard back to the trigger window and
        // swallows the key's auto-repeats.
        virtual void dismissByEscape() = 0;
        virtual QPointF pointerLocation() const = 0;
        // Runs `task` on a later turn of the main thread.
        virtual void post(std::function<void()> task) = 0;
        // Runs `task` after `delay` unless cancelled; ids are never 0.
        virtual int startDelayed(std::chrono::milliseconds delay, std::function<void()> task) = 0;
        virtual void cancelDelayed(int id) = 0;
    };

    // A key press as the navigation sees it. `editing`: a text field of the key panel is being
    // edited; `editorTextEmpty`: that field holds no text.
    struct Key
    {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        bool editing = false;
        bool editorTextEmpty = true;
    };

    static constexpr std::chrono::milliseconds kHoverDelay{120};

    explicit DropdownNavigation(Host &host, QObject *parent = nullptr);

    // Activating a main-panel row closes the dropdown when this is on.
    bool dismissOnSelect() const { return m_dismissOnSelect; }
    void setDismissOnSelect(bool on) { m_dismissOnSelect = on; }

    int keyLevel() const { return m_keyLevel; }
    std::optional<QPointF> keyboardPointer() const { return m_keyboardPointer; }

    void registerItem(MenuItemHandle *handle);
    void unregisterItem(MenuItemHandle *handle);
    MenuItemHandle *highlightedItem(int level) const;
    bool isHighlighted(const MenuItemHandle *handle) const;

    // Keyboard highlight: remembers the pointer and asks for the row to be scrolled into view.
    void highlight(MenuItemHandle *handle);
    // Up (-1) or down (+1) through the enabled rows of the keyboard's level, wrapping at the ends;
    // false when that level has no enabled row.
    bool moveHighlight(int delta);
    void activate(MenuItemHandle *handle);
    void highlightFirst(int level);

    // Pointer over a row; false when ignored because the pointer has not moved since the last
    // keyboard highlight.
    bool hover(MenuItemHandle *handle, bool isHovering);
    void hoverPlainRow(MenuItemHandle *handle, bool isHovering);
    void hoverSubmenuRow(MenuItemHandle *handle, bool isHovering, bool isSubmenuOpenForRow);
    void scheduleHover(std::function<void()> action);
    void cancelPendingHover();

    // True when the key was handled and must go no further.
    bool handleKey(const Key &key);

    // The submenu closed: its rows, highlight and pending first highlight go.
    void dropSubmenuLevel();
    // The dropdown closed: everything goes, including a pending hover.
    void reset();

Q_SIGNALS:
    // Bring `target`, a row of panel `level`, into view; `tick` tells repeated requests apart.
    void scrollRequested(int level, fenlark::ui::MenuItemHandle *target, int tick);

private:
    std::vector<MenuItemHandle *> candidates(int level) const;
    void setHighlighted(int level, MenuItemHandle *handle);
    void clearHighlighted(int level);
    void forget(MenuItemHandle *handle);

    Host &m_host;
    // In registration order, which breaks ties between rows at the same height.
    std::vector<QPointer<MenuItemHandle>> m_items;
    std::map<int, QPointer<MenuItemHandle>> m_highlighted;
    std::set<int> m_highlightFirstPending;
    std::optional<QPointF> m_keyboardPointer;
    int m_keyLevel = 0;
    int m_scrollTick = 0;
    int m_pendingHover = 0;
    bool m_dismissOnSelect = true;
};

} // namespace fenlark::ui
