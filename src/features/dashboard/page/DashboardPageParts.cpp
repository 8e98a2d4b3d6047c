/*
 * Wires one dashboard page to the window around it. The constructor builds the page model and the
 * sync pill, hands the model the stores found for this session, and connects both objects'
 * requests to the navigator, the settings links and the slide-over panels. Two handlers carry
 * state inward: one turns the bank links into pill entries and a broken count, the other turns the
 * open panel's route into the selected debt. The category and debt requests go outward, looking a
 * record up by id before presenting a panel for it.
 */
#include "features/dashboard/page/DashboardPageParts.h"

#include "backend/facade/BackendSession.h"
#include "features/bankconnections/exports/BankConnections.h"
#include "features/categories/exports/CategoryBudgets.h"
#include "features/categories/exports/CategoryPanels.h"
#include "features/dashboard/insights/store/DashboardIntelStore.h"
#include "features/dashboard/page/DashboardPageModel.h"
#include "features/dashboard/store/DashboardStore.h"
#include "features/dashboard/views/DashboardSyncPillModel.h"
#include "features/debt/exports/DebtOverview.h"
#include "features/debt/exports/DebtPanels.h"
#include "features/recurring/exports/RecurringSeriesList.h"
#include "features/settings/exports/SettingsLink.h"
#include "features/savings/exports/SavingsGoals.h"
#include "features/savings/exports/SavingsPanels.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"
#include "shell/SlideOverRoute.h"

#include <algorithm>

