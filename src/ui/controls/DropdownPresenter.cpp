/*
 * Opens, places and closes the main panel and its submenu as separate QML windows, and acts as
 * host for the navigation that decides what keys and hover do. present() stores a placement rule
 * and creates a hidden window, which first appears when applyPlacement() is given a size and runs
 * the rule. dismiss() takes the submenu down before the panel, and both closing methods clear
 * their window pointer before hiding the window, so calls that come back in meanwhile find it
 * closed. An application-wide event filter, needed while a panel is open or a key is still to be
 * swallowed, supplies keys, outside presses and scrolling.
 */
#include "ui/controls/DropdownPresenter.h"

#include "ui/controls/DropdownShape.h"
#include "ui/controls/MenuItemHandle.h"
#include "ui/controls/ScreenAnchor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace fenlark::ui {

namespace {

constexpr qreal kSubmenuCornerRadius = 12;

// Falls back to the primary screen, and to an empty rectangle when there is no screen at all.
QRectF visibleFrame(const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? QRectF(screen->availableGeometry()) : QRectF();
}

// Needs a non-null object. The result is null for an item that is in no window and for objects
// that are neither window nor item.
QWindow *windowOf(QObject *object)
{
    if (object->isWindowType())
        return static_cast<QWindow *>(object);
    if (auto *item = qobject_cast<QQuickItem *>(object))
        return item->window();
    return nullptr;
}

// Matched by class name because these Qt Quick classes have no public header; inherits() also
// accepts derived types such as the TextField and TextArea controls.
bool isTextEditor(const QQuickItem *item)
{
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

} // namespace

DropdownPresenter::DropdownPresenter(QObject *parent)
    : QObject(parent)
    , m_navigation(*this)
{
    connect(&m_navigation, &DropdownNavigation::scrollRequested, this,
            [this](int level, MenuItemHandle *target, int) { Q_EMIT scrollRequested(level, target); });
}

DropdownPresenter::~DropdownPresenter()
{
    // The application object can already be gone when the presenter is destroyed late in shutdown.
    if (m_filterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    if (m_panelEngine) {
        delete m_submenu.data();
        delete m_panel.data();
    }
}

QObject *DropdownPresenter::openAnchor() const
{
    return m_openAnchor.data();
}

QObject *DropdownPresenter::submenuAnchor() const
{
    return m_submenuAnchor.data();
}

void DropdownPresenter::present(QQmlComponent *content, ScreenAnchor *anchor, bool dismissOnSelect,
                                   int alignment, qreal popoverWidth, qreal popoverHeight, qreal gap,
                                   qreal padding, qreal cornerRadius, bool acceptsKey)
{
    // A second request from the same anchor closes the open dropdown, which is what makes the
    // trigger a toggle.
    if (anchor && anchor == m_anchor && m_panel) {
        dismiss();
        return;
    }
    // Comes before the argument checks, so a request that cannot open anything still closes the
    // old dropdown. It must also precede the setup below, because dismiss() clears the placements
    // and resets the navigation.
    dismiss();
    if (!anchor || !content)
        return;
    QQuickItem *view = anchor->view();
    QQuickWindow *trigger = view ? view->window() : nullptr;
    QQmlEngine *engine = view ? qmlEngine(view) : nullptr;
    if (!trigger || !engine)
        return;
    const QRectF anchorRect = anchor->screenRect();
    if (anchorRect.isEmpty())
        return;

    // Numbers outside the enum go to the nearest end: -1 becomes 0, and anything above Center
    // becomes Center.
    const auto placement = DropdownAlignment::Value(std::clamp(alignment, 0, int(DropdownAlignment::Center)));
    DropdownPlacement::Opening opening =
        DropdownPlacement::open(placement, anchorRect, visibleFrame(trigger->screen()), gap);
    m_placements[0] = std::move(opening.rule);

    // Both sizes must be positive: 300 by 0 is treated as an ordinary menu, and the panel then
    // receives -1 by -1, the value of a default QSizeF.
    const bool popover = popoverWidth > 0 && popoverHeight > 0;
    PanelOptions options;
    options.level = 0;
    // A popover never closes on selection.
    options.dismissOnSelect = dismissOnSelect && !popover;
    options.padding = padding;
    options.cornerRadius = cornerRadius;
    options.maxHeight = opening.maxHeight;
    options.popoverSize = popover ? QSizeF(popoverWidth, popoverHeight) : QSizeF();
    options.acceptsKey = acceptsKey;

    m_triggerWindow = trigger;
    m_anchor = anchor;
    m_panelAcceptsKey = acceptsKey;
    // Connected once per engine; reopening under the same engine keeps the existing connection
    // instead of stacking another abandonPanels() call.
    if (engine != m_panelEngine) {
        disconnect(m_engineConnection);
        m_panelEngine = engine;
        m_engineConnection = connect(engine, &QObject::destroyed, this, &DropdownPresenter::abandonPanels);
    }
    m_navigation.setDismissOnSelect(options.dismissOnSelect);
    m_panel = createPanel(*engine, content, options, trigger);
    if (!m_panel) {
        m_placements.clear();
        m_anchor = nullptr;
        return;
    }
    setOpenAnchor(anchor);
    watchTriggerWindow(trigger);
    updateEventFilter();
    // Sizes known while the content was being made arrived before the panel was recorded.
    QMetaObject::invokeMethod(m_panel, "reportSize");
}

QQuickWindow *DropdownPresenter::createPanel(QQmlEngine &engine, QQmlComponent *content,
                                                const PanelOptions &options, QWindow *parent)
{
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral("import Fenlark.Ui\nDropdownWindow {}\n"),
                      QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Ui/DropdownPresenterPanel.qml")));
    const QVariantMap properties{
        {QStringLiteral("content"), QVariant::fromValue(content)},
        {QStringLiteral("level"), options.level},
        {QStringLiteral("dismissOnSelect"), options.dismissOnSelect},
        {QStringLiteral("padding"), options.padding},
        {QStringLiteral("cornerRadius"), options.cornerRadius},
        {QStringLiteral("maxHeight"), options.maxHeight},
        {QStringLiteral("popoverWidth"), options.popoverSize.width()},
        {QStringLiteral("popoverHeight"), options.popoverSize.height()},
        {QStringLiteral("opaque"), !DropdownShape::windowsBlend()},
    };
    // Initial properties are set before the component completes, so the panel's level and limits
    // are in place when its content starts up.
    QObject *object = component.createWithInitialProperties(properties);
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        qWarning() << "dropdown panel could not be created:" << component.errorString();
        delete object;
        return nullptr;
    }
    // The presenter decides when the window dies; without this the JavaScript garbage collector
    // could claim an object that C++ still points to.
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    Qt::WindowFlags flags = Qt::FramelessWindowHint;
    // Panels that take no keyboard stay out of the focus chain, like a non-activating panel.
    flags |= options.acceptsKey ? Qt::Tool : (Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
    window->setFlags(flags);
    window->setTransientParent(parent);
    return window;
}

// May run again for every size change: the stored rule recomputes the origin, so a growing panel
// can move or change sides. Sizes that are not positive, and levels without a window or rule, are
// ignored.
void DropdownPresenter::applyPlacement(int level, qreal width, qreal height)
{
    QQuickWindow *window = level == 0 ? m_panel.data() : m_submenu.data();
    if (!window || width <= 0 || height <= 0)
        return;
    const auto rule = m_placements.find(level);
    if (rule == m_placements.end() || !rule->second)
        return;
    const QPointF origin = rule->second(QSizeF(width, height));
    // The size is rounded up so that no content is cut off: 200.2 by 99.5 becomes 201 by 100. The
    // origin goes to the nearest whole pixel.
    const QRect geometry(QPoint(qRound(origin.x()), qRound(origin.y())),
                         QSize(int(std::ceil(width)), int(std::ceil(height))));
    if (window->geometry() != geometry) {
        window->setGeometry(geometry);
        // An opaque panel has its corners cut by the window system.
        if (window->property("opaque").toBool())
            window->setMask(DropdownShape::roundedRegion(geometry.size(), window->property("cornerRadius").toReal()));
    }
    // Shown only after the geometry is set, so the panel never appears at a default position.
    // Activation is tied to this first showing; later size changes do not take the keyboard again.
    if (!window->isVisible()) {
        window->show();
        if (level == 0 && m_panelAcceptsKey)
            window->requestActivate();
    }
}

void DropdownPresenter::presentSubmenu(QQmlComponent *content, ScreenAnchor *anchor)
{
    // A pending hover action could otherwise fire after this and close or replace the submenu just
    // asked for.
    m_navigation.cancelPendingHover();
    if (anchor && anchor == m_submenuAnchor && m_submenu)
        return;
    dismissSubmenu();
    if (!m_panel || !anchor || !content)
        return;
    const QRectF row = anchor->screenRect();
    QQmlEngine *engine = anchor->view() ? qmlEngine(anchor->view()) : nullptr;
    if (row.isEmpty() || !engine)
        return;
    const QRectF visible = visibleFrame(m_panel->screen());
    // Held weakly, because the rule can outlive the panel window.
    const QPointer<QQuickWindow> parentPanel = m_panel;
    const QRectF triggerFrame = m_triggerWindow ? QRectF(m_triggerWindow->geometry()) : QRectF();
    // The row, the visible area and the trigger frame stay as they were at opening, but the
    // panel's frame is read on each run, so a panel that has been resized meanwhile is taken into
    // account.
    m_placements[1] = [parentPanel, row, visible, triggerFrame](QSizeF size) {
        const QRectF parentFrame = parentPanel ? QRectF(parentPanel->geometry()) : QRectF();
        return DropdownPlacement::submenuOrigin(parentFrame, row, visible, size, triggerFrame);
    };

    PanelOptions options;
    options.level = 1;
    options.dismissOnSelect = false;
    options.padding = 0;
    options.cornerRadius = kSubmenuCornerRadius;
    // A submenu can slide up and down beside its row, so it may use the full visible height less
    // both insets: 900 gives 884.
    options.maxHeight = visible.height() - 2 * DropdownPlacement::kInset;
    // A text field in a submenu can take the keyboard; the submenu is not made key by itself.
    options.acceptsKey = true;
    m_submenu = createPanel(*engine, content, options, m_panel);
    if (!m_submenu) {
        m_placements.erase(1);
        return;
    }
    setSubmenuAnchor(anchor);
    QMetaObject::invokeMethod(m_submenu, "reportSize");
}

void DropdownPresenter::dismissSubmenu()
{
    if (!m_submenu)
        return;
    // Read before hiding, since hiding the window can move the focus elsewhere.
    const bool wasKey = QGuiApplication::focusWindow() == m_submenu;
    QQuickWindow *submenu = m_submenu;
    m_submenu = nullptr;
    // Detached from the panel because, once m_submenu is null, isPanelSheet() would take a window
    // still attached to the panel for a sheet until the deferred deletion runs.
    submenu->setTransientParent(nullptr);
    submenu->hide();
    // Deleted later: the key press or row action that closes it may be running inside it.
    submenu->deleteLater();
    setSubmenuAnchor(nullptr);
    m_placements.erase(1);
    m_navigation.dropSubmenuLevel();
    // The keyboard goes to the trigger window, not to the panel that stays open.
    if (wasKey && m_panel && m_triggerWindow)
        m_triggerWindow->requestActivate();
}

void DropdownPresenter::dismiss()
{
    m_navigation.cancelPendingHover();
    // Must be read before the windows close. The null check matters too: without it, no focus
    // window would compare equal to a null m_panel or m_submenu.
    const QWindow *focus = QGuiApplication::focusWindow();
    const bool panelWasKey = focus && (focus == m_panel || focus == m_submenu);
    dismissSubmenu();
    // Dropped with the dropdown they belong to; otherwise hiding the old trigger window would
    // later close a dropdown opened from another one.
    for (const QMetaObject::Connection &connection : std::as_const(m_triggerConnections))
        disconnect(connection);
    m_triggerConnections.clear();
    if (QQuickWindow *panel = m_panel) {
        m_panel = nullptr;
        panel->setTransientParent(nullptr);
        panel->hide();
        panel->deleteLater();
    }
    if (panelWasKey && m_triggerWindow)
        m_triggerWindow->requestActivate();
    m_anchor = nullptr;
    setOpenAnchor(nullptr);
    m_placements.clear();
    m_navigation.reset();
    updateEventFilter();
}

void DropdownPresenter::abandonPanels()
{
    // Only dropped: deleting QML objects after their engine is gone is not safe.
    for (QQuickWindow *window : {m_submenu.data(), m_panel.data()}) {
        if (window)
            window->hide();
    }
    m_submenu = nullptr;
    m_panel = nullptr;
    m_navigation.reset();
    // Both window pointers are null by now, so this touches no panel and requests no activation;
    // it clears the trigger connections, the open anchor and the placements, and lets the filter
    // go.
    dismiss();
}

void DropdownPresenter::setOpenAnchor(ScreenAnchor *anchor)
{
    if (anchor == m_openAnchor)
        return;
    m_openAnchor = anchor;
    Q_EMIT openAnchorChanged();
}

void DropdownPresenter::setSubmenuAnchor(ScreenAnchor *anchor)
{
    if (anchor == m_submenuAnchor)
        return;
    m_submenuAnchor = anchor;
    Q_EMIT submenuAnchorChanged();
}

void DropdownPresenter::watchTriggerWindow(QWindow *window)
{
    // Closing or hiding the trigger window closes its dropdown; nothing else about it is watched.
    m_triggerConnections << connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            dismiss();
    });
    m_triggerConnections << connect(window, &QObject::destroyed, this, &DropdownPresenter::dismiss);
}

