/*
 * Builds the account panel's host and ties it to the running session. The adapter class answers
 * the host's questions from the backend facade, the household's access, the transaction panels and
 * the navigator, and gives empty or negative answers when one it needs is absent. make() creates
 * the adapter, timers, store, host and statement model, then forwards change signals to the host.
 * Creation and parenting order matter, because the host calls the adapter from its destructor and
 * its store uses the adapter's timers.
 */
#include "features/accounts/panel/page/AccountPanels.h"

#include "backend/facade/AccountDetailModel.h"
#include "backend/facade/BackendSession.h"
#include "features/accounts/panel/page/AccountPanelHost.h"
#include "features/accounts/page/RunningWrites.h"
#include "features/accounts/panel/page/AccountPanelServices.h"
#include "features/accounts/rules/AccountsText.h"
#include "features/accounts/statement/page/CardStatementModel.h"
#include "features/accounts/store/AccountValuesStore.h"
#include "features/accounts/store/AccountWrites.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "navigation/SectionNavigator.h"
#include "platform/core/Clock.h"
#include "platform/core/DayClock.h"
#include "platform/realtime/QtTimerSource.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"

#include <QPointer>
#include <QUrlQuery>

#include <map>

namespace fenlark::accounts {

namespace {

// The panel's services over the facade, the household's access, the transaction editor's route
// kind and the navigator.
class AccountPanelWiring : public QObject, public AccountPanelServices
{
public:
    AccountPanelWiring(shell::AuthenticatedShell *shell, backend::BackendSession *facade, household::HouseholdAccess *access,
                       const transactionforms::TransactionPanels *panels, platform::DayClock &clock, QObject *parent)
        : QObject(parent)
        , m_clock(&clock)
        , m_shell(shell)
        , m_facade(facade)
        , m_access(access)
        , m_panels(panels)
    {
    }

    // Without a facade the list is empty, so the host finds no account and reports its content as
    // Missing.
    const std::vector<records::BudgetAccount> &accounts() const override { return m_facade ? m_facade->accounts() : m_noAccounts; }
    const std::vector<records::BudgetCategory> &categories() const override
    {
        return m_facade ? m_facade->categories() : m_noCategories;
    }
    QDate today() const override { return m_clock->today(); }
    // With no access object this is false, and the forms stay editable.
    bool isReadOnly() const override { return m_access && m_access->isReadOnly(); }

    backend::AccountDetailModel *detailModel(const std::string &accountId) override
    {
        // static_cast makes no check at run time, so accountDetailModel() has to return this type
        // or null.
        return m_facade ? static_cast<backend::AccountDetailModel *>(m_facade->accountDetailModel(QString::fromStdString(accountId)))
                        : nullptr;
    }
    void presentDetail(const std::string &accountId) override
    {
        if (m_facade)
            m_facade->presentAccountDetail(accountId);
    }
    void dismissDetail(const std::string &accountId) override
    {
        if (m_facade)
            m_facade->dismissAccountDetail(accountId);
    }
    void setTrendRange(const std::string &range, const std::string &accountId) override
    {
        if (m_facade)
            m_facade->setAccountDetailTrendRange(range, accountId);
    }
    void loadMore(const std::string &accountId, const std::optional<std::string> &transactionId) override
    {
        if (m_facade)
            m_facade->loadMoreAccountTransactions(accountId, transactionId);
    }
    void bindValues(AccountValuesStore &store, const std::string &accountId) override
    {
        // The host binds only for an account it found in accounts(). That list is empty without a
        // facade, so its calls arrive here with a live one.
        store.bind(backend::callsOf(m_facade.data()), accountId);
    }
    void stopValues(AccountValuesStore &store) override { store.stop(); }
    std::optional<shell::SlideOverRoute> editRoute(const records::BudgetTransaction &transaction) const override
    {
        if (!m_panels)
            return std::nullopt;
        return m_panels->edit(transaction);
    }
    void openInvestments(const std::string &accountId) override
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("account"), QString::fromStdString(accountId));
        // The query is built encoded so that an id cannot break the route: an id of "a b" opens
        // "/investments?account=a%20b". Without a shell or navigator the request is dropped.
        if (m_shell && m_shell->navigator())
            m_shell->navigator()->open(QStringLiteral("/investments?") + query.toString(QUrl::FullyEncoded));
    }
    void changeCategory(const std::string &transactionId, const std::string &categoryId, std::function<void(bool)> done) override
    {
        // done is called here as well, before this method returns, so a caller waiting for the
        // outcome is not left hanging.
        if (!m_facade)
            return done(false);
        // The write reports an optional failure text. The panel only needs to know whether it
        // worked, so no text becomes done(true) and any text becomes done(false).
        m_writes.run(AccountWrites::changeCategory(m_facade.data(), household::HouseholdWrites(m_access.data()), transactionId, categoryId),
                     AccountsTr::tr("Please try again later."),
                     [done](const std::optional<QString> &failure) { done(!failure); });
    }
    EditAccountCalls accountEditCalls() const override { return EditAccountCalls::over(m_facade.data(), household::HouseholdWrites(m_access.data())); }

private:
    // The registry's; it outlives every window.
    platform::DayClock *m_clock;
    // These three are QObjects that may be destroyed before the wiring. The guarded pointers then
    // read as null, which is why the methods above test them on each call.
    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<backend::BackendSession> m_facade;
    QPointer<household::HouseholdAccess> m_access;
    // A plain pointer that does not clear itself: the panels must outlive the wiring. Null means
    // none were provided, and editRoute() then returns no route.
    const transactionforms::TransactionPanels *m_panels = nullptr;
    RunningWrites m_writes{this};
    // accounts() and categories() return references, so the empty answers need vectors that live
    // as long as the wiring.
    std::vector<records::BudgetAccount> m_noAccounts;
    std::vector<records::BudgetCategory> m_noCategories;
};

