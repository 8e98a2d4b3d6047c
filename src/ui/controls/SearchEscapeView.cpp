/*
 * Filters the whole application's events while the item is in a window and turns a qualifying
 * Escape into clearRequested(). An Escape normally arrives twice: first as a shortcut override,
 * where shouldClear() gathers the state for SearchEscapeRule and the answer is remembered, then as
 * a key press, which acts on that answer. The text is not changed here; the receiver of the signal
 * clears it.
 */
#include "ui/controls/SearchEscapeView.h"

#include "ui/controls/DropdownPresenter.h"
#include "ui/controls/SearchEscapeRule.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>

namespace fenlark::ui {

SearchEscapeView::SearchEscapeView(QQuickItem *parent)
    : QQuickItem(parent)
{
}

SearchEscapeView::~SearchEscapeView()
{
    // Takes the filter off the application if it is still installed.
    setWatching(false);
}

void SearchEscapeView::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void SearchEscapeView::setPresenter(DropdownPresenter *presenter)
{
    if (presenter == m_presenter)
        return;
    m_presenter = presenter;
    Q_EMIT presenterChanged();
}

void SearchEscapeView::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Watches only while in a window, like a monitor installed on joining one.
    if (change == ItemSceneChange)
        setWatching(value.window != nullptr);
}

void SearchEscapeView::setWatching(bool watching)
{
    // The flag keeps installs and removals paired. Without an application object, as during late
    // shutdown, there is nothing to filter.
    if (watching == m_watching || !QCoreApplication::instance())
        return;
    if (watching)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
    m_watching = watching;
}

bool SearchEscapeView::eventFilter(QObject *watched, QEvent *event)
{
    const bool isOverride = event->type() == QEvent::ShortcutOverride;
    // A press reaches its window first; taking it there keeps it from the focused item too.
    const bool isPress = event->type() == QEvent::KeyPress && watched->isWindowType();
    if (!isOverride && !isPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Escape)
        return false;
    if (isOverride) {
        // Decided once per key press, before shortcuts and the dropdown act on it, so the press
        // that follows is not judged again after they changed the scene.
        m_decided = true;
        m_clearOnPress = shouldClear(watched, *key);
        // Accepting the override claims the key as ordinary input, so it comes back as a key press
        // instead of firing a shortcut.
        if (m_clearOnPress)
            key->accept();
        return m_clearOnPress;
    }
    // A press that had no override stage before it is judged now.
    const bool clear = m_decided ? m_clearOnPress : shouldClear(watched, *key);
    // Forgetting the decision, whatever it was, makes the next Escape start fresh.
    m_decided = false;
    m_clearOnPress = false;
    if (!clear)
        return false;
    Q_EMIT clearRequested();
    return true;
}

bool SearchEscapeView::shouldClear(QObject *watched, const QKeyEvent &event) const
{
    QQuickWindow *fieldWindow = window();
    QWindow *eventWindow = nullptr;
    // The override may be seen on a window or on an item, so the window is found either way; any
    // other object leaves it null and the rule refuses.
    if (watched->isWindowType())
        eventWindow = static_cast<QWindow *>(watched);
    else if (auto *item = qobject_cast<QQuickItem *>(watched))
        eventWindow = item->window();

    SearchEscapeRule::Input input;
    input.key = event.key();
    input.modifiers = event.modifiers();
    input.fieldInWindow = fieldWindow != nullptr;
    input.eventInFieldWindow = fieldWindow && eventWindow == fieldWindow;
    input.fieldWindowIsKey = fieldWindow && QGuiApplication::focusWindow() == fieldWindow;
    const QWindow *modal = QGuiApplication::modalWindow();
    // A sheet here is a modal window whose transient parent is the field's window; an unrelated
    // modal does not count.
    input.fieldWindowHasSheet = fieldWindow && modal && modal != fieldWindow && modal->transientParent() == fieldWindow;
    input.textEmpty = m_text.isEmpty();
    if (fieldWindow) {
        const QQuickItem *editor = fieldWindow->activeFocusItem();
        // Matched by class name because Qt Quick's text item classes are not public C++ types.
        if (editor && (editor->inherits("QQuickTextInput") || editor->inherits("QQuickTextEdit"))) {
            // Testing the editor's centre in scene coordinates tells this field from others in the
            // window, even when the editor's edges reach slightly past the box.
            const QPointF centre = editor->mapToScene(editor->boundingRect().center());
            input.editorInsideField = mapRectToScene(boundingRect()).contains(centre);
        }
    }
    // With no presenter the dropdown flags stay false, which the rule reads as no dropdown being
    // open.
    if (m_presenter) {
        input.dropdownOpen = m_presenter->panel() != nullptr;
        input.fieldWindowIsDropdown = fieldWindow && m_presenter->panel() == fieldWindow;
        input.submenuOpen = m_presenter->submenu() != nullptr;
        input.fieldWindowIsSubmenu = fieldWindow && m_presenter->submenu() == fieldWindow;
    }
    return SearchEscapeRule::shouldClearOnEscape(input);
}

} // namespace fenlark::ui
