/*
 * Gathers the state of one account's screen from the services and the facade's detail model, and
 * turns the user's actions into service calls. refresh() recomputes everything and signals the
 * header and the sections only when they differ, while the detail model's own signals update just
 * the trend, the feed or the list state. The side panel is a single Panel value changed through
 * setPanel, which also disposes of the forms. Recorded values are bound only between appear() and
 * disappear(). Answers to the delete and stop-syncing calls check that the screen still exists
 * before they touch it.
 */
#include "features/accounts/detail/page/AccountDetailScreenModel.h"

#include "backend/facade/AccountDetailModel.h"
#include "backend/records/QtText.h"
#include "features/accounts/detail/page/AccountDetailServices.h"
#include "features/accounts/detail/page/AccountTrendCardModel.h"
#include "features/accounts/edit/page/EditAccountForm.h"
#include "features/accounts/statement/page/CardStatementModel.h"
#include "features/accounts/values/page/AccountValueCardModel.h"
#include "features/accounts/values/page/UpdateAccountValueForm.h"
#include "features/ledgerkit/feed/page/TransactionFeedListModel.h"
#include "features/ledgerkit/feed/rules/TransactionFeedItems.h"
#include "shell/SlideOverPresenter.h"
#include "ui/DateText.h"

namespace fenlark::accounts::detail {

// A null detail is allowed and gives an empty trend and feed. m_accountId reads the member
// m_account because the parameter has been moved from by then, so m_account must stay declared
// before it. The services are held by reference, also in the statement card's clock, and must
// outlive the screen.
AccountDetailScreenModel::AccountDetailScreenModel(AccountDetailServices &services, records::BudgetAccount account,
                                                   backend::AccountDetailModel *detail, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_account(std::move(account))
    , m_accountId(m_account.id.view())
    , m_detail(detail)
    , m_trend(new AccountTrendCardModel(this))
    , m_feed(new transactions::TransactionFeedListModel(this))
    , m_slideOver(new shell::SlideOverPresenter(this))
    , m_statement(new CardStatementModel(CardStatementModel::Variant::DetailCard, services.backendCalls(),
                                         [&services] { return services.now(); }, this))
    , m_valueCard(new AccountValueCardModel(services.valuesStore(), m_account, this))
{
    // The card shows its button only to an editor of a manual-value account.
    connect(m_valueCard, &AccountValueCardModel::updateValueRequested, this, &AccountDetailScreenModel::updateValue);
    // The choice only goes to the services; the card is updated when the detail model signals a
    // new range or trend.
    connect(m_trend, &AccountTrendCardModel::rangeChosen, this,
            [this](const QString &range) { m_services.setTrendRange(range, m_accountId); });
    // An editor that clears its route closes its panel.
    connect(m_slideOver, &shell::SlideOverPresenter::routeChanged, this, [this] {
        if (!m_slideOver->hasRoute() && (m_panel == Panel::EditAccount || m_panel == Panel::EditTransaction))
            setPanel(Panel::None);
    });
    if (m_detail) {
        connect(m_detail, &backend::AccountDetailModel::trendChanged, this, &AccountDetailScreenModel::refreshTrend);
        connect(m_detail, &backend::AccountDetailModel::trendRangeChanged, this, &AccountDetailScreenModel::refreshTrend);
        connect(m_detail, &backend::AccountDetailModel::transactionsChanged, this, &AccountDetailScreenModel::refreshFeed);
        // These signals change the loading state or the footer but not the transactions, so the
        // feed is not rebuilt for them.
        for (auto signal : {&backend::AccountDetailModel::transactionsLoadingChanged, &backend::AccountDetailModel::transactionsCanLoadMoreChanged,
                            &backend::AccountDetailModel::transactionsLoadingMoreChanged})
            connect(m_detail, signal, this, &AccountDetailScreenModel::listChanged);
    }
    // m_shown is still false here, so this first pass binds no values; appear() does that.
    refresh();
    refreshTrend();
}

// The callbacks made in choose() test whether the shared flag still exists. This object holds its
// only owning pointer, so it expires when the members are destroyed after this body.
AccountDetailScreenModel::~AccountDetailScreenModel()
{
    *m_alive = false;
}

// The result can refer into the services' account list, so use it within the current call and do
// not store it.
const records::BudgetAccount &AccountDetailScreenModel::displayedAccount() const
{
    for (const records::BudgetAccount &account : m_services.accounts())
        if (account.id == m_account.id)
            return account;
    return m_account;
}

// Returns a copy, and nullopt when the account has no entry.
std::optional<records::AccountTrustState> AccountDetailScreenModel::trustEntry() const
{
    const auto &trust = m_services.trust();
    const auto found = trust.find(m_accountId);
    return found == trust.end() ? std::nullopt : std::optional(found->second);
}

QString AccountDetailScreenModel::institution() const
{
    return QString::fromStdString(displayedAccount().institutionLabel());
}

shell::AccountKind::Value AccountDetailScreenModel::accountType() const
{
    return shell::AccountKind::of(displayedAccount().type);
}

QString AccountDetailScreenModel::accountSubtype() const
{
    const auto &subtype = displayedAccount().subtype;
    return subtype ? records::qstr(subtype->view()) : QString();
}

// The order matters: m_canEdit is set with the header before syncCards hands it to the value card.
// Each group is stored before its signal, so that a handler reading the properties gets the new
// values.
void AccountDetailScreenModel::refresh()
{
    const records::BudgetAccount &account = displayedAccount();
    const std::optional<records::AccountTrustState> trust = trustEntry();

    HeaderTexts header = headerTexts(account, m_services.latestValue());
    const bool canEdit = !m_services.isReadOnly();
    if (header != m_header || canEdit != m_canEdit) {
        m_header = std::move(header);
        m_canEdit = canEdit;
        Q_EMIT headerChanged();
    }

    const DetailSections sections = sectionsOf(account, trust, m_services.hasValues());
    const BankLink link = bankLinkOf(trust);
    const BankLinkKind bankLink = link == BankLink::Reconnect ? BankLinkKind::Reconnect
                                  : link == BankLink::Notice  ? BankLinkKind::Notice
                                                              : BankLinkKind::None;
    const StatusCard linkCard = link == BankLink::Reconnect ? reconnectCard(account) : link == BankLink::Notice ? bankLinkNotice() : StatusCard();
    const StatusCard close = closeStatus(trust);
    const std::optional<bool> checks = m_services.checksAutomatically();
    // The check mode is compared too because showsMonthClose() depends on it: a change from
    // unknown to false can make that section appear without any change in m_sections.
    if (sections != m_sections || bankLink != m_bankLink || linkCard != m_bankLinkCard || close != m_closeStatus
        || checks != m_checksAutomatically) {
        m_sections = sections;
        m_bankLink = bankLink;
        m_bankLinkCard = linkCard;
        m_closeStatus = close;
        m_checksAutomatically = checks;
        Q_EMIT sectionsChanged();
    }

    syncCards();
    m_feed->setOpenQuestionIds(m_services.openQuestionIds());
    refreshFeed();
    // refreshFeed has already signalled, but with the old offline state. The footer depends on
    // m_isOffline, so a change needs a second signal.
    if (m_services.isOffline() != m_isOffline) {
        m_isOffline = m_services.isOffline();
        Q_EMIT listChanged();
    }
    // A hidden screen must not bind values; appear() catches up on what was skipped.
    if (m_shown)
        syncValues();
    refreshTrend();
}

// m_detail is a QPointer and reads as null once the facade's model is destroyed. An empty trend
// and the "1M" range stand in for it then.
void AccountDetailScreenModel::refreshTrend()
{
    static const std::optional<records::AccountTrend> none;
    m_trend->apply(m_detail ? m_detail->trend() : none, displayedAccount(),
                   m_detail ? m_detail->trendRangeText() : QStringLiteral("1M"));
}

// Takes the day from the services' key rather than the system clock. The forms receive this as a
// function, so they get the day current at the moment they ask.
QDate AccountDetailScreenModel::today() const
{
    return ui::DateText::dayOfKey(m_services.todayKey());
}

// Rebuilds the items from the complete transaction list, and always signals because listState()
// and the footer depend on that list being empty or not.
void AccountDetailScreenModel::refreshFeed()
{
    static const std::vector<records::BudgetTransaction> none;
    m_feed->setItems(transactions::buildTransactionFeedItems(m_detail ? m_detail->transactions() : none,
                                                              transactions::transactionFeedCategoryIndex(m_services.categories()),
                                                              m_services.todayKey()));
    Q_EMIT listChanged();
}

// An open value form follows the live account as well, so it does not keep working on the copy it
// was opened with.
void AccountDetailScreenModel::syncCards()
{
    const records::BudgetAccount &account = displayedAccount();
    m_statement->setAccount(account);
    m_valueCard->setAccount(account);
    m_valueCard->setCanEdit(m_canEdit);
    if (m_valueForm)
        m_valueForm->setAccount(account);
}

// Runs on every refresh while shown, so equal flags return early and leave the present binding
// alone. Empty flags equal no pair, which makes the first call after appear() always bind or stop.
void AccountDetailScreenModel::syncValues()
{
    const records::BudgetAccount &account = displayedAccount();
    const std::pair<bool, bool> flags{isManualValueAccount(account), isSyncedInvestment(account)};
    if (m_valueFlags == flags)
        return;
    m_valueFlags = flags;
    if (bindsRecordedValues(account))
        m_services.bindValues(m_accountId);
    else
        m_services.stopValues();
}

// Loaded transactions win over the loading flag, so a reload keeps the feed on screen. Without a
// detail model the state is Empty, not Loading.
AccountDetailScreenModel::ListState AccountDetailScreenModel::listState() const
{
    if (m_detail && !m_detail->transactions().empty())
        return ListState::Feed;
    return m_detail && m_detail->transactionsLoading() ? ListState::Loading : ListState::Empty;
}

// Stays visible while a further page loads, even if the model no longer reports that it can load
// more. An empty list has no footer; listState() covers the first load.
bool AccountDetailScreenModel::isFooterShown() const
{
    if (!m_detail || m_isOffline || m_detail->transactions().empty())
        return false;
    return m_detail->transactionsLoadingMore() || m_detail->transactionsCanLoadMore();
}

QString AccountDetailScreenModel::deleteMessage() const
{
    // The qualifier is needed: this method hides the namespace function of the same name, and an
    // unqualified call would look only at the class.
    return detail::deleteMessage(displayedAccount());
}

QVariantList AccountDetailScreenModel::deleteChoices() const
{
    QVariantList choices;
    for (const DeleteChoice &choice : detail::deleteChoices(displayedAccount()))
        choices << QVariantMap{{QStringLiteral("title"), choice.title}, {QStringLiteral("destructive"), choice.destructive}};
    return choices;
}

// A repeated call does nothing, so present and dismiss reach the services in pairs.
void AccountDetailScreenModel::appear()
{
    if (m_shown)
        return;
    m_shown = true;
    m_services.present(m_accountId);
    m_valueFlags.reset();
    syncValues();
}

// Clears the flags along with the binding; otherwise the next syncValues would take the stopped
// binding for a current one.
void AccountDetailScreenModel::disappear()
{
    if (!m_shown)
        return;
    m_shown = false;
    m_services.dismiss(m_accountId);
    m_services.stopValues();
    m_valueFlags.reset();
}

void AccountDetailScreenModel::editAccount()
{
    if (!m_canEdit || m_panel == Panel::EditAccount)
        return;
    // A form closed a moment ago can still be waiting for its deferred deletion. The QPointer is
    // about to move to the new form, so the old one is released here.
    if (m_editForm)
        m_editForm->deleteLater();
    m_editForm = new EditAccountForm(m_services.accountEditCalls(), displayedAccount(), [this] { return today(); }, this);
    // Cancelled or saved: back to the screen.
    connect(m_editForm, &EditAccountForm::dismissed, this, [this] {
        // Acts only while this panel still shows, so a late dismissal cannot close another panel.
        if (m_panel == Panel::EditAccount)
            closePanel();
    });
    // Comes after m_editForm is set, because panelChanged makes QML read editForm.
    setPanel(Panel::EditAccount);
}

// Only raises the confirmation; nothing is written before choose().
void AccountDetailScreenModel::confirmDelete()
{
    if (!m_canEdit || m_confirmingDelete)
        return;
    m_confirmingDelete = true;
    Q_EMIT confirmChanged();
}

void AccountDetailScreenModel::cancelDelete()
{
    if (!m_confirmingDelete)
        return;
    m_confirmingDelete = false;
    Q_EMIT confirmChanged();
}

void AccountDetailScreenModel::choose(int index)
{
    // Built again from the live account by the same function as the deleteChoices property, so the
    // index matches the order shown there. With two choices, index 2 returns here and leaves the
    // confirmation open.
    const std::vector<DeleteChoice> choices = detail::deleteChoices(displayedAccount());
    // The choice counts whatever the confirmation shows: the sheet's closing clears it.
    if (index < 0 || index >= int(choices.size()))
        return;
    cancelDelete();
    const std::string id(displayedAccount().id.view());
    // The callbacks hold a weak pointer, so they do not keep the flag alive, and they must test it
    // before using this.
    const std::weak_ptr<bool> alive = m_alive;
    if (choices[std::size_t(index)].action == DeleteChoice::Action::StopSyncing) {
        // Success leaves the screen open, since the account remains; only a failure is reported.
        m_services.stopSyncing(id, [this, alive](std::optional<QString> failure) {
            if (!alive.expired() && failure)
                setActionError(*failure);
        });
        return;
    }
    m_services.deleteAccountAndHistory(id, [this, alive](std::optional<QString> failure) {
        if (alive.expired())
            return;
        // After a successful delete the screen asks its owner to close it. A failure keeps it open
        // with the error.
        if (failure)
            setActionError(*failure);
        else
            Q_EMIT closeRequested();
    });
}

void AccountDetailScreenModel::dismissError()
{
    setActionError({});
}

// An unchanged text is not signalled again. dismissError() empties it, so the same failure can be
// announced a second time.
void AccountDetailScreenModel::setActionError(const QString &error)
{
    if (error == m_actionError)
        return;
    m_actionError = error;
    Q_EMIT actionErrorChanged();
}

void AccountDetailScreenModel::openTransaction(const QString &transactionId)
{
    const records::BudgetTransaction *transaction = m_feed->transactionOf(transactionId.toStdString());
    if (!transaction)
        return;
    if (std::optional<shell::SlideOverRoute> route = m_services.editTransactionRoute(*transaction))
        m_slideOver->present(std::move(*route));
    setPanel(Panel::EditTransaction);
}

// Each known row that appears is passed on; whether a page is due is left to the services.
void AccountDetailScreenModel::rowAppeared(const QString &transactionId)
{
    if (const records::BudgetTransaction *transaction = m_feed->transactionOf(transactionId.toStdString()))
        m_services.loadMoreTransactions(m_accountId, std::string(transaction->id.view()));
}

// Checks the footer's conditions again because they can change between its showing and this call.
// No row id is sent.
void AccountDetailScreenModel::footerAppeared()
{
    if (isFooterShown())
        m_services.loadMoreTransactions(m_accountId, std::nullopt);
}

void AccountDetailScreenModel::startReconnect()
{
    // The bank link is repaired by who may write.
    if (!m_canEdit)
        return;
    const std::optional<records::AccountTrustState> trust = trustEntry();
    // m_bankLink dates from the last refresh while the trust entry is read now, so the entry and
    // its item id are checked as well.
    if (m_bankLink != BankLinkKind::Reconnect || !trust || !trust->connectionItemId)
        return;
    const QString itemId = records::qstr(trust->connectionItemId->view());
    // A request for the same item that has not been taken yet is not signalled twice.
    // takeReconnect() clears the id, which lets the same item be requested again later.
    if (itemId == m_reconnectItemId)
        return;
    m_reconnectItemId = itemId;
    Q_EMIT reconnectItemIdChanged();
}

void AccountDetailScreenModel::takeReconnect()
{
    if (m_reconnectItemId.isEmpty())
        return;
    m_reconnectItemId.clear();
    Q_EMIT reconnectItemIdChanged();
}

void AccountDetailScreenModel::openMonthClose()
{
    setPanel(Panel::MonthClose);
}

// Reached from QML and from the value card's signal, so the access and section checks are made
// here for both.
void AccountDetailScreenModel::updateValue()
{
    if (!m_canEdit || !m_sections.values || m_panel == Panel::UpdateValue)
        return;
    if (m_valueForm)
        m_valueForm->deleteLater();
    m_valueForm = new UpdateAccountValueForm(m_services.valuesStore(), displayedAccount(), [this] { return today(); }, QLocale(),
                                             this);
    // Cancelled, closed or saved: back to the screen.
    connect(m_valueForm, &UpdateAccountValueForm::dismissed, this, [this] {
        if (m_panel == Panel::UpdateValue)
            closePanel();
    });
    setPanel(Panel::UpdateValue);
}

void AccountDetailScreenModel::closePanel()
{
    if (m_slideOver->hasRoute())
        m_slideOver->close(); // closes an editor's panel through the route watch
    // Does nothing if the route watch has already closed the panel. It is needed for the panels
    // that the watch ignores, such as MonthClose.
    setPanel(Panel::None);
}

void AccountDetailScreenModel::setPanel(Panel panel)
{
    if (panel == m_panel)
        return;
    // Noted before m_panel is overwritten, since the deletions below depend on the panel being
    // left.
    const bool leavesValueForm = m_panel == Panel::UpdateValue;
    const bool leavesEditForm = m_panel == Panel::EditAccount;
    m_panel = panel;
    Q_EMIT panelChanged();
    // deleteLater waits for the event loop, so views still bound to the form during panelChanged
    // do not lose it in the middle of the signal. The QPointer turns null when the form is really
    // gone.
    if (leavesValueForm && m_valueForm)
        m_valueForm->deleteLater();
    if (leavesEditForm && m_editForm)
        m_editForm->deleteLater();
}

} // namespace fenlark::accounts::detail
