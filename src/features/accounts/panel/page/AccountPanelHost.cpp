/*
 * Works out what the account side panel shows from the account id, the page's mode and whether the
 * panel is on screen. Changes to these, and the adapter's notices about accounts, categories or
 * access, lead to refresh(), except that hiding the panel only stops its models. refresh() looks
 * the account up again, feeds the detail model, forms and sections, and then lets bindValues()
 * decide whether the values store must move. Account pointers point into the services' list, so
 * they are used within one call and not stored.
 */
#include "features/accounts/panel/page/AccountPanelHost.h"

#include "backend/records/QtText.h"
#include "features/accounts/edit/page/EditAccountForm.h"
#include "features/accounts/panel/page/AccountDetailPanelModel.h"
#include "features/accounts/panel/rules/AccountPanelRules.h"
#include "features/accounts/panel/page/AccountPanelServices.h"
#include "features/accounts/rules/AccountsText.h"
#include "features/accounts/statement/page/CardStatementModel.h"
#include "features/accounts/store/AccountValuesStore.h"
#include "features/accounts/values/page/AccountValueSectionModel.h"
#include "features/accounts/values/page/UpdateAccountValueForm.h"
#include "shell/SettingsToaster.h"
#include "shell/SlideOverPresenter.h"

#include <algorithm>
#include <utility>

