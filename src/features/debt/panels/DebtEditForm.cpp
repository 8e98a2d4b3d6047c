/*
 * Edits one existing debt, shows its recent payments, and can mark it inactive. The constructor
 * copies the debt, fills the fields from it and starts loading the payment detail, which arrives
 * later and refreshes the lists. save() and deactivate() share one busy flag and both end in
 * finish(), which shows the failure or closes the panel. The copied debt is never changed, so it
 * remains the stored state that save() compares the notes and kind against.
 */
#include "features/debt/panels/DebtEditForm.h"

#include "backend/facade/BackendArgs.h"
#include "backend/records/QtText.h"
#include "features/debt/rules/DebtFormRules.h"
#include "features/debt/rules/DebtNumberText.h"
#include "features/debt/store/DebtStore.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>

namespace fenlark::debt {

namespace {

// Puts this panel's strings in the "DebtEdit" context, for free functions as well as methods.
struct EditTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtEdit)
};

// Limits the rows, not the totals: with 8 payments the list has 5 rows and paymentCountText()
// still counts 8.
constexpr std::size_t kShownPayments = 5;

// A date that cannot be parsed is shown as stored, so the row keeps some date text instead of a
// blank.
QString paymentDateLabel(const records::Text &date)
{
    const QDate day = ui::DateText::dayOfKey(std::string_view(date));
    return day.isValid() ? ui::DateText::dayWithYear(day) : records::qstr(date);
}

} // namespace

// Fields are filled from m_debt, not from dependencies.debt, which has already been moved out. The
// names paired with the payment fields are what delegates read, so renaming one means changing the
// QML too.
DebtEditForm::DebtEditForm(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_store(dependencies.store)
    , m_debt(std::move(dependencies.debt))
    , m_close(std::move(dependencies.close))
    , m_recordPayment(std::move(dependencies.recordPayment))
    , m_originalBalanceText(formatDecimalField(m_debt.originalBalance))
    , m_currentBalance(m_debt.currentBalance)
    , m_interestRateText(formatDecimalField(m_debt.interestRate))
    , m_minimumPaymentText(formatDecimalField(m_debt.minimumPayment))
    , m_paymentDueDay(debtFormDueDay(m_debt.paymentDueDay))
    , m_notes(m_debt.notes ? records::qstr(*m_debt.notes) : QString())
    , m_type(records::qstr(m_debt.type))
    , m_typeOptions(debtOptionRoles())
    , m_dueDays(debtOptionRoles())
    , m_payments({{"key", listmodel::field<&DebtPaymentRow::key>},
                  {"dateText", listmodel::field<&DebtPaymentRow::dateText>},
                  {"amountText", listmodel::field<&DebtPaymentRow::amountText>},
                  {"breakdown", listmodel::field<&DebtPaymentRow::breakdown>}})
{
    // Fills the lists first, with no payments yet; loadDetail() then starts the request and
    // refills them when the detail comes.
    rebuildLists();
    loadDetail();
}

DebtEditForm::~DebtEditForm() = default;

QString DebtEditForm::name() const { return records::qstr(m_debt.name); }

bool DebtEditForm::isBalanceReadOnly() const { return debtBalanceIsReadOnly(m_debt); }

QString DebtEditForm::storedBalanceText() const { return ui::MoneyText::full(m_debt.currentBalance); }

// save(), canSave() and the hint all use this value. For an editable debt, 0 passes, while -20 or
// an empty field gives nullopt. A read-only balance ignores what was typed.
std::optional<double> DebtEditForm::effectiveCurrentBalance() const
{
    if (isBalanceReadOnly())
        return m_debt.currentBalance;
    return m_currentBalance && *m_currentBalance >= 0 ? m_currentBalance : std::nullopt;
}

// Stores finite numbers and turns everything else into nullopt. Negative values are kept here and
// filtered in effectiveCurrentBalance(), so the field can still show them.
void DebtEditForm::setCurrentBalance(const QVariant &amount)
{
    bool ok = false;
    const double value = amount.toDouble(&ok);
    // Without the finite test a NaN would pass, compare unequal to itself and emit changed() on
    // each call.
    const std::optional<double> balance = ok && amount.isValid() && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    if (balance == m_currentBalance)
        return;
    m_currentBalance = balance;
    Q_EMIT changed();
}

QString DebtEditForm::balanceSource() const { return debtBalanceSourceLine(m_debt, m_type); }

// Runs the same rule as balanceSource() but keeps the icon it writes and drops the line, so the
// two always come from the same inputs.
QString DebtEditForm::balanceSourceIcon() const
{
    QString icon;
    debtBalanceSourceLine(m_debt, m_type, &icon);
    return icon;
}

void DebtEditForm::setOriginalBalanceText(const QString &text)
{
    if (text == m_originalBalanceText)
        return;
    m_originalBalanceText = text;
    Q_EMIT changed();
}

void DebtEditForm::setInterestRateText(const QString &text)
{
    if (text == m_interestRateText)
        return;
    m_interestRateText = text;
    Q_EMIT changed();
}

void DebtEditForm::setMinimumPaymentText(const QString &text)
{
    if (text == m_minimumPaymentText)
        return;
    m_minimumPaymentText = text;
    Q_EMIT changed();
}

QString DebtEditForm::dueDayText() const { return EditTr::tr("Day %1 of the month").arg(m_paymentDueDay); }

void DebtEditForm::setNotes(const QString &notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    Q_EMIT changed();
}

// Empty until the detail has loaded, which keeps "not known yet" apart from zero payments. The
// count goes in as %n so translations can pick the plural form.
QString DebtEditForm::paymentCountText() const
{
    if (!m_detail)
        return QString();
    return EditTr::tr("%n payment(s)", nullptr, int(m_detail->payments.size()));
}

QString DebtEditForm::totalPaidText() const { return m_detail ? ui::MoneyText::full(m_detail->totalPaid) : QString(); }

QString DebtEditForm::totalInterestText() const { return m_detail ? ui::MoneyText::full(m_detail->totalInterestPaid) : QString(); }

// Checks the balance that would be sent, not the raw field, so a read-only debt is not held back
// by an empty field.
bool DebtEditForm::canSave() const
{
    return m_canEdit && !m_isSaving &&
           debtFormNumbersValid(m_originalBalanceText, effectiveCurrentBalance(), m_interestRateText, m_minimumPaymentText);
}

void DebtEditForm::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT changed();
}

