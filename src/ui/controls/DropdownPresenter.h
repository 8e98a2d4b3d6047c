#pragma once

#include "ui/controls/DropdownNavigation.h"
#include "ui/controls/DropdownPlacement.h"
#include "ui/controls/MenuItemHandle.h"
#include "ui/controls/ScreenAnchor.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <map>

class QKeyEvent;
class QMouseEvent;
class QQmlComponent;
class QQmlEngine;
class QWheelEvent;

namespace fenlark::ui {

// The application's one dropdown presenter: opens menus, pickers and popovers in frameless panel
// windows placed next to their trigger on screen, with at most one panel and one submenu open,
// closes them on outside clicks, scrolling in the trigger window, the trigger window going away
// and Escape, and drives the rows' keyboard navigation and hover. Exposed to QML as the singleton
// Fenlark.Ui/DropdownPresenter, registered by the composition root. Main thread only.
class DropdownPresenter : public QObject, private DropdownNavigation::Host
{
    Q_OBJECT
    QML_ANONYMOUS
    // The anchor whose dropdown is open, or null.
    Q_PROPERTY(QObject *openAnchor READ openAnchor NOTIFY openAnchorChanged FINAL)
    // The anchor (a submenu row's) whose submenu is open, or null.
    Q_PROPERTY(QObject *submenuAnchor READ submenuAnchor NOTIFY submenuAnchorChanged FINAL)

public:
    explicit DropdownPresenter(QObject *parent = nullptr);
    ~DropdownPresenter() override;

    QObject *openAnchor() const;
    QObject *submenuAnchor() const;
    QQuickWindow *panel() const { return m_panel; }
    QQuickWindow *submenu() const { return m_submenu; }
    DropdownNavigation &navigation() { return m_navigation; }

    // Opens `content` from `anchor`, or closes the dropdown when it is this anchor's. A popover
    // (popoverWidth and popoverHeight above 0) has exactly that size and never closes on
    // selection; a menu takes its content's size. Opens nothing when the trigger is in no window.
    Q_INVOKABLE void present(QQmlComponent *content, fenlark::ui::ScreenAnchor *anchor, bool dismissOnSelect,
                             int alignment, qreal popoverWidth, qreal popoverHeight, qreal gap, qreal padding,
                             qreal cornerRadius, bool acceptsKey);
    Q_INVOKABLE void dismiss() override;
    Q_INVOKABLE void presentSubmenu(QQmlComponent *content, fenlark::ui::ScreenAnchor *anchor);
    Q_INVOKABLE void dismissSubmenu() override;
    // The panel of `level` reports its content size: it is placed, and shown the first time.
    Q_INVOKABLE void applyPlacement(int level, qreal width, qreal height);

    Q_INVOKABLE void registerItem(fenlark::ui::MenuItemHandle *handle);
    Q_INVOKABLE void unregisterItem(fenlark::ui::MenuItemHandle *handle);
    Q_INVOKABLE void activate(fenlark::ui::MenuItemHandle *handle);
    Q_INVOKABLE void hoverPlainRow(fenlark::ui::MenuItemHandle *handle, bool isHovering);
    Q_INVOKABLE void hoverSubmenuRow(fenlark::ui::MenuItemHandle *handle, bool isHovering,
                                     bool isSubmenuOpenForRow);
    // The pointer entered the submenu panel: a pending close or opening is dropped.
    Q_INVOKABLE void cancelPendingHover();

Q_SIGNALS:
    void openAnchorChanged();
    void submenuAnchorChanged();
    // Bring `target` (a row handle) of panel `level` into view.
    void scrollRequested(int level, fenlark::ui::MenuItemHandle *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct PanelOptions
    {
        int level = 0;
        bool dismissOnSelect = false;
        qreal padding = 0;
        qreal cornerRadius = 0;
        qreal maxHeight = 0;
        QSizeF popoverSize;
        bool acceptsKey = false;
    };

    // Host
    bool isSubmenuOpen() const override { return !m_submenu.isNull(); }
    void dismissByEscape() override;
    QPointF pointerLocation() const override;
    void post(std::function<void()> task) override;
    int startDelayed(std::chrono::milliseconds delay, std::function<void()> task) override;
    void cancelDelayed(int id) override;

    QQuickWindow *createPanel(QQmlEngine &engine, QQmlComponent *content, const PanelOptions &options,
                              QWindow *parent);
    // The engine that made the panels is going away: they cannot be deleted safely any more.
    void abandonPanels();
    void setOpenAnchor(ScreenAnchor *anchor);
    void setSubmenuAnchor(ScreenAnchor *anchor);
    void watchTriggerWindow(QWindow *window);
    void updateEventFilter();
    bool filterKey(QObject *watched, QKeyEvent *event);
    bool handleKeyDown(const QKeyEvent *event);
    void handleMouseDown(QWindow *window, const QMouseEvent *event);
    void handleScrollWheel(QWindow *window, const QWheelEvent *event);
    bool isPanelSheet(const QWindow *window) const;

    DropdownNavigation m_navigation;
    QPointer<QQuickWindow> m_panel;
    QPointer<QQuickWindow> m_submenu;
    QPointer<ScreenAnchor> m_anchor;
    QPointer<ScreenAnchor> m_openAnchor;
    QPointer<ScreenAnchor> m_submenuAnchor;
    QPointer<QWindow> m_triggerWindow;
    QPointer<QQmlEngine> m_panelEngine;
    QMetaObject::Connection m_engineConnection;
    bool m_panelAcceptsKey = false;
    std::map<int, DropdownPlacement::Rule> m_placements;
    QList<QMetaObject::Connection> m_triggerConnections;
    std::map<int, QObject *> m_delayed;
    int m_nextDelayed = 0;
    bool m_filterInstalled = false;
    // A key press handled at its shortcut-override stage, whose press event is still to come.
    int m_consumedKey = 0;
    bool m_escapeRepeatArmed = false;
};

} // namespace fenlark::ui
