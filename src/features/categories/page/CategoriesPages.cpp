/*
 * Connects a categories page model to the window shell and the session facade. make() builds an
 * adapter that answers the page's reads straight from the facade, the household access, the
 * navigator and the side panels, and subscribes the page to their change signals. Those signals
 * all lead to the same servicesChanged() call, which carries no data, so new values have to be
 * read back through the adapter. User actions travel the other way: open, edit and add become
 * slide-over routes, and a delete becomes a backend call that reports through a callback. The
 * adapter has to exist before the page and is owned by it afterwards.
 */
#include "features/categories/page/CategoriesPages.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "backend/records/QtText.h"
#include "features/categories/exports/CategoryPanels.h"
#include "features/categories/page/CategoriesPageModel.h"
#include "features/categories/page/CategoriesPageServices.h"
#include "features/categories/store/CategoriesStore.h"
#include "features/categories/store/CategoryCalls.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "navigation/SectionNavigator.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"
#include "shell/SlideOverRoute.h"

#include <QCoreApplication>
#include <QPointer>

#include <map>

namespace fenlark::categories {

namespace {

// Compared when a pending link is read and again when it is cleared, so both act on the same
// links.
const QString kDestination = QStringLiteral("categories");

// The page's services over the window shell and the facade.
class CategoriesWiring : public QObject, public CategoriesPageServices
{
public:
    CategoriesWiring(shell::AuthenticatedShell *shell, backend::BackendSession *facade, household::HouseholdAccess *access)
        : m_shell(shell)
        , m_facade(facade)
        , m_access(access)
    {
    }

    const std::vector<records::BudgetCategory> &categories() const override
    {
        return m_facade ? m_facade->categories() : m_noCategories;
    }
    const std::vector<records::BudgetCategoryGroup> &categoryGroups() const override
    {
        return m_facade ? m_facade->categoryGroups() : m_noGroups;
    }
    const std::map<std::string, records::CategoryRecurringLoad> &recurringLoad() const override
    {
        return m_facade ? m_facade->categoryRecurringLoad() : m_noLoads;
    }
    const std::map<std::string, records::CategoryAnnualBill> &annualBills() const override
    {
        return m_facade ? m_facade->categoryAnnualBill() : m_noBills;
    }
    // A flag reads false when its source is gone, so without a facade the page is neither
    // connected, offline nor bootstrapping.
    bool isConnected() const override { return m_facade && m_facade->isConnected(); }
    bool isOffline() const override { return m_facade && m_facade->isOffline(); }
    bool isBootstrapping() const override { return m_facade && m_facade->isBootstrapping(); }
    bool isReadOnly() const override { return m_access && m_access->isReadOnly(); }
    bool isAnyPanelOpen() const override { return m_shell && m_shell->panels() && m_shell->panels()->isAnyPanelOpen(); }
    std::optional<QString> shownCategoryId() const override
    {
        const CategoryPanels *panels = this->panels();
        if (!m_shell || !panels)
            return std::nullopt;
        // The slide-over shows one route at a time for all features, so its record id counts as a
        // category only when the kind is the category detail.
        const auto &route = m_shell->slideOver()->route();
        if (!route || route->kind != panels->categoryDetail)
            return std::nullopt;
        return route->recordId;
    }
    std::optional<PendingLink> pendingLink() const override
    {
        navigation::SectionNavigator *navigator = m_shell ? m_shell->navigator() : nullptr;
        // The navigator's link may be meant for another section; such a link reads as none here.
        if (!navigator || !navigator->pendingLink() || navigator->pendingLink()->destination != kDestination)
            return std::nullopt;
        const QVariantMap &values = navigator->pendingLink()->values;
        PendingLink link;
        // Testing for the key keeps "not given" apart from "given but empty": a link with only a
        // filter leaves categoryId unset rather than set to an empty string.
        if (values.contains(QStringLiteral("categoryId")))
            link.categoryId = values.value(QStringLiteral("categoryId")).toString();
        if (values.contains(QStringLiteral("filter")))
            link.filter = values.value(QStringLiteral("filter")).toString();
        // A link that names neither a category nor a filter asks nothing of this page, so it reads
        // as no link.
        if (!link.categoryId && !link.filter)
            return std::nullopt;
        return link;
    }
    void clearPendingLink() override
    {
        navigation::SectionNavigator *navigator = m_shell ? m_shell->navigator() : nullptr;
        // The destination is checked again so that a link addressed to another section stays
        // pending.
        if (navigator && navigator->pendingLink() && navigator->pendingLink()->destination == kDestination)
            navigator->clearPendingLink();
    }
    void openCategory(const records::BudgetCategory &category) override
    {
        // Testing panels alone is enough before using m_shell, since panels() gives null without a
        // shell. The route carries the whole record beside its id.
        if (const CategoryPanels *panels = this->panels())
            m_shell->slideOver()->present(
                shell::SlideOverRoute::withRecord(panels->categoryDetail, records::qstr(category.id), QVariant::fromValue(category)));
    }
    void editCategory(const records::BudgetCategory &category) override
    {
        if (const CategoryPanels *panels = this->panels())
            m_shell->slideOver()->present(
                shell::SlideOverRoute::withRecord(panels->editCategory, records::qstr(category.id), QVariant::fromValue(category)));
    }
    void addCategory() override
    {
        const auto *forms = m_shell ? m_shell->features().provided().get<transactionforms::TransactionPanels>() : nullptr;
        if (forms)
            m_shell->slideOver()->present(shell::SlideOverRoute::fixed(forms->addCategory));
    }
    void deleteCategory(const std::string &categoryId, Done done) override
    {
        if (!m_facade)
            return;
        // Each write gets its own number, starting at 1, so several deletes can be in flight and
        // each removes just its own entry.
        const quint64 write = ++m_lastWrite;
        // The map holds the subscription while the call runs. The value handler is empty because
        // only the completion decides the outcome.
        m_writes.emplace(write, CategoryCalls(*m_facade, household::HouseholdWrites(m_access.data())).deleteCategory(categoryId).subscribe(
                                    [](const std::string &) {},
                                    [this, write, done = std::move(done)](const rx::Completion<realtime::ClientError> &completion) {
                                        std::optional<QString> failure;
                                        if (completion.isFailure())
                                            failure = records::qstr(backend::userFacingErrorMessage(
                                                    completion.error(), QCoreApplication::translate("CategoriesPage", "Try again.").toStdString()));
                                        done(failure);
                                        // Erasing destroys the subscription whose callback is
                                        // still running, so it waits for the event loop. That also
                                        // puts it after the emplace when the call completes at
                                        // once; an immediate erase would find no entry and leave
                                        // one behind.
                                        QMetaObject::invokeMethod(this, [this, write] { m_writes.erase(write); }, Qt::QueuedConnection);
                                    }));
    }

private:
    const CategoryPanels *panels() const
    {
        return m_shell ? m_shell->features().provided().get<CategoryPanels>() : nullptr;
    }