QString DebtEditForm::deactivateTitle() const { return EditTr::tr("Mark %1 inactive").arg(name()); }

void DebtEditForm::togglePicker(DebtPicker picker)
{
    m_expanded = debtToggledPicker(m_expanded, picker);
    Q_EMIT changed();
}

// A debt linked to an account keeps its kind, so the call is ignored there, as it is for an
// unknown kind. The source line also depends on the kind and is read again after the emit in
// rebuildLists().
void DebtEditForm::selectType(const QString &type)
{
    if (!showsType() || !debtTypeOptions().contains(type))
        return;
    m_type = type;
    m_expanded = DebtPicker::None;
    rebuildLists();
}

// Days 1 to 31 are stored and close the picker; others leave both the day and the picker as they
// were.
void DebtEditForm::selectDueDay(int day)
{
    if (day < 1 || day > 31)
        return;
    m_paymentDueDay = day;
    m_expanded = DebtPicker::None;
    rebuildLists();
}

// Sends the whole set of terms, not just the changed ones; notes and kind are added under
// conditions of their own. A store that has gone away gives a message instead of a call.
void DebtEditForm::save()
{
    if (m_isSaving || !m_canEdit)
        return;
    // Taken once, so the value that is checked is the value that is sent.
    const std::optional<double> balance = effectiveCurrentBalance();
    if (!debtFormNumbersValid(m_originalBalanceText, balance, m_interestRateText, m_minimumPaymentText)) {
        m_errorMessage = EditTr::tr("Enter valid numbers for the balances, rate, and minimum payment.");
        Q_EMIT changed();
        return;
    }
    if (!m_store) {
        m_errorMessage = QString::fromStdString(DebtStoreError{}.description());
        Q_EMIT changed();
        return;
    }
    backend::BackendArgs args;
    // The number dereferences rely on the debtFormNumbersValid() check above having passed for
    // these same texts.
    args.set("debtId", m_debt.id.str())
        .set("originalBalance", *readDebtNumber(m_originalBalanceText))
        .set("currentBalance", *balance)
        .set("interestRate", *readDebtNumber(m_interestRateText))
        .set("minimumPayment", *readDebtNumber(m_minimumPaymentText))
        .set("paymentDueDay", double(m_paymentDueDay));
    // Trimmed before the test, so spaces alone count as cleared: a stored "Call first" changed to
    // "  " sends "", while a debt that never had a note sends no key.
    const QString notes = m_notes.trimmed();
    // A stored note cleared is sent as cleared; leaving the key out would keep it.
    if (!notes.isEmpty() || (m_debt.notes && !m_debt.notes->view().empty()))
        args.set("notes", notes.toStdString());
    // Sent only when it differs from the stored kind. The showsType() test repeats the one in
    // selectType(), so a linked debt never sends a kind.
    if (showsType() && m_type != records::qstr(m_debt.type))
        args.set("type", m_type.toStdString());
    // Must precede subscribe(), since a completion that arrives at once runs finish(), and its
    // cleared flag would otherwise be overwritten.
    m_isSaving = true;
    m_errorMessage.reset();
    Q_EMIT changed();
    // Guards against the form being destroyed while the request is under way; the callback then
    // finds null.
    QPointer<DebtEditForm> self(this);
    m_saving.add(m_store->updateDebt(args)
                     .subscribe([](const std::string &) {},
                                [self](const rx::Completion<DebtStoreFailure> &completion) {
                                    if (!self)
                                        return;
                                    self->finish(completion.isFailure() ? std::optional<QString>(QString::fromStdString(
                                                                              debtFailureMessage(completion.error(), "Try again.")))
                                                                        : std::nullopt);
                                }));
}

