/*
 * Builds the recurring page's model and wires it to the window shell. make() creates an adapter
 * over the shell and the page session, takes the session's store or creates one, and hands both to
 * the model with the shell's settings and clocks. Changes of the categories, the connection or the
 * pending link then reach the model through one servicesChanged() call, and the current values are
 * read back through the adapter. The model becomes the parent of the adapter and of a store
 * created here.
 */
#include "features/recurring/page/RecurringPages.h"

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/recurring/page/RecurringPageModel.h"
#include "features/recurring/page/RecurringPageServices.h"
#include "features/recurring/store/RecurringStore.h"
#include "navigation/SectionNavigator.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/PageSession.h"
#include "shell/SessionPageStores.h"

#include <QPointer>

namespace fenlark::recurring {

namespace {

const QString kDestination = QStringLiteral("recurring");
const QString kCalendarValue = QStringLiteral("calendar");

// The page's services over the window shell and the page session.
class RecurringWiring : public QObject, public RecurringPageServices
{
public:
    RecurringWiring(shell::AuthenticatedShell *shell, shell::PageSession *session)
        : m_shell(shell)
        , m_session(session)
    {
    }

    const std::vector<records::BudgetCategory> &categories() const override
    {
        // A reference goes out, so the fallback is an empty member: a temporary vector would be
        // gone before the caller read it.
        return m_session ? m_session->categories() : m_noCategories;
    }
    const std::vector<records::BudgetCategoryGroup> &categoryGroups() const override
    {
        return m_session ? m_session->categoryGroups() : m_noGroups;
    }
    bool isConnected() const override { return m_session && m_session->isConnected(); }
    bool isCalendarRequested() const override
    {
        const auto *link = pendingLink();
        // A link to this page without the calendar value, or with it false, is no request.
        return link && link->values.value(kCalendarValue).toBool();
    }
    void clearCalendarRequest() override
    {
        // A link to another destination stays pending. A result here also proves that the shell
        // and its navigator exist, so the next line needs no check.
        if (pendingLink())
            m_shell->navigator()->clearPendingLink();
    }
    void openInbox() override
    {
        if (navigation::SectionNavigator *navigator = m_shell ? m_shell->navigator() : nullptr)
            navigator->open(QStringLiteral("/review?tab=recurring"));
    }

private:
    // The navigator's pending link when it is this page's.
    const navigation::PendingLink *pendingLink() const
    {
        navigation::SectionNavigator *navigator = m_shell ? m_shell->navigator() : nullptr;
        // The order matters: each test reads through what the one before it found.
        if (!navigator || !navigator->pendingLink() || navigator->pendingLink()->destination != kDestination)
            return nullptr;
        return &*navigator->pendingLink();
    }

    // A QPointer turns null when its object is destroyed, so the methods above then answer with
    // empty lists, no connection and no request.
    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<shell::PageSession> m_session;
    std::vector<records::BudgetCategory> m_noCategories;
    std::vector<records::BudgetCategoryGroup> m_noGroups;
};

} // namespace

RecurringPageModel *RecurringPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    shell::PageSession *session = stores->session();
    auto *wiring = new RecurringWiring(shell, session);
    RecurringStore *store = stores->find<RecurringStore>();
    // Without the household's store the page keeps one of its own, and recovers it itself.
    const shell::FeatureRegistry::Services &services = shell->features().services();
    // Captures the clock itself, not the services reference, so the store and the model can keep
    // the function after make() returns.
    const auto now = [clock = services.clock] { return clock->timePoint(); };
    RecurringStore *own =
        store ? nullptr : new RecurringStore({session->calls(), now, shell->features().provided().get<household::HouseholdAccess>()});
    RecurringPageModel::Dependencies dependencies;
    dependencies.services = wiring;
    dependencies.store = store ? store : own;
    dependencies.settings = services.settings;
    dependencies.dayClock = services.dayClock;
    dependencies.now = now;
    dependencies.recoversOnReconnect = own != nullptr;
    auto *page = new RecurringPageModel(std::move(dependencies), owner);
    // The page needs the adapter to be built, so the parent can only be set now. QObject deletes
    // children in its own destructor, after the model's members are gone, so the services pointer
    // outlasts them.
    wiring->setParent(page);
    if (own)
        own->setParent(page);

    // The page is also the context object of the connections below, so Qt drops them with the page
    // and the captured pointer is not used afterwards.
    const auto changed = [page] { page->servicesChanged(); };
    QObject::connect(session, &shell::PageSession::categoriesChanged, page, changed);
    QObject::connect(session, &shell::PageSession::connectionChanged, page, changed);
    if (shell->navigator())
        QObject::connect(shell->navigator(), &navigation::SectionNavigator::pendingLinkChanged, page, changed);
    // The connections report later changes only; this call covers what already holds, such as a
    // link pending before the page was made.
    page->servicesChanged();
    return page;
}

} // namespace fenlark::recurring
