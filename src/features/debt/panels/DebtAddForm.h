/*
 * Declares the state behind the panel that adds a debt and its QML face. One changed() signal
 * serves the properties that can vary, while the three list models keep a fixed address and get
 * new rows instead. QML writes through setters or invokables, and save() turns the collected
 * members into one store call. The store is borrowed and may vanish; the accounts and callbacks
 * are held by the form itself.
 */
#pragma once

#include "backend/records/BudgetAccount.h"
#include "features/debt/panels/DebtFormLists.h"
#include "platform/reactive/CancellableBag.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace fenlark::debt {

class DebtStore;

// The new debt's panel: name, current balance, kind, an optional account to link, APR,
// minimum, due day, original balance, start date and notes, sent as one add. A failed save
// keeps every value. Main thread only.
class DebtAddForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the debt panels")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QVariant currentBalance READ currentBalanceValue NOTIFY changed FINAL)
    Q_PROPERTY(QString type READ type NOTIFY changed FINAL)
    Q_PROPERTY(QString linkedAccountLabel READ linkedAccountLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool hasLinkedAccount READ hasLinkedAccount NOTIFY changed FINAL)
    Q_PROPERTY(QString originalBalanceText READ originalBalanceText WRITE setOriginalBalanceText NOTIFY changed FINAL)
    Q_PROPERTY(QString interestRateText READ interestRateText WRITE setInterestRateText NOTIFY changed FINAL)
    Q_PROPERTY(QString minimumPaymentText READ minimumPaymentText WRITE setMinimumPaymentText NOTIFY changed FINAL)
    Q_PROPERTY(QString dueDayText READ dueDayText NOTIFY changed FINAL)
    Q_PROPERTY(QString startDateKey READ startDateKey NOTIFY changed FINAL)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed FINAL)
    // A DebtPicker value (QML compares it with DebtPicker.Type, ...).
    Q_PROPERTY(int expanded READ expandedValue NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *typeOptions READ typeOptions CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *accountOptions READ accountOptions CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *dueDays READ dueDays CONSTANT FINAL)

public:
    // What the creator passes in; the constructor takes it by value and empties it.
    struct Dependencies
    {
        // Not owned. Null is allowed: the form still works as input, and save() reports an error.
        DebtStore *store = nullptr;
        // Accounts offered for linking, listed in this order after the "None" row.
        std::vector<records::BudgetAccount> accounts;
        // Run after a successful save and on cancel; when empty, both simply skip it.
        std::function<void()> close;
        // Supplies the initial start date, for instance a fixed day in a test; empty falls back to
        // the system date.
        std::function<QDate()> today = {};
    };

    explicit DebtAddForm(Dependencies dependencies, QObject *parent = nullptr);
    // Defined in the .cpp, where DebtStore is a complete type.
    ~DebtAddForm() override;

    QString name() const { return m_name; }
    void setName(const QString &name);
    // Empty means no usable number has been entered, which is different from a balance of 0.
    const std::optional<double> &currentBalance() const { return m_currentBalance; }
    // No balance becomes an invalid QVariant, which QML sees as undefined; handing that back to
    // setCurrentBalance() gives no balance again.
    QVariant currentBalanceValue() const { return m_currentBalance ? QVariant(*m_currentBalance) : QVariant(); }
    Q_INVOKABLE void setCurrentBalance(const QVariant &amount);
    QString type() const { return m_type; }
    QString linkedAccountLabel() const;
    // Tests the stored id alone and does not look the account up in the list.
    bool hasLinkedAccount() const { return !m_linkedAccountId.isEmpty(); }
    // The raw text of the field, kept as typed so half-finished input is not rewritten under the
    // cursor.
    QString originalBalanceText() const { return m_originalBalanceText; }
    void setOriginalBalanceText(const QString &text);
    QString interestRateText() const { return m_interestRateText; }
    void setInterestRateText(const QString &text);
    QString minimumPaymentText() const { return m_minimumPaymentText; }
    void setMinimumPaymentText(const QString &text);
    int paymentDueDay() const { return m_paymentDueDay; }
    QString dueDayText() const;
    QString startDateKey() const;
    QString notes() const { return m_notes; }
    void setNotes(const QString &notes);
    DebtPicker expanded() const { return m_expanded; }
    int expandedValue() const { return int(m_expanded); }
    // True when the form is editable and idle, the trimmed name is not empty and the numbers pass
    // debtFormNumbersValid().
    bool canSave() const;
    bool isSaving() const { return m_isSaving; }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    bool canEdit() const { return m_canEdit; }
    // Locks saving only: setters, pickers and cancel() go on working while it is false.
    void setCanEdit(bool canEdit);
    // The model belongs to the form and its address stays the same, hence CONSTANT; callers must
    // not delete it or keep it longer than the form.
    listmodel::KeyedListModel *typeOptions() { return &m_typeOptions; }
    listmodel::KeyedListModel *accountOptions() { return &m_accountOptions; }
    const listmodel::KeyedList<DebtOptionRow> &accountOptionModel() const { return m_accountOptions; }
    listmodel::KeyedListModel *dueDays() { return &m_dueDays; }

    void togglePicker(DebtPicker picker);
    // From QML, a DebtPicker value.
    Q_INVOKABLE void togglePickerValue(int picker) { togglePicker(DebtPicker(picker)); }
    // Must match an entry of debtTypeOptions() exactly; other text is ignored.
    Q_INVOKABLE void selectType(const QString &type);
    // "" for none.
    Q_INVOKABLE void selectAccount(const QString &accountId);
    // Days outside 1 to 31 are ignored.
    Q_INVOKABLE void selectDueDay(int day);
    // "yyyy-MM-dd"; the calendar stays open.
    Q_INVOKABLE void setStartDateKey(const QString &key);
    // Returns at once; the outcome arrives later through isSaving, errorMessage and the close
    // callback.
    Q_INVOKABLE void save();
    // Calls the close callback even during a save and sends nothing itself.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    // Shared by the properties that vary, so one emit makes QML read them all again. The text
    // setters compare first, which stops two-way bindings from looping.
    void changed();

private:
    void rebuildLists();

    // A QPointer, so a store destroyed first reads as null instead of dangling.
    QPointer<DebtStore> m_store;
    std::vector<records::BudgetAccount> m_accounts;
    std::function<void()> m_close;
    QString m_name;
    std::optional<double> m_currentBalance;
    // The kind sent when the user never opens the picker.
    QString m_type = QStringLiteral("Credit Card");
    // Empty for no link; save() then leaves out "accountId".
    QString m_linkedAccountId;
    QString m_originalBalanceText;
    QString m_interestRateText;
    QString m_minimumPaymentText;
    int m_paymentDueDay = 15;
    // Later changes accept valid days only, through setStartDateKey().
    QDate m_startDate;
    QString m_notes;
    DebtPicker m_expanded = DebtPicker::None;
    // True from just before the store call until its completion; it blocks a second save.
    bool m_isSaving = false;
    bool m_canEdit = true;
    // Cleared when a save passes its checks, so an old failure does not stay up beside a running
    // one.
    std::optional<QString> m_errorMessage;
    listmodel::KeyedList<DebtOptionRow> m_typeOptions;
    listmodel::KeyedList<DebtOptionRow> m_accountOptions;
    listmodel::KeyedList<DebtOptionRow> m_dueDays;
    // Holds the subscription of the running save. Declared last, it is destroyed before the
    // members the callback touches.
    rx::CancellableBag m_saving;
};

} // namespace fenlark::debt