void DropdownPresenter::updateEventFilter()
{
    // The filter has to outlive the panel in two cases: while Escape's repeats are being
    // swallowed, and while a key handled as a shortcut override still has its press to come.
    const bool wanted = m_panel || m_escapeRepeatArmed || m_consumedKey != 0;
    if (wanted && !m_filterInstalled) {
        QCoreApplication::instance()->installEventFilter(this);
        m_filterInstalled = true;
    } else if (!wanted && m_filterInstalled) {
        // Removed on a later turn: this may run inside the filter itself, and a dropdown opened
        // by the same event keeps it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because the state may have changed since queueing;
                // m_filterInstalled stays true until here, so a reopened dropdown does not install
                // a second time.
                if (m_filterInstalled && !m_panel && !m_escapeRepeatArmed && m_consumedKey == 0) {
                    QCoreApplication::instance()->removeEventFilter(this);
                    m_filterInstalled = false;
                }
            },
            Qt::QueuedConnection);
    }
}

void DropdownPresenter::registerItem(MenuItemHandle *handle)
{
    m_navigation.registerItem(handle);
}

void DropdownPresenter::unregisterItem(MenuItemHandle *handle)
{
    m_navigation.unregisterItem(handle);
}

void DropdownPresenter::activate(MenuItemHandle *handle)
{
    m_navigation.activate(handle);
}

