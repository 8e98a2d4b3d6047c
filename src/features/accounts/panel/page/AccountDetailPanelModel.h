#pragma once

#include "shell/AccountKind.h"
#include "backend/records/BudgetAccount.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace fenlark::backend {
class AccountDetailModel;
}

namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::accounts {

struct AccountPanelRow;

class AccountCategoryPicker;
class AccountPanelServices;

// The account panel's detail view: the header's controls, the balance lines, the trend with its
// ranges, what the activity area shows, the transactions by month and day with each row's
// category control, the editor of the opened transaction and the category change. Every text is
// chosen here. Main thread only.
class AccountDetailPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account panel host makes its detail model.")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")
    Q_MOC_INCLUDE("features/accounts/panel/page/AccountCategoryPicker.h")
    Q_PROPERTY(QString accountId READ accountId NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString name READ name NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY accountChanged FINAL)
    Q_PROPERTY(fenlark::shell::AccountKind::Value accountType READ accountType NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString institution READ institution NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString accountSubtype READ accountSubtype NOTIFY accountChanged FINAL)
    Q_PROPERTY(bool showsWalletLabel READ showsWalletLabel NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString walletLabel READ walletLabel NOTIFY accountChanged FINAL)
    Q_PROPERTY(bool showsManageConnection READ showsManageConnection NOTIFY accountChanged FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY accountChanged FINAL)
    Q_PROPERTY(bool canUpdateValue READ canUpdateValue NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString askAboutLabel READ askAboutLabel NOTIFY accountChanged FINAL)
    // {title, value, destructive, separatorBefore} per row of the account menu, in order.
    Q_PROPERTY(QVariantList menuItems READ menuItems NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY accountChanged FINAL)
    Q_PROPERTY(bool showsCreditBalance READ showsCreditBalance NOTIFY accountChanged FINAL)
    Q_PROPERTY(bool showsLimitLine READ showsLimitLine NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString limitLine READ limitLine NOTIFY accountChanged FINAL)
    Q_PROPERTY(bool isCreditCard READ isCreditCard NOTIFY accountChanged FINAL)
    Q_PROPERTY(bool isLoan READ isLoan NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString loanNote READ loanNote NOTIFY accountChanged FINAL)
    Q_PROPERTY(bool isInvestment READ isInvestment NOTIFY accountChanged FINAL)
    // One point per bucket, x counting from 0.
    Q_PROPERTY(QList<QPointF> trendLine READ trendLine NOTIFY trendChanged FINAL)
    Q_PROPERTY(double trendCount READ trendCount NOTIFY trendChanged FINAL)
    Q_PROPERTY(double trendMin READ trendMin NOTIFY trendChanged FINAL)
    Q_PROPERTY(double trendMax READ trendMax NOTIFY trendChanged FINAL)
    Q_PROPERTY(bool trendIsDebt READ trendIsDebt NOTIFY accountChanged FINAL)
    Q_PROPERTY(bool trendLoading READ trendLoading NOTIFY trendChanged FINAL)
    // {key, selected} per range, in order.
    Q_PROPERTY(QVariantList ranges READ ranges NOTIFY trendChanged FINAL)
    Q_PROPERTY(Activity activity READ activity NOTIFY activityChanged FINAL)
    Q_PROPERTY(bool showsFooter READ showsFooter NOTIFY activityChanged FINAL)
    Q_PROPERTY(QString footerText READ footerText NOTIFY activityChanged FINAL)
    // Rows: key, kind, label (a transaction's title), amountText, isInflow, transactionId, pills
    // ({id, name, icon, text, fill, border, dot} per pill), isSplit, isFixed, opensPicker,
    // accessibleName, chipAccessibleName, amountAccessibleName.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)
    // The appearance the pills' colours are resolved for; the view tells it.
    Q_PROPERTY(bool isDark READ isDark WRITE setDark NOTIFY isDarkChanged FINAL)
    Q_PROPERTY(fenlark::shell::SlideOverPresenter *transactionPresenter READ transactionPresenter CONSTANT FINAL)
    Q_PROPERTY(QString editingTransactionId READ editingTransactionId NOTIFY editingChanged FINAL)
    Q_PROPERTY(fenlark::accounts::AccountCategoryPicker *picker READ picker NOTIFY pickerChanged FINAL)

