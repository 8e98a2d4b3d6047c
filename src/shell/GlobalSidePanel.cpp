#include "shell/GlobalSidePanel.h"

#include "shell/SidePanelActivity.h"

namespace fenlark::shell {

GlobalSidePanel::GlobalSidePanel(SlideOverPresenter &shared, SidePanelActivity &activity, QObject *parent)
    : QObject(parent)
    , m_shared(&shared)
    , m_newTransaction(new SlideOverPresenter(this))
    , m_transactionEdit(new SlideOverPresenter(this))
    , m_activity(activity)
{
    shared.setRouteOwner([this](const SlideOverRoute &route) -> SlideOverPresenter * {
        if (route.kind == SlideOverRoute::Kind::AddTransaction)
            return m_newTransaction;
        if (route.kind == SlideOverRoute::Kind::EditTransaction)
            return m_transactionEdit;
        return nullptr;
    });
    connect(&shared, &SlideOverPresenter::routeChanged, this, [this] { routeChanged(Global); });
    connect(m_newTransaction, &SlideOverPresenter::routeChanged, this, [this] { routeChanged(NewTransaction); });
    connect(m_transactionEdit, &SlideOverPresenter::routeChanged, this, [this] { routeChanged(TransactionEdit); });
    // A route stored before the panel came on screen shows at once.
    if (shared.hasRoute())
        routeChanged(Global);
    syncFlags();
}

GlobalSidePanel::~GlobalSidePanel()
{
    if (m_shared)
        m_shared->setRouteOwner({});
    m_activity.setGlobalPanelOpen(false);
}

SlideOverPresenter *GlobalSidePanel::presenter(Slot slot) const
{
    switch (slot) {
    case Global: return m_shared;
    case NewTransaction: return m_newTransaction;
    case TransactionEdit: return m_transactionEdit;
    }
    return nullptr;
}

bool GlobalSidePanel::showsResumeTransactionEdit() const
{
    return m_transactionEdit->hasRoute() && m_expanded != TransactionEdit;
}

bool GlobalSidePanel::showsResumeNewTransaction() const
{
    return m_newTransaction->hasRoute() && m_expanded != NewTransaction;
}

void GlobalSidePanel::routeChanged(Slot slot)
{
    SlideOverPresenter *p = presenter(slot);
    if (!p)
        return;
    if (p->hasRoute())
        expand(slot);
    else if (m_expanded == slot)
        setExpanded(std::nullopt);
    syncFlags();
}

void GlobalSidePanel::expand(int slotIndex)
{
    if (slotIndex < Global || slotIndex > TransactionEdit)
        return;
    const auto slot = static_cast<Slot>(slotIndex);
    if (m_expanded && m_expanded != slot)
        Q_EMIT endEditingRequested();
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

void GlobalSidePanel::close(int slotIndex)
{
    if (slotIndex < Global || slotIndex > TransactionEdit)
        return;
    Q_EMIT endEditingRequested();
    if (SlideOverPresenter *p = presenter(static_cast<Slot>(slotIndex)))
        p->close();
}

void GlobalSidePanel::setExpanded(std::optional<Slot> slot)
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
        m_shared->setHasSlotRoute(m_newTransaction->hasRoute() || m_transactionEdit->hasRoute());
    Q_EMIT slotsChanged();
}

} // namespace fenlark::shell