void DropdownPresenter::hoverPlainRow(MenuItemHandle *handle, bool isHovering)
{
    // Rows of a closed panel live on until its deferred deletion; this keeps their late hover
    // reports out of a navigation that has been reset.
    if (m_panel)
        m_navigation.hoverPlainRow(handle, isHovering);
}

void DropdownPresenter::hoverSubmenuRow(MenuItemHandle *handle, bool isHovering, bool isSubmenuOpenForRow)
{
    if (m_panel)
        m_navigation.hoverSubmenuRow(handle, isHovering, isSubmenuOpenForRow);
}

void DropdownPresenter::cancelPendingHover()
{
    m_navigation.cancelPendingHover();
}

void DropdownPresenter::dismissByEscape()
{
    // Kept as a separate weak pointer, because dismiss() emits a signal whose handlers could open
    // another dropdown or destroy the window.
    QPointer<QWindow> trigger = m_triggerWindow;
    dismiss();
    // Unlike dismiss(), this activates the trigger window even when no panel had the keyboard.
    if (trigger)
        trigger->requestActivate();
    // Holding Escape closes the dropdown once; its auto-repeats reach nothing else.
    m_escapeRepeatArmed = true;
    // dismiss() may have queued the filter's removal. The armed flag makes that queued task leave
    // the filter in place, and this call installs it if it was not there.
    updateEventFilter();
}

