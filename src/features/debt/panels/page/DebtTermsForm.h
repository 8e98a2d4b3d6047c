#pragma once

#include "features/debt/panels/page/DebtFormLists.h"
#include "features/debt/store/DebtStoreError.h"
#include "platform/reactive/CancellableBag.h"
#include "platform/reactive/Publisher.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace fenlark::debt {

class DebtStore;

// What the new debt's panel and a debt's edit panel share: the terms a debt is saved with
// (current balance, kind, APR, minimum, due day, original balance, notes), their inline pickers,
// and one save at a time that keeps every value when it fails and closes the panel once it is
// accepted. Main thread only.
class DebtTermsForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the debt panels")
    Q_PROPERTY(QVariant currentBalance READ currentBalanceValue NOTIFY changed FINAL)
    Q_PROPERTY(QString type READ type NOTIFY changed FINAL)
    Q_PROPERTY(QString originalBalanceText READ originalBalanceText WRITE setOriginalBalanceText NOTIFY changed FINAL)
    Q_PROPERTY(QString interestRateText READ interestRateText WRITE setInterestRateText NOTIFY changed FINAL)
    Q_PROPERTY(QString minimumPaymentText READ minimumPaymentText WRITE setMinimumPaymentText NOTIFY changed FINAL)
    Q_PROPERTY(QString dueDayText READ dueDayText NOTIFY changed FINAL)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed FINAL)
    // A DebtPicker value (QML compares it with DebtPicker.Type, ...).
    Q_PROPERTY(int expanded READ expandedValue NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *typeOptions READ typeOptions CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *dueDays READ dueDays CONSTANT FINAL)

public:
    ~DebtTermsForm() override;

    const std::optional<double> &currentBalance() const { return m_currentBalance; }
    QVariant currentBalanceValue() const { return m_currentBalance ? QVariant(*m_currentBalance) : QVariant(); }
    // A finite number, or nothing for anything else.
    Q_INVOKABLE void setCurrentBalance(const QVariant &amount);
    QString type() const { return label(m_type.value); }
    QString originalBalanceText() const { return m_originalBalanceText; }
    void setOriginalBalanceText(const QString &text);
    QString interestRateText() const { return m_interestRateText; }
    void setInterestRateText(const QString &text);
    QString minimumPaymentText() const { return m_minimumPaymentText; }
    void setMinimumPaymentText(const QString &text);
    int paymentDueDay() const { return m_paymentDueDay; }
    QString dueDayText() const;
    QString notes() const { return m_notes; }
    void setNotes(const QString &notes);
    DebtPicker expanded() const { return m_expanded; }
    int expandedValue() const { return int(m_expanded); }
    virtual bool canSave() const = 0;
    bool isSaving() const { return m_isSaving; }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    bool canEdit() const { return m_canEdit; }
    void setCanEdit(bool canEdit);
    listmodel::KeyedListModel *typeOptions() { return &m_typeOptions; }
    listmodel::KeyedListModel *dueDays() { return &m_dueDays; }

    void togglePicker(DebtPicker picker);
    // From QML, a DebtPicker value.
    Q_INVOKABLE void togglePickerValue(int picker) { togglePicker(DebtPicker(picker)); }
    // One of the seven kinds, where the form offers the kind; the picker closes.
    Q_INVOKABLE void selectType(const QString &type);
    // 1 to 31; the picker closes.
    Q_INVOKABLE void selectDueDay(int day);
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();

protected:
    DebtTermsForm(DebtStore *store, std::function<void()> close, QObject *parent);

    virtual bool offersType() const { return true; }
    // The numbers valid with `balance` as the current balance, and a store to send them to; when
    // not, the error says why.
    bool readyToSave(const std::optional<double> &balance);
    // Sends one write: saving until it ends; closed when accepted, every value kept and the
    // failure shown when not.
    void send(rx::Publisher<std::string, DebtStoreFailure> write);
    // The pickers' lists from the values; then `changed`.
    virtual void rebuildLists();

    QPointer<DebtStore> m_store;
    std::function<void()> m_close;
    std::optional<double> m_currentBalance;
    records::Spelled<DebtType> m_type{DebtType::CreditCard};
    QString m_originalBalanceText;
    QString m_interestRateText;
    QString m_minimumPaymentText;
    int m_paymentDueDay = 15;
    QString m_notes;
    DebtPicker m_expanded = DebtPicker::None;
    bool m_isSaving = false;
    bool m_canEdit = true;
    std::optional<QString> m_errorMessage;
    listmodel::KeyedList<DebtOptionRow> m_typeOptions;
    listmodel::KeyedList<DebtOptionRow> m_dueDays;

private:
    void finish(const std::optional<QString> &failure);

    rx::CancellableBag m_saving;
};

} // namespace fenlark::debt
