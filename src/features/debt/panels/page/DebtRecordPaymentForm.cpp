/*
 * Holds the values entered for one payment on a debt and sends them to the store as a single
 * write. Setters keep a value and emit changed(), and the getters work out their texts and rules
 * from the kept state on each read. save() checks that state again, turns the optional breakdown
 * into numbers, marks the form busy and subscribes to the store's result. The completion clears
 * the busy mark, then either shows a message with all values left in place or calls the close
 * callback.
 */
#include "features/debt/panels/page/DebtRecordPaymentForm.h"

#include "backend/records/QtText.h"
#include "features/debt/rules/DebtNumberText.h"
#include "features/debt/store/DebtStore.h"
#include "platform/core/Clock.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTime>

#include <chrono>
#include <cmath>
#include <map>

namespace fenlark::debt {

namespace {

// Supplies a static tr() in the DebtRecordPayment context, so partName(), which belongs to no
// QObject, can translate too. Translations are looked up under this context name, so renaming it
// loses them.
struct PaymentTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtRecordPayment)
};

// Indexed like m_parts and partName(): index 2 is escrow in all three. A change of order must be
// made in each of them and in the header's accessors.
constexpr const char *kPartKeys[4] = {"principalPaid", "interestPaid", "escrowPaid", "feesPaid"};

QString partName(int index)
{
    switch (index) {
    case 0: return PaymentTr::tr("Principal");
    case 1: return PaymentTr::tr("Interest");
    case 2: return PaymentTr::tr("Escrow");
    default: return PaymentTr::tr("Fees");
    }
}

} // namespace

// Today is read once, here, so a form left open past midnight keeps its starting date. The system
// clock serves when no today function is given.
DebtRecordPaymentForm::DebtRecordPaymentForm(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_store(dependencies.store)
    , m_debt(std::move(dependencies.debt))
    , m_close(std::move(dependencies.close))
    , m_date(dependencies.today ? dependencies.today() : platform::systemClock()->today())
{
}

DebtRecordPaymentForm::~DebtRecordPaymentForm() = default;

QString DebtRecordPaymentForm::title() const { return PaymentTr::tr("Payment to %1").arg(records::qstr(m_debt.name)); }

void DebtRecordPaymentForm::setAmount(const QVariant &amount)
{
    // An undefined value, text that is no number, an infinity and NaN all become no amount.
    // Keeping NaN out also matters to the comparison in setAmountValue(), because NaN never equals
    // itself and would signal a change each time.
    bool ok = false;
    const double value = amount.toDouble(&ok);
    setAmountValue(ok && amount.isValid() && std::isfinite(value) ? std::optional<double>(value) : std::nullopt);
}

void DebtRecordPaymentForm::setAmountValue(std::optional<double> amount)
{
    if (amount == m_amount)
        return;
    m_amount = amount;
    Q_EMIT changed();
}

QString DebtRecordPaymentForm::payMinimumText() const
{
    return PaymentTr::tr("Pay minimum (%1)").arg(ui::MoneyText::full(m_debt.minimumPayment));
}

void DebtRecordPaymentForm::setDate(const QDate &date)
{
    // An invalid date leaves the previous day standing, so m_date is not blanked by a bad key.
    if (date == m_date || !date.isValid())
        return;
    m_date = date;
    Q_EMIT changed();
}

QString DebtRecordPaymentForm::dateKey() const { return m_date.toString(QStringLiteral("yyyy-MM-dd")); }

QString DebtRecordPaymentForm::dateText() const { return ui::DateText::dayWithYear(m_date); }

void DebtRecordPaymentForm::setDateKey(const QString &key) { setDate(ui::DateText::dayOfKey(QStringView(key))); }

void DebtRecordPaymentForm::toggleDatePicker()
{
    m_expanded = debtToggledPicker(m_expanded, DebtPicker::Date);
    Q_EMIT changed();
}

void DebtRecordPaymentForm::setShowAllocation(bool shown)
{
    if (shown == m_showAllocation)
        return;
    m_showAllocation = shown;
    Q_EMIT changed();
}

void DebtRecordPaymentForm::setPart(int index, const QString &text)
{
    // The index is not checked here; the header's four setters pass 0 to 3.
    if (text == m_parts[index])
        return;
    m_parts[index] = text;
    Q_EMIT changed();
}

QString DebtRecordPaymentForm::balanceNote() const
{
    // The loan test comes first, so a loan that also syncs gets the loan text. The last linked
    // case, neither loan nor synced, is the one where canLog() is false; keep the two in step.
    if (m_debt.linkedAccount && m_debt.linkedAccount->type == records::AccountType::Loan)
        return PaymentTr::tr("This logs the payment in history. Your loan balance changes when you update its statement balance in "
                             "Accounts or your connected lender reports a new balance.");
    if (m_debt.linkedAccount && m_debt.linkedAccount->balanceAutoSyncs)
        return PaymentTr::tr("This logs the payment in history. Your connected account updates the balance.");
    if (m_debt.linkedAccount)
        return PaymentTr::tr("This debt's balance comes from %1: record the payment there as a transfer in Transactions, and "
                             "the debt follows.")
            .arg(records::qstr(m_debt.linkedAccount->name));
    return PaymentTr::tr("This reduces the manual balance by the principal entered, or the payment total if no breakdown is provided.");
}

bool DebtRecordPaymentForm::canLog() const
{
    return !m_debt.linkedAccount || m_debt.linkedAccount->type == records::AccountType::Loan || m_debt.linkedAccount->balanceAutoSyncs;
}

bool DebtRecordPaymentForm::canSave() const
{
    const std::optional<double> &value = m_amount;
    return m_canEdit && canLog() && !m_isSaving && value && *value > 0;
}

void DebtRecordPaymentForm::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT changed();
}