// The values store's retries run on Qt's timers, kept as long as the store.
class OwnedTimers : public QObject
{
public:
    using QObject::QObject;
    realtime::QtTimerSource timers;
};

} // namespace

// Returns null without a shell or page stores. A missing facade or access object is accepted, and
// the host then works with empty lists or without access limits. The owner becomes the host's
// parent.
AccountPanelHost *AccountPanels::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    backend::BackendSession *facade = stores->backend();
    const shell::ServiceDirectory &provided = shell->features().provided();
    auto *access = provided.get<household::HouseholdAccess>();
    const shell::FeatureRegistry::Services &services = shell->features().services();
    // Made without a parent for now. QObject deletes children in the order they were added, so the
    // host has to join the owner before the wiring does.
    auto *wiring = new AccountPanelWiring(shell, facade, access, provided.get<transactionforms::TransactionPanels>(),
                                          *services.dayClock, nullptr);
    // A child of the wiring, not of the host: the store keeps using these timers until it is
    // deleted with the host's children.
    auto *timers = new OwnedTimers(wiring);
    auto *host = new AccountPanelHost(*wiring, new AccountValuesStore({timers->timers, household::HouseholdWrites(access)}), owner);
    // The wiring goes after the host's own children: the host stops its store through it.
    wiring->setParent(owner);
    // Covers a host deleted before its owner. destroyed is emitted before QObject deletes the
    // children, so a direct delete would take the timers from under the store; deleteLater waits
    // until the host is fully gone.
    QObject::connect(host, &QObject::destroyed, wiring, &QObject::deleteLater);
    // Set before the signals below are connected. The clock pointer is copied into the lambda, so
    // the callback does not depend on this function's local reference.
    host->setStatement(new CardStatementModel(CardStatementModel::Variant::PanelSection,
                                              facade ? backend::callsOf(facade) : nullptr,
                                              [clock = services.clock] { return clock->timePoint(); }, host));

    if (facade) {
        // The host is the context object, so these connections end with it and the lambdas cannot
        // run on a deleted host.
        QObject::connect(facade, &backend::AppDataSets::accountsChanged, host, [host] { host->accountsChanged(); });
        QObject::connect(facade, &backend::AppDataSets::categoriesChanged, host, [host] { host->dataChanged(); });
    }
    // A change of access goes through dataChanged(), whose refresh asks isReadOnly() again and
    // updates the open forms and the value section.
    if (access)
        QObject::connect(access, &household::HouseholdAccess::changed, host, [host] { host->dataChanged(); });
    return host;
}

} // namespace fenlark::accounts
