#pragma once

#include "features/accounts/add/page/ManualAccountForm.h"
#include "features/ledgerkit/banklink/records/PlaidLinkSuccess.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace fenlark::bankconnections {
class BankAccountSetupSheetModel;
class PlaidLinkBridge;
struct PlaidLinkExitDetails;
struct PlaidLinkExitPresentation;
}

namespace fenlark::accounts {

class AddAccountServices;

// The add-account sheet: the chooser between linking a bank and entering an account by hand,
// the bank link (token, link sheet, exchange, and where its status leads: the setup panel, or
// closing with the history import announced; a bank linked already asks first), and the manual
// step with its form and submission. One error line serves both steps. Texts are chosen here.
// Main thread only.
class AddAccountModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AddAccountPanels makes the add-account sheet's model.")
    Q_MOC_INCLUDE("features/ledgerkit/banklink/page/PlaidLinkBridge.h")
    Q_MOC_INCLUDE("features/ledgerkit/banksetup/page/BankAccountSetupSheetModel.h")
    Q_PROPERTY(Step step READ step NOTIFY stepChanged FINAL)
    Q_PROPERTY(fenlark::accounts::ManualAccountForm *form READ form CONSTANT FINAL)
    Q_PROPERTY(bool isReadOnly READ isReadOnly NOTIFY linkChanged FINAL)
    Q_PROPERTY(bool isStartingLink READ isStartingLink NOTIFY linkChanged FINAL)
    Q_PROPERTY(bool canStartBankLink READ canStartBankLink NOTIFY linkChanged FINAL)
    // The bridge of the link sheet; null while no sheet is up.
    Q_PROPERTY(fenlark::bankconnections::PlaidLinkBridge *linkBridge READ linkBridge NOTIFY linkChanged FINAL)
    // The notice after a failed link.
    Q_PROPERTY(bool hasLinkExit READ hasLinkExit NOTIFY linkChanged FINAL)
    Q_PROPERTY(QString linkExitTitle READ linkExitTitle NOTIFY linkChanged FINAL)
    Q_PROPERTY(QString linkExitMessage READ linkExitMessage NOTIFY linkChanged FINAL)
    Q_PROPERTY(bool linkExitOffersManual READ linkExitOffersManual NOTIFY linkChanged FINAL)
    // The "Already connected" question.
    Q_PROPERTY(bool hasDuplicatePrompt READ hasDuplicatePrompt NOTIFY linkChanged FINAL)
    Q_PROPERTY(QString duplicateMessage READ duplicateMessage NOTIFY linkChanged FINAL)
    // The link whose accounts are being set up; "" while no setup shows.
    Q_PROPERTY(QString setupItemId READ setupItemId NOTIFY linkChanged FINAL)
    // The setup sheet's model once an exchange needs review, kept until the sheet closes;
    // null before.
    Q_PROPERTY(fenlark::bankconnections::BankAccountSetupSheetModel *setupSheet READ setupSheet NOTIFY linkChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY savingChanged FINAL)

public:
    enum class Step { Choose, Manual };
    Q_ENUM(Step)

    // `services` outlives the model.
    AddAccountModel(AddAccountServices &services, ManualAccountForm::Today today = {}, QObject *parent = nullptr);
    ~AddAccountModel() override;

    Step step() const { return m_step; }
    ManualAccountForm *form() const { return m_form; }
    bool isReadOnly() const { return m_readOnly; }
    // The household's access changed.
    void setReadOnly(bool readOnly);
    bool isStartingLink() const { return m_startingLink; }
    bool canStartBankLink() const { return !m_startingLink && !m_readOnly; }
    bankconnections::PlaidLinkBridge *linkBridge() const;
    bool hasLinkExit() const { return m_linkExit != nullptr; }
    QString linkExitTitle() const;
    QString linkExitMessage() const;
    bool linkExitOffersManual() const;
    bool hasDuplicatePrompt() const { return m_duplicate && m_promptShown; }
    QString duplicateMessage() const;
    QString setupItemId() const;
    std::optional<QString> setupInstitutionName() const;
    bankconnections::BankAccountSetupSheetModel *setupSheet() const;
    const QString &errorMessage() const { return m_errorMessage; }
    bool isSaving() const { return m_saving; }

    Q_INVOKABLE void showManualStep();
    Q_INVOKABLE void startBankLink();
    // What the link sheet reports; also what its bridge's signals call.
    void handleLinkSuccess(const bankconnections::PlaidLinkSuccess &success);
    void handleLinkExit(const bankconnections::PlaidLinkExitDetails &details);
    // The link sheet closed without an outcome: nothing is reported or shown.
    Q_INVOKABLE void dismissLinkSheet();
    // The duplicate prompt's "Connect anyway", its dismissal, and the prompt's closing.
    Q_INVOKABLE void connectAnyway();
    Q_INVOKABLE void dismissDuplicatePrompt();
    // The prompt's sheet closed, by Escape, a click outside or after its action: dismissed a
    // turn later, once the sheet has finished closing.
    Q_INVOKABLE void duplicatePromptClosed();
    // The setup panel finished or closed: the sheet closes with it.
    Q_INVOKABLE void endAccountSetup();
    Q_INVOKABLE void submit();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void stepChanged();
    void linkChanged();
    void errorMessageChanged();
    void savingChanged();
    // Text editing should end before the panel closes.
    void endEditingRequested();

private:
    struct SetupRequest
    {
        QString itemId;
        std::optional<QString> institutionName;
    };
    struct DuplicatePrompt
    {
        QString institutionName;
        bankconnections::PlaidLinkSuccess success;
    };

    void completeBankLink(const bankconnections::PlaidLinkSuccess &success, bool allowDuplicateInstitution);
    void dropBridge();
    void setErrorMessage(const QString &message);

    AddAccountServices &m_services;
    ManualAccountForm *m_form;
    Step m_step = Step::Choose;
    bool m_readOnly = false;
    bool m_startingLink = false;
    QPointer<bankconnections::PlaidLinkBridge> m_bridge;
    std::unique_ptr<bankconnections::PlaidLinkExitPresentation> m_linkExit;
    // The last prompt, kept after it closed until answered or a new link starts.
    std::optional<DuplicatePrompt> m_duplicate;
    bool m_promptShown = false;
    std::optional<SetupRequest> m_setup;
    QPointer<bankconnections::BankAccountSetupSheetModel> m_setupSheet;
    QString m_errorMessage;
    bool m_saving = false;
};

} // namespace fenlark::accounts
