/*
 * Builds the cash-flow page's model together with the adapter that answers it from the window
 * shell and the backend session. Session signals and the recurring-series query end in the model's
 * servicesChanged, which carries no data; current values are read back through the services
 * interface. Links go the other way, through the adapter to the shell's navigator. The adapter has
 * to exist before the model, which takes it as a dependency, and becomes the model's child
 * afterwards.
 */
#include "features/insights/cashflow/page/CashFlowPages.h"

#include "backend/facade/BackendSession.h"
#include "backend/facade/StoreFeeds.h"
#include "features/insights/cashflow/page/CashFlowPageModel.h"
#include "features/insights/cashflow/page/CashFlowPageServices.h"
#include "features/insights/store/AnalyticsStore.h"
#include "features/insights/store/CashFlowStore.h"
#include "features/insights/store/InsightsPeriod.h"
#include "navigation/SectionNavigator.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"

#include <QPointer>

namespace fenlark::insights {

namespace {

// The page's services over the window shell and the facade. The recurring series come through
// the query the recurring page reads, from the same snapshot.
class CashFlowWiring : public QObject, public CashFlowPageServices
{
public:
    CashFlowWiring(shell::AuthenticatedShell *shell, backend::BackendSession *facade)
        : m_shell(shell)
        , m_facade(facade)
        , m_feeds(facade)
    {
    }

    // Watches what the page reads and tells `page` of every change.
    void follow(CashFlowPageModel *page)
    {
        // Set before the feed starts, so that a list delivered during keep() would already find
        // the page to tell.
        m_page = page;
        if (!m_facade)
            return;
        // These signals go straight to the page, not through the adapter, and Qt drops the
        // connections when either end is destroyed.
        QObject::connect(m_facade, &backend::BackendSession::connectionStateChanged, page, &CashFlowPageModel::servicesChanged);
        QObject::connect(m_facade, &backend::BackendSession::categoriesChanged, page, &CashFlowPageModel::servicesChanged);
        m_feeds.keep(*this,
                     m_facade->cachedLiveQuery<std::vector<records::RecurringSeriesItem>>("recurring:listRecurringSeries", {},
                                                                                          "recurring.series"),
                     &CashFlowWiring::seriesArrived, backend::StoreFeeds::ignoreEnd);
    }

    records::BackendConnectionState::Kind connectionState() const override
    {
        // Without a session, or once it is destroyed, the state reads as Idle.
        return m_facade ? m_facade->connectionState().kind() : records::BackendConnectionState::Kind::Idle;
    }
    const std::optional<std::vector<records::RecurringSeriesItem>> &recurringSeries() const override { return m_series; }
    QStringList expenseCategoryNames() const override
    {
        // Stays empty without a session; otherwise the names keep the order of the session's
        // categories.
        QStringList names;
        if (m_facade) {
            for (const records::BudgetCategory &category : m_facade->categories())
                if (category.type == "Expense")
                    names.push_back(QString::fromStdString(category.name.str()));
        }
        return names;
    }
    void openLink(const QString &path) override
    {
        // With the shell gone or no navigator in it, the link is dropped silently.
        if (navigation::SectionNavigator *navigator = m_shell ? m_shell->navigator() : nullptr)
            navigator->open(path);
    }
    void openRecurring() override { openLink(QStringLiteral("/recurring")); }

private:
    void seriesArrived(std::vector<records::RecurringSeriesItem> series)
    {
        // An optional without a value equals no vector, so even an empty first list is stored and
        // announced. Later lists equal to the stored one stop here and cause no refresh.
        if (m_series == series)
            return;
        m_series = std::move(series);
        if (m_page)
            m_page->servicesChanged();
    }

    // Shell, session and page are not owned here. The guarded pointers turn null when their object
    // is destroyed, which is why each use tests them first.
    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<backend::BackendSession> m_facade;
    QPointer<CashFlowPageModel> m_page;
    backend::StoreFeeds m_feeds;
    std::optional<std::vector<records::RecurringSeriesItem>> m_series;
};

} // namespace

CashFlowPageModel *CashFlowPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    // May be null: the adapter then reports Idle, lists no categories and starts no series feed.
    backend::BackendSession *facade = stores->backend();
    auto *wiring = new CashFlowWiring(shell, facade);
    CashFlowPageModel::Dependencies dependencies;
    dependencies.services = wiring;
    dependencies.store = stores->find<CashFlowStore>();
    dependencies.period = shell->features().provided().get<InsightsPeriod>();
    dependencies.dayClock = shell->features().services().dayClock;
    dependencies.analytics = stores->find<AnalyticsStore>();
    auto *page = new CashFlowPageModel(dependencies, owner);
    // Ends the adapter's time without an owner. QObject deletes children in its base destructor,
    // so the adapter outlives the model's own destructor body and members.
    wiring->setParent(page);
    wiring->follow(page);
    return page;
}

} // namespace fenlark::insights