    // These three belong to others and can be destroyed before the page; QPointer then turns null,
    // which the accessors test on each call.
    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<backend::BackendSession> m_facade;
    QPointer<household::HouseholdAccess> m_access;
    std::map<quint64, rx::Cancellable> m_writes;
    quint64 m_lastWrite = 0;
    std::vector<records::BudgetCategory> m_noCategories;
    std::vector<records::BudgetCategoryGroup> m_noGroups;
    std::map<std::string, records::CategoryRecurringLoad> m_noLoads;
    std::map<std::string, records::CategoryAnnualBill> m_noBills;
};

} // namespace

CategoriesPageModel *CategoriesPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    backend::BackendSession *facade = stores->backend();
    auto *access = shell->features().provided().get<household::HouseholdAccess>();
    auto *wiring = new CategoriesWiring(shell, facade, access);
    // Found stores are shared, so ownership matters below: `own` is set only when none was found,
    // and only that one becomes the page's child. Parenting a shared store would destroy it with
    // the page.
    CategoriesStore *store = stores->find<CategoriesStore>();
    // Without the household's store the page keeps one of its own.
    const auto now = [clock = shell->features().services().clock] { return clock->timePoint(); };
    CategoriesStore *own = store ? nullptr : new CategoriesStore({facade, &shell->timers(), now});
    // The model takes the adapter as a plain pointer at construction, so the adapter is made first
    // and parented after. As a child it is deleted only once the model's own destructor body has
    // run.
    auto *page = new CategoriesPageModel({wiring, store ? store : own, &shell->timers(), now}, owner);
    wiring->setParent(page);
    if (own)
        own->setParent(page);

    // The page is the context object of each connection, so Qt drops them when it is destroyed and
    // the captured pointer is not used afterwards.
    const auto data = [page] { page->servicesChanged(); };
    if (facade) {
        QObject::connect(facade, &backend::AppDataSets::categoriesChanged, page, data);
        QObject::connect(facade, &backend::AppDataSets::categoryGroupsChanged, page, data);
        QObject::connect(facade, &backend::AppDataSets::categoryRecurringLoadChanged, page, data);
        QObject::connect(facade, &backend::AppDataSets::categoryAnnualBillChanged, page, data);
        QObject::connect(facade, &backend::BackendSession::connectionStateChanged, page, data);
        QObject::connect(facade, &backend::BackendSession::isOfflineChanged, page, data);
        QObject::connect(facade, &backend::BackendSession::isBootstrappingChanged, page, data);
    }
    if (access)
        QObject::connect(access, &household::HouseholdAccess::changed, page, data);
    if (shell->navigator())
        QObject::connect(shell->navigator(), &navigation::SectionNavigator::pendingLinkChanged, page, data);
    QObject::connect(shell->slideOver(), &shell::SlideOverPresenter::routeIdChanged, page, data);
    if (shell->panels())
        QObject::connect(shell->panels(), &shell::SidePanelActivity::anyPanelOpenChanged, page, data);
    // Data that was there before the connections were made sends no signal, so the first pass is
    // started by hand.
    page->servicesChanged();
    return page;
}

} // namespace fenlark::categories
