/*
 * Declares the state behind the panel that edits one debt, and the row type of its payment
 * history. A copy of the debt stays fixed while separate members hold the edits, so properties
 * that depend on the copy alone are CONSTANT and the rest share changed(). The payment detail is
 * optional and filled after construction, so its texts start out blank. Saving and deactivating
 * report through the same busy flag and message.
 */
#pragma once

#include "features/debt/exports/DebtItem.h"
#include "features/debt/panels/DebtFormLists.h"
#include "features/debt/records/DebtDetail.h"
#include "platform/reactive/CancellableBag.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace fenlark::debt {

class DebtStore;

// One recorded payment as the history reads it.
struct DebtPaymentRow
{
    // The payment's id, which identifies the row when the list is rebuilt.
    QString key;
    // Formatted day, or the stored text when that is not a valid date.
    QString dateText;
    QString amountText;
    QString breakdown;

    // Compares all fields, so a payment whose amount changed differs from its old row although the
    // key is the same.
    bool operator==(const DebtPaymentRow &) const = default;
};

// The edit panel of one debt: its balance (read-only when the linked account supplies it), APR,
// minimum, due day, original balance, notes and, without an account, its kind; its recorded
// payments with two totals; record a payment and mark it inactive. A cleared note is sent as
// cleared. A failed save keeps every value. Main thread only.
class DebtEditForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the debt panels")
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(bool isBalanceReadOnly READ isBalanceReadOnly CONSTANT FINAL)
    Q_PROPERTY(QString storedBalanceText READ storedBalanceText CONSTANT FINAL)
    Q_PROPERTY(QVariant currentBalance READ currentBalanceValue NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceSource READ balanceSource NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceSourceIcon READ balanceSourceIcon NOTIFY changed FINAL)
    Q_PROPERTY(bool showsBalanceHint READ showsBalanceHint NOTIFY changed FINAL)
    Q_PROPERTY(bool showsType READ showsType CONSTANT FINAL)
    Q_PROPERTY(QString type READ type NOTIFY changed FINAL)
    Q_PROPERTY(QString originalBalanceText READ originalBalanceText WRITE setOriginalBalanceText NOTIFY changed FINAL)
    Q_PROPERTY(QString interestRateText READ interestRateText WRITE setInterestRateText NOTIFY changed FINAL)
    Q_PROPERTY(QString minimumPaymentText READ minimumPaymentText WRITE setMinimumPaymentText NOTIFY changed FINAL)
    Q_PROPERTY(QString dueDayText READ dueDayText NOTIFY changed FINAL)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed FINAL)
    // A DebtPicker value (QML compares it with DebtPicker.Type, ...).
    Q_PROPERTY(int expanded READ expandedValue NOTIFY changed FINAL)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY changed FINAL)
    Q_PROPERTY(QString paymentCountText READ paymentCountText NOTIFY changed FINAL)
    Q_PROPERTY(QString totalPaidText READ totalPaidText NOTIFY changed FINAL)
    Q_PROPERTY(QString totalInterestText READ totalInterestText NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(QString deactivateTitle READ deactivateTitle CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *typeOptions READ typeOptions CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *dueDays READ dueDays CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *payments READ payments CONSTANT FINAL)

public:
    // Passed by value and moved from in the constructor.
    struct Dependencies
    {
        // Borrowed. With null no detail loads, save() gives an error and deactivate() does
        // nothing.
        DebtStore *store = nullptr;
        // The debt as stored when the panel opens; the form keeps its own copy.
        DebtItem debt;
        // Run after a successful save or deactivation and on cancel; may be empty.
        std::function<void()> close;
        // Opens the record-payment panel of the debt in this one's place.
        std::function<void(const DebtItem &)> recordPayment;
    };

    // Starts loading the payment detail at once, so the store can be called before the constructor
    // returns.
    explicit DebtEditForm(Dependencies dependencies, QObject *parent = nullptr);
    // Defined in the .cpp, where DebtStore is complete.
    ~DebtEditForm() override;

    QString name() const;
    bool isBalanceReadOnly() const;
    QString storedBalanceText() const;
    // The balance sent: the stored one when read-only, else the field's when 0 or more.
    std::optional<double> effectiveCurrentBalance() const;
    // The edited value, negative ones included; undefined in QML when there is none.
    // effectiveCurrentBalance() decides what is sent.
    QVariant currentBalanceValue() const { return m_currentBalance ? QVariant(*m_currentBalance) : QVariant(); }
    Q_INVOKABLE void setCurrentBalance(const QVariant &amount);
    QString balanceSource() const;
    QString balanceSourceIcon() const;
    // True when the balance is editable but unusable: empty or, say, -5. A value of 0 needs no
    // hint.
    bool showsBalanceHint() const { return !isBalanceReadOnly() && !effectiveCurrentBalance(); }
    // A linked debt hides its kind, and save() and selectType() follow the same test.
    bool showsType() const { return !m_debt.accountId; }
    QString type() const { return m_type; }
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
    // False while loading and after a failed load; true once the store has answered, even with no
    // detail.
    bool hasDetail() const { return m_detail.has_value(); }
    QString paymentCountText() const;
    QString totalPaidText() const;
    QString totalInterestText() const;
    bool canSave() const;
    bool isSaving() const { return m_isSaving; }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    bool canEdit() const { return m_canEdit; }
    // While false, saving, deactivating and recording a payment are blocked; the fields still take
    // values.
    void setCanEdit(bool canEdit);
    QString deactivateTitle() const;
    // Owned by the form at a fixed address, hence CONSTANT; new choices replace the rows, not the
    // model.
    listmodel::KeyedListModel *typeOptions() { return &m_typeOptions; }
    listmodel::KeyedListModel *dueDays() { return &m_dueDays; }
    listmodel::KeyedListModel *payments() { return &m_payments; }
    const listmodel::KeyedList<DebtPaymentRow> &paymentModel() const { return m_payments; }

    void togglePicker(DebtPicker picker);
    // From QML, a DebtPicker value.
    Q_INVOKABLE void togglePickerValue(int picker) { togglePicker(DebtPicker(picker)); }
    // Ignored for a linked debt and for a kind that debtTypeOptions() does not contain.
    Q_INVOKABLE void selectType(const QString &type);
    Q_INVOKABLE void selectDueDay(int day);
    Q_INVOKABLE void save();
    // Closes the panel when the store succeeds; on failure the panel stays open with the message.
    Q_INVOKABLE void deactivate();
    Q_INVOKABLE void openRecordPayment();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    // One signal for the varying properties; setters skip it when the value is the same, so
    // bindings settle.
    void changed();

private:
    void loadDetail();
    void rebuildLists();
    // An empty failure means success, and success alone closes the panel.
    void finish(const std::optional<QString> &failure);

    // Turns null if the store is destroyed first; it is tested before each use.
    QPointer<DebtStore> m_store;
    // Must stay declared above the edited fields: members are initialised in declaration order,
    // and those fields read from it.
    DebtItem m_debt;
    std::function<void()> m_close;
    std::function<void(const DebtItem &)> m_recordPayment;
    QString m_originalBalanceText;
    // Starts from the stored balance. For a read-only debt changes to it are not sent.
    std::optional<double> m_currentBalance;
    QString m_interestRateText;
    QString m_minimumPaymentText;
    int m_paymentDueDay = 15;
    QString m_notes;
    QString m_type;
    // Empty until the store answers; the count and total texts are blank as long as it is.
    std::optional<DebtDetail> m_detail;
    DebtPicker m_expanded = DebtPicker::None;
    // Set for both save() and deactivate(), cleared in finish().
    bool m_isSaving = false;
    bool m_canEdit = true;
    // Shared by loading and saving: a new save clears a load failure that is still showing.
    std::optional<QString> m_errorMessage;
    listmodel::KeyedList<DebtOptionRow> m_typeOptions;
    listmodel::KeyedList<DebtOptionRow> m_dueDays;
    listmodel::KeyedList<DebtPaymentRow> m_payments;
    // Kept apart from m_saving because the load begins in the constructor and can overlap a save.
    rx::CancellableBag m_loading;
    // Holds the subscriptions of both save() and deactivate().
    rx::CancellableBag m_saving;
};

} // namespace fenlark::debt