namespace fenlark::accounts {

namespace {

// The panel keeps a value history for every investment and asset, linked or not.
bool hasValueHistory(const records::BudgetAccount &account)
{
    return account.type == records::AccountType::Investment || account.type == records::AccountType::Asset;
}

} // namespace

AccountPanelHost::AccountPanelHost(AccountPanelServices &services, AccountValuesStore *valuesStore, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_detail(new AccountDetailPanelModel(services, this))
    , m_values(valuesStore)
    , m_editPresenter(new shell::SlideOverPresenter(this))
{
    // The host takes the store over. As a child it is deleted by QObject's destructor, after the
    // host's own destructor body has run.
    m_values->setParent(this);
    connect(m_detail, &AccountDetailPanelModel::toastRequested, this, &AccountPanelHost::showToast);
    // overlay() is computed from content() and from the transaction presenter's route, so a change
    // in either has to be announced as an overlay change.
    connect(this, &AccountPanelHost::contentChanged, this, &AccountPanelHost::overlayChanged);
    connect(m_detail->transactionPresenter(), &shell::SlideOverPresenter::routeChanged, this, &AccountPanelHost::overlayChanged);
    connect(m_detail, &AccountDetailPanelModel::updateValueRequested, this, &AccountPanelHost::updateValue);
    connect(m_detail, &AccountDetailPanelModel::deleteRequested, this, &AccountPanelHost::deleteAccount);
    // The edit form closes itself by clearing its route: back to the detail, unless the page
    // has moved on to another mode already.
    connect(m_editPresenter, &shell::SlideOverPresenter::routeIdChanged, this, [this] {
        // std::exchange stores the present state and returns the previous one, so only the step
        // from a route to no route counts. With had true, no route now and the mode still Edit,
        // the page is asked for View; a first route gives had false and asks for nothing.
        const bool had = std::exchange(m_hadEditRoute, m_editPresenter->hasRoute());
        if (had && !m_hadEditRoute && m_mode == Mode::Edit)
            Q_EMIT modeRequested(Mode::View);
    });
}

// The store can only be bound while the panel is shown, since setShown(false) has already stopped
// it. The children still exist while this body runs, so m_values may be used here.
AccountPanelHost::~AccountPanelHost()
{
    // The store is a child: it must not outlive the services it was bound through.
    if (m_shown)
        m_services.stopValues(*m_values);
}

// Linear search by id, giving a pointer into the services' vector, or null when no account
// matches. The pointer is good only until that list changes, so look the account up again after
// anything that may replace it.
const records::BudgetAccount *AccountPanelHost::account() const
{
    const auto &accounts = m_services.accounts();
    const auto found = std::find_if(accounts.begin(), accounts.end(),
                                    [this](const records::BudgetAccount &a) { return records::qstr(a.id) == m_accountId; });
    return found == accounts.end() ? nullptr : &*found;
}

void AccountPanelHost::setAccountId(const QString &accountId)
{
    if (accountId == m_accountId)
        return;
    m_accountId = accountId;
    // bindValues() compares types, not ids. Going from one Investment account to another leaves
    // the type equal, and without this reset the store would stay on the first account.
    m_bindingDecided = false;
    Q_EMIT accountIdChanged();
    refresh();
}

void AccountPanelHost::setMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
    if (m_mode == Mode::Edit)
        startEditIfAsked();
    // Called on every mode change because it also drops the form when the mode leaves Value.
    // refresh() only makes a form that is absent and would leave the old one in place.
    renewValueForm();
    renewEditForm();
    refresh();
}

// The section model is kept after a switch to an account without a value history, so the pointer
// alone proves nothing; the current account's type decides whether it is handed out.
AccountValueSectionModel *AccountPanelHost::valueSection() const
{
    const records::BudgetAccount *found = account();
    return found && hasValueHistory(*found) ? m_valueSection : nullptr;
}

void AccountPanelHost::setStatement(CardStatementModel *statement)
{
    if (statement == m_statement)
        return;
    // Deleted later, not at once, because bindings may still hold the old model until
    // statementChanged is emitted below.
    if (m_statement)
        m_statement->deleteLater();
    m_statement = statement;
    if (m_statement)
        m_statement->setParent(this);
    // Gives the new model the current account before views hear of it. With no account found, this
    // step does nothing.
    followAccount(account());
    Q_EMIT statementChanged();
}

// A form of its own each time the value screen opens: what was typed last time is not kept.
void AccountPanelHost::renewValueForm()
{
    const records::BudgetAccount *found = account();
    const bool wanted = m_mode == Mode::Value && found;
    // Nothing to make and nothing to drop: return without a signal.
    if (!wanted && !m_valueForm)
        return;
    // This can run inside the form's own dismissed signal, by way of finishValue() and the page's
    // mode change, so the form must survive until control is back in the event loop.
    if (m_valueForm)
        m_valueForm->deleteLater();
    m_valueForm = nullptr;
    if (wanted) {
        // The day is asked for through a callback, so a form left open past midnight can still get
        // the current date.
        m_valueForm = new UpdateAccountValueForm(m_values, *found, [this] { return m_services.today(); }, QLocale(), this);
        m_valueForm->setCanEdit(!m_services.isReadOnly());
        connect(m_valueForm, &UpdateAccountValueForm::dismissed, this, &AccountPanelHost::finishValue);
    }
    Q_EMIT valueFormChanged();
}

// The edit form takes the account as it is when the form opens, and keeps its own state after.
void AccountPanelHost::renewEditForm()
{
    const records::BudgetAccount *found = account();
    const bool wanted = m_mode == Mode::Edit && found;
    if (!wanted && !m_editForm)
        return;
    // Another account gets a form of its own.
    if (wanted && m_editForm && m_editForm->account().id == found->id)
        return;
    EditAccountForm *old = std::exchange(m_editForm, nullptr);
    if (wanted) {
        m_editForm = new EditAccountForm(m_services.accountEditCalls(), *found, [this] { return m_services.today(); }, this);
        m_editForm->setCanEdit(!m_services.isReadOnly());
        // Saved or cancelled: the route goes, and with it the edit mode.
        connect(m_editForm, &EditAccountForm::dismissed, m_editPresenter, &shell::SlideOverPresenter::close);
    }
    Q_EMIT editFormChanged();
    // Its view goes first: the form's deletion is asked for after the view's.
    if (old)
        old->deleteLater();
}

// Passes the fresh record on to whatever sections and forms exist. A missing account returns early
// and leaves them on the last record they were given.
void AccountPanelHost::followAccount(const records::BudgetAccount *found)
{
    if (!found)
        return;
    if (m_statement)
        m_statement->setAccount(*found);
    if (m_valueForm)
        m_valueForm->setAccount(*found);
    if (!hasValueHistory(*found))
        return;
    if (!m_valueSection) {
        m_valueSection = new AccountValueSectionModel(m_values, *found, this);
        connect(m_valueSection, &AccountValueSectionModel::toast, this, &AccountPanelHost::showToast);
        connect(m_valueSection, &AccountValueListBase::updateValueRequested, this, &AccountPanelHost::updateValue);
    } else {
        m_valueSection->setAccount(*found);
    }
    // Set for a new and for a kept section alike, so a change of access reaches it on the next
    // refresh.
    m_valueSection->setCanEdit(!m_services.isReadOnly());
}

void AccountPanelHost::setToaster(shell::SettingsToaster *toaster)
{
    if (toaster == m_toaster)
        return;
    // Held through a QPointer and not owned: if the toaster is destroyed first, showToast() drops
    // its message.
    m_toaster = toaster;
    Q_EMIT toasterChanged();
}

AccountPanelHost::Content AccountPanelHost::content() const
{
    // A missing account wins over the mode: Edit with an unknown id gives Missing, not an empty
    // form.
    if (!account())
        return Content::Missing;
    switch (m_mode) {
    case Mode::View: return Content::Detail;
    case Mode::Edit: return Content::Edit;
    case Mode::Value: return Content::Value;
    }
    return Content::Detail;
}

AccountPanelHost::Overlay AccountPanelHost::overlay() const
{
    switch (content()) {
    case Content::Edit: return Overlay::EditOverlay;
    case Content::Value: return Overlay::ValueOverlay;
    // The transaction editor counts only over the detail. If its route is still open when the mode
    // becomes Value, the result is ValueOverlay.
    case Content::Detail: return m_detail->transactionPresenter()->hasRoute() ? Overlay::EditorOverlay : Overlay::NoOverlay;
    case Content::Missing: break;
    }
    return Overlay::NoOverlay;
}

QString AccountPanelHost::missingTitle() const { return AccountsTr::tr("Account"); }
QString AccountPanelHost::editTitle() const { return AccountsTr::tr("Edit Account"); }

void AccountPanelHost::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (!m_shown) {
        // The store is stopped below, so the earlier decision no longer holds. If it were kept,
        // showing the same account again would find an equal type and leave the store stopped.
        m_bindingDecided = false;
        m_services.stopValues(*m_values);
        if (m_statement)
            m_statement->stop();
        return;
    }
    if (m_mode == Mode::Edit)
        startEditIfAsked();
    refresh();
}

