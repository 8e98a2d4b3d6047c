#pragma once

#include "shell/AccountKind.h"
#include "backend/records/BudgetAccount.h"
#include "features/accounts/detail/rules/AccountDetailRules.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace fenlark::backend {
class AccountDetailModel;
}
namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
class SlideOverPresenter;
}
namespace fenlark::transactions {
class TransactionFeedListModel;
}
namespace fenlark::accounts {
class AccountDetailPanels;
class AccountValueCardModel;
class CardStatementModel;
class EditAccountForm;
class UpdateAccountValueForm;
}

namespace fenlark::accounts::detail {

class AccountDetailServices;
class AccountTrendCardModel;

// The account detail screen: one account's header, status cards, trend and transactions over
// the facade's detail model of the account, which sections show, its side panel, the delete
// confirmation and the error of a failed write. The screen's editors open on a presenter of its
// own; its statement card, value history card and value form are made here over the services'
// backend and values store. Main thread only; the adapter calls refresh() when the services'
// data changed.
class AccountDetailScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The opener makes the account detail screen.")
    Q_MOC_INCLUDE("features/ledgerkit/feed/page/TransactionFeedListModel.h")
    Q_MOC_INCLUDE("features/accounts/detail/page/AccountTrendCardModel.h")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")
    Q_MOC_INCLUDE("features/accounts/statement/page/CardStatementModel.h")
    Q_MOC_INCLUDE("features/accounts/values/page/AccountValueCardModel.h")
    Q_MOC_INCLUDE("features/accounts/values/page/UpdateAccountValueForm.h")
    Q_MOC_INCLUDE("features/accounts/edit/page/EditAccountForm.h")
    Q_MOC_INCLUDE("features/accounts/exports/AccountDetailPanels.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")
    Q_PROPERTY(QString accountId READ accountId CONSTANT FINAL)
    Q_PROPERTY(fenlark::accounts::detail::AccountTrendCardModel *trend READ trend CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactions::TransactionFeedListModel *feed READ feed CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::SlideOverPresenter *slideOver READ slideOver CONSTANT FINAL)
    // What the side panel's content from another feature is made with (AccountDetailPanels); none in a
    // screen made without a window shell.
    Q_PROPERTY(fenlark::accounts::AccountDetailPanels *panels READ panels CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::AuthenticatedShell *shell READ shell CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::SessionPageStores *stores READ stores CONSTANT FINAL)
    // The credit card's statement card; it loads its figures only while open.
    Q_PROPERTY(fenlark::accounts::CardStatementModel *statement READ statement CONSTANT FINAL)
    // The value history card, for a manual-value account and for a synced investment's values.
    Q_PROPERTY(fenlark::accounts::AccountValueCardModel *valueCard READ valueCard CONSTANT FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY headerChanged FINAL)
    // The header card.
    Q_PROPERTY(QString title READ title NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString askFocusLabel READ askFocusLabel NOTIFY headerChanged FINAL)
    Q_PROPERTY(bool isPrivate READ isPrivate NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString balanceLabel READ balanceLabel NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString figure READ figure NOTIFY headerChanged FINAL)
    Q_PROPERTY(bool figureIsCredit READ figureIsCredit NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString loanSourceLine READ loanSourceLine NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString valueDateLine READ valueDateLine NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString trailingLine READ trailingLine NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString institution READ institution NOTIFY headerChanged FINAL)
    Q_PROPERTY(fenlark::shell::AccountKind::Value accountType READ accountType NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString accountSubtype READ accountSubtype NOTIFY headerChanged FINAL)
    // The sections and their status cards.
    Q_PROPERTY(BankLinkKind bankLink READ bankLink NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(fenlark::accounts::detail::StatusCard bankLinkCard READ bankLinkCard NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(fenlark::accounts::detail::StatusCard closeStatusCard READ closeStatusCard NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool showsHoldings READ showsHoldings NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool showsStatement READ showsStatement NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool showsValues READ showsValues NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool showsMonthClose READ showsMonthClose NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool showsSyncedValues READ showsSyncedValues NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool showsTransactions READ showsTransactions NOTIFY sectionsChanged FINAL)
    // The transaction list.
    Q_PROPERTY(ListState listState READ listState NOTIFY listChanged FINAL)
    Q_PROPERTY(bool footerShown READ isFooterShown NOTIFY listChanged FINAL)
    // The side panel, the delete confirmation, the error alert and the reconnect request.
    Q_PROPERTY(Panel panel READ panel NOTIFY panelChanged FINAL)
    // The value form while its panel shows, deleted on the turn after it closes; each opening
    // starts a new one.
    Q_PROPERTY(fenlark::accounts::UpdateAccountValueForm *valueForm READ valueForm NOTIFY panelChanged FINAL)
    // The account's edit form while its panel shows; each opening starts a new one.
    Q_PROPERTY(fenlark::accounts::EditAccountForm *editForm READ editForm NOTIFY panelChanged FINAL)
    Q_PROPERTY(bool confirmingDelete READ confirmingDelete NOTIFY confirmChanged FINAL)
    Q_PROPERTY(QString deleteMessage READ deleteMessage NOTIFY confirmChanged FINAL)
    // [{title, destructive}] in order; choose(index) runs one.
    Q_PROPERTY(QVariantList deleteChoices READ deleteChoices NOTIFY confirmChanged FINAL)
    Q_PROPERTY(QString actionError READ actionError NOTIFY actionErrorChanged FINAL)
    Q_PROPERTY(QString reconnectItemId READ reconnectItemId NOTIFY reconnectItemIdChanged FINAL)

public:
    enum class BankLinkKind { None, Reconnect, Notice };
    Q_ENUM(BankLinkKind)
    enum class ListState { Feed, Loading, Empty };
    Q_ENUM(ListState)
    enum class Panel { None, EditAccount, EditTransaction, UpdateValue, MonthClose };
    Q_ENUM(Panel)

    AccountDetailScreenModel(AccountDetailServices &services, records::BudgetAccount account, backend::AccountDetailModel *detail,
                             QObject *parent = nullptr);
    ~AccountDetailScreenModel() override;

    // The facade's live copy of the account, else the one the screen was opened with.
    const records::BudgetAccount &displayedAccount() const;

    QString accountId() const { return QString::fromStdString(std::string(m_account.id.view())); }
    AccountTrendCardModel *trend() const { return m_trend; }
    transactions::TransactionFeedListModel *feed() const { return m_feed; }
    shell::SlideOverPresenter *slideOver() const { return m_slideOver; }
    AccountDetailPanels *panels() const { return m_panels; }
    shell::AuthenticatedShell *shell() const { return m_shell; }
    shell::SessionPageStores *stores() const { return m_stores; }
    // Set once by the opener, before the screen is shown.
    void setPanelHosts(AccountDetailPanels *panels, shell::AuthenticatedShell *shell, shell::SessionPageStores *stores)
    {
        m_panels = panels;
        m_shell = shell;
        m_stores = stores;
    }
    CardStatementModel *statement() const { return m_statement; }
    AccountValueCardModel *valueCard() const { return m_valueCard; }
    bool canEdit() const { return m_canEdit; }

    QString title() const { return m_header.title; }
    QString subtitle() const { return m_header.subtitle; }
    QString askFocusLabel() const { return m_header.askFocusLabel; }
    bool isPrivate() const { return m_header.isPrivate; }
    QString balanceLabel() const { return m_header.balanceLabel; }
    QString figure() const { return m_header.figure; }
    bool figureIsCredit() const { return m_header.figureIsCredit; }
    QString loanSourceLine() const { return m_header.loanSourceLine; }
    QString valueDateLine() const { return m_header.valueDateLine; }
    QString trailingLine() const { return m_header.trailingLine; }
    QString institution() const;
    shell::AccountKind::Value accountType() const;
    QString accountSubtype() const;

    BankLinkKind bankLink() const { return m_bankLink; }
    const StatusCard &bankLinkCard() const { return m_bankLinkCard; }
    const StatusCard &closeStatusCard() const { return m_closeStatus; }
    bool showsHoldings() const { return m_sections.holdings; }
    bool showsStatement() const { return m_sections.statement; }
    bool showsValues() const { return m_sections.values; }
    // The month close shows only once the household is known to check its accounts by hand.
    bool showsMonthClose() const { return m_sections.monthClose && m_checksAutomatically == false; }
    bool showsSyncedValues() const { return m_sections.syncedValues; }
    bool showsTransactions() const { return m_sections.transactions; }

    ListState listState() const;
    bool isFooterShown() const;

    Panel panel() const { return m_panel; }
    UpdateAccountValueForm *valueForm() const { return m_valueForm.data(); }
    EditAccountForm *editForm() const { return m_editForm.data(); }
    bool confirmingDelete() const { return m_confirmingDelete; }
    QString deleteMessage() const;
    QVariantList deleteChoices() const;
    QString actionError() const { return m_actionError; }
    QString reconnectItemId() const { return m_reconnectItemId; }

    // The screen came on screen, or left it.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

    Q_INVOKABLE void editAccount();
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelDelete();
    // Runs the confirmation's action at `index`; the sheet is closed first.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void dismissError();

    // A feed row was clicked, or came into view; an id the feed does not show does nothing.
    Q_INVOKABLE void openTransaction(const QString &transactionId);
    Q_INVOKABLE void rowAppeared(const QString &transactionId);
    // The paging footer came into view.
    Q_INVOKABLE void footerAppeared();

    Q_INVOKABLE void startReconnect();
    // The bank link took the reconnect request.
    Q_INVOKABLE void takeReconnect();
    Q_INVOKABLE void openMonthClose();
    Q_INVOKABLE void updateValue();
    // The side panel closes; an editor's route on the screen's presenter is cleared with it.
    Q_INVOKABLE void closePanel();

public Q_SLOTS:
    // The services' data changed: the displayed account, trust, categories, check mode, open
    // questions, access, recorded values or the offline state.
    void refresh();

Q_SIGNALS:
    void headerChanged();
    void sectionsChanged();
    void listChanged();
    void panelChanged();
    void confirmChanged();
    void actionErrorChanged();
    void reconnectItemIdChanged();
    // The account is gone: whoever shows the screen closes it.
    void closeRequested();

private:
    QDate today() const;
    void refreshTrend();
    void refreshFeed();
    void syncValues();
    void syncCards();
    void setPanel(Panel panel);
    void setActionError(const QString &error);
    std::optional<records::AccountTrustState> trustEntry() const;

    AccountDetailServices &m_services;
    const records::BudgetAccount m_account;
    const std::string m_accountId;
    QPointer<backend::AccountDetailModel> m_detail;
    AccountTrendCardModel *m_trend = nullptr;
    transactions::TransactionFeedListModel *m_feed = nullptr;
    shell::SlideOverPresenter *m_slideOver = nullptr;
    // The registry's, the window's and the session's: each outlives the screen.
    AccountDetailPanels *m_panels = nullptr;
    shell::AuthenticatedShell *m_shell = nullptr;
    shell::SessionPageStores *m_stores = nullptr;
    CardStatementModel *m_statement = nullptr;
    AccountValueCardModel *m_valueCard = nullptr;
    // The panel's view goes on the turn after the panel closes, so the form goes then too.
    QPointer<UpdateAccountValueForm> m_valueForm;
    QPointer<EditAccountForm> m_editForm;

    HeaderTexts m_header;
    DetailSections m_sections;
    BankLinkKind m_bankLink = BankLinkKind::None;
    StatusCard m_bankLinkCard;
    StatusCard m_closeStatus;
    std::optional<bool> m_checksAutomatically;
    bool m_canEdit = false;
    bool m_isOffline = false;
    // Which kind of value binding the last sync made, so that only a change re-binds.
    std::optional<std::pair<bool, bool>> m_valueFlags;
    bool m_shown = false;

    Panel m_panel = Panel::None;
    bool m_confirmingDelete = false;
    QString m_actionError;
    QString m_reconnectItemId;
    // Lets a write that answers after the screen went know it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace fenlark::accounts::detail
