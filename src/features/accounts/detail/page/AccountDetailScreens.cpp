/*
 * Builds the account detail screen's model and keeps it current while the screen lives. The
 * factory finds the account in the facade's list, creates an adapter that answers the screen's
 * questions from the facade and household features, and makes the screen over that adapter. Data
 * then flows one way: a change signal from any connected source calls the screen's refresh, which
 * can read the adapter again. User actions go the other way, through the adapter to the facade or
 * into a ledger write that reports back by callback. The adapter must exist before the screen, yet
 * belongs to it afterwards.
 */
#include "features/accounts/detail/page/AccountDetailScreens.h"

#include "features/assistant/exports/Assistant.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/AccountDetailModel.h"
#include "backend/facade/BackendCalls.h"
#include "backend/facade/BackendSession.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/records/PosixDateFormatter.h"
#include "backend/records/QtText.h"
#include "features/accounts/detail/page/AccountDetailScreenModel.h"
#include "features/accounts/detail/page/AccountDetailServices.h"
#include "features/accounts/exports/AccountDetailPanels.h"
#include "features/accounts/page/RunningWrites.h"
#include "features/accounts/rules/AccountsText.h"
#include "features/accounts/store/AccountLedgerWrites.h"
#include "features/accounts/store/AccountValuesStore.h"
#include "features/bankconnections/exports/BankReconnects.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/household/exports/OpenQuestions.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

#include <map>

namespace fenlark::accounts::detail {

namespace {

// The screen's services over the facade, the household's questions and access, the editor's
// route kind and a values store of the screen's own.
class AccountDetailWiring : public QObject, public AccountDetailServices
{
public:
    // `clock` must not be null, because now() dereferences it unchecked. The other collaborators
    // may be null, and the accessors below then answer with an empty or negative value.
    AccountDetailWiring(backend::BackendSession *facade, household::questions::OpenQuestions *questions,
                        household::HouseholdAccess *access, const transactionforms::TransactionPanels *panels,
                        realtime::TimerSource *timers, std::shared_ptr<const platform::Clock> clock, QObject *parent)
        : QObject(parent)
        , m_clock(std::move(clock))
        , m_facade(facade)
        , m_questions(questions)
        , m_access(access)
        , m_panels(panels)
    {
        // The values store needs a timer source by reference, so without timers there is no store.
        // Binding and stopping then do nothing, latestValue() is none and hasValues() is false.
        if (timers)
            m_values = std::make_unique<AccountValuesStore>(AccountValuesStore::Dependencies{*timers});
    }

    // Returns a reference, so the branch without a facade needs an empty list that outlives the
    // call; a temporary would dangle. The trust, category and question accessors do the same.
    const std::vector<records::BudgetAccount> &accounts() const override { return m_facade ? m_facade->accounts() : m_noAccounts; }
    const std::map<std::string, records::AccountTrustState> &trust() const override
    {
        return m_facade ? m_facade->accountTrust() : m_noTrust;
    }
    const std::vector<records::BudgetCategory> &categories() const override
    {
        return m_facade ? m_facade->categories() : m_noCategories;
    }
    bool isOffline() const override { return m_facade && m_facade->isOffline(); }
    // Keeps "not known yet" apart from "no": a missing facade or a mode not yet loaded gives none,
    // while a loaded mode gives its true or false.
    std::optional<bool> checksAutomatically() const override
    {
        if (!m_facade || !m_facade->review().accountCheckMode())
            return std::nullopt;
        return m_facade->review().accountCheckMode()->automatic;
    }
    const std::set<std::string> &openQuestionIds() const override
    {
        return m_questions ? m_questions->openTransactionIds() : m_noQuestions;
    }
    // Without an access object the answer is false, so the screen counts as writable here.
    bool isReadOnly() const override { return m_access && m_access->isReadOnly(); }
    // Formats now(), so the day key and the time come from the same clock and a substituted clock
    // moves both.
    std::string todayKey() const override { return records::dayKeyFormatter().format(now()); }
    std::chrono::system_clock::time_point now() const override { return m_clock->timePoint(); }

