#pragma once

#include "backend/records/BudgetAccount.h"
#include "features/accounts/page/NetWorthHeaderModel.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>

namespace fenlark::realtime {
class TimerSource;
}

namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::accounts {

class AccountsPageServices;
struct AccountColumnRow;
struct AccountSetupRow;
struct InvestmentQuestionRow;

// The accounts page: which state it shows, the visibility filter, the sections in one or two
// columns, the side panel, the cards, the delete and disconnect dialogs, the reconnect of a bank
// link and the page's toaster.
// Every text is chosen here; the views draw. Main thread only.
class AccountsPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccountsPages makes the accounts page's model.")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool isUpdatingAccounts READ isUpdatingAccounts NOTIFY contentChanged FINAL)
    Q_PROPERTY(ListState listState READ listState NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool showsVisibilityFilter READ showsVisibilityFilter NOTIFY contentChanged FINAL)
    Q_PROPERTY(Filter visibilityFilter READ visibilityFilter NOTIFY contentChanged FINAL)
    // {value, label} per filter, in order.
    Q_PROPERTY(QVariantList filterOptions READ filterOptions CONSTANT FINAL)
    Q_PROPERTY(Width widthBucket READ widthBucket NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool isTwoColumns READ isTwoColumns NOTIFY contentChanged FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *leftRows READ leftRows CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rightRows READ rightRows CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *setupRows READ setupRows CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *questionRows READ questionRows CONSTANT FINAL)
    Q_PROPERTY(QString questionsError READ questionsError NOTIFY cardsChanged FINAL)
    Q_PROPERTY(fenlark::accounts::NetWorthHeaderModel *header READ header CONSTANT FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY contentChanged FINAL)
    Q_PROPERTY(PanelKind panelKind READ panelKind NOTIFY panelChanged FINAL)
    Q_PROPERTY(PanelMode panelMode READ panelMode NOTIFY panelChanged FINAL)
    Q_PROPERTY(QString panelId READ panelId NOTIFY panelChanged FINAL)
    Q_PROPERTY(QString panelTitle READ panelTitle NOTIFY panelChanged FINAL)
    // The account whose detail screen lies over its panel (its month close is reached there);
    // empty while none does.
    Q_PROPERTY(QString detailAccountId READ detailAccountId NOTIFY panelChanged FINAL)
    Q_PROPERTY(QUrl detailScreen READ detailScreen CONSTANT FINAL)
    Q_PROPERTY(bool isDeleteDialogShown READ isDeleteDialogShown NOTIFY dialogsChanged FINAL)
    Q_PROPERTY(QString deleteMessage READ deleteMessage NOTIFY dialogsChanged FINAL)
    // {title, destructive, kind} per button, in order.
    Q_PROPERTY(QVariantList deleteActions READ deleteActions NOTIFY dialogsChanged FINAL)
    Q_PROPERTY(bool isUnlinkDialogShown READ isUnlinkDialogShown NOTIFY dialogsChanged FINAL)
    Q_PROPERTY(QString unlinkMessage READ unlinkMessage NOTIFY dialogsChanged FINAL)
    // The page's one toast at a time: the outcomes of its backend actions.
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster CONSTANT FINAL)

