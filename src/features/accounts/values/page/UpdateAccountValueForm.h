#pragma once

#include "backend/records/BudgetAccount.h"

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace fenlark::accounts {

class AccountValuesStore;

// The form that records what an account is worth on a day: the amount (prefilled with the latest
// value, or an asset's balance), the day (today at most), a notice when that day already has a
// value, the texts that say what a value does to the balance, and the save through the values
// store. A failed save keeps the form open with its error; a saved value dismisses it. Main
// thread only.
class UpdateAccountValueForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The value form's opener makes it.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY changed FINAL)
    // A number, or undefined while the field reads as nothing.
    Q_PROPERTY(QVariant amount READ amount NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed FINAL)
    Q_PROPERTY(QString date READ date NOTIFY changed FINAL)
    Q_PROPERTY(QString maximumDate READ maximumDate CONSTANT FINAL)
    Q_PROPERTY(QString replacesNotice READ replacesNotice NOTIFY changed FINAL)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    // The amount field takes the focus when the form opens on an account without values.
    Q_PROPERTY(bool focusesAmount READ focusesAmount CONSTANT FINAL)

public:
    using Today = std::function<QDate()>;

    // `store` may be missing: saving then fails with the store's not-configured text.
    UpdateAccountValueForm(AccountValuesStore *store, records::BudgetAccount account, Today today = {},
                           QLocale locale = QLocale(), QObject *parent = nullptr);

    void setAccount(const records::BudgetAccount &account);
    // A member who may only look is offered no save.
    void setCanEdit(bool canEdit);

    QString title() const;
    QString subtitle() const;
    QString amountLabel() const;
    QVariant amount() const;
    const QString &amountText() const { return m_amountText; }
    QString date() const;
    QString maximumDate() const;
    QString replacesNotice() const;
    QString explanation() const;
    const QString &errorMessage() const { return m_errorMessage; }
    bool isSaving() const { return m_isSaving; }
    bool canSave() const;
    bool focusesAmount() const { return m_focusesAmount; }

    // The amount field's reading: a number, or undefined for none.
    Q_INVOKABLE void setAmount(const QVariant &amount);
    // A "yyyy-MM-dd" day; a day after today or one that does not read is refused.
    Q_INVOKABLE void setDate(const QString &day);
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    // Cancelled, closed, or saved: the opener takes the form away.
    void dismissed();

private:
    const std::vector<records::AccountValueEntry> &values() const;

    QPointer<AccountValuesStore> m_store;
    records::BudgetAccount m_account;
    QLocale m_locale;
    QDate m_today;
    QDate m_date;
    QString m_amountText;
    QString m_errorMessage;
    bool m_isSaving = false;
    bool m_focusesAmount = false;
    bool m_canEdit = true;
};

} // namespace fenlark::accounts
