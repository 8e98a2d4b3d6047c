/*
 * Builds the inbox page's model together with the objects it works through. make looks up the
 * household's shared stores, creates replacements where they are absent, and constructs the lanes,
 * the queue and the second-look section. It then passes them all to InboxPageModel in one
 * Dependencies value. InboxWiring is the page's view of the shell and the facade: it keeps no data
 * of its own beyond empty fallbacks and answers each question from the live objects. Changes
 * travel the other way through signals joined to the page's servicesChanged, which make also calls
 * once at the end.
 */
#include "features/inbox/page/InboxPages.h"

#include "backend/facade/BackendCalls.h"
#include "backend/facade/BackendSession.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/inbox/lanes/page/RecurringLaneModel.h"
#include "features/inbox/lanes/page/SetAsidesLaneModel.h"
#include "features/inbox/lanes/page/TransfersLaneModel.h"
#include "features/inbox/page/InboxPageModel.h"
#include "features/inbox/page/InboxPageServices.h"
#include "features/inbox/queue/page/InboxQueueSectionModel.h"
#include "features/inbox/queue/page/InboxQueueStateHolder.h"
#include "features/inbox/ruleseditor/page/InboxRulesModel.h"
#include "features/inbox/secondlook/page/SecondLookSectionModel.h"
#include "features/inbox/store/RefileRunKeeper.h"
#include "features/inbox/store/InboxStore.h"
#include "features/recurring/exports/RecurringSeriesList.h"
#include "navigation/SectionNavigator.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/PageSubScreen.h"

#include <QCoreApplication>
#include "shell/SessionPageStores.h"
#include "shell/SettingsToaster.h"

#include <QPointer>

namespace fenlark::inbox {

namespace {

// Compared with the pending link's destination, so links meant for other pages are neither read
// nor cleared here.
const QString kDestination = QStringLiteral("review");
const QString kTab = QStringLiteral("tab");
// The name under which the shell's catalog lists the recurring store; both reloadRecurring and
// make look it up by this.
const QString kRecurringStore = QStringLiteral("recurring");

// The page's services over the window shell and the facade.
class InboxWiring : public QObject, public InboxPageServices
{
public:
    // Starts without a parent, because the page's constructor already needs it as its services;
    // make parents it to the page once that exists.
    InboxWiring(shell::AuthenticatedShell *shell, backend::BackendSession *facade, QObject *recurring,
                household::HouseholdAccess *access)
        : m_shell(shell)
        , m_facade(facade)
        , m_recurring(recurring)
        , m_access(access)
    {
    }