namespace fenlark::dashboard {

DashboardPageParts::DashboardPageParts(shell::AuthenticatedShell &shell, shell::SessionPageStores &stores, QObject *parent)
    : QObject(parent)
    , m_shell(&shell)
    , m_backend(stores.backend())
    , m_connections(stores.find<bankconnections::BankConnections>())
{
    backend::BackendSession *facade = m_backend;
    // This is a reference, but the lambda below captures the shared pointer by copy, so the
    // model's time source keeps its own share of the clock after the constructor returns.
    const std::shared_ptr<const platform::Clock> &clock = shell.features().services().clock;
    // The model and the pill both take this object as their Qt parent, so they are deleted with it
    // and the plain pointers to them stay valid for its whole life.
    m_pageModel = new DashboardPageModel(
        facade, stores.find<DashboardStore>(),
        stores.find<DashboardIntelStore>(), {}, [clock] { return clock->timePoint(); }, this);
    // The window's timers outlive its pages; the pill does not own them.
    m_syncPill = new DashboardSyncPillModel(clock, std::shared_ptr<realtime::TimerSource>(std::shared_ptr<void>(), &shell.timers()),
                                            this);
    // Kept as a member because openDebt later searches it and hands it to the edit panel as its
    // store.
    m_debts = stores.find<debt::DebtOverview>();
    m_pageModel->setSavingsStore(stores.find<savings::SavingsGoals>());
    const auto *savingsPanels = shell.features().provided().get<savings::SavingsPanels>();
    // When no savings panels are registered, the model still gets the presenter, paired with a
    // default-constructed route kind.
    m_pageModel->setSlideOver(shell.slideOver(), savingsPanels ? savingsPanels->goalDetail : shell::RouteKindId());
    m_pageModel->setDebtStore(m_debts);
    m_pageModel->setRecurringStore(stores.find<recurring::RecurringSeriesList>());
    m_pageModel->setCategoryStore(stores.find<categories::CategoryBudgets>());

    // The page starts the bank links with its own stores; binding twice does nothing.
    m_pageModel->setStartOtherStores([connections = m_connections, facade = QPointer<backend::BackendSession>(facade)] {
        // Both captures are QPointers, which Qt clears when their object is destroyed, so a call
        // after either has gone does nothing.
        if (connections && facade)
            connections->bind(facade);
    });
    if (m_connections) {
        connect(m_connections, &bankconnections::BankConnections::connectionsChanged, this,
                &DashboardPageParts::connectionsChanged);
        // The signal reports later changes only, so links already in the store are read once here.
        connectionsChanged();
    }

    navigation::SectionNavigator *navigator = shell.navigator();
    connect(m_pageModel, &DashboardPageModel::sectionRequested, navigator,
            &navigation::SectionNavigator::setPendingSectionRaw);
    connect(m_pageModel, &DashboardPageModel::linkRequested, navigator, &navigation::SectionNavigator::open);
    connect(m_pageModel, &DashboardPageModel::settingsRequested, this, &DashboardPageParts::openSettings);
    connect(m_syncPill, &DashboardSyncPillModel::settingsRequested, this, &DashboardPageParts::openSettings);
    connect(m_pageModel, &DashboardPageModel::categoryDetailRequested, this, &DashboardPageParts::openCategory);
    connect(m_pageModel, &DashboardPageModel::debtEditRequested, this, &DashboardPageParts::openDebt);
    connect(shell.slideOver(), &shell::SlideOverPresenter::routeIdChanged, this, &DashboardPageParts::panelChanged);
    // A debt panel may already be open when the page is built, so the selection is taken from the
    // current route once.
    panelChanged();
}

DashboardPageParts::~DashboardPageParts() = default;

// Rebuilds the pill's list and the broken count from nothing on each call, so repeated signals
// never add up and a link that left the store drops out of both.
void DashboardPageParts::connectionsChanged()
{
    if (!m_connections)
        return;
    std::vector<SyncPillConnection> pill;
    int broken = 0;
    for (const auto &connection : m_connections->connections()) {
        pill.push_back({connection.status, connection.lastSyncedAt});
        // The || binds tighter than the ?:, so a link adds one when either status matches. Links
        // with "error", "login_required" and some other status give 2.
        broken += connection.status == "login_required" || connection.status == "error" ? 1 : 0;
    }
    m_syncPill->setConnections(std::move(pill));
    m_pageModel->setBrokenBankConnections(broken);
}

// One link carries the anchor and the destination: the settings page reads both when it opens.
void DashboardPageParts::openSettings(const QString &anchor, const QString &destination)
{
    if (!m_shell)
        return;
    // Only the exact text "team" picks the team link; any other destination, an empty one
    // included, goes to the settings root with the same anchor.
    m_shell->navigator()->setPendingLink(destination == QLatin1String("team") ? settings::settingsLink::team(anchor)
                                                                              : settings::settingsLink::root(anchor));
}

void DashboardPageParts::openCategory(const QString &categoryId)
{
    if (!m_shell || !m_backend)
        return;
    const auto &categories = m_backend->categories();
    // The id is converted once, in the lambda's capture, and not again for each category compared.
    const auto found = std::find_if(categories.begin(), categories.end(),
                                    [id = categoryId.toStdString()](const records::BudgetCategory &c) { return c.id == id; });
    const auto *panels = m_shell->features().provided().get<categories::CategoryPanels>();
    // An id no longer in the session's list, or no registered panels, leaves the request without
    // effect. The route carries a copy of the category as its record.
    if (found != categories.end() && panels)
        m_shell->slideOver()->present(
            shell::SlideOverRoute::withRecord(panels->categoryDetail, categoryId, QVariant::fromValue(*found)));
}

// Works like openCategory, but the route also carries the debts store itself, next to the id and a
// copy of the debt.
void DashboardPageParts::openDebt(const QString &debtId)
{
    if (!m_shell || !m_debts)
        return;
    const auto &debts = m_debts->debts();
    const auto found = std::find_if(debts.begin(), debts.end(), [id = debtId.toStdString()](const auto &d) { return d.id == id; });
    const auto *panels = m_shell->features().provided().get<debt::DebtPanels>();
    if (found != debts.end() && panels)
        m_shell->slideOver()->present(
            shell::SlideOverRoute::withStore(panels->editDebt, m_debts, debtId, QVariant::fromValue(*found)));
}

// The debt whose edit or payment panel is open shows as selected in the debt section.
void DashboardPageParts::panelChanged()
{
    if (!m_shell)
        return;
    const auto &route = m_shell->slideOver()->route();
    const auto *panels = m_shell->features().provided().get<debt::DebtPanels>();
    // The route is tested first, so a true result also guarantees that the next line may read
    // through it.
    const bool isDebtPanel = route && panels && panels->isDebtPanel(route->kind);
    // An empty id clears the selection. That happens when the panel closes, when a panel of
    // another kind replaces it, and when a debt panel is open on no record.
    m_pageModel->setSelectedDebtId(isDebtPanel && route->recordId ? *route->recordId : QString());
}

} // namespace fenlark::dashboard
