#pragma once

#include "backend/records/BudgetAccount.h"
#include "features/debt/panels/page/DebtTermsForm.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace fenlark::debt {

// The new debt's panel: name, current balance, kind, an optional account to link, APR,
// minimum, due day, original balance, start date (on an inline calendar) and notes, sent as one
// add. With an account linked the balance is the account's, shown read-only and not sent; the
// typed one is kept for when the link goes. A failed save keeps every value. Main thread only.
// The base named in full: the QML type registry matches a prototype by its qualified name.
class DebtAddForm : public fenlark::debt::DebtTermsForm
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the debt panels")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QString linkedAccountLabel READ linkedAccountLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool hasLinkedAccount READ hasLinkedAccount NOTIFY changed FINAL)
    Q_PROPERTY(bool isBalanceReadOnly READ isBalanceReadOnly NOTIFY changed FINAL)
    Q_PROPERTY(QString linkedBalanceText READ linkedBalanceText NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceSource READ balanceSource NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceSourceIcon READ balanceSourceIcon NOTIFY changed FINAL)
    Q_PROPERTY(QString startDateKey READ startDateKey NOTIFY changed FINAL)
    Q_PROPERTY(QString startDateText READ startDateText NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *accountOptions READ accountOptions CONSTANT FINAL)

public:
    struct Dependencies
    {
        DebtStore *store = nullptr;
        std::vector<records::BudgetAccount> accounts;
        std::function<void()> close;
        std::function<QDate()> today = {};
    };

    explicit DebtAddForm(Dependencies dependencies, QObject *parent = nullptr);
    ~DebtAddForm() override;

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString linkedAccountLabel() const;
    bool hasLinkedAccount() const { return !m_linkedAccountId.isEmpty(); }
    bool isBalanceReadOnly() const { return linkedAccount() != nullptr; }
    // The linked account's owed balance, "" without a link.
    QString linkedBalanceText() const;
    // "Credit Card · Balance from Everyday Card in Accounts", …; "" without a link.
    QString balanceSource() const;
    QString balanceSourceIcon() const;
    // The balance the save checks: the account's when linked (it is then not sent), else the
    // field's.
    std::optional<double> effectiveCurrentBalance() const;
    QString startDateKey() const;
    // "Mar 5, 2025": the start date row's value.
    QString startDateText() const;
    bool canSave() const override;
    listmodel::KeyedListModel *accountOptions() { return &m_accountOptions; }
    const listmodel::KeyedList<DebtOptionRow> &accountOptionModel() const { return m_accountOptions; }

    // "" for none; an id not offered changes nothing.
    Q_INVOKABLE void selectAccount(const QString &accountId);
    // "yyyy-MM-dd" from the start date's inline calendar, which stays open.
    Q_INVOKABLE void setStartDateKey(const QString &key);
    Q_INVOKABLE void save();

private:
    const records::BudgetAccount *linkedAccount() const;
    void rebuildLists() override;

    std::vector<records::BudgetAccount> m_accounts;
    QString m_name;
    QString m_linkedAccountId;
    QDate m_startDate;
    listmodel::KeyedList<DebtOptionRow> m_accountOptions;
};

} // namespace fenlark::debt