    // Loads are passed straight to the facade. Once the session is gone this and the three calls
    // after it are silently dropped, as they have no callback through which to report.
    void present(const std::string &accountId) override
    {
        if (m_facade)
            m_facade->presentAccountDetail(accountId);
    }
    void dismiss(const std::string &accountId) override
    {
        if (m_facade)
            m_facade->dismissAccountDetail(accountId);
    }
    void setTrendRange(const QString &range, const std::string &accountId) override
    {
        if (m_facade)
            m_facade->setAccountDetailTrendRange(range.toStdString(), accountId);
    }
    void loadMoreTransactions(const std::string &accountId, const std::optional<std::string> &visibleTransactionId) override
    {
        if (m_facade)
            m_facade->loadMoreAccountTransactions(accountId, visibleTransactionId);
    }

    // The store is given the session pointer as it stands, which may be null if the session has
    // gone while the store remains.
    void bindValues(const std::string &accountId) override
    {
        if (m_values)
            m_values->bind(m_facade, accountId);
    }
    void stopValues() override
    {
        if (m_values)
            m_values->stop();
    }
    std::optional<records::AccountValueEntry> latestValue() const override
    {
        return m_values ? m_values->latestEntry() : std::nullopt;
    }
    bool hasValues() const override { return m_values && !m_values->values().empty(); }
    // Lends the store without giving up ownership: the pointer is good only as long as this
    // adapter, and is null when no timers were given.
    AccountValuesStore *valuesStore() const override { return m_values.get(); }
    backend::BackendCalls *backendCalls() const override { return m_facade ? backend::callsOf(m_facade.data()) : nullptr; }
    // Built anew on each call from the current pointers, so a session that has since gone is
    // passed as null rather than as a stale address.
    EditAccountCalls accountEditCalls() const override { return EditAccountCalls::over(m_facade.data(), household::HouseholdWrites(m_access.data())); }

    std::optional<shell::SlideOverRoute> editTransactionRoute(const records::BudgetTransaction &transaction) const override
    {
        // Checks the editor component as well as the registration, because panels can be
        // registered without a valid editor; either gap means no route.
        if (!m_panels || !m_panels->editTransaction.isValid())
            return std::nullopt;
        return m_panels->edit(transaction);
    }

    // With no facade `done` runs before this method returns, so callers must be ready for a
    // synchronous answer. Otherwise the write is handed to run(), which takes over the callback.
    void stopSyncing(const std::string &accountId, Done done) override
    {
        if (!m_facade)
            return done(fallback());
        run(AccountLedgerWrites(m_facade.data(), household::HouseholdWrites(m_access.data())).unlinkAccountSync(accountId), std::move(done));
    }
    void deleteAccountAndHistory(const std::string &accountId, Done done) override
    {
        if (!m_facade)
            return done(fallback());
        run(AccountLedgerWrites(m_facade.data(), household::HouseholdWrites(m_access.data())).deleteAccountAndHistory(accountId), std::move(done));
    }

private:
    // Always holds a text, which is why run() may dereference it unchecked. It is optional only to
    // match what `Done` takes, where none would mean success.
    static std::optional<QString> fallback() { return AccountsTr::tr("Please try again later."); }

    // Both writes pass through here, so they share one failure text and one owner for calls still
    // in flight.
    void run(rx::Publisher<std::string, realtime::ClientError> call, Done done)
    {
        m_writes.run(std::move(call), *fallback(), std::move(done));
    }