    const std::optional<records::ReviewCounts> &reviewCounts() const override
    {
        // The return type is a reference, so the fallback has to be a member that lives as long as
        // this object. A temporary here would leave the caller with a dangling reference.
        return m_facade ? m_facade->review().reviewCounts() : m_noCounts;
    }
    const std::vector<records::AccountIssue> &accountIssues() const override
    {
        return m_facade ? m_facade->review().accountIssues() : m_noIssues;
    }
    const std::vector<records::BudgetTransaction> &recentTransactions() const override
    {
        return m_facade ? m_facade->recentTransactions() : m_noTransactions;
    }
    const std::vector<records::BudgetTransaction> &historyRows() const override
    {
        return m_facade ? m_facade->history().transactionHistory() : m_noTransactions;
    }
    // Zero stands both for no rules and for no facade; isConnected tells a caller whether a live
    // facade is there.
    int reviewRuleCount() const override { return m_facade ? int(m_facade->reviewRules().size()) : 0; }
    // Without an access object the answer is false, the same as for a member who may write.
    bool isReadOnly() const override { return m_access && m_access->isReadOnly(); }
    bool isConnected() const override { return m_facade && m_facade->isConnected(); }
    std::optional<QString> organizationId() const override
    {
        // Empty in three cases: the shell is gone, it has no stores owner, or that owner reports
        // no organization.
        return m_shell && m_shell->pageStoresOwner() ? m_shell->pageStoresOwner()->organizationId() : std::nullopt;
    }
    std::optional<QString> pendingReviewTab() const override
    {
        const navigation::PendingLink *link = pendingLink();
        // A link to this page may come without a tab, which reads the same as no link at all.
        if (!link || !link->values.contains(kTab))
            return std::nullopt;
        return link->values.value(kTab).toString();
    }
    void clearPendingReviewTab() override
    {
        // The check matters because clearPendingLink drops whatever link the navigator holds,
        // including one on its way to another page.
        if (pendingLink())
            m_shell->navigator()->clearPendingLink();
    }
    // The shell's sub-screen is the only record of whether the rules are showing. No flag is kept
    // here, so closing the sub-screen from the shell is seen as well.
    bool isShowingRules() const override { return m_shell && m_shell->subScreen()->isOpen(); }
    void setShowingRules(bool showing) override
    {
        if (!m_shell)
            return;
        // The translation context is spelled out because this class has no Q_OBJECT, so a plain tr
        // would look its text up under QObject.
        if (showing)
            m_shell->subScreen()->open(QCoreApplication::translate("InboxPages", "Rules"),
                                       QCoreApplication::translate("InboxPages", "Back to Inbox"));
        else
            m_shell->subScreen()->close();
    }
    void open(const QString &path) override
    {
        if (navigation::SectionNavigator *n = navigator())
            n->open(path);
    }
    void showTransactions() override
    {
        // Goes by section rather than by path, unlike open.
        if (navigation::SectionNavigator *n = navigator())
            n->setPendingSection(navigation::AuthenticatedSection::Transactions);
    }
    void reloadRecurring() override
    {
        // The recurring store's own recovery: a failed list loads again.
        if (!m_shell || !m_recurring)
            return;
        const shell::PageStoreCatalog &catalog = m_shell->features().catalog();
        const shell::PageStoreDescriptor *descriptor = catalog.find(catalog.idNamed(kRecurringStore));
        // Recovery belongs to the catalog's entry rather than to the store's own type, so a store
        // whose entry has no such callback is left as it is.
        if (descriptor && descriptor->recoverAfterReconnect)
            descriptor->recoverAfterReconnect(*m_recurring);
    }

private:
    navigation::SectionNavigator *navigator() const { return m_shell ? m_shell->navigator() : nullptr; }
    // The navigator's pending link when it is this page's.
    const navigation::PendingLink *pendingLink() const
    {
        navigation::SectionNavigator *n = navigator();
        // The checks run in this order because the destination can be read only once a link is
        // known to exist.
        if (!n || !n->pendingLink() || n->pendingLink()->destination != kDestination)
            return nullptr;
        // Points at the navigator's own link, so it must not be kept past clearPendingLink; the
        // callers above use it at once.
        return &*n->pendingLink();
    }

    // These objects belong to others and may be deleted before the page. A QPointer turns null
    // when that happens, which is why the methods above test before each use.
    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<backend::BackendSession> m_facade;
    QPointer<QObject> m_recurring;
    QPointer<household::HouseholdAccess> m_access;
    // Never filled: they exist only to be returned by reference when there is no facade.
    std::optional<records::ReviewCounts> m_noCounts;
    std::vector<records::AccountIssue> m_noIssues;
    std::vector<records::BudgetTransaction> m_noTransactions;
};

// A store of the household's, or a fresh one the page owns, made as the shell would make it.
QObject *ownStore(const shell::FeatureRegistry &features, const QString &name, backend::BackendSession *facade, QObject *owner)
{
    const shell::PageStoreCatalog &catalog = features.catalog();
    const shell::PageStoreDescriptor *descriptor = catalog.find(catalog.idNamed(name));
    // An entry can exist without a way to create the store, so both are checked; the caller then
    // gets null.
    if (!descriptor || !descriptor->create)
        return nullptr;
    // Ownership passes from the unique_ptr to the QObject parent. Without release at the end the
    // store would be deleted here and the caller left with a dead pointer.
    std::unique_ptr<QObject> made = descriptor->create(facade);
    if (made)
        made->setParent(owner);
    return made.release();
}

} // namespace

InboxPageModel *InboxPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    backend::BackendSession *facade = stores->backend();
    // What the page owns for as long as it lives: its lanes, its toaster and, without the
    // household's stores, stores of its own.
    auto *own = new QObject();
    auto *access = shell->features().provided().get<household::HouseholdAccess>();
    const std::shared_ptr<const platform::Clock> &clock = shell->features().services().clock;
    // Captures the shared pointer by value, so the clock stays alive as long as any lane still
    // holds this function.
    const auto now = [clock] { return clock->timePoint(); };
    // The household's store comes first, so that the page shares its contents; the one made below
    // belongs to this page alone and goes with it.
    InboxStore *inbox = stores->find<InboxStore>();
    if (!inbox)
        inbox = new InboxStore({now, access}, own);
    auto *recurring = stores->find<recurring::RecurringSeriesList>();
    // The cast gives null when no store could be made or when it has another type. In the second
    // case the object still belongs to own and is deleted with it.
    if (!recurring)
        recurring = qobject_cast<recurring::RecurringSeriesList *>(ownStore(shell->features(), kRecurringStore, facade, own));
    auto *wiring = new InboxWiring(shell, facade, recurring, access);
    // The visit's one toaster, which the lanes report through as the page does.
    auto *toaster = new shell::SettingsToaster();
    const household::HouseholdWrites writes(access);
    auto *transfers = new lanes::TransfersLaneModel({facade, toaster, now, writes}, own);
    auto *recurringLane = new lanes::RecurringLaneModel({backend::callsOf(facade), recurring, shell->navigator(), toaster, now, writes}, own);
    auto *setAsides = new lanes::SetAsidesLaneModel({backend::callsOf(facade), inbox, toaster, now, writes}, own);
    auto *secondLook = new SecondLookSectionModel({backend::callsOf(facade), toaster,
                                                   shell->features().provided().get<RefileRunKeeper>(), shell->navigator(),
                                                   facade ? &facade->review() : nullptr, now, writes},
                                                  own);
    auto *queueState = new InboxQueueStateHolder(own);
    // The queue takes the facade by reference, so without one there is no queue model. Its state
    // holder is made regardless and reaches the page either way.
    auto *queue = facade ? new InboxQueueSectionModel(*facade, queueState, toaster, now, writes, own) : nullptr;

