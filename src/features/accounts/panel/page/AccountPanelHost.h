#pragma once

#include "features/accounts/page/AccountsPageModel.h"
#include "shell/SettingsToaster.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>

namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::accounts {

class AccountDetailPanelModel;
class AccountPanelServices;
class AccountValueSectionModel;
class AccountValuesStore;
class CardStatementModel;
class EditAccountForm;
class UpdateAccountValueForm;

// The account side panel's host: finds the account in the household's list, picks what the
// panel shows by the page's mode, hands the detail panel the facade's model of the account, keeps
// the account's recorded values live for investments and assets, and turns the close of the edit
// form back into the detail view. The page owns the mode: the host asks for changes through
// `modeRequested` and follows `mode`. Main thread only.
class AccountPanelHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccountPanels makes the account panel's host.")
    Q_MOC_INCLUDE("features/accounts/panel/page/AccountDetailPanelModel.h")
    Q_MOC_INCLUDE("features/accounts/store/AccountValuesStore.h")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")
    Q_MOC_INCLUDE("features/accounts/statement/page/CardStatementModel.h")
    Q_MOC_INCLUDE("features/accounts/values/page/AccountValueSectionModel.h")
    Q_MOC_INCLUDE("features/accounts/values/page/UpdateAccountValueForm.h")
    Q_MOC_INCLUDE("features/accounts/edit/page/EditAccountForm.h")
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY accountIdChanged FINAL)
    Q_PROPERTY(fenlark::accounts::AccountsPageModel::PanelMode mode READ mode WRITE setMode NOTIFY modeChanged FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster WRITE setToaster NOTIFY toasterChanged FINAL)
    Q_PROPERTY(Content content READ content NOTIFY contentChanged FINAL)
    Q_PROPERTY(Overlay overlay READ overlay NOTIFY overlayChanged FINAL)
    Q_PROPERTY(QString missingTitle READ missingTitle CONSTANT FINAL)
    Q_PROPERTY(QString editTitle READ editTitle CONSTANT FINAL)
    Q_PROPERTY(fenlark::accounts::AccountDetailPanelModel *detail READ detail CONSTANT FINAL)
    Q_PROPERTY(fenlark::accounts::AccountValuesStore *valuesStore READ valuesStore CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::SlideOverPresenter *editPresenter READ editPresenter CONSTANT FINAL)
    // The values section, for accounts whose worth is recorded by hand; else null.
    Q_PROPERTY(fenlark::accounts::AccountValueSectionModel *valueSection READ valueSection NOTIFY contentChanged FINAL)
    // The value form while the panel shows it; a new one each time it opens.
    Q_PROPERTY(fenlark::accounts::UpdateAccountValueForm *valueForm READ valueForm NOTIFY valueFormChanged FINAL)
    // The edit form while the panel shows it; a new one each time it opens.
    Q_PROPERTY(fenlark::accounts::EditAccountForm *editForm READ editForm NOTIFY editFormChanged FINAL)
    // The card statement section, for credit cards; null where the host was given none.
    Q_PROPERTY(fenlark::accounts::CardStatementModel *statement READ statement NOTIFY statementChanged FINAL)

public:
    using Mode = AccountsPageModel::PanelMode;
    enum class Content { Missing, Detail, Edit, Value };
    Q_ENUM(Content)
    // What lies over the detail panel: the edit or value form its mode asks for, or the editor
    // of a transaction opened from it.
    enum class Overlay { NoOverlay, EditOverlay, ValueOverlay, EditorOverlay };
    Q_ENUM(Overlay)

    // `valuesStore`: a new, unbound store the host keeps for its lifetime.
    AccountPanelHost(AccountPanelServices &services, AccountValuesStore *valuesStore, QObject *parent = nullptr);
    ~AccountPanelHost() override;

    const QString &accountId() const { return m_accountId; }
    void setAccountId(const QString &accountId);
    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    shell::SettingsToaster *toaster() const { return m_toaster; }
    void setToaster(shell::SettingsToaster *toaster);
    Content content() const;
    Overlay overlay() const;
    QString missingTitle() const;
    QString editTitle() const;
    AccountDetailPanelModel *detail() const { return m_detail; }
    AccountValuesStore *valuesStore() const { return m_values; }
    shell::SlideOverPresenter *editPresenter() const { return m_editPresenter; }
    AccountValueSectionModel *valueSection() const;
    UpdateAccountValueForm *valueForm() const { return m_valueForm; }
    EditAccountForm *editForm() const { return m_editForm; }
    CardStatementModel *statement() const { return m_statement; }
    // The statement section's model; the host takes it and keeps it on the shown account.
    void setStatement(CardStatementModel *statement);

    // The host came on screen or left it.
    Q_INVOKABLE void setShown(bool shown);
    // What the adapter tells the host.
    void accountsChanged();
    void dataChanged(); // categories or access

    // The detail panel's and the forms' requests.
    Q_INVOKABLE void edit();
    Q_INVOKABLE void updateValue();
    Q_INVOKABLE void finishValue();
    Q_INVOKABLE void manageConnection();
    Q_INVOKABLE void deleteAccount();
    // "Account details": the shared detail screen of the account, where its month is closed.
    Q_INVOKABLE void openAccountDetail();

Q_SIGNALS:
    void accountIdChanged();
    void modeChanged();
    void toasterChanged();
    void contentChanged();
    void overlayChanged();
    void valueFormChanged();
    void editFormChanged();
    void statementChanged();
    void modeRequested(fenlark::accounts::AccountsPageModel::PanelMode mode);
    void manageConnectionRequested(const QString &accountId);
    void deleteRequested(const QString &accountId);
    void accountDetailRequested(const QString &accountId);

private:
    const records::BudgetAccount *account() const;
    void refresh();
    void startEditIfAsked();
    void bindValues();
    void showToast(const QString &title, const QString &description, bool destructive);
    void followAccount(const records::BudgetAccount *found);
    void renewValueForm();
    void renewEditForm();

    AccountPanelServices &m_services;
    QString m_accountId;
    Mode m_mode = Mode::View;
    QPointer<shell::SettingsToaster> m_toaster;
    AccountDetailPanelModel *m_detail;
    AccountValuesStore *m_values;
    shell::SlideOverPresenter *m_editPresenter;
    bool m_shown = false;
    bool m_hadEditRoute = false;
    // The looked-up type the values binding last saw; none for a missing account.
    std::optional<records::AccountType> m_boundType;
    bool m_bindingDecided = false;
    // Made on first need and kept, so a deletion's outcome still reaches the toaster.
    AccountValueSectionModel *m_valueSection = nullptr;
    UpdateAccountValueForm *m_valueForm = nullptr;
    EditAccountForm *m_editForm = nullptr;
    CardStatementModel *m_statement = nullptr;
};

} // namespace fenlark::accounts