public:
    enum class Activity { Values, Loading, Transactions, InvestmentEmpty, Empty };
    Q_ENUM(Activity)
    // The value block leads an investment's list; the footer ends a list with more pages.
    enum class RowKind { Month, Day, Transaction, ValueBlock, Footer };
    Q_ENUM(RowKind)

    static constexpr const char *kRanges[] = {"1W", "1M", "3M", "YTD", "1Y", "ALL"};

    explicit AccountDetailPanelModel(AccountPanelServices &services, QObject *parent = nullptr);
    ~AccountDetailPanelModel() override;

    // The host's account and the facade's model of it; the panel keeps both until told again.
    void show(const records::BudgetAccount &account, backend::AccountDetailModel *detail);
    // The categories or access changed.
    void refreshRows();

    QString accountId() const;
    QString title() const;
    QString name() const;
    QString subtitle() const;
    shell::AccountKind::Value accountType() const { return shell::AccountKind::of(m_account.type); }
    QString institution() const;
    QString accountSubtype() const;
    bool showsWalletLabel() const;
    QString walletLabel() const;
    bool showsManageConnection() const;
    bool canEdit() const;
    bool canUpdateValue() const;
    QString askAboutLabel() const;
    QVariantList menuItems() const;
    QString balanceText() const;
    bool showsCreditBalance() const;
    bool showsLimitLine() const;
    QString limitLine() const;
    bool isCreditCard() const { return m_account.type == records::AccountType::CreditCard; }
    bool isLoan() const { return m_account.type == records::AccountType::Loan; }
    QString loanNote() const;
    bool isInvestment() const { return m_account.type == records::AccountType::Investment; }
    QList<QPointF> trendLine() const;
    double trendCount() const { return double(trendLine().size()); }
    double trendMin() const;
    double trendMax() const;
    bool trendIsDebt() const { return isCreditCard() || isLoan(); }
    bool trendLoading() const;
    QVariantList ranges() const;
    Activity activity() const;
    bool showsFooter() const;
    QString footerText() const;
    listmodel::KeyedListModel *rows() const;
    bool isDark() const { return m_isDark; }
    void setDark(bool dark);
    shell::SlideOverPresenter *transactionPresenter() const { return m_presenter; }
    const QString &editingTransactionId() const { return m_editingId; }
    AccountCategoryPicker *picker() const { return m_picker; }

    // The panel came on screen, or left it.
    Q_INVOKABLE void setShown(bool shown);
    Q_INVOKABLE void selectRange(const QString &key);
    // A transaction row, or the list's end, came on screen.
    Q_INVOKABLE void rowAppeared(const QString &transactionId);
    Q_INVOKABLE void footerAppeared();
    // Opens the transaction's editor over the panel.
    Q_INVOKABLE void openTransaction(const QString &transactionId);
    // The editor was closed from outside: its route goes.
    Q_INVOKABLE void closeEditor();
    Q_INVOKABLE void hideAccount();
    Q_INVOKABLE void markClosed();
    Q_INVOKABLE void openHoldings();
    // A row of the account menu, by its value.
    Q_INVOKABLE void runMenu(const QString &value);
    // The dropdown of a row's category; null for a row that has none.
    Q_INVOKABLE fenlark::accounts::AccountCategoryPicker *makePicker(const QString &transactionId);
    // Saves the chosen category unless it is the row's own.
    Q_INVOKABLE void assignCategory(const QString &transactionId, const QString &categoryId);

Q_SIGNALS:
    void accountChanged();
    void trendChanged();
    void activityChanged();
    void editingChanged();
    void pickerChanged();
    void isDarkChanged();
    // The page's toaster shows it.
    void toastRequested(const QString &title, const QString &description, bool destructive);
    void updateValueRequested();
    void deleteRequested();
    // The picker was answered: the dropdown closes.
    void pickerClosed();

private:
    void watchDetail();
    void transactionsChanged();
    void setEditing(const QString &id);

    AccountPanelServices &m_services;
    records::BudgetAccount m_account;
    QPointer<backend::AccountDetailModel> m_detail;
    QMetaObject::Connection m_detailConnections[6];
    bool m_shown = false;
    std::string m_presentedId;
    listmodel::KeyedList<AccountPanelRow> *m_rows;
    shell::SlideOverPresenter *m_presenter;
    QString m_editingId;
    AccountCategoryPicker *m_picker = nullptr;
    bool m_isDark = false;
};

} // namespace fenlark::accounts
