/*
 * Backs the edit panel of one debt: it fills the fields from the debt it was given, loads the
 * payment history in the background, and turns the fields into one update when saved. The balance
 * has two sources, the stored one for a read-only debt and the typed one otherwise, and
 * effectiveCurrentBalance() is where canSave() and save() both get it. Until the history arrives
 * its texts are blank and its list is empty. Saving and deactivating both go out through the base
 * form's send().
 */
#include "features/debt/panels/page/DebtEditForm.h"

#include "backend/facade/BackendArgs.h"
#include "backend/records/QtText.h"
#include "features/debt/rules/DebtFormRules.h"
#include "features/debt/rules/DebtNumberText.h"
#include "features/debt/store/DebtStore.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDate>

namespace fenlark::debt {

namespace {

// Gives the code here, lambdas included, a tr() whose lookup context is DebtEdit. Translations are
// found by that context, so changing it would lose them.
struct EditTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtEdit)
};

// Caps only the rows listed; the count and the totals still cover the whole history.
constexpr std::size_t kShownPayments = 5;

// A date that cannot be read as a day is shown as stored, so the row never has an invalid date in
// it.
QString paymentDateLabel(const records::Text &date)
{
    const QDate day = ui::DateText::dayOfKey(std::string_view(date));
    return day.isValid() ? ui::DateText::dayWithYear(day) : records::qstr(date);
}

} // namespace

// m_debt is the form's own copy and stays as it was given. The CONSTANT properties depend on that,
// and save() compares the note and kind against it.
DebtEditForm::DebtEditForm(Dependencies dependencies, QObject *parent)
    : DebtTermsForm(dependencies.store, std::move(dependencies.close), parent)
    , m_debt(std::move(dependencies.debt))
    , m_recordPayment(std::move(dependencies.recordPayment))
    , m_payments({{"key", listmodel::field<&DebtPaymentRow::key>},
                  {"dateText", listmodel::field<&DebtPaymentRow::dateText>},
                  {"amountText", listmodel::field<&DebtPaymentRow::amountText>},
                  {"breakdown", listmodel::field<&DebtPaymentRow::breakdown>}})
{
    m_originalBalanceText = formatDecimalField(m_debt.originalBalance);
    m_currentBalance = m_debt.currentBalance;
    m_interestRateText = formatDecimalField(m_debt.interestRate);
    m_minimumPaymentText = formatDecimalField(m_debt.minimumPayment);
    m_paymentDueDay = debtFormDueDay(m_debt.paymentDueDay);
    m_notes = m_debt.notes ? records::qstr(*m_debt.notes) : QString();
    m_type = m_debt.type;
    // Comes after the fields are filled, so the lists start from this debt's values. The history
    // is not there yet, so the payment list starts empty.
    rebuildLists();
    loadDetail();
}

DebtEditForm::~DebtEditForm() = default;

QString DebtEditForm::name() const { return records::qstr(m_debt.name); }

bool DebtEditForm::isBalanceReadOnly() const { return debtBalanceIsReadOnly(m_debt); }

QString DebtEditForm::storedBalanceText() const { return ui::MoneyText::full(m_debt.currentBalance); }

std::optional<double> DebtEditForm::effectiveCurrentBalance() const
{
    if (isBalanceReadOnly())
        return m_debt.currentBalance;
    // A typed balance below 0 counts as none: -5 gives no value, while 0 is accepted as a paid-off
    // balance.
    return m_currentBalance && *m_currentBalance >= 0 ? m_currentBalance : std::nullopt;
}

// Uses the kind now picked in the form, not the stored one, so the line follows an unsaved choice.
QString DebtEditForm::balanceSource() const { return debtBalanceSourceLine(m_debt, label(m_type.value)); }

QString DebtEditForm::balanceSourceIcon() const
{
    QString icon;
    // The same rule picks the line and its icon, so the two agree; here only the icon is kept.
    debtBalanceSourceLine(m_debt, label(m_type.value), &icon);
    return icon;
}

QString DebtEditForm::paymentCountText() const
{
    // Blank means not loaded yet, which differs from a loaded history with no payments, counted as
    // 0.
    if (!m_detail)
        return QString();
    return EditTr::tr("%n payment(s)", nullptr, int(m_detail->payments.size()));
}

QString DebtEditForm::totalPaidText() const { return m_detail ? ui::MoneyText::full(m_detail->totalPaid) : QString(); }

