/*
 * Joins the analytics page to the window shell, the facade and the session's stores.
 * AnalyticsWiring answers the page model's questions and carries out its navigation through the
 * shell, while AnalyticsPages::make builds both and routes connection and link changes into
 * servicesChanged. A link for the trends waits in the navigator until the page, once shown, reads
 * it through the wiring and clears it.
 */
#include "features/insights/page/AnalyticsPages.h"

#include "backend/facade/BackendCalls.h"
#include "backend/facade/BackendSession.h"
#include "features/categories/exports/CategoryPanels.h"
#include "features/insights/page/AnalyticsPageModel.h"
#include "features/insights/page/AnalyticsPageServices.h"
#include "features/insights/store/AnalyticsStore.h"
#include "features/insights/store/InsightsPeriod.h"
#include "features/investments/exports/InvestmentValues.h"
#include "navigation/SectionNavigator.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"
#include "shell/SlideOverRoute.h"

#include <QPointer>

namespace fenlark::insights {

namespace {

const QString kDestination = QStringLiteral("analytics");
const QString kTrendsValue = QStringLiteral("trends");

// The page's services over the window shell and the facade.
class AnalyticsWiring : public QObject, public AnalyticsPageServices
{
public:
    AnalyticsWiring(shell::AuthenticatedShell *shell, backend::BackendSession *facade)
        : m_shell(shell)
        , m_facade(facade)
    {
    }

    backend::BackendCalls *calls() const override { return m_facade ? backend::callsOf(m_facade) : nullptr; }
    bool isConnected() const override { return m_facade && m_facade->isConnected(); }
    const std::vector<records::BudgetCategory> &categories() const override
    {
        // The result is a reference, so the case without a facade needs a list that outlives the
        // call: the empty member.
        return m_facade ? m_facade->categories() : m_noCategories;
    }
    bool isTrendsRequested() const override
    {
        const auto *link = pendingLink(kDestination);
        return link && link->values.value(kTrendsValue).toBool();
    }
    void clearTrendsRequest() override
    {
        // A link for another destination is left alone. A match also proves that the shell and its
        // navigator exist, so neither is checked again.
        if (pendingLink(kDestination))
            m_shell->navigator()->clearPendingLink();
    }
    void presentCategory(const records::BudgetCategory &category) override
    {
        const auto *panels = m_shell ? m_shell->features().provided().get<categories::CategoryPanels>() : nullptr;
        // Without the panels of the categories feature the whole section opens instead, so the
        // click still leads somewhere.
        if (!panels) {
            openSection(navigation::AuthenticatedSection::Categories);
            return;
        }
        const QString id = QString::fromStdString(category.id);
        // The variant holds its own copy of the category, so the route does not depend on the list
        // the reference came from.
        m_shell->slideOver()->present(shell::SlideOverRoute::withRecord(panels->categoryDetail, id, QVariant::fromValue(category)));
    }
    void openSection(navigation::AuthenticatedSection section) override
    {
        if (navigation::SectionNavigator *navigator = m_shell ? m_shell->navigator() : nullptr)
            navigator->setPendingSection(section);
    }
    void openInvestments() override
    {
        // An account a link asked the investments page for earlier is not this request's.
        if (pendingLink(navigation::rawValue(navigation::AuthenticatedSection::Investments)))
            m_shell->navigator()->clearPendingLink();
        openSection(navigation::AuthenticatedSection::Investments);
    }

private:
    // The navigator's pending link when it is the destination's.
    const navigation::PendingLink *pendingLink(const QString &destination) const
    {
        navigation::SectionNavigator *navigator = m_shell ? m_shell->navigator() : nullptr;
        if (!navigator || !navigator->pendingLink() || navigator->pendingLink()->destination != destination)
            return nullptr;
        // Points at the navigator's own link, so it must not be used after clearPendingLink.
        return &*navigator->pendingLink();
    }

    // Both turn null when the shell or the session is destroyed before the page, which is why the
    // methods test them on each call.
    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<backend::BackendSession> m_facade;
    std::vector<records::BudgetCategory> m_noCategories;
};

} // namespace

AnalyticsPageModel *AnalyticsPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    backend::BackendSession *facade = stores->backend();
    // Made before the page, whose constructor already asks it for the connection, and so without a
    // parent at first. Once it is the page's child, it is deleted only after the page's own
    // destructor has run.
    auto *wiring = new AnalyticsWiring(shell, facade);
    AnalyticsPageModel::Dependencies dependencies;
    dependencies.services = wiring;
    dependencies.store = stores->find<AnalyticsStore>();
    dependencies.period = shell->features().provided().get<InsightsPeriod>();
    dependencies.dayClock = shell->features().services().dayClock;
    dependencies.investments = stores->find<investments::InvestmentValues>();
    dependencies.calls = backend::callsOf(facade);
    auto *page = new AnalyticsPageModel(dependencies, owner);
    wiring->setParent(page);

    // The page is the context object of both connections, so they drop when it is destroyed.
    const auto changed = [page] { page->servicesChanged(); };
    if (facade)
        QObject::connect(facade, &backend::BackendSession::connectionStateChanged, page, changed);
    if (shell->navigator())
        QObject::connect(shell->navigator(), &navigation::SectionNavigator::pendingLinkChanged, page, changed);
    // The page is not shown yet, so this refreshes the connection and the overview but leaves a
    // pending trends link for setShown to take.
    page->servicesChanged();
    return page;
}

} // namespace fenlark::insights
