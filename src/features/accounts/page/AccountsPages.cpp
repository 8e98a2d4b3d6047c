/*
 * Gives the accounts page its data and actions by forwarding to the backend session, the
 * investment questions, the bank links and the shell, then builds the page model on top of that
 * adapter. Reads go straight to their source on each call and keep no copy, so the model only has
 * to be told that something changed. Writes go the other way and report back through a `done`
 * callback, for the most part by way of one shared runner. The factory at the end works in a fixed
 * order: find the sources, start them, build the adapter, build the model, then connect the change
 * signals.
 */
#include "features/accounts/page/AccountsPages.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "backend/records/QtText.h"
#include "features/accounts/exports/AccountDetailScreenView.h"
#include "features/accounts/page/AccountsPageModel.h"
#include "features/accounts/page/AccountsPageServices.h"
#include "features/accounts/page/RunningWrites.h"
#include "features/accounts/rules/AccountsText.h"
#include "features/bankconnections/exports/BankConnections.h"
#include "features/bankconnections/exports/BankReconnects.h"
#include "features/accounts/store/AccountLedgerWrites.h"
#include "features/accounts/store/AccountWrites.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/accounts/exports/InvestmentQuestions.h"
#include "navigation/SectionNavigator.h"
#include "platform/realtime/ClientOptions.h"
#include "shell/AuthenticatedShell.h"
#include "shell/InstitutionLogoCatalog.h"
#include "shell/SessionPageStores.h"

#include <QPointer>

#include <map>

namespace fenlark::accounts {

namespace {

// A pending link belongs to this page only if it carries this destination. Reading the link and
// clearing it must test the same name, or the page could clear a link that it never took.
const QString kDestination = QStringLiteral("accounts");
const QString kAccountId = QStringLiteral("accountId");

// The page's services over the facade, the investment questions, the bank links, the
// household's access, the institutions' logos, the navigator and the shell.
class AccountsWiring : public QObject, public AccountsPageServices
{
public:
    // Any of the pointers may be null. The methods then answer with empty data, do nothing or
    // report a failure text.
    AccountsWiring(shell::AuthenticatedShell *shell, backend::BackendSession *facade, investments::InvestmentQuestions *questions,
                   bankconnections::BankConnections *connections, household::HouseholdAccess *access, QObject *parent)
        : QObject(parent)
        , m_shell(shell)
        , m_facade(facade)
        , m_questions(questions)
        , m_connections(connections)
        , m_access(access)
    {
    }

    // The result is a reference, so the empty answer has to be a member: a local vector would be
    // gone by the time the caller read it. The other list and map getters below follow the same
    // pattern.
    const std::vector<records::BudgetAccount> &accounts() const override { return m_facade ? m_facade->accounts() : m_noAccounts; }
    // Without a session this is false, so the page sees empty data and not a start still in
    // progress.
    bool isBootstrapping() const override { return m_facade && m_facade->isBootstrapping(); }
    const std::map<std::string, records::AccountTrustState> &trust() const override
    {
        return m_facade ? m_facade->accountTrust() : m_noTrust;
    }
    const records::NetWorthHistory &netWorthHistory() const override
    {
        return m_facade ? m_facade->netWorthHistory() : m_noHistory;
    }
    QString netWorthRange() const override
    {
        return m_facade ? records::qstr(m_facade->netWorthRange()) : QStringLiteral("3M");
    }
    void setNetWorthRange(const QString &range) override
    {
        // Without a session the choice is dropped, and netWorthRange() goes on answering "3M".
        if (m_facade)
            m_facade->setNetWorthRange(range.toStdString());
    }
    const std::vector<bankconnections::BankConnection> &connections() const override
    {
        return m_connections ? m_connections->connections() : m_noConnections;
    }
    const std::vector<investments::InvestmentAccountQuestion> &questions() const override
    {
        return m_questions ? m_questions->questions() : m_noQuestions;
    }
    QImage institutionLogo(const QString &institution) const override
    {
        // The shell, its catalog and the entry can each be missing; every such case ends in the
        // same null image.
        shell::InstitutionLogoCatalog *logos = m_shell ? m_shell->institutionLogos() : nullptr;
        const shell::InstitutionLogoCatalog::Entry *entry = logos ? logos->entry(institution) : nullptr;
        return entry ? entry->image : QImage();
    }
    bool isReadOnly() const override { return m_access && m_access->isReadOnly(); }

