/*
 * Tracks the rows of an open dropdown and decides which one is highlighted, per level, from keys
 * and pointer movement. Rows register themselves; handleKey moves the highlight or activates a
 * row, while the hover methods do the same for the pointer and delay submenu changes. The host
 * supplies the pointer position, timers, posted calls and dismissal. m_keyLevel says which level
 * the keys act on, and m_keyboardPointer, once set by a key-driven highlight, holds off hover
 * until the pointer really moves. Rows are held by QPointer, as they may vanish at any time.
 */
#include "ui/controls/DropdownNavigation.h"

#include "ui/controls/MenuItemHandle.h"

#include <algorithm>

namespace fenlark::ui {

DropdownNavigation::DropdownNavigation(Host &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

void DropdownNavigation::registerItem(MenuItemHandle *handle)
{
    if (!handle)
        return;
    const auto known = std::find(m_items.begin(), m_items.end(), handle);
    if (known == m_items.end()) {
        m_items.emplace_back(handle);
        connect(handle, &QObject::destroyed, this, [this, handle] { forget(handle); });
    }
    const int level = handle->level();
    // Submenu rows can register after the submenu was asked to open. Posting a retry lets them
    // take the waiting highlight; the first retry that finds a row clears the mark and later ones
    // do nothing.
    if (m_highlightFirstPending.count(level)) {
        QPointer<DropdownNavigation> self(this);
        m_host.post([self, level] {
            if (self)
                self->highlightFirst(level);
        });
    }
}

void DropdownNavigation::unregisterItem(MenuItemHandle *handle)
{
    if (!handle)
        return;
    // Removes the destroyed handler too, so a row that registers again does not end up with two.
    disconnect(handle, &QObject::destroyed, this, nullptr);
    forget(handle);
    // Comes after forget, so code reacting to the change already finds the row gone from here.
    handle->setHighlighted(false);
}

void DropdownNavigation::forget(MenuItemHandle *handle)
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [handle](const QPointer<MenuItemHandle> &item) {
                                     // When destroyed is emitted, QPointers to the object are
                                     // already null, so the entry can no longer be matched by
                                     // address alone.
                                     return item.isNull() || item == handle;
                                 }),
                  m_items.end());
    for (auto it = m_highlighted.begin(); it != m_highlighted.end();) {
        if (it->second.isNull() || it->second == handle)
            it = m_highlighted.erase(it);
        else
            ++it;
    }
}

MenuItemHandle *DropdownNavigation::highlightedItem(int level) const
{
    const auto it = m_highlighted.find(level);
    if (it == m_highlighted.end() || it->second.isNull())
        return nullptr;
    // Hover can highlight a row that is not registered; such a row is not offered to the keys.
    const bool registered = std::find(m_items.begin(), m_items.end(), it->second) != m_items.end();
    return registered ? it->second.data() : nullptr;
}

bool DropdownNavigation::isHighlighted(const MenuItemHandle *handle) const
{
    if (!handle)
        return false;
    const auto it = m_highlighted.find(handle->level());
    return it != m_highlighted.end() && it->second == handle;
}

std::vector<MenuItemHandle *> DropdownNavigation::candidates(int level) const
{
    std::vector<MenuItemHandle *> rows;
    for (const QPointer<MenuItemHandle> &item : m_items) {
        if (item && item->level() == level && item->isEnabled())
            rows.push_back(item.data());
    }
    // Registration order need not be visual order, so rows are sorted by their current top edge;
    // rows at equal height keep the order in which they registered.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MenuItemHandle *a, const MenuItemHandle *b) { return a->minY() < b->minY(); });
    return rows;
}

void DropdownNavigation::setHighlighted(int level, MenuItemHandle *handle)
{
    QPointer<MenuItemHandle> &slot = m_highlighted[level];
    if (slot == handle)
        return;
    MenuItemHandle *previous = slot.data();
    // The slot is updated before either row is told, so isHighlighted already gives the new answer
    // while they react.
    slot = handle;
    if (previous)
        previous->setHighlighted(false);
    if (handle)
        handle->setHighlighted(true);
}

