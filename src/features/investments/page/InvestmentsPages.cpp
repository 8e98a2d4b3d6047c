/*
 * Builds the models behind the investments page and an account's holdings section, and joins them
 * to the window they live in. Each model gets its own adapter, which answers its questions from
 * the shell, the backend session and the household's access, looking optional features up at the
 * time of the call. The adapter is created first because the model takes it in its constructor,
 * and then becomes the model's child so both end together. Signals from the session, the access
 * and the navigator are connected with the model as context, so they stop when it is destroyed.
 */
#include "features/investments/page/InvestmentsPages.h"

#include "backend/facade/BackendSession.h"
#include "features/accounts/exports/AccountDetailScreenView.h"
#include "features/bankconnections/exports/PlaidLinkSheets.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/investments/page/AccountHoldingsModel.h"
#include "features/investments/page/InvestmentsPageModel.h"
#include "features/investments/page/InvestmentsPageServices.h"
#include "features/investments/store/InvestmentsStore.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "navigation/SectionNavigator.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <QPointer>

#include <algorithm>
#include <memory>

namespace fenlark::investments {

namespace {

// Pending links are matched against this raw value, so a link meant for another section is not
// taken for this page's.
const QString kDestination = navigation::rawValue(navigation::AuthenticatedSection::Investments);

// The page's services over the window shell and the facade.
class InvestmentsWiring : public QObject, public InvestmentsPageServices
{
public:
    InvestmentsWiring(shell::AuthenticatedShell *shell, backend::BackendSession *facade, household::HouseholdAccess *access)
        : m_shell(shell)
        , m_facade(facade)
        , m_access(access)
    {
    }