    std::optional<QString> pendingAccountId() const override
    {
        navigation::SectionNavigator *navigator = m_shell ? m_shell->navigator() : nullptr;
        if (!navigator || !navigator->pendingLink() || navigator->pendingLink()->destination != kDestination)
            return std::nullopt;
        // A link without the key gives an invalid variant and so no id. A key that is there with
        // empty text still gives an id, an empty one.
        const QVariant id = navigator->pendingLink()->values.value(kAccountId);
        return id.isValid() ? std::optional(id.toString()) : std::nullopt;
    }
    // Only a link for this page: another page's link is that page's to take.
    void clearPendingAccount() override
    {
        navigation::SectionNavigator *navigator = m_shell ? m_shell->navigator() : nullptr;
        if (navigator && navigator->pendingLink() && navigator->pendingLink()->destination == kDestination)
            navigator->clearPendingLink();
    }
    void openLink(const QString &path) override
    {
        if (m_shell && m_shell->navigator())
            m_shell->navigator()->open(path);
    }
    void presentAddAccount() override
    {
        if (m_shell)
            m_shell->presentRouteNamed(QStringLiteral("addAccount"));
    }
    QUrl accountDetailScreen() const override
    {
        const auto *view = m_shell ? m_shell->features().provided().get<AccountDetailScreenView>() : nullptr;
        return view ? view->screen : QUrl();
    }

    void deleteAccountAndHistory(const std::string &accountId, Done done) override
    {
        // On this path `done` runs before the method returns, so callers must be ready for the
        // answer during their own call. The other writes do the same when their source is gone.
        if (!m_facade)
            return done(fallback());
        // Both writers are temporaries that end with this statement. Only the publisher moves on
        // into the runner, so it must not refer back to them.
        run(AccountLedgerWrites(m_facade.data(), household::HouseholdWrites(m_access.data())).deleteAccountAndHistory(accountId), std::move(done));
    }
    void stopSyncing(const std::string &accountId, Done done) override
    {
        if (!m_facade)
            return done(fallback());
        run(AccountLedgerWrites(m_facade.data(), household::HouseholdWrites(m_access.data())).unlinkAccountSync(accountId), std::move(done));
    }
    void disconnectConnection(const std::string &itemId, Done done) override
    {
        // This write is keyed by the bank link's item id, not by an account id like the two above,
        // and it needs only the session's calls.
        if (!m_facade)
            return done(fallback());
        run(AccountWrites(backend::callsOf(m_facade), household::HouseholdWrites(m_access.data())).unlinkConnection(itemId),
            std::move(done));
    }
    void answerQuestion(const std::string &accountId, bool isInvestment, Done done) override
    {
        if (!m_questions)
            return done(fallback());
        // The questions object runs this call itself, so it does not pass through m_writes. The
        // translated sentence handed to text() is there for the error to use as its fallback.
        m_questions->answer(accountId, isInvestment, [done](const std::optional<investments::InvestmentAnswerError> &failure) {
            done(failure ? std::optional(records::qstr(failure->text(AccountsTr::tr("Please try again later.").toStdString()))) : std::nullopt);
        });
    }
    void reconnect(const std::string &itemId, Done done) override
    {
        // Looked up on each call and not kept, so nothing here has to follow the lifetime of the
        // feature's object.
        bankconnections::BankReconnects *reconnects = m_shell ? m_shell->features().provided().get<bankconnections::BankReconnects>() : nullptr;
        if (!reconnects)
            return done(AccountsTr::tr("Please try again."));
        // Only a repaired link calls `done`. After any other outcome it stays silent, so a caller
        // must not rely on it to end a busy state.
        reconnects->reconnect(QString::fromStdString(itemId), [done](bankconnections::BankReconnects::Outcome outcome) {
            if (outcome == bankconnections::BankReconnects::Outcome::Repaired)
                done(std::nullopt);
        });
    }
    void watchTransactionCount(const std::string &accountId, std::function<void(std::optional<double>)> onValue) override
    {
        // Letting go of the old subscription comes before the early return; that is how an empty
        // id ends the watch. Placed after the check, the former account's counts would keep
        // arriving.
        m_count = {};
        if (accountId.empty() || !m_facade)
            return;
        // The subscription lives as long as m_count holds it.
        m_count = backend::callsOf(m_facade)
                      ->liveQuery<double>("accounts:getAccountTransactionCount", backend::BackendArgs().set("accountId", accountId))
                      .subscribe([onValue](double count) { onValue(count); },
                                 [onValue](const rx::Completion<realtime::ClientError> &completion) {
                                     // A failure is passed on as no value, so that the page does
                                     // not keep showing an outdated count. A normal end says
                                     // nothing and leaves the last count standing.
                                     if (completion.isFailure())
                                         onValue(std::nullopt);
                                 });
    }

private:
    // Returns an optional so that it can go straight into `done`. It always holds a text, which is
    // why run() may dereference it unchecked.
    static std::optional<QString> fallback() { return AccountsTr::tr("Please try again later."); }

