#pragma once

#include "shell/SlideOverRoute.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace fenlark::shell {

// Holds at most one panel route; the view that renders it shows the panel while a route is set.
// A route owner may name another presenter that is to hold a route: that is how the app-wide
// presenter hands the routes of kinds with slots of their own to those slots. Main thread only.
class SlideOverPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // These change only with the route's identity, so a view keyed on them keeps a panel whose
    // route is presented again.
    Q_PROPERTY(bool hasRoute READ hasRoute NOTIFY routeIdChanged FINAL)
    Q_PROPERTY(QString routeId READ routeId NOTIFY routeIdChanged FINAL)
    Q_PROPERTY(QString routeKind READ routeKind NOTIFY routeIdChanged FINAL)
    Q_PROPERTY(QString routeTitle READ routeTitle NOTIFY routeIdChanged FINAL)
    Q_PROPERTY(int panelWidth READ panelWidth NOTIFY routeIdChanged FINAL)
    Q_PROPERTY(bool hasSlotRoute READ hasSlotRoute NOTIFY hasSlotRouteChanged FINAL)

public:
    using RouteOwner = std::function<SlideOverPresenter *(const SlideOverRoute &)>;

    explicit SlideOverPresenter(QObject *parent = nullptr);

    // Gives the route to the presenter its owner names, or keeps it here. Storing always tells
    // the observers, also when a route of the same identity is shown already.
    void present(SlideOverRoute route);
    // Shows the route here without asking the owner; none closes the panel.
    void setRoute(std::optional<SlideOverRoute> route);
    const std::optional<SlideOverRoute> &route() const { return m_route; }
    Q_INVOKABLE void close() { setRoute(std::nullopt); }

    void setRouteOwner(RouteOwner owner) { m_routeOwner = std::move(owner); }
    bool hasRouteOwner() const { return static_cast<bool>(m_routeOwner); }

    bool hasSlotRoute() const { return m_hasSlotRoute; }
    void setHasSlotRoute(bool has);

    bool hasRoute() const { return m_route.has_value(); }
    QString routeId() const { return m_route ? m_route->id() : QString(); }
    QString routeKind() const { return m_route ? m_route->kindName() : QString(); }
    QString routeTitle() const { return m_route ? m_route->title() : QString(); }
    int panelWidth() const { return m_route ? m_route->panelWidth() : 0; }

Q_SIGNALS:
    // Every store of a route, also one with the same identity.
    void routeChanged();
    void routeIdChanged();
    void hasSlotRouteChanged();

private:
    std::optional<SlideOverRoute> m_route;
    RouteOwner m_routeOwner;
    bool m_hasSlotRoute = false;
};

} // namespace fenlark::shell
