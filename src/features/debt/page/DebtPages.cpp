/*
 * Builds the debt page's model together with the adapter through which it reaches the window
 * shell. Requests from the model go out through DebtWiring to the store, the feed, the slide-over
 * and the backend calls; changes come back as signals that make connects to servicesChanged or
 * reconnected. The adapter owns none of the shell's objects and holds them by QPointer, so its
 * methods test for null and then do nothing or give a neutral answer. What it does own is the
 * handles of plan writes still running.
 */
#include "features/debt/page/DebtPages.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendArgs.h"
#include "backend/facade/BackendCalls.h"
#include "backend/records/QtText.h"
#include "features/debt/exports/DebtPanels.h"
#include "features/debt/page/DebtPageModel.h"
#include "features/debt/page/DebtPageServices.h"
#include "features/debt/store/DebtPlanFeed.h"
#include "features/debt/store/DebtStore.h"
#include "features/household/exports/HouseholdAccess.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/PageSession.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"
#include "shell/SlideOverRoute.h"

#include <QPointer>

#include <map>

namespace fenlark::debt {

namespace {

// The page's services over the window shell and the page session.
class DebtWiring : public QObject, public DebtPageServices
{
public:
    DebtWiring(shell::AuthenticatedShell *shell, shell::PageSession *session, household::HouseholdAccess *access,
               DebtStore *store, DebtPlanFeed *feed)
        : m_shell(shell)
        , m_session(session)
        , m_access(access)
        , m_store(store)
        , m_feed(feed)
    {
    }

    // Without a session this counts as not bootstrapping, and below a missing access object counts
    // as not read only.
    bool isBootstrapping() const override { return m_session && m_session->isBootstrapping(); }
    bool isReadOnly() const override { return m_access && m_access->isReadOnly(); }
    std::optional<QString> editingDebtId() const override
    {
        const DebtPanels *panels = this->panels();
        // Both branches yield a temporary, whose life the const reference extends to the end of
        // the scope, so the route read here is a snapshot that later navigation cannot change.
        const auto &route = m_shell ? m_shell->slideOver()->route() : std::optional<shell::SlideOverRoute>();
        if (!panels || !route || route->kind != panels->editDebt)
            return std::nullopt;
        return route->recordId;
    }
    bool isDebtPanelOpen() const override
    {
        const DebtPanels *panels = this->panels();
        const auto &route = m_shell ? m_shell->slideOver()->route() : std::optional<shell::SlideOverRoute>();
        return panels && route && (route->kind == panels->planSettings || panels->isDebtPanel(route->kind));
    }
    void startData() override
    {
        // The calls are fetched anew each time, so a request made before the session has any does
        // nothing and a later one can still start the data.
        backend::BackendCalls *calls = m_session ? m_session->calls() : nullptr;
        if (m_store && calls)
            m_store->start(calls);
        if (m_feed && calls)
            m_feed->startWith(calls);
    }
    void openDebt(const DebtItem &debt) override
    {
        // panels() is null when the shell is gone, so this one test also covers the use of m_shell
        // below.
        if (const DebtPanels *panels = this->panels())
            m_shell->slideOver()->present(
                shell::SlideOverRoute::withStore(panels->editDebt, m_store, records::qstr(debt.id), QVariant::fromValue(debt)));
    }
    void openAddDebt() override
    {
        // The quick-add entry starts the store and offers the accounts a debt may link to.
        if (m_shell)
            m_shell->quickAddNamed(QStringLiteral("debt"));
    }
    void openPlanSettings() override
    {
        // The settings can be opened before the page has started anything, so the store is started
        // before the panel receives it.
        startData();
        if (const DebtPanels *panels = this->panels())
            m_shell->slideOver()->present(shell::SlideOverRoute::withStore(panels->planSettings, m_store, std::nullopt));
    }
    void savePlan(const backend::BackendArgs &arguments, Done done) override
    {
        backend::BackendCalls *calls = m_session ? m_session->calls() : nullptr;
        if (!calls || !m_store) {
            // The optional holds a string, though an empty one, so the caller sees a failure and
            // not a success. It is told before savePlan returns.
            done(QString());
            return;
        }
        // Every write gets its own key, 1 for the first, so overlapping saves keep separate
        // handles and each removes only its own.
        const quint64 write = ++m_lastWrite;
        m_writes.emplace(write, m_store->savePayoffStrategy(arguments)
                                    .subscribe([](const std::string &) {},
                                               [this, write, done = std::move(done)](const rx::Completion<DebtStoreFailure> &c) {
                                                   std::optional<QString> failure;
                                                   if (c.isFailure())
                                                       failure = records::qstr(debtFailureMessage(c.error(), ""));
                                                   done(failure);
                                                   // The erase waits for the event loop because it
                                                   // destroys the subscription whose callback is still
                                                   // running. It also covers a write that completes
                                                   // during subscribe: its handle enters the map only
                                                   // afterwards, and an immediate erase would miss it.
                                                   // With this as context, Qt drops the queued call
                                                   // once the adapter is destroyed.
                                                   QMetaObject::invokeMethod(this, [this, write] { m_writes.erase(write); },
                                                                             Qt::QueuedConnection);
                                               }));
    }

private:
    const DebtPanels *panels() const { return m_shell ? m_shell->features().provided().get<DebtPanels>() : nullptr; }

    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<shell::PageSession> m_session;
    QPointer<household::HouseholdAccess> m_access;
    QPointer<DebtStore> m_store;
    QPointer<DebtPlanFeed> m_feed;
    std::map<quint64, rx::Cancellable> m_writes;
    quint64 m_lastWrite = 0;
};

} // namespace

DebtPageModel *DebtPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    DebtStore *store = stores->find<DebtStore>();
    DebtPlanFeed *feed = stores->find<DebtPlanFeed>();
    if (!store || !feed)
        return nullptr;
    shell::PageSession *session = stores->session();
    auto *access = shell->features().provided().get<household::HouseholdAccess>();
    auto *wiring = new DebtWiring(shell, session, access, store, feed);
    auto *page = new DebtPageModel(
        {wiring, store, feed, nullptr, [clock = shell->features().services().clock] { return clock->nowUtc(); }}, owner);
    // The page holds the adapter as a plain pointer, so their lives are tied here. QObject deletes
    // children in its base destructor, after DebtPageModel's own has run, so the pointer stays
    // valid throughout that.
    wiring->setParent(page);

    const auto data = [page] { page->servicesChanged(); };
    QObject::connect(session, &shell::PageSession::bootstrappingChanged, page, data);
    QObject::connect(session, &shell::PageSession::connectionChanged, page, [page, session] {
        // Only gaining the connection matters here; losing it leaves the model as it is.
        if (session->isConnected())
            page->reconnected();
    });
    if (access)
        QObject::connect(access, &household::HouseholdAccess::changed, page, data);
    QObject::connect(shell->slideOver(), &shell::SlideOverPresenter::routeIdChanged, page, data);
    // The connections report later changes only, so the model is told once by hand to read the
    // state as it stands now.
    page->servicesChanged();
    return page;
}

} // namespace fenlark::debt