QString DebtEditForm::totalInterestText() const { return m_detail ? ui::MoneyText::full(m_detail->totalInterestPaid) : QString(); }

bool DebtEditForm::canSave() const
{
    // A read-only debt is judged on its stored balance, so whatever the balance field holds cannot
    // decide the outcome.
    return m_canEdit && !m_isSaving &&
           debtFormNumbersValid(m_originalBalanceText, effectiveCurrentBalance(), m_interestRateText, m_minimumPaymentText);
}

QString DebtEditForm::deactivateTitle() const { return EditTr::tr("Mark %1 inactive").arg(name()); }

void DebtEditForm::save()
{
    if (m_isSaving || !m_canEdit)
        return;
    const std::optional<double> balance = effectiveCurrentBalance();
    // Must come before the arguments are built: the dereferences below count on a present balance
    // and readable numbers.
    if (!readyToSave(balance))
        return;
    backend::BackendArgs args;
    args.set("debtId", m_debt.id.str()).set("originalBalance", *readDebtNumber(m_originalBalanceText));
    // The account keeps a linked debt's balance; the backend refuses one sent.
    if (!isBalanceReadOnly())
        args.set("currentBalance", *balance);
    args.set("interestRate", *readDebtNumber(m_interestRateText))
        .set("minimumPayment", *readDebtNumber(m_minimumPaymentText))
        .set("paymentDueDay", double(m_paymentDueDay));
    // Trimmed first, so a field of only spaces counts as empty.
    const QString notes = m_notes.trimmed();
    // A stored note cleared is sent as cleared; leaving the key out would keep it.
    if (!notes.isEmpty() || (m_debt.notes && !m_debt.notes->view().empty()))
        args.set("notes", notes.toStdString());
    // The kind goes along only when it was changed and no account is linked.
    if (showsType() && m_type != m_debt.type)
        args.set("type", std::string(m_type.text()));
    send(m_store->updateDebt(args));
}

void DebtEditForm::deactivate()
{
    // Needs only the debt's id, so unlike save() it does not look at the fields, and a half-typed
    // number does not block it.
    if (m_isSaving || !m_canEdit || !m_store)
        return;
    send(m_store->deleteDebt(m_debt.id.str()));
}

void DebtEditForm::openRecordPayment()
{
    // Hands over the debt as it was given to this form; edits not yet saved are not in it.
    if (m_recordPayment && !m_isSaving && m_canEdit)
        m_recordPayment(m_debt);
}

void DebtEditForm::loadDetail()
{
    if (!m_store)
        return;
    // The answer can come after the panel has closed, so the callbacks check this pointer before
    // touching the form.
    QPointer<DebtEditForm> self(this);
    m_loading.add(m_store->loadDebtDetail(m_debt.id.str())
                      .subscribe(
                          [self](std::optional<DebtDetail> detail) {
                              if (!self)
                                  return;
                              // An answer without a detail becomes an empty one, so the panel
                              // shows a loaded history of no payments instead of staying blank.
                              self->m_detail = detail ? std::move(detail) : std::optional<DebtDetail>(DebtDetail{});
                              self->rebuildLists();
                          },
                          [self](const rx::Completion<DebtStoreFailure> &completion) {
                              // On failure m_detail stays unset, so the count and totals stay
                              // blank beside the message.
                              if (self && completion.isFailure()) {
                                  self->m_errorMessage = QString::fromStdString(debtFailureMessage(completion.error(), EditTr::tr("Try again.").toStdString()));
                                  Q_EMIT self->changed();
                              }
                          }));
}

void DebtEditForm::rebuildLists()
{
    std::vector<DebtPaymentRow> rows;
    if (m_detail) {
        // Takes the first rows in the order the detail holds them: of 12 payments 5 are listed,
        // while the count still reads 12.
        for (std::size_t i = 0; i < m_detail->payments.size() && i < kShownPayments; ++i) {
            const DebtPaymentRecord &payment = m_detail->payments[i];
            rows.push_back({records::qstr(payment.id), paymentDateLabel(payment.date), ui::MoneyText::full(payment.amount),
                            debtPaymentBreakdown(payment)});
        }
    }
    m_payments.setRows(std::move(rows));
    DebtTermsForm::rebuildLists();
}

} // namespace fenlark::debt