public:
    enum class ListState { Empty, NoMatch, Sections };
    Q_ENUM(ListState)
    enum class Filter { All, Shared, PrivateOnly };
    Q_ENUM(Filter)
    enum class Width { Compact, Large, ExtraLarge };
    Q_ENUM(Width)
    enum class PanelKind { None, Account, Setup };
    Q_ENUM(PanelKind)
    enum class PanelMode { View, Edit, Value };
    Q_ENUM(PanelMode)
    enum class RowKind { Header, Account };
    Q_ENUM(RowKind)
    enum class DeleteChoice { StopSyncing, Delete };
    Q_ENUM(DeleteChoice)
    // An account row's menu item, as the view's menu hands it back (named apart from the
    // panel's modes, as QML sees every value of the class in one scope).
    enum class RowAction { MenuViewHoldings, MenuUpdateValue, MenuEdit, MenuDelete };
    Q_ENUM(RowAction)
    enum class NoteKind { None, Credit, Utilisation };
    Q_ENUM(NoteKind)
    // What a row's thumbnail shows over its tint: our monogram of a known institution, the
    // backend's logo of the institution, or the symbol of the account's kind.
    enum class Thumbnail { Monogram, Logo, Symbol };
    Q_ENUM(Thumbnail)

    // Without timers the toaster uses Qt's.
    explicit AccountsPageModel(AccountsPageServices &services, QObject *parent = nullptr,
                               std::shared_ptr<realtime::TimerSource> timers = nullptr);
    ~AccountsPageModel() override;

    bool isLoading() const;
    bool isUpdatingAccounts() const;
    ListState listState() const { return m_listState; }
    bool showsVisibilityFilter() const { return m_showsFilter; }
    Filter visibilityFilter() const { return m_filter; }
    QVariantList filterOptions() const;
    Width widthBucket() const { return m_width; }
    bool isTwoColumns() const { return m_twoColumns; }
    listmodel::KeyedListModel *leftRows() const;
    listmodel::KeyedListModel *rightRows() const;
    listmodel::KeyedListModel *setupRows() const;
    listmodel::KeyedListModel *questionRows() const;
    const QString &questionsError() const { return m_questionsError; }
    NetWorthHeaderModel *header() const { return m_header; }
    bool canEdit() const;
    PanelKind panelKind() const { return m_panelKind; }
    PanelMode panelMode() const { return m_panelMode; }
    const QString &panelId() const { return m_panelId; }
    QString panelTitle() const;
    const QString &detailAccountId() const { return m_detailAccountId; }
    QUrl detailScreen() const;
    bool isDeleteDialogShown() const { return m_pendingDeletion.has_value(); }
    QString deleteMessage() const;
    QVariantList deleteActions() const;
    bool isUnlinkDialogShown() const { return m_unlinkTarget.has_value(); }
    QString unlinkMessage() const;
    shell::SettingsToaster *toaster() const { return m_toaster; }

    // What the adapter tells the page.
    void accountsChanged();
    void dataChanged(); // trust states, history, bank links or access
    void questionsChanged();
    void pendingAccountChanged();
    // The page is shown or gone; going drops a pending link.
    Q_INVOKABLE void setShown(bool shown);

    Q_INVOKABLE void setPageWidth(qreal width);
    Q_INVOKABLE void setVisibilityFilter(fenlark::accounts::AccountsPageModel::Filter filter);
    Q_INVOKABLE void toggleAccountPanel(const QString &accountId);
    Q_INVOKABLE void openAccountPanel(const QString &accountId, fenlark::accounts::AccountsPageModel::PanelMode mode);
    Q_INVOKABLE void closePanel();
    // The user closed the side panel column.
    Q_INVOKABLE void panelDismissed();
    // The account panel's "Account details": the detail screen of the account it shows, over it.
    Q_INVOKABLE void openAccountDetail(const QString &accountId);
    // Its panel closed itself (Escape, its close button, the account deleted there).
    Q_INVOKABLE void closeAccountDetail();
    Q_INVOKABLE void openSetup(const QString &itemId);
    Q_INVOKABLE void finishSetup();
    Q_INVOKABLE void viewHoldings(const QString &accountId);
    Q_INVOKABLE void openInvestments();
    Q_INVOKABLE void presentAddAccount();
    Q_INVOKABLE void manageBanks();
    Q_INVOKABLE void trustAction(const QString &accountId);
    Q_INVOKABLE void requestDeletion(const QString &accountId);
    Q_INVOKABLE void chooseDeleteAction(fenlark::accounts::AccountsPageModel::DeleteChoice choice);
    Q_INVOKABLE void dismissDeleteDialog();
    // The sheet closed, by a button or not: it is dismissed on the next turn, after the
    // button's choice has run on the account it was about.
    Q_INVOKABLE void deleteDialogClosed();
    Q_INVOKABLE void requestDisconnect(const QString &accountId);
    Q_INVOKABLE void confirmDisconnect();
    Q_INVOKABLE void dismissUnlinkDialog();
    Q_INVOKABLE void unlinkDialogClosed();
    Q_INVOKABLE void answerQuestion(const QString &accountId, bool isInvestment);

    // For tests and the side panel.
    std::optional<double> pendingDeletionCount() const { return m_pendingDeletionCount; }

Q_SIGNALS:
    void contentChanged();
    void cardsChanged();
    void panelChanged();
    void dialogsChanged();

private:
    const records::BudgetAccount *account(const QString &id) const;
    void rebuild();
    void rebuildSetups();
    void rebuildQuestions();
    void setPanel(PanelKind kind, const QString &id);
    void showToast(const QString &title, const QString &description, bool destructive);
    void startReconnect(const QString &itemId);
    void consumePendingAccount();

    AccountsPageServices &m_services;
    shell::SettingsToaster *m_toaster;
    NetWorthHeaderModel *m_header;
    listmodel::KeyedList<AccountColumnRow> *m_left;
    listmodel::KeyedList<AccountColumnRow> *m_right;
    listmodel::KeyedList<AccountSetupRow> *m_setups;
    listmodel::KeyedList<InvestmentQuestionRow> *m_questions;
    ListState m_listState = ListState::Empty;
    bool m_showsFilter = false;
    Filter m_filter = Filter::All;
    Width m_width = Width::ExtraLarge;
    bool m_twoColumns = false;
    PanelKind m_panelKind = PanelKind::None;
    PanelMode m_panelMode = PanelMode::View;
    QString m_panelId;
    QString m_detailAccountId;
    bool m_setupFinished = false;
    std::optional<records::BudgetAccount> m_pendingDeletion;
    std::optional<double> m_pendingDeletionCount;
    std::optional<records::BudgetAccount> m_unlinkTarget;
    QString m_busyQuestionId;
    QString m_questionsError;
    bool m_shown = false;
    std::vector<std::string> m_accountIds;
};

} // namespace fenlark::accounts