// Asks the store to delete the debt by id. Unsaved edits in the fields are not sent. Sharing
// m_isSaving with save() keeps the two from running together.
void DebtEditForm::deactivate()
{
    if (m_isSaving || !m_canEdit || !m_store)
        return;
    m_isSaving = true;
    m_errorMessage.reset();
    Q_EMIT changed();
    QPointer<DebtEditForm> self(this);
    m_saving.add(m_store->deleteDebt(m_debt.id.str())
                     .subscribe([](const std::string &) {},
                                [self](const rx::Completion<DebtStoreFailure> &completion) {
                                    if (!self)
                                        return;
                                    self->finish(completion.isFailure() ? std::optional<QString>(QString::fromStdString(
                                                                              debtFailureMessage(completion.error(), "Try again.")))
                                                                        : std::nullopt);
                                }));
}

// Common end of save() and deactivate(). The busy flag drops before changed(), so views that read
// canSave() in response see the form idle again.
void DebtEditForm::finish(const std::optional<QString> &failure)
{
    m_isSaving = false;
    m_errorMessage = failure;
    Q_EMIT changed();
    // Last on purpose: the callback may tear the panel down, and no member is used after it.
    if (!failure && m_close)
        m_close();
}

// Hands over the debt as it was opened, without the edits in the fields, and does nothing while a
// save is running or editing is locked.
void DebtEditForm::openRecordPayment()
{
    if (m_recordPayment && !m_isSaving && m_canEdit)
        m_recordPayment(m_debt);
}

void DebtEditForm::cancel()
{
    if (m_close)
        m_close();
}

// Loading does not set m_isSaving, so fields can be edited and saved before it finishes. Without a
// store the detail simply stays empty.
void DebtEditForm::loadDetail()
{
    if (!m_store)
        return;
    QPointer<DebtEditForm> self(this);
    m_loading.add(m_store->loadDebtDetail(m_debt.id.str())
                      .subscribe(
                          [self](std::optional<DebtDetail> detail) {
                              if (!self)
                                  return;
                              // No detail from the store becomes an empty one, so hasDetail()
                              // turns true and the count reads zero instead of staying blank as if
                              // still loading.
                              self->m_detail = detail ? std::move(detail) : std::optional<DebtDetail>(DebtDetail{});
                              self->rebuildLists();
                          },
                          [self](const rx::Completion<DebtStoreFailure> &completion) {
                              // A failed load reports its message but leaves m_detail as it was;
                              // the terms can still be edited and saved.
                              if (self && completion.isFailure()) {
                                  self->m_errorMessage = QString::fromStdString(debtFailureMessage(completion.error(), "Try again."));
                                  Q_EMIT self->changed();
                              }
                          }));
}

// Rebuilds the kinds, the due days and the payment rows together and emits changed() once, also
// for the count and totals that come from m_detail.
void DebtEditForm::rebuildLists()
{
    m_typeOptions.setRows(debtTypeRows(m_type));
    m_dueDays.setRows(debtDueDayRows(m_paymentDueDay));
    std::vector<DebtPaymentRow> rows;
    if (m_detail) {
        // Takes the first rows in the order the store gave them; nothing is sorted here.
        for (std::size_t i = 0; i < m_detail->payments.size() && i < kShownPayments; ++i) {
            const DebtPaymentRecord &payment = m_detail->payments[i];
            rows.push_back({records::qstr(payment.id), paymentDateLabel(payment.date), ui::MoneyText::full(payment.amount),
                            debtPaymentBreakdown(payment)});
        }
    }
    m_payments.setRows(std::move(rows));
    Q_EMIT changed();
}

} // namespace fenlark::debt
