/*
 * Runs the add-account sheet as a small state machine over AddAccountServices, which makes the
 * calls and answers through callbacks. A bank link goes from token to bridge to exchange, and the
 * exchange ends in a setup sheet, a closed panel, a duplicate question or an error line; accepting
 * the question runs the exchange again. The manual path goes from the form's draft to one write.
 * Callbacks hold the model through a QPointer and do nothing once it is gone. State changes before
 * its signal goes out, so QML bindings read the new values.
 */
#include "features/accounts/add/page/AddAccountModel.h"

#include "features/accounts/add/page/AddAccountServices.h"
#include "features/accounts/rules/AccountsText.h"
#include "features/ledgerkit/banklink/page/PlaidLinkBridge.h"
#include "features/ledgerkit/banklink/rules/PlaidLinkExitRules.h"
#include "features/ledgerkit/banksetup/page/BankAccountSetupSheetModel.h"

namespace fenlark::accounts {

// The read-only flag is copied from the services once; later changes arrive through setReadOnly.
AddAccountModel::AddAccountModel(AddAccountServices &services, ManualAccountForm::Today today, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_form(new ManualAccountForm(std::move(today), this))
    , m_readOnly(services.isReadOnly())
{
}

// Defined here because the header only forward-declares PlaidLinkExitPresentation, and the
// unique_ptr member needs the complete type to delete it.
AddAccountModel::~AddAccountModel() = default;

// A link already under way is not stopped: the flag only bars a new start, through
// canStartBankLink.
void AddAccountModel::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    Q_EMIT linkChanged();
}

bankconnections::PlaidLinkBridge *AddAccountModel::linkBridge() const
{
    return m_bridge.data();
}

bankconnections::BankAccountSetupSheetModel *AddAccountModel::setupSheet() const
{
    return m_setupSheet.data();
}

QString AddAccountModel::linkExitTitle() const
{
    return m_linkExit ? m_linkExit->title : QString();
}

QString AddAccountModel::linkExitMessage() const
{
    return m_linkExit ? m_linkExit->message : QString();
}

bool AddAccountModel::linkExitOffersManual() const
{
    return m_linkExit && m_linkExit->offerManualAccount;
}

QString AddAccountModel::duplicateMessage() const
{
    // Also guards the dereference below, since a showing prompt implies that m_duplicate is set.
    // For an institution named "First Bank" the text begins "First Bank is already connected."
    if (!hasDuplicatePrompt())
        return {};
    return AccountsTr::tr("%1 is already connected. Connect it again only if you have a second login there, like a separate "
                        "business account.")
        .arg(m_duplicate->institutionName);
}

QString AddAccountModel::setupItemId() const
{
    return m_setup ? m_setup->itemId : QString();
}

std::optional<QString> AddAccountModel::setupInstitutionName() const
{
    return m_setup ? m_setup->institutionName : std::nullopt;
}

void AddAccountModel::setErrorMessage(const QString &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

void AddAccountModel::showManualStep()
{
    setErrorMessage({});
    m_linkExit.reset();
    // Sent even when the step is already Manual, because the failed link's notice may just have
    // been cleared.
    Q_EMIT linkChanged();
    if (m_step == Step::Manual)
        return;
    m_step = Step::Manual;
    Q_EMIT stepChanged();
}

void AddAccountModel::startBankLink()
{
    if (!canStartBankLink())
        return;
    m_linkExit.reset();
    m_duplicate.reset();
    setErrorMessage({});
    // Set before the call because the services can answer before createLinkToken returns, as they
    // do without bank connections. Set afterwards, the flag would stay true and bar later starts.
    m_startingLink = true;
    Q_EMIT linkChanged();
    QPointer<AddAccountModel> self(this);
    m_services.createLinkToken([self](std::optional<std::string> token) {
        if (!self)
            return;
        self->m_startingLink = false;
        if (token) {
            self->dropBridge();
            self->m_bridge = self->m_services.makeLinkBridge(*token, self);
        }
        // Covers both a missing token and services that could make no bridge for the token they
        // got.
        if (!self->m_bridge) {
            self->setErrorMessage(AccountsTr::tr("Couldn't start bank connection. Please try again."));
        } else {
            bankconnections::PlaidLinkBridge *bridge = self->m_bridge;
            connect(bridge, &bankconnections::PlaidLinkBridge::succeeded, self,
                    [self, bridge](const bankconnections::PlaidLinkSuccess &success) {
                        // A dropped bridge lives until its deferred deletion and could still
                        // signal, so only the current one is heard.
                        if (self && self->m_bridge == bridge)
                            self->handleLinkSuccess(success);
                    });
            connect(bridge, &bankconnections::PlaidLinkBridge::exited, self,
                    [self, bridge](const bankconnections::PlaidLinkExitDetails &details) {
                        if (self && self->m_bridge == bridge)
                            self->handleLinkExit(details);
                    });
        }
        Q_EMIT self->linkChanged();
    });
}

void AddAccountModel::dropBridge()
{
    // The bridge may be telling its outcome right now: it goes on the next turn.
    if (m_bridge)
        m_bridge->deleteLater();
    // Cleared at once although the object lives on, so linkBridge reads null as soon as
    // linkChanged is sent.
    m_bridge = nullptr;
}

void AddAccountModel::handleLinkSuccess(const bankconnections::PlaidLinkSuccess &success)
{
    dropBridge();
    Q_EMIT linkChanged();
    completeBankLink(success, false);
}

// Trades the link's public token and acts on the answer. Status "needs_review" opens the setup
// sheet and keeps the panel, "linked" closes the panel and announces the import, and another
// status just closes it. Without a result, a duplicate institution raises the question and
// anything else sets the error line.
void AddAccountModel::completeBankLink(const bankconnections::PlaidLinkSuccess &success, bool allowDuplicateInstitution)
{
    QPointer<AddAccountModel> self(this);
    m_services.exchangePublicToken(success, allowDuplicateInstitution, [self, success](AddAccountServices::Exchange outcome) {
        if (!self)
            return;
        const std::optional<QString> institution =
            success.institutionName ? std::optional(QString::fromStdString(*success.institutionName)) : std::nullopt;
        if (outcome.result) {
            const std::string &status = outcome.result->status.str();
            const QString itemId = QString::fromStdString(outcome.result->itemId.str());
            if (status == "needs_review") {
                self->m_setup = SetupRequest{itemId, institution};
                self->m_setupSheet = self->m_services.makeSetupSheet(itemId, institution, self, [self] {
                    if (self)
                        self->endAccountSetup();
                });
                Q_EMIT self->linkChanged();
                return;
            }
            // Taken before closing so that the announcement does not go through self, which turns
            // null if the model is deleted.
            AddAccountServices &services = self->m_services;
            self->close();
            if (status == "linked")
                services.announceBackfill({itemId, institution, false});
            return;
        }
        if (outcome.duplicateInstitution) {
            // The success is kept with the question so that connectAnyway can repeat the exchange
            // without another run of the link sheet.
            self->m_duplicate = DuplicatePrompt{QString::fromStdString(*outcome.duplicateInstitution), success};
            self->m_promptShown = true;
            Q_EMIT self->linkChanged();
            return;
        }
        self->setErrorMessage(AccountsTr::tr("We couldn't finish linking your bank. Please try again."));
    });
}

void AddAccountModel::handleLinkExit(const bankconnections::PlaidLinkExitDetails &details)
{
    dropBridge();
    m_services.reportLinkExit(details);
    const auto presentation = bankconnections::PlaidLinkExitPresentation::of(details.input);
    // An exit for which the rules give no presentation is still reported above, but shows no
    // notice.
    m_linkExit = presentation ? std::make_unique<bankconnections::PlaidLinkExitPresentation>(*presentation) : nullptr;
    Q_EMIT linkChanged();
}

void AddAccountModel::dismissLinkSheet()
{
    if (!m_bridge)
        return;
    dropBridge();
    Q_EMIT linkChanged();
}

void AddAccountModel::connectAnyway()
{
    if (!m_duplicate)
        return;
    // Copied out first, because the reset destroys the stored one.
    const bankconnections::PlaidLinkSuccess success = m_duplicate->success;
    m_duplicate.reset();
    m_promptShown = false;
    Q_EMIT linkChanged();
    completeBankLink(success, true);
}

void AddAccountModel::dismissDuplicatePrompt()
{
    if (!m_promptShown)
        return;
    m_promptShown = false;
    Q_EMIT linkChanged();
}

void AddAccountModel::duplicatePromptClosed()
{
    QMetaObject::invokeMethod(this, &AddAccountModel::dismissDuplicatePrompt, Qt::QueuedConnection);
}

void AddAccountModel::endAccountSetup()
{
    // The end can be told both by the setup sheet's callback and by QML; only the first call
    // closes the panel.
    if (!m_setup)
        return;
    m_setup.reset();
    // The setup sheet stays drawn, and its model alive, while the panel closes.
    Q_EMIT linkChanged();
    close();
}

void AddAccountModel::submit()
{
    // Refusing while a save is under way keeps a double click from adding the account twice.
    if (m_saving || !m_form->canSubmit())
        return;
    const backend::BackendArgs args = addaccount::addAccountArguments(m_form->draft());
    m_saving = true;
    m_form->setDisabled(true);
    Q_EMIT savingChanged();
    setErrorMessage({});
    QPointer<AddAccountModel> self(this);
    // The optional carries the failure's text, so an empty one means the account was added.
    m_services.addAccount(args, [self](std::optional<QString> failure) {
        if (!self)
            return;
        self->m_saving = false;
        self->m_form->setDisabled(false);
        Q_EMIT self->savingChanged();
        if (failure)
            self->setErrorMessage(*failure);
        else
            self->close();
    });
}

void AddAccountModel::close()
{
    Q_EMIT endEditingRequested();
    m_services.close();
}

} // namespace fenlark::accounts