void DebtRecordPaymentForm::payMinimum()
{
    // Rounds to whole cents: 41.666 becomes 4166.6, then 4167, then 41.67. A minimum that is not
    // finite becomes 0, which canSave() turns down.
    const double cents = std::round(m_debt.minimumPayment * 100) / 100;
    setAmountValue(std::isfinite(cents) ? cents : 0.0);
}

void DebtRecordPaymentForm::save()
{
    // Repeats the conditions of canSave() because save() can be invoked directly. Returning while
    // a save runs keeps a second call from logging the payment twice.
    if (m_isSaving || !m_canEdit || !canLog())
        return;
    const std::optional<double> value = m_amount;
    // Written as a negated "greater than" so that NaN would fail as well; "less than or equal to
    // 0" would let it through.
    if (!value || !(*value > 0)) {
        m_errorMessage = PaymentTr::tr("Enter a valid payment amount.");
        Q_EMIT changed();
        return;
    }
    // Stays empty while the breakdown is hidden, even if parts were typed earlier. With it shown,
    // all four keys are sent.
    std::map<std::string, double> parts;
    if (m_showAllocation) {
        for (int i = 0; i < 4; ++i) {
            // A blank part is 0; a typed one that is no amount of 0 or more is named, not sent as 0.
            if (m_parts[i].trimmed().isEmpty()) {
                parts[kPartKeys[i]] = 0;
                continue;
            }
            const std::optional<double> part = readDebtNumber(m_parts[i]);
            // The first bad part ends the save before anything is sent, so one message names one
            // part.
            if (!part || *part < 0) {
                m_errorMessage = PaymentTr::tr("%1 must be an amount of 0 or more, such as 12.50.").arg(partName(i));
                Q_EMIT changed();
                return;
            }
            parts[kPartKeys[i]] = *part;
        }
    }
    if (!m_store) {
        m_errorMessage = QString::fromStdString(DebtStoreError{}.description());
        Q_EMIT changed();
        return;
    }
    // Set before subscribing: if the completion came during subscribe(), setting it afterwards
    // would leave the form busy for good.
    m_isSaving = true;
    m_errorMessage.reset();
    Q_EMIT changed();
    // Noon of the day shown: the store writes the device's calendar day.
    const std::chrono::system_clock::time_point when{
        std::chrono::milliseconds(QDateTime(m_date, QTime(12, 0)).toMSecsSinceEpoch())};
    // Turns null when the form is destroyed, so a late completion touches no dead members.
    QPointer<DebtRecordPaymentForm> self(this);
    m_saving.add(m_store->recordPayment(m_debt.id.str(), *value, when, parts)
                     .subscribe([](const std::string &) {},
                                [self](const rx::Completion<DebtStoreFailure> &completion) {
                                    if (!self)
                                        return;
                                    self->m_isSaving = false;
                                    if (completion.isFailure())
                                        self->m_errorMessage =
                                            QString::fromStdString(debtFailureMessage(completion.error(), PaymentTr::tr("Try again.").toStdString()));
                                    Q_EMIT self->changed();
                                    // Closing comes last because the callback may end this form;
                                    // nothing after it uses self.
                                    if (!completion.isFailure() && self->m_close)
                                        self->m_close();
                                }));
}

void DebtRecordPaymentForm::cancel()
{
    if (m_close)
        m_close();
}

} // namespace fenlark::debt
