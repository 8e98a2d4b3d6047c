/*
 * Spreads side panel routes over the global slot 0 and the own slots numbered from 1, each backed
 * by a presenter. The shared presenter asks the owner callback where a route belongs. A presenter
 * whose route changes triggers routeChanged, which expands its slot or, when the route is gone,
 * clears the slot if it was shown. Changes to the shown slot pass through setExpanded and are
 * followed by syncFlags, which updates the activity flag and the resume buttons.
 */
#include "shell/GlobalSidePanel.h"

#include "shell/SidePanelActivity.h"

#include <algorithm>

namespace fenlark::shell {

GlobalSidePanel::GlobalSidePanel(SlideOverPresenter &shared, SidePanelActivity &activity,
                                 std::vector<RouteKindId> ownSlotKinds, QObject *parent)
    : QObject(parent)
    , m_shared(&shared)
    , m_activity(activity)
{
    // Invalid and repeated kinds are skipped, so the kinds A, A, B give A slot 1 and B slot 2. No
    // slot is added later, which keeps the slot numbers captured below correct.
    for (RouteKindId kind : ownSlotKinds)
        if (kind.isValid() && slotOf(kind) < 0)
            m_own.push_back({kind, new SlideOverPresenter(this)});
    shared.setRouteOwner([this](const SlideOverRoute &route) -> SlideOverPresenter * {
        const int slot = slotOf(route.kind);
        return slot > Global ? presenter(slot) : nullptr;
    });
    connect(&shared, &SlideOverPresenter::routeChanged, this, [this] { routeChanged(Global); });
    for (std::size_t i = 0; i < m_own.size(); ++i)
        connect(m_own[i].presenter, &SlideOverPresenter::routeChanged, this, [this, slot = int(i) + 1] { routeChanged(slot); });
    // A route stored before the panel came on screen shows at once.
    if (shared.hasRoute())
        routeChanged(Global);
    syncFlags();
}

GlobalSidePanel::~GlobalSidePanel()
{
    // The owner callback captures this panel, so it must not stay behind in a shared presenter
    // that outlives it.
    if (m_shared)
        m_shared->setRouteOwner({});
    m_activity.setGlobalPanelOpen(false);
}

SlideOverPresenter *GlobalSidePanel::presenter(int slot) const
{
    if (slot == Global)
        return m_shared;
    return isSlot(slot) ? m_own[std::size_t(slot - 1)].presenter : nullptr;
}

int GlobalSidePanel::slotOf(RouteKindId kind) const
{
    const auto found = std::find_if(m_own.begin(), m_own.end(), [kind](const OwnSlot &s) { return s.kind == kind; });
    return found == m_own.end() ? -1 : int(found - m_own.begin()) + 1;
}

int GlobalSidePanel::slotNamed(const QString &kindName) const
{
    const auto found = std::find_if(m_own.begin(), m_own.end(), [&](const OwnSlot &s) { return s.kind->name == kindName; });
    return found == m_own.end() ? -1 : int(found - m_own.begin()) + 1;
}

QVariantList GlobalSidePanel::ownSlots() const
{
    QVariantList out;
    for (std::size_t i = 0; i < m_own.size(); ++i)
        out.append(QVariantMap{{QStringLiteral("slot"), int(i) + 1},
                               {QStringLiteral("kind"), m_own[i].kind->name},
                               {QStringLiteral("presenter"), QVariant::fromValue(m_own[i].presenter)},
                               {QStringLiteral("resumeLabel"), m_own[i].kind->resumeLabel}});
    return out;
}

QVariantList GlobalSidePanel::columns() const
{
    QVariantList out = ownSlots();
    out.append(QVariantMap{{QStringLiteral("slot"), int(Global)},
                           {QStringLiteral("presenter"), QVariant::fromValue(m_shared.data())}});
    return out;
}

bool GlobalSidePanel::showsResume(int slot) const
{
    // With routes in slots 1 and 2 and slot 2 shown, only slot 1 can be resumed.
    return slot > Global && isSlot(slot) && presenter(slot)->hasRoute() && m_expanded != slot;
}

QVariantList GlobalSidePanel::resumableSlots() const
{
    QVariantList out;
    for (int slot = 1; slot <= int(m_own.size()); ++slot)
        if (showsResume(slot))
            out.append(slot);
    return out;
}

void GlobalSidePanel::routeChanged(int slot)
{
    SlideOverPresenter *p = presenter(slot);
    if (!p)
        return;
    // A new route brings its slot forward even when that slot was collapsed; losing the route of a
    // slot that is not shown leaves the shown one alone.
    if (p->hasRoute())
        expand(slot);
    else if (m_expanded == slot)
        setExpanded(std::nullopt);
    syncFlags();
}

void GlobalSidePanel::expand(int slot)
{
    if (!isSlot(slot))
        return;
    if (m_expanded && m_expanded != slot)
        Q_EMIT endEditingRequested();
    // Must come before the shared presenter closes below: routeChanged(Global) then finds another
    // slot expanded and does not clear it.
    setExpanded(slot);
    if (slot != Global && m_shared && m_shared->hasRoute()) {
        Q_EMIT endEditingRequested();
        m_shared->close();
    }
    m_activity.announceGlobalPanelOpened();
    syncFlags();
}

void GlobalSidePanel::collapse()
{
    Q_EMIT endEditingRequested();
    setExpanded(std::nullopt);
    syncFlags();
}

void GlobalSidePanel::close(int slot)
{
    if (!isSlot(slot))
        return;
    Q_EMIT endEditingRequested();
    // m_expanded is left to routeChanged, which clears it when the presenter reports its route
    // gone.
    if (SlideOverPresenter *p = presenter(slot))
        p->close();
}

void GlobalSidePanel::setExpanded(std::optional<int> slot)
{
    if (m_expanded == slot)
        return;
    m_expanded = slot;
    Q_EMIT expandedChanged();
}

void GlobalSidePanel::syncFlags()
{
    m_activity.setGlobalPanelOpen(m_expanded.has_value());
    if (m_shared)
        m_shared->setHasSlotRoute(std::any_of(m_own.begin(), m_own.end(), [](const OwnSlot &s) { return s.presenter->hasRoute(); }));
    // Emitted without comparing, since resumableSlots depends on both the routes and m_expanded.
    Q_EMIT slotsChanged();
}

} // namespace fenlark::shell
