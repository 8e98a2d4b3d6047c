#pragma once

#include "features/debt/exports/DebtItem.h"
#include "features/debt/panels/page/DebtFormLists.h"
#include "platform/reactive/CancellableBag.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace fenlark::debt {

class DebtStore;

// The record-payment panel of one debt: the amount (or the minimum with one click), the date,
// and an optional statement breakdown into principal, interest, escrow and fees, with the note
// of how this debt's balance follows a payment. The date row opens a calendar inline, which stays
// open while days are picked. A debt whose balance comes from an account that neither syncs nor
// is a loan moves only with a row on that account: the note says so and no save is offered. A part that is typed but does not read as 0 or
// more blocks the save and is named; blank parts are 0. A failed save keeps every value.
// Main thread only.
class DebtRecordPaymentForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the debt panels")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    // A number, or undefined for no amount (the amount field's own reading).
    Q_PROPERTY(QVariant amount READ amountValue NOTIFY changed FINAL)
    Q_PROPERTY(QString payMinimumText READ payMinimumText CONSTANT FINAL)
    Q_PROPERTY(QString dateKey READ dateKey NOTIFY changed FINAL)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed FINAL)
    // A DebtPicker value: None, or Date while the calendar is open.
    Q_PROPERTY(int expanded READ expandedValue NOTIFY changed FINAL)
    Q_PROPERTY(bool showAllocation READ showAllocation WRITE setShowAllocation NOTIFY changed FINAL)
    Q_PROPERTY(QString principalText READ principalText WRITE setPrincipalText NOTIFY changed FINAL)
    Q_PROPERTY(QString interestText READ interestText WRITE setInterestText NOTIFY changed FINAL)
    Q_PROPERTY(QString escrowText READ escrowText WRITE setEscrowText NOTIFY changed FINAL)
    Q_PROPERTY(QString feesText READ feesText WRITE setFeesText NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceNote READ balanceNote CONSTANT FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)

public:
    struct Dependencies
    {
        DebtStore *store = nullptr;
        DebtItem debt;
        std::function<void()> close;
        std::function<QDate()> today = {};
    };

    explicit DebtRecordPaymentForm(Dependencies dependencies, QObject *parent = nullptr);
    ~DebtRecordPaymentForm() override;

    QString title() const;
    const std::optional<double> &amount() const { return m_amount; }
    QVariant amountValue() const { return m_amount ? QVariant(*m_amount) : QVariant(); }
    // From the amount field: a number, or anything else for none.
    Q_INVOKABLE void setAmount(const QVariant &amount);
    void setAmountValue(std::optional<double> amount);
    QString payMinimumText() const;
    QDate date() const { return m_date; }
    void setDate(const QDate &date);
    QString dateKey() const;
    QString dateText() const;
    // From the calendar: "yyyy-MM-dd".
    Q_INVOKABLE void setDateKey(const QString &key);
    DebtPicker expanded() const { return m_expanded; }
    int expandedValue() const { return int(m_expanded); }
    Q_INVOKABLE void toggleDatePicker();
    bool showAllocation() const { return m_showAllocation; }
    void setShowAllocation(bool shown);
    QString principalText() const { return m_parts[0]; }
    QString interestText() const { return m_parts[1]; }
    QString escrowText() const { return m_parts[2]; }
    QString feesText() const { return m_parts[3]; }
    void setPrincipalText(const QString &text) { setPart(0, text); }
    void setInterestText(const QString &text) { setPart(1, text); }
    void setEscrowText(const QString &text) { setPart(2, text); }
    void setFeesText(const QString &text) { setPart(3, text); }
    QString balanceNote() const;
    bool canSave() const;
    bool isSaving() const { return m_isSaving; }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    bool canEdit() const { return m_canEdit; }
    void setCanEdit(bool canEdit);

    Q_INVOKABLE void payMinimum();
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();

private:
    void setPart(int index, const QString &text);
    // Whether the backend logs a payment on this debt (it refuses one on an account it cannot move).
    bool canLog() const;

    QPointer<DebtStore> m_store;
    DebtItem m_debt;
    std::function<void()> m_close;
    std::optional<double> m_amount;
    QDate m_date;
    DebtPicker m_expanded = DebtPicker::None;
    bool m_showAllocation = false;
    QString m_parts[4];
    bool m_isSaving = false;
    bool m_canEdit = true;
    std::optional<QString> m_errorMessage;
    rx::CancellableBag m_saving;
};

} // namespace fenlark::debt
