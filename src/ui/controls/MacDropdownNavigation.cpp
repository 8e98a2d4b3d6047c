/*
 * Tracks the rows of an open dropdown and decides which is highlighted, by keys or by pointer, at
 * level 0 (the panel) and level 1 (its submenu). Rows register as handles; key and hover events
 * change the highlight, while window work, posted tasks and delays go to the Host. m_keyLevel is
 * the level keys act on, and m_keyboardPointer is where the pointer was at the last keyboard
 * highlight. Rows can vanish at any time, so they are held as QPointers, and deferred tasks check
 * that this object still exists.
 */
#include "ui/controls/MacDropdownNavigation.h"

#include "ui/controls/MacMenuItemHandle.h"

#include <algorithm>

namespace fenlark::ui {

MacDropdownNavigation::MacDropdownNavigation(Host &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

void MacDropdownNavigation::registerItem(MacMenuItemHandle *handle)
{
    if (!handle)
        return;
    const auto known = std::find(m_items.begin(), m_items.end(), handle);
    if (known == m_items.end()) {
        m_items.emplace_back(handle);
        // By the time destroyed is emitted the handle is no longer a whole object, so forget only
        // compares its address and calls nothing on it.
        connect(handle, &QObject::destroyed, this, [this, handle] { forget(handle); });
    }
    const int level = handle->level();
    // Several rows may each post this task. The first run that finds an enabled row removes the
    // pending entry, and the later ones return at once.
    if (m_highlightFirstPending.count(level)) {
        QPointer<MacDropdownNavigation> self(this);
        m_host.post([self, level] {
            if (self)
                self->highlightFirst(level);
        });
    }
}

void MacDropdownNavigation::unregisterItem(MacMenuItemHandle *handle)
{
    if (!handle)
        return;
    disconnect(handle, &QObject::destroyed, this, nullptr);
    // Forgotten before its flag is cleared, so code reacting to the flag no longer finds the row
    // here.
    forget(handle);
    handle->setHighlighted(false);
}

void MacDropdownNavigation::forget(MacMenuItemHandle *handle)
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [handle](const QPointer<MacMenuItemHandle> &item) {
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

MacMenuItemHandle *MacDropdownNavigation::highlightedItem(int level) const
{
    const auto it = m_highlighted.find(level);
    if (it == m_highlighted.end() || it->second.isNull())
        return nullptr;
    const bool registered = std::find(m_items.begin(), m_items.end(), it->second) != m_items.end();
    return registered ? it->second.data() : nullptr;
}

bool MacDropdownNavigation::isHighlighted(const MacMenuItemHandle *handle) const
{
    if (!handle)
        return false;
    const auto it = m_highlighted.find(handle->level());
    return it != m_highlighted.end() && it->second == handle;
}

std::vector<MacMenuItemHandle *> MacDropdownNavigation::candidates(int level) const
{
    std::vector<MacMenuItemHandle *> rows;
    for (const QPointer<MacMenuItemHandle> &item : m_items) {
        if (item && item->level() == level && item->isEnabled())
            rows.push_back(item.data());
    }
    // Rows register in no guaranteed order, so their vertical position decides; the stable sort
    // keeps registration order for equal positions.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MacMenuItemHandle *a, const MacMenuItemHandle *b) { return a->minY() < b->minY(); });
    return rows;
}

void MacDropdownNavigation::setHighlighted(int level, MacMenuItemHandle *handle)
{
    QPointer<MacMenuItemHandle> &slot = m_highlighted[level];
    if (slot == handle)
        return;
    MacMenuItemHandle *previous = slot.data();
    // The slot changes before either flag does, so a reaction to the flags already sees the new
    // row through isHighlighted.
    slot = handle;
    if (previous)
        previous->setHighlighted(false);
    if (handle)
        handle->setHighlighted(true);
}

void MacDropdownNavigation::clearHighlighted(int level)
{
    const auto it = m_highlighted.find(level);
    if (it == m_highlighted.end())
        return;
    MacMenuItemHandle *previous = it->second.data();
    m_highlighted.erase(it);
    if (previous)
        previous->setHighlighted(false);
}

// The keyboard's way to highlight: it also records the pointer position for hover and asks for the
// row to be scrolled into view. The growing tick makes a repeated request for the same row
// distinct.
void MacDropdownNavigation::highlight(MacMenuItemHandle *handle)
{
    setHighlighted(handle->level(), handle);
    m_keyboardPointer = m_host.pointerLocation();
    ++m_scrollTick;
    Q_EMIT scrollRequested(handle->level(), handle, m_scrollTick);
}

bool MacDropdownNavigation::moveHighlight(int delta)
{
    // The key level may still be 1 after the submenu has closed; keys then act on the main panel.
    const int level = m_keyLevel == 1 && !m_host.isSubmenuOpen() ? 0 : m_keyLevel;
    const std::vector<MacMenuItemHandle *> rows = candidates(level);
    if (rows.empty())
        return false;
    const int count = int(rows.size());
    int next = 0;
    const auto current = std::find(rows.begin(), rows.end(), highlightedItem(level));
    if (current != rows.end()) {
        // Wraps at both ends. The extra count is needed because % keeps the sign: with 5 rows, Up
        // from row 0 gives (-1 + 5) % 5 = 4, and Down from row 4 gives 0.
        next = ((int(current - rows.begin()) + delta) % count + count) % count;
    } else if (delta < 0) {
        // With nothing highlighted, Up enters at the last row and Down at the first.
        next = count - 1;
    } else if (level != 0) {
        m_keyLevel = level;
        highlight(rows.front());
        return true;
    }
    // Moving on in the main panel leaves the row the submenu belongs to, so the submenu closes
    // first.
    if (level == 0 && m_host.isSubmenuOpen())
        m_host.dismissSubmenu();
    m_keyLevel = level;
    highlight(rows.at(std::size_t(next)));
    return true;
}

void MacDropdownNavigation::activate(MacMenuItemHandle *handle)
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
    // Keys belong to the submenu from now on, even if its rows have yet to register. The pending
    // entry bridges that gap: either the task posted below or a later registerItem highlights the
    // first row.
    m_keyLevel = 1;
    m_highlightFirstPending.insert(1);
    QPointer<MacDropdownNavigation> self(this);
    m_host.post([self] {
        if (self)
            self->highlightFirst(1);
    });
}

void MacDropdownNavigation::highlightFirst(int level)
{
    if (!m_highlightFirstPending.count(level))
        return;
    // Without an enabled row the entry stays pending, so a row that registers later can still
    // trigger the highlight.
    const std::vector<MacMenuItemHandle *> rows = candidates(level);
    if (rows.empty())
        return;
    m_highlightFirstPending.erase(level);
    highlight(rows.front());
}

// Returns false when the event is to be ignored, and the callers then schedule nothing.
bool MacDropdownNavigation::hover(MacMenuItemHandle *handle, bool isHovering)
{
    if (m_keyboardPointer) {
        // Rows sliding under a resting pointer (scrolling) must not steal the keyboard highlight.
        if (m_host.pointerLocation() == *m_keyboardPointer)
            return false;
        // The pointer has really moved, so it takes over from the keyboard. While a field is
        // edited this also gives Return back to the field.
        m_keyboardPointer.reset();
    }
    if (isHovering) {
        setHighlighted(handle->level(), handle);
        // Arrow keys continue from the hovered row's level.
        m_keyLevel = handle->level();
    } else if (isHighlighted(handle)) {
        clearHighlighted(handle->level());
    }
    return true;
}

void MacDropdownNavigation::hoverPlainRow(MacMenuItemHandle *handle, bool isHovering)
{
    if (!handle || !handle->isEnabled())
        return;
    // The close is delayed, so crossing other rows on the way to the submenu does not shut it at
    // once.
    if (hover(handle, isHovering) && isHovering && handle->level() == 0 && m_host.isSubmenuOpen()) {
        Host &host = m_host;
        scheduleHover([&host] { host.dismissSubmenu(); });
    }
}

void MacDropdownNavigation::hoverSubmenuRow(MacMenuItemHandle *handle, bool isHovering, bool isSubmenuOpenForRow)
{
    if (!handle || !hover(handle, isHovering))
        return;
    if (isHovering) {
        // The row may be destroyed during the delay, so the task holds a guarded pointer.
        QPointer<MacMenuItemHandle> row(handle);
        scheduleHover([row] {
            if (row)
                row->openSubmenu();
        });
    } else if (!isSubmenuOpenForRow) {
        // Leaving before the submenu opened drops its opening; once it is open, whatever is
        // pending is left alone.
        cancelPendingHover();
    }
}

void MacDropdownNavigation::scheduleHover(std::function<void()> action)
{
    // There is one pending hover action at most: a new one replaces the old.
    cancelPendingHover();
    QPointer<MacDropdownNavigation> self(this);
    m_pendingHover = m_host.startDelayed(kHoverDelay, [self, action = std::move(action)] {
        if (!self)
            return;
        // Cleared before the action runs, so an action that cancels or schedules hovering does not
        // meet the id of a finished delay. Zero means nothing is pending, so the host's ids must
        // not be 0.
        self->m_pendingHover = 0;
        action();
    });
}

void MacDropdownNavigation::cancelPendingHover()
{
    if (m_pendingHover == 0)
        return;
    m_host.cancelDelayed(m_pendingHover);
    m_pendingHover = 0;
}

// Returns true when the key is used up and false when it should go on to the focused field or
// elsewhere. Outside editing, Return, Left and Right are used up even if they change nothing,
// while Space is passed on when no row is highlighted. Shift does not block any key.
bool MacDropdownNavigation::handleKey(const Key &key)
{
    if (key.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key.key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // While a field is edited, Return is the field's until an arrow key picked a row.
        if (key.editing && !m_keyboardPointer)
            return false;
        if (MacMenuItemHandle *row = highlightedItem(m_keyLevel)) {
            activate(row);
            return true;
        }
        return !key.editing;
    case Qt::Key_Space:
        if (key.editing)
            return false;
        if (MacMenuItemHandle *row = highlightedItem(m_keyLevel)) {
            activate(row);
            return true;
        }
        return false;
    case Qt::Key_Escape:
        // A field with text clears itself first.
        if (key.editing && !key.editorTextEmpty)
            return false;
        // Escape closes one level at a time, the submenu before the dropdown.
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
        if (MacMenuItemHandle *row = highlightedItem(m_keyLevel); row && row->hasSubmenu())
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

void MacDropdownNavigation::dropSubmenuLevel()
{
    // Collected first because unregisterItem erases from m_items, which would invalidate the
    // loop's iterators.
    std::vector<MacMenuItemHandle *> dropped;
    for (const QPointer<MacMenuItemHandle> &item : m_items) {
        if (item && item->level() == 1)
            dropped.push_back(item.data());
    }
    for (MacMenuItemHandle *handle : dropped)
        unregisterItem(handle);
    clearHighlighted(1);
    m_highlightFirstPending.erase(1);
    m_keyLevel = 0;
}

void MacDropdownNavigation::reset()
{
    // Cancelled first, so no delayed action from this dropdown fires into the next one.
    cancelPendingHover();
    // Works on a copy, as unregisterItem changes m_items; the guarded pointers turn null if
    // clearing one row's flag destroys another.
    const std::vector<QPointer<MacMenuItemHandle>> items = m_items;
    for (const QPointer<MacMenuItemHandle> &item : items) {
        if (item)
            unregisterItem(item.data());
    }
    m_items.clear();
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