    InboxPageModel::Dependencies dependencies;
    dependencies.services = wiring;
    dependencies.inbox = inbox;
    dependencies.recurring = recurring;
    dependencies.backend = backend::callsOf(facade);
    dependencies.settings = shell->features().services().settings;
    dependencies.toaster = toaster;
    dependencies.now = now;
    dependencies.writes = writes;
    // The editor is made later, when the page asks for it, so the facade, toaster and sub-screen
    // are held weakly and may be null by then. The clock and writes are held by value. Unlike the
    // lanes, the editor takes today's date rather than a point in time.
    dependencies.makeRulesEditor = [facade = QPointer<backend::BackendSession>(facade), toaster = QPointer<shell::SettingsToaster>(toaster),
                                    rules = QPointer<shell::PageSubScreen>(shell->subScreen()),
                                    clock, writes](QObject *owner) -> QObject * {
        return new InboxRulesModel({facade, toaster, rules, {}, [clock] { return clock->today(); }, writes}, owner);
    };
    dependencies.secondLook = secondLook;
    dependencies.queue = queue;
    dependencies.queueState = queueState;
    dependencies.transfersLane = transfers;
    dependencies.recurringLane = recurringLane;
    dependencies.setAsidesLane = setAsides;
    auto *page = new InboxPageModel(std::move(dependencies), owner);
    // Until here neither wiring nor own had a parent; from now on the page deletes them.
    wiring->setParent(page);
    own->setParent(page);
    // After the lanes: a call a lane leaves running may still toast while they go.
    toaster->setParent(page);

    // One handler serves every source below. The page is the context object of each connection, so
    // they all end when it is deleted and the captured pointer is not used afterwards.
    const auto changed = [page] { page->servicesChanged(); };
    if (access)
        QObject::connect(access, &household::HouseholdAccess::changed, page, changed);
    if (facade) {
        QObject::connect(facade, &backend::BackendSession::connectionStateChanged, page, changed);
        QObject::connect(facade, &backend::AppDataSets::recentTransactionsChanged, page, changed);
        QObject::connect(facade, &backend::AppDataSets::reviewRulesChanged, page, changed);
        QObject::connect(&facade->review(), &backend::ReviewQueueModel::reviewCountsChanged, page, changed);
        QObject::connect(&facade->review(), &backend::ReviewQueueModel::accountIssuesChanged, page, changed);
        QObject::connect(&facade->history(), &backend::TransactionHistoryModel::transactionHistoryChanged, page, changed);
    }
    if (navigation::SectionNavigator *navigator = shell->navigator())
        QObject::connect(navigator, &navigation::SectionNavigator::pendingLinkChanged, page, changed);
    QObject::connect(shell->subScreen(), &shell::PageSubScreen::changed, page, changed);
    if (shell->pageStoresOwner())
        QObject::connect(shell->pageStoresOwner(), &shell::PageStoresOwner::storesChanged, page, changed);
    // The signals report only later changes, so the page takes in the present state once by hand.
    page->servicesChanged();
    return page;
}

} // namespace fenlark::inbox