    void run(rx::Publisher<std::string, realtime::ClientError> call, Done done)
    {
        m_writes.run(std::move(call), *fallback(), std::move(done));
    }

    // The adapter owns none of these five. A QPointer turns null when its object is destroyed, so
    // the null tests in the methods cover both an object that was never given and one that has
    // since gone.
    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<backend::BackendSession> m_facade;
    QPointer<investments::InvestmentQuestions> m_questions;
    QPointer<bankconnections::BankConnections> m_connections;
    QPointer<household::HouseholdAccess> m_access;
    // Members are destroyed in reverse order, so the count's subscription and then the running
    // writes end before the pointers above them.
    RunningWrites m_writes{this};
    rx::Cancellable m_count;
    // These five are never changed after construction; the getters hand them out by reference when
    // a source is missing.
    std::vector<records::BudgetAccount> m_noAccounts;
    std::map<std::string, records::AccountTrustState> m_noTrust;
    records::NetWorthHistory m_noHistory = records::NetWorthHistory::empty();
    std::vector<bankconnections::BankConnection> m_noConnections;
    std::vector<investments::InvestmentAccountQuestion> m_noQuestions;
};

} // namespace

AccountsPageModel *AccountsPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    backend::BackendSession *facade = stores->backend();
    auto *questions = stores->find<investments::InvestmentQuestions>();
    auto *connections = stores->find<bankconnections::BankConnections>();
    auto *access = shell->features().provided().get<household::HouseholdAccess>();
    // The questions and the bank links get the session's calls on every make(), before the adapter
    // that reads them exists.
    if (questions)
        questions->start(backend::callsOf(facade));
    if (connections)
        connections->bind(backend::callsOf(facade));
    // The model takes the adapter by reference in its constructor, so the adapter must exist first
    // and starts without a parent. The timers go in through a shared_ptr with an empty owner: it
    // carries the address but neither counts nor deletes.
    auto *wiring = new AccountsWiring(shell, facade, questions, connections, access, nullptr);
    // The shell outlives its pages: its timers are lent, not shared.
    auto *page = new AccountsPageModel(*wiring, owner, std::shared_ptr<realtime::TimerSource>(std::shared_ptr<void>(), &shell->timers()));
    // From here the page owns the adapter. QObject deletes children in its base destructor, after
    // the model's own destructor has run, so the model's reference holds to the end.
    wiring->setParent(page);

    // One handler serves every source that needs no special treatment. The page is also the
    // context object of each connection, so Qt drops them when the page is destroyed and the
    // captured pointer is not used afterwards.
    const auto data = [page] { page->dataChanged(); };
    if (facade) {
        // Changed accounts have a handler of their own, as do the questions and the pending link
        // below; the other signals share `data`.
        QObject::connect(facade, &backend::AppDataSets::accountsChanged, page, [page] { page->accountsChanged(); });
        QObject::connect(facade, &backend::AppDataSets::accountTrustChanged, page, data);
        QObject::connect(facade, &backend::AppDataSets::netWorthHistoryChanged, page, data);
        QObject::connect(facade, &backend::BackendSession::netWorthRangeChanged, page, data);
        QObject::connect(facade, &backend::BackendSession::isBootstrappingChanged, page, data);
    }
    if (connections)
        QObject::connect(connections, &bankconnections::BankConnections::connectionsChanged, page, data);
    if (access)
        QObject::connect(access, &household::HouseholdAccess::changed, page, data);
    if (questions)
        QObject::connect(questions, &investments::InvestmentQuestions::questionsChanged, page, [page] { page->questionsChanged(); });
    if (shell->institutionLogos())
        QObject::connect(shell->institutionLogos(), &shell::InstitutionLogoCatalog::entriesChanged, page, data);
    // Connecting does not replay earlier signals: a link that was already pending is visible only
    // through pendingAccountId().
    if (shell->navigator())
        QObject::connect(shell->navigator(), &navigation::SectionNavigator::pendingLinkChanged, page,
                         [page] { page->pendingAccountChanged(); });
    return page;
}

} // namespace fenlark::accounts
