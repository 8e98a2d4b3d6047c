/*
 * Stores a route here or passes it to the presenter that the route owner names. Only present()
 * asks the owner; setRoute() stores directly.
 */
#include "shell/SlideOverPresenter.h"

namespace fenlark::shell {

SlideOverPresenter::SlideOverPresenter(QObject *parent)
    : QObject(parent)
{
}

void SlideOverPresenter::present(SlideOverRoute route)
{
    if (m_routeOwner) {
        SlideOverPresenter *owner = m_routeOwner(route);
        // An owner that names this presenter means the route stays here; calling present() on it
        // again would recurse without end.
        if (owner && owner != this) {
            owner->present(std::move(route));
            return;
        }
    }
    setRoute(std::move(route));
}

void SlideOverPresenter::setRoute(std::optional<SlideOverRoute> route)
{
    const QString before = routeId();
    const bool had = hasRoute();
    m_route = std::move(route);
    Q_EMIT routeChanged();
    // A route with no valid kind has an empty id, just like no route at all, so the presence is
    // compared as well.
    if (before != routeId() || had != hasRoute())
        Q_EMIT routeIdChanged();
}

void SlideOverPresenter::setHasSlotRoute(bool has)
{
    if (m_hasSlotRoute == has)
        return;
    m_hasSlotRoute = has;
    Q_EMIT hasSlotRouteChanged();
}

} // namespace fenlark::shell