QPointF DropdownPresenter::pointerLocation() const
{
    return QCursor::pos();
}

void DropdownPresenter::post(std::function<void()> task)
{
    // Queued on this object, so a task still waiting when the presenter is destroyed is dropped.
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

int DropdownPresenter::startDelayed(std::chrono::milliseconds delay, std::function<void()> task)
{
    const int id = ++m_nextDelayed;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, id, timer, task = std::move(task)] {
        // Erased before the task runs, so a task that ends up in cancelDelayed() with its own id
        // finds nothing to cancel.
        m_delayed.erase(id);
        // Deferred, because the running closure and the task inside it belong to the timer's
        // connection.
        timer->deleteLater();
        task();
    });
    m_delayed[id] = timer;
    timer->start(delay);
    return id;
}

void DropdownPresenter::cancelDelayed(int id)
{
    const auto it = m_delayed.find(id);
    if (it == m_delayed.end())
        return;
    it->second->deleteLater();
    // The deletion waits for the event loop, so the timer has to be stopped as well or it could
    // still fire.
    static_cast<QTimer *>(it->second)->stop();
    m_delayed.erase(it);
}

bool DropdownPresenter::isPanelSheet(const QWindow *window) const
{
    // A modal window over the panel stands for a sheet attached to it.
    if (!m_panel)
        return false;
    // While such a modal window is up the answer is true for whatever window is asked about, so
    // presses and keys elsewhere leave the dropdown alone.
    const QWindow *modal = QGuiApplication::modalWindow();
    if (modal && modal->transientParent() == m_panel)
        return true;
    // The submenu also has the panel as its transient parent and must be excluded here.
    return window && window != m_submenu && window->transientParent() == m_panel;
}

