/*
 * Builds the savings page's model for a window and connects it to the shell around it. make()
 * finds the store, the session and the optional parts, wraps them in an adapter that answers the
 * model's questions and opens its side panels, and hands that adapter to the model. From then on
 * signals from the session, the access and the upcoming items all lead to servicesChanged(), where
 * the model asks the adapter again. The adapter belongs to the model and ends with it.
 */
#include "features/savings/page/SavingsPages.h"

#include "features/savings/exports/UpcomingFeed.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/savings/exports/SavingsPanels.h"
#include "features/savings/page/SavingsPageModel.h"
#include "features/savings/page/SavingsPageServices.h"
#include "features/savings/store/SavingsStore.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/PageSession.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <QPointer>

namespace fenlark::savings {

namespace {

// The page's services over the window shell and the page session.
class SavingsWiring : public QObject, public SavingsPageServices
{
public:
    SavingsWiring(shell::AuthenticatedShell *shell, shell::PageSession *session, household::HouseholdAccess *access,
                  const SavingsPanels *panels, SavingsStore *store, savings::UpcomingFeed *upcoming)
        : m_shell(shell)
        , m_session(session)
        , m_access(access)
        , m_panels(panels)
        , m_store(store)
        , m_upcoming(upcoming)
    {
    }

    bool isConnected() const override { return m_session && m_session->isConnected(); }
    bool isBootstrapping() const override { return m_session && m_session->isBootstrapping(); }
    // Without an access object nothing restricts the household, so editing is allowed.
    bool canEdit() const override { return !m_access || !m_access->isReadOnly(); }
    savings::UpcomingFeed *upcoming() const override { return m_upcoming; }

    void openGoalForm(const SavingsGoal *goal) override
    {
        if (!m_panels)
            return;
        // An existing goal travels as its id plus a copy of the record, so the panel does not
        // depend on the caller's pointer. A new goal has neither.
        present(goal ? shell::SlideOverRoute::withStore(m_panels->goalForm, m_store, QString::fromStdString(goal->id),
                                                        QVariant::fromValue(*goal))
                     : shell::SlideOverRoute::withStore(m_panels->goalForm, m_store, std::nullopt));
    }
    void openContribution(const SavingsGoal &goal) override
    {
        if (m_panels)
            present(shell::SlideOverRoute::withStore(m_panels->contribution, m_store, QString::fromStdString(goal.id),
                                                     QVariant::fromValue(goal)));
    }
    void openEditContribution(const SavingsContributionRecord &contribution) override
    {
        if (m_panels)
            present(shell::SlideOverRoute::withStore(m_panels->editContribution, m_store, QString::fromStdString(contribution.id),
                                                     QVariant::fromValue(contribution)));
    }
    // The route's kind is compared first, so a contribution panel that happens to be open stays
    // open.
    void closeGoalForm() override
    {
        shell::SlideOverPresenter *slideOver = m_shell ? m_shell->slideOver() : nullptr;
        if (slideOver && m_panels && slideOver->route() && slideOver->route()->kind == m_panels->goalForm)
            slideOver->close();
    }

private:
    // Without a shell or a presenter the request is dropped silently.
    void present(shell::SlideOverRoute route)
    {
        if (m_shell && m_shell->slideOver())
            m_shell->slideOver()->present(std::move(route));
    }

    // The guarded pointers turn null when their objects are destroyed, and the methods above test
    // for that. m_panels is a plain pointer and has to outlive this object.
    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<shell::PageSession> m_session;
    QPointer<household::HouseholdAccess> m_access;
    const SavingsPanels *m_panels = nullptr;
    QPointer<SavingsStore> m_store;
    QPointer<savings::UpcomingFeed> m_upcoming;
};

} // namespace

SavingsPageModel *SavingsPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    SavingsStore *store = stores->find<SavingsStore>();
    // The store is required, so there is no page without it. The access, the panels and the
    // upcoming items may each be missing.
    if (!store)
        return nullptr;
    shell::PageSession *session = stores->session();
    auto *access = shell->features().provided().get<household::HouseholdAccess>();
    auto *upcoming = stores->find<savings::UpcomingFeed>();
    auto *wiring = new SavingsWiring(shell, session, access, shell->features().provided().get<SavingsPanels>(), store, upcoming);
    // The model's constructor already asks the adapter whether it is connected, so the adapter
    // must exist first and can only be given its parent afterwards.
    auto *page = new SavingsPageModel({wiring, store, [clock = shell->features().services().clock] { return clock->now(); }, {}}, owner);
    wiring->setParent(page);

    // The page is also the context of each connection below, so they end with it and the captured
    // pointer is not used after its destruction.
    const auto changed = [page] { page->servicesChanged(); };
    QObject::connect(session, &shell::PageSession::connectionChanged, page, changed);
    QObject::connect(session, &shell::PageSession::bootstrappingChanged, page, changed);
    if (access)
        QObject::connect(access, &household::HouseholdAccess::changed, page, changed);
    if (upcoming) {
        QObject::connect(upcoming, &savings::UpcomingFeed::upcomingChanged, page, changed);
        QObject::connect(upcoming, &savings::UpcomingFeed::hasFailedChanged, page, changed);
    }
    // Called once the connections stand, so the page starts from the current state without waiting
    // for a first signal.
    page->servicesChanged();
    return page;
}

} // namespace fenlark::savings