void DropdownNavigation::clearHighlighted(int level)
{
    const auto it = m_highlighted.find(level);
    if (it == m_highlighted.end())
        return;
    MenuItemHandle *previous = it->second.data();
    m_highlighted.erase(it);
    if (previous)
        previous->setHighlighted(false);
}

void DropdownNavigation::highlight(MenuItemHandle *handle)
{
    setHighlighted(handle->level(), handle);
    // Remembers where the pointer rested when the highlight was set this way; hover compares
    // against it.
    m_keyboardPointer = m_host.pointerLocation();
    // Gives repeated scroll requests for the same row different numbers.
    ++m_scrollTick;
    Q_EMIT scrollRequested(handle->level(), handle, m_scrollTick);
}

bool DropdownNavigation::moveHighlight(int delta)
{
    // With the submenu closed, a leftover key level of 1 falls back to the main panel.
    const int level = m_keyLevel == 1 && !m_host.isSubmenuOpen() ? 0 : m_keyLevel;
    const std::vector<MenuItemHandle *> rows = candidates(level);
    if (rows.empty())
        return false;
    const int count = int(rows.size());
    int next = 0;
    const auto current = std::find(rows.begin(), rows.end(), highlightedItem(level));
    if (current != rows.end()) {
        // Wraps at both ends; the added count corrects the negative remainder. With 5 rows, Up
        // from index 0 gives ((0 - 1) % 5 + 5) % 5 = 4, and Down from 4 gives 0.
        next = ((int(current - rows.begin()) + delta) % count + count) % count;
    } else if (delta < 0) {
        // With nothing highlighted, Up starts at the last row and Down at the first.
        next = count - 1;
    } else if (level != 0) {
        m_keyLevel = level;
        highlight(rows.front());
        return true;
    }
    if (level == 0 && m_host.isSubmenuOpen())
        m_host.dismissSubmenu();
    m_keyLevel = level;
    highlight(rows.at(std::size_t(next)));
    return true;
}

void DropdownNavigation::activate(MenuItemHandle *handle)
{
    if (!handle)
        return;
    const int level = handle->level();
    if (!handle->hasSubmenu()) {
        // The action may close the dropdown or drop the row; nothing of it is read afterwards.
        handle->activate();
        if (level == 0 && m_dismissOnSelect)
            m_host.dismiss();
        return;
    }
    setHighlighted(level, handle);
    handle->openSubmenu();
    // The key level and the pending mark are set after openSubmenu, because dropSubmenuLevel
    // clears both and would undo them if opening ran it.
    m_keyLevel = 1;
    m_highlightFirstPending.insert(1);
    QPointer<DropdownNavigation> self(this);
    m_host.post([self] {
        if (self)
            self->highlightFirst(1);
    });
}

void DropdownNavigation::highlightFirst(int level)
{
    if (!m_highlightFirstPending.count(level))
        return;
    const std::vector<MenuItemHandle *> rows = candidates(level);
    // No rows yet: the mark stays, so the next registration at this level tries again.
    if (rows.empty())
        return;
    m_highlightFirstPending.erase(level);
    highlight(rows.front());
}

bool DropdownNavigation::hover(MenuItemHandle *handle, bool isHovering)
{
    if (m_keyboardPointer) {
        // Rows sliding under a resting pointer (scrolling) must not steal the keyboard highlight.
        if (m_host.pointerLocation() == *m_keyboardPointer)
            return false;
        m_keyboardPointer.reset();
    }
    if (isHovering) {
        setHighlighted(handle->level(), handle);
        m_keyLevel = handle->level();
    } else if (isHighlighted(handle)) {
        // Leaving clears only the row's own highlight. If the next row's enter event came first,
        // the highlight has already moved there and must stay.
        clearHighlighted(handle->level());
    }
    return true;
}

void DropdownNavigation::hoverPlainRow(MenuItemHandle *handle, bool isHovering)
{
    if (!handle || !handle->isEnabled())
        return;
    // A plain main row closes the open submenu only after the delay, not at once.
    if (hover(handle, isHovering) && isHovering && handle->level() == 0 && m_host.isSubmenuOpen()) {
        Host &host = m_host;
        scheduleHover([&host] { host.dismissSubmenu(); });
    }
}