    backend::BackendCalls *calls() const override { return backend::callsOf(m_facade); }
    // Without a household access nothing counts as read-only, which agrees with `access()`
    // returning null for "writes go".
    bool isReadOnly() const override { return m_access && m_access->isReadOnly(); }
    household::HouseholdAccess *access() const override { return m_access.data(); }
    // A session that is already gone reads as disconnected.
    bool isConnected() const override { return m_facade && m_facade->isConnected(); }
    bankconnections::PlaidLinkBridge *makeLinkBridge(const std::string &token, QObject *parent) override
    {
        auto *sheets = m_shell ? m_shell->features().provided().get<bankconnections::PlaidLinkSheets>() : nullptr;
        return sheets ? sheets->makeBridge(token, parent) : nullptr;
    }
    std::optional<QString> pendingAccountId() const override
    {
        const navigation::SectionNavigator *navigator = m_shell ? m_shell->navigator() : nullptr;
        // The navigator holds one pending link for whichever section it names; one for another
        // section is reported as none and stays where it is.
        if (!navigator || !navigator->pendingLink() || navigator->pendingLink()->destination != kDestination)
            return std::nullopt;
        // "/investments?account=abc" yields "abc". A link without the account value gives an empty
        // string here and counts as no request.
        const QString id = navigator->pendingLink()->values.value(QStringLiteral("account")).toString();
        if (id.isEmpty())
            return std::nullopt;
        return id;
    }
    void clearPendingAccount() override
    {
        // The check keeps another section's link from being cleared. It also proves that shell and
        // navigator exist, since an id comes back only through both, so the next line needs no
        // null test.
        if (pendingAccountId())
            m_shell->navigator()->clearPendingLink();
    }
    void goToAccounts() override
    {
        if (navigation::SectionNavigator *navigator = m_shell ? m_shell->navigator() : nullptr)
            navigator->setPendingSection(navigation::AuthenticatedSection::Accounts);
    }
    bool listsAccount(const QString &accountId) const override
    {
        if (!m_facade)
            return false;
        const std::string id = accountId.toStdString();
        const auto &accounts = m_facade->accounts();
        return std::any_of(accounts.begin(), accounts.end(), [&](const records::BudgetAccount &a) { return a.id == id; });
    }
    QUrl accountDetailScreen() const override
    {
        const auto *view = m_shell ? m_shell->features().provided().get<accounts::AccountDetailScreenView>() : nullptr;
        return view ? view->screen : QUrl();
    }
    void openTransaction(const std::string &transactionId, std::function<void()> done) override
    {
        // When the session or the editor feature is absent, `done` runs before this call returns,
        // so callers must be ready for it synchronously.
        const auto *panels = m_shell ? m_shell->features().provided().get<transactionforms::TransactionPanels>() : nullptr;
        if (!m_facade || !panels || !panels->editTransaction.isValid())
            return done();
        // Kept with the page, so a fetch still running when it goes answers no one.
        m_fetches.push_back(m_facade->fetchTransaction(transactionId)
                                .subscribe(
                                    [shell = m_shell, panels = *panels](std::optional<records::BudgetTransaction> transaction) {
                                        // The shell is tested again because the answer may come
                                        // after the window has closed. An empty result opens
                                        // nothing, and `done` still follows from the completion
                                        // handler.
                                        if (transaction && shell && shell->slideOver())
                                            shell->slideOver()->present(panels.edit(*transaction));
                                    },
                                    [done](rx::Completion<backend::OneShotFailure>) { done(); }));
    }

private:
    // Guarded pointers: the adapter owns none of these three, and each turns null if its object is
    // destroyed first.
    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<backend::BackendSession> m_facade;
    QPointer<household::HouseholdAccess> m_access;
    std::vector<rx::Cancellable> m_fetches;
};

} // namespace

// Returns null when the shell, the page stores or the investments store is missing, so callers
// must check. A missing session or access still gives a page, just without their connections.
InvestmentsPageModel *InvestmentsPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    InvestmentsStore *store = stores->find<InvestmentsStore>();
    if (!store)
        return nullptr;
    backend::BackendSession *facade = stores->backend();
    auto *access = shell->features().provided().get<household::HouseholdAccess>();
    // It has no parent until the page exists. As a child it is deleted in the QObject base
    // destructor, after the page's own destructor and members, so the page can still use its
    // services while being torn down.
    auto *wiring = new InvestmentsWiring(shell, facade, access);
    // Dates on the page move at midnight.
    const shell::FeatureRegistry::Services &services = shell->features().services();
    // Copies the clock out of the services, so the page's time source does not hold a reference to
    // this function's local.
    const auto now = [clock = services.clock] { return clock->now(); };
    // Values are positional and must follow the field order of `Dependencies`. The null is
    // `investing`, which makes the page create its own month store.
    auto *page = new InvestmentsPageModel({wiring, store, nullptr, now, services.timers, services.dayClock}, owner);
    wiring->setParent(page);
    if (facade) {
        // The signal reports every change of state, losses included, so only a change that leaves
        // the session connected reaches `reconnected`.
        QObject::connect(facade, &backend::BackendSession::connectionStateChanged, page, [page, facade] {
            if (facade->isConnected())
                page->reconnected();
        });
    }
    if (access)
        QObject::connect(access, &household::HouseholdAccess::changed, page, &InvestmentsPageModel::servicesChanged);
    // Covers links that arrive or change while the page exists; one already pending at this point
    // does not trigger this connection.
    if (shell->navigator())
        QObject::connect(shell->navigator(), &navigation::SectionNavigator::pendingLinkChanged, page,
                         &InvestmentsPageModel::openPendingAccount);
    // An account's detail screen opens only for an account the facade lists.
    if (facade)
        QObject::connect(facade, &backend::AppDataSets::accountsChanged, page, &InvestmentsPageModel::servicesChanged);
    return page;
}

// Unlike the page, the section needs no investments store and does not listen for pending links.
// It still returns null without a shell or page stores.
AccountHoldingsModel *InvestmentsPages::makeHoldings(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores,
                                                    const QString &accountId, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    backend::BackendSession *facade = stores->backend();
    auto *access = shell->features().provided().get<household::HouseholdAccess>();
    auto *wiring = new InvestmentsWiring(shell, facade, access);
    auto *section = new AccountHoldingsModel(
        {wiring, accountId, shell->features().services().timers, [clock = shell->features().services().clock] { return clock->now(); }},
        owner);
    // Same ownership as for the page: the section deletes its adapter last.
    wiring->setParent(section);
    if (facade) {
        QObject::connect(facade, &backend::BackendSession::connectionStateChanged, section, [section, facade] {
            if (facade->isConnected())
                section->reconnected();
        });
    }
    if (access)
        QObject::connect(access, &household::HouseholdAccess::changed, section, &AccountHoldingsModel::servicesChanged);
    return section;
}

} // namespace fenlark::investments