void AccountPanelHost::accountsChanged() { refresh(); }

void AccountPanelHost::dataChanged()
{
    m_detail->refreshRows();
    refresh();
}

// Can be run at any time and repeated. Forms are settled before followAccount() so that a new one
// gets the record too, and contentChanged comes last so that views read finished state.
void AccountPanelHost::refresh()
{
    if (const records::BudgetAccount *found = account())
        m_detail->show(*found, m_services.detailModel(found->id.str()));
    // setMode() makes no form while the account is not in the list. When Value was asked for first
    // and the accounts arrive later, the form is made here.
    if (m_mode == Mode::Value && !m_valueForm)
        renewValueForm();
    renewEditForm();
    if (m_editForm)
        m_editForm->setCanEdit(!m_services.isReadOnly());
    if (m_valueForm)
        m_valueForm->setCanEdit(!m_services.isReadOnly());
    followAccount(account());
    bindValues();
    Q_EMIT contentChanged();
}

void AccountPanelHost::startEditIfAsked()
{
    const records::BudgetAccount *found = account();
    if (!found || m_mode != Mode::Edit)
        return;
    // The edit form is the panel's content; the route only lets it close itself.
    m_editPresenter->present(shell::SlideOverRoute::withRecord({}, m_accountId, {}));
}

// Binds once per account and type, so the many calls from refresh() do not restart the store.
// While hidden it decides nothing; setShown(true) comes back here.
void AccountPanelHost::bindValues()
{
    if (!m_shown)
        return;
    const records::BudgetAccount *found = account();
    // No type stands for a missing account, so its arrival, say from none to Investment, counts as
    // a change and binds the store.
    const std::optional<records::AccountType> type = found ? std::optional(found->type.value) : std::nullopt;
    // The flag is needed beside the type: m_boundType starts as none, which is also the value for
    // a missing account.
    if (m_bindingDecided && type == m_boundType)
        return;
    m_bindingDecided = true;
    m_boundType = type;
    if (found && hasValueHistory(*found))
        m_services.bindValues(*m_values, found->id.str());
    else
        m_services.stopValues(*m_values);
}

void AccountPanelHost::edit() { Q_EMIT modeRequested(Mode::Edit); }
void AccountPanelHost::updateValue() { Q_EMIT modeRequested(Mode::Value); }
void AccountPanelHost::finishValue() { Q_EMIT modeRequested(Mode::View); }
void AccountPanelHost::manageConnection() { Q_EMIT manageConnectionRequested(m_accountId); }
void AccountPanelHost::deleteAccount() { Q_EMIT deleteRequested(m_accountId); }

void AccountPanelHost::openAccountDetail()
{
    if (account())
        Q_EMIT accountDetailRequested(m_accountId);
}

void AccountPanelHost::showToast(const QString &title, const QString &description, bool destructive)
{
    if (m_toaster)
        m_toaster->show(title, description, destructive);
}

} // namespace fenlark::accounts