void DropdownNavigation::hoverSubmenuRow(MenuItemHandle *handle, bool isHovering, bool isSubmenuOpenForRow)
{
    if (!handle || !hover(handle, isHovering))
        return;
    if (isHovering) {
        QPointer<MenuItemHandle> row(handle);
        scheduleHover([row] {
            if (row)
                row->openSubmenu();
        });
    } else if (!isSubmenuOpenForRow) {
        // Leaving before the delay ends stops the submenu from opening; if this row's submenu is
        // already open, the timer is left alone.
        cancelPendingHover();
    }
}

void DropdownNavigation::scheduleHover(std::function<void()> action)
{
    // At most one hover action waits at a time, so a new one replaces the old.
    cancelPendingHover();
    QPointer<DropdownNavigation> self(this);
    m_pendingHover = m_host.startDelayed(kHoverDelay, [self, action = std::move(action)] {
        if (!self)
            return;
        // Cleared before the action runs, so a timer the action itself starts keeps its id. Zero
        // means no timer, so the host's ids must be nonzero.
        self->m_pendingHover = 0;
        action();
    });
}

void DropdownNavigation::cancelPendingHover()
{
    if (m_pendingHover == 0)
        return;
    m_host.cancelDelayed(m_pendingHover);
    m_pendingHover = 0;
}

// Returns true when the key was used up here and false to leave it to others, such as an edited
// field. Shift alone does not exclude a key.
bool DropdownNavigation::handleKey(const Key &key)
{
    if (key.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key.key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // While a field is edited, Return is the field's until an arrow key picked a row.
        if (key.editing && !m_keyboardPointer)
            return false;
        if (MenuItemHandle *row = highlightedItem(m_keyLevel)) {
            activate(row);
            return true;
        }
        // With no row highlighted, Return is still consumed unless a field is being edited.
        return !key.editing;
    case Qt::Key_Space:
        if (key.editing)
            return false;
        if (MenuItemHandle *row = highlightedItem(m_keyLevel)) {
            activate(row);
            return true;
        }
        return false;
    case Qt::Key_Escape:
        // A field with text clears itself first.
        if (key.editing && !key.editorTextEmpty)
            return false;
        // Escape closes one layer per press: an open submenu first, then the dropdown.
        if (m_host.isSubmenuOpen())
            m_host.dismissSubmenu();
        else
            m_host.dismissByEscape();
        return true;
    case Qt::Key_Left:
        if (key.editing)
            return false;
        if (m_keyLevel == 1 && m_host.isSubmenuOpen())
            m_host.dismissSubmenu();
        return true;
    case Qt::Key_Right:
        if (key.editing)
            return false;
        // Right opens a submenu but does not trigger a plain row, though the key counts as handled
        // either way.
        if (MenuItemHandle *row = highlightedItem(m_keyLevel); row && row->hasSubmenu())
            activate(row);
        return true;
    case Qt::Key_Down:
        return moveHighlight(+1);
    case Qt::Key_Up:
        return moveHighlight(-1);
    default:
        // No type-ahead search.
        return false;
    }
}

void DropdownNavigation::dropSubmenuLevel()
{
    std::vector<MenuItemHandle *> dropped;
    for (const QPointer<MenuItemHandle> &item : m_items) {
        if (item && item->level() == 1)
            dropped.push_back(item.data());
    }
    // Works on a copied list, because unregisterItem erases from m_items and would invalidate a
    // loop over it.
    for (MenuItemHandle *handle : dropped)
        unregisterItem(handle);
    clearHighlighted(1);
    m_highlightFirstPending.erase(1);
    m_keyLevel = 0;
}

void DropdownNavigation::reset()
{
    cancelPendingHover();
    const std::vector<QPointer<MenuItemHandle>> items = m_items;
    for (const QPointer<MenuItemHandle> &item : items) {
        if (item)
            unregisterItem(item.data());
    }
    m_items.clear();
    // Rows that were highlighted without being registered are missed by the loop above and are
    // switched off here.
    for (auto &[level, handle] : m_highlighted) {
        if (handle)
            handle->setHighlighted(false);
    }
    m_highlighted.clear();
    m_highlightFirstPending.clear();
    m_keyLevel = 0;
    m_keyboardPointer.reset();
}

} // namespace fenlark::ui