// Only keys can be swallowed. Presses and wheel events are observed and passed on, so a click
// outside closes the dropdown and still reaches its target.
bool DropdownPresenter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const bool swallow = filterKey(watched, static_cast<QKeyEvent *>(event));
        // Handling a key can close the panel or change which key is awaited, so the need for the
        // filter is worked out again each time.
        updateEventFilter();
        return swallow;
    }
    case QEvent::MouseButtonPress:
        // The same press is also delivered to items; counting only the window's copy handles it
        // once and makes the cast valid.
        if (watched->isWindowType())
            handleMouseDown(static_cast<QWindow *>(watched), static_cast<QMouseEvent *>(event));
        break;
    case QEvent::Wheel:
        if (watched->isWindowType())
            handleScrollWheel(static_cast<QWindow *>(watched), static_cast<QWheelEvent *>(event));
        break;
    default:
        break;
    }
    return false;
}

bool DropdownPresenter::filterKey(QObject *watched, QKeyEvent *event)
{
    const bool isPress = event->type() == QEvent::KeyPress;
    const bool isOverride = event->type() == QEvent::ShortcutOverride;
    // A press reaches its window first and then the focused item; only the window's copy counts.
    if (isPress && !watched->isWindowType())
        return false;

    // Down arrives as an override, moves the highlight and is remembered; its press ends here, so
    // the highlight moves once, not twice. This has to precede the Escape check, since Escape's
    // first press is no auto-repeat and would disarm it.
    if (isPress && m_consumedKey != 0 && event->key() == m_consumedKey) {
        m_consumedKey = 0;
        return true;
    }
    if (m_escapeRepeatArmed) {
        if (event->key() == Qt::Key_Escape && event->isAutoRepeat()) {
            if (isOverride)
                event->accept();
            return true;
        }
        // Any other key event, including Escape's real release, ends the swallowing.
        m_escapeRepeatArmed = false;
    }
    if (event->type() == QEvent::KeyRelease) {
        if (event->key() == m_consumedKey)
            m_consumedKey = 0;
        // Releases pass through even when their press was swallowed.
        return false;
    }
    // A sheet over the panel keeps its own keys.
    if (!m_panel || isPanelSheet(windowOf(watched)))
        return false;
    const int key = event->key();
    if (!handleKeyDown(event))
        return false;
    if (isOverride) {
        // Handled before shortcuts see it; the press that follows is swallowed above.
        event->accept();
        m_consumedKey = key;
    }
    return true;
}

bool DropdownPresenter::handleKeyDown(const QKeyEvent *event)
{
    DropdownNavigation::Key key;
    key.key = event->key();
    key.modifiers = event->modifiers();
    const QWindow *focus = QGuiApplication::focusWindow();
    QQuickWindow *keyPanel = nullptr;
    // With neither panel focused, keyPanel stays null and the key is still offered to the
    // navigation, which lets a panel that takes no keyboard be steered from the trigger window.
    if (m_submenu && focus == m_submenu)
        keyPanel = m_submenu;
    else if (m_panel && focus == m_panel)
        keyPanel = m_panel;
    const QQuickItem *editor = keyPanel ? keyPanel->activeFocusItem() : nullptr;
    key.editing = isTextEditor(editor);
    // The editor is only dereferenced when isTextEditor() has accepted it, which rules out null.
    key.editorTextEmpty = !key.editing || editor->property("text").toString().isEmpty();
    return m_navigation.handleKey(key);
}

void DropdownPresenter::handleMouseDown(QWindow *window, const QMouseEvent *event)
{
    if (!m_panel || window == m_panel || window == m_submenu || isPanelSheet(window))
        return;
    // A press on the trigger leaves the dropdown to the trigger's own action, which toggles it.
    const QRectF anchor = m_anchor ? m_anchor->screenRect() : QRectF();
    // Dismissing on the trigger would clear m_anchor, and its present() call would then reopen the
    // dropdown instead of closing it. An anchor that is gone or has no area cannot contain the
    // press, so the dropdown closes.
    if (anchor.isEmpty() || !anchor.contains(event->globalPosition()))
        dismiss();
}

void DropdownPresenter::handleScrollWheel(QWindow *window, const QWheelEvent *event)
{
    if (!m_panel || window != m_triggerWindow)
        return;
    // Momentum from a gesture that began before the dropdown opened does not count.
    if (event->phase() == Qt::ScrollMomentum)
        return;
    // Events without movement, such as those marking only the start or end of a gesture, leave the
    // dropdown open.
    if (event->angleDelta().isNull() && event->pixelDelta().isNull())
        return;
    dismiss();
}

} // namespace fenlark::ui