    std::shared_ptr<const platform::Clock> m_clock;
    // QPointer turns null when its object is destroyed, so the null checks above also cover a
    // session, question list or access object that goes away before the screen does.
    QPointer<backend::BackendSession> m_facade;
    QPointer<household::questions::OpenQuestions> m_questions;
    QPointer<household::HouseholdAccess> m_access;
    const transactionforms::TransactionPanels *m_panels = nullptr;
    std::unique_ptr<AccountValuesStore> m_values;
    // Declared after the pointers and the values store, so it is destroyed before them.
    RunningWrites m_writes{this};
    // These four are never filled. They exist to be returned by reference when the facade or the
    // question list is absent.
    std::vector<records::BudgetAccount> m_noAccounts;
    std::map<std::string, records::AccountTrustState> m_noTrust;
    std::vector<records::BudgetCategory> m_noCategories;
    std::set<std::string> m_noQuestions;
};

} // namespace

assistant::Assistant *AccountDetailScreens::assistant(shell::AuthenticatedShell *shell) const
{
    return shell ? shell->features().provided().get<assistant::Assistant>() : nullptr;
}

// Checks everything that can fail before the first allocation, so an early null return leaves
// nothing to clean up.
AccountDetailScreenModel *AccountDetailScreens::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores,
                                                     const QString &accountId, QObject *owner) const
{
    backend::BackendSession *facade = stores ? stores->backend() : nullptr;
    if (!shell || !facade)
        return nullptr;
    const std::string id = accountId.toStdString();
    const auto &accounts = facade->accounts();
    // The id must match exactly. An account missing from the list at this moment gives null, and
    // no later retry is set up here.
    const auto account = std::find_if(accounts.begin(), accounts.end(), [&](const records::BudgetAccount &a) { return a.id == id; });
    if (account == accounts.end())
        return nullptr;
    const auto &provided = shell->features().provided();
    // Starts without a parent because its parent, the screen, takes it by reference and so cannot
    // exist yet.
    auto *wiring = new AccountDetailWiring(facade, provided.get<household::questions::OpenQuestions>(),
                                           provided.get<household::HouseholdAccess>(),
                                           provided.get<transactionforms::TransactionPanels>(), shell->features().services().timers,
                                           shell->features().services().clock, nullptr);
    // static_cast does no check at run time, so this relies on the facade handing back an
    // AccountDetailModel for the account.
    auto *detail = static_cast<backend::AccountDetailModel *>(facade->accountDetailModel(accountId));
    auto *screen = new AccountDetailScreenModel(*wiring, *account, detail, owner);
    // From here the screen owns the adapter, so deleting the screen deletes both. Since QObject
    // children go in the base destructor, the adapter outlasts the screen's own members.
    wiring->setParent(screen);
    screen->setPanelHosts(provided.get<AccountDetailPanels>(), shell, stores);

    // One handler serves every source below. The screen is the context object of those
    // connections, so Qt drops them when it is destroyed and the captured pointer is not used
    // afterwards.
    const auto refresh = [screen] { screen->refresh(); };
    QObject::connect(facade, &backend::AppDataSets::accountsChanged, screen, refresh);
    QObject::connect(facade, &backend::AppDataSets::accountTrustChanged, screen, refresh);
    QObject::connect(facade, &backend::AppDataSets::categoriesChanged, screen, refresh);
    QObject::connect(facade, &backend::BackendSession::isOfflineChanged, screen, refresh);
    QObject::connect(&facade->review(), &backend::ReviewQueueModel::accountCheckModeChanged, screen, refresh);
    // Question and access features may not be registered; the screen then works without their
    // signals, just as the adapter answers without their data.
    if (auto *questions = provided.get<household::questions::OpenQuestions>())
        QObject::connect(questions, &household::questions::OpenQuestions::openTransactionIdsChanged, screen, refresh);
    if (auto *access = provided.get<household::HouseholdAccess>())
        QObject::connect(access, &household::HouseholdAccess::changed, screen, refresh);
    // Null when the shell has no timers, in which case there are no recorded values to follow.
    if (AccountValuesStore *values = wiring->valuesStore())
        QObject::connect(values, &AccountValuesStore::valuesChanged, screen, refresh);
    // The screen's Reconnect is the bank links' to run; the screen's request is taken at once.
    if (auto *reconnects = provided.get<bankconnections::BankReconnects>()) {
        // The connection ends when either the screen or the reconnect feature is destroyed, so
        // both captured pointers are valid whenever the handler runs.
        QObject::connect(screen, &AccountDetailScreenModel::reconnectItemIdChanged, reconnects, [screen, reconnects] {
            // The id is copied before the request is taken, because it is still needed for the
            // reconnect call. An empty id is no request, so a change that clears it stops at the
            // check.
            const QString itemId = screen->reconnectItemId();
            if (itemId.isEmpty())
                return;
            screen->takeReconnect();
            reconnects->reconnect(itemId, {});
        });
    }
    return screen;
}

} // namespace fenlark::accounts::detail
