/*
 * Keeps the terms of a debt as they are typed and carries the shared steps of writing them.
 * Setters store a value and signal a change, while a type or due day choice also closes its picker
 * and refreshes both option lists. For a write, readyToSave() checks the numbers and the store,
 * send() marks the form busy and subscribes, and finish() records the outcome and closes on
 * success.
 */
#include "features/debt/panels/page/DebtTermsForm.h"

#include "features/debt/rules/DebtFormRules.h"
#include "features/debt/store/DebtStore.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::debt {

namespace {

struct TermsTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtTerms)
};

} // namespace

// Only the roles of the two lists are set here; their rows come with the first rebuildLists().
DebtTermsForm::DebtTermsForm(DebtStore *store, std::function<void()> close, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_close(std::move(close))
    , m_typeOptions(debtOptionRoles())
    , m_dueDays(debtOptionRoles())
{
}

DebtTermsForm::~DebtTermsForm() = default;

void DebtTermsForm::setCurrentBalance(const QVariant &amount)
{
    bool ok = false;
    const double value = amount.toDouble(&ok);
    // Anything that is not a finite number becomes no balance. NaN must not get in, as it would
    // differ from itself in the check below and signal every time.
    const std::optional<double> balance = ok && amount.isValid() && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    if (balance == m_currentBalance)
        return;
    m_currentBalance = balance;
    Q_EMIT changed();
}

void DebtTermsForm::setOriginalBalanceText(const QString &text)
{
    if (text == m_originalBalanceText)
        return;
    m_originalBalanceText = text;
    Q_EMIT changed();
}

void DebtTermsForm::setInterestRateText(const QString &text)
{
    if (text == m_interestRateText)
        return;
    m_interestRateText = text;
    Q_EMIT changed();
}

void DebtTermsForm::setMinimumPaymentText(const QString &text)
{
    if (text == m_minimumPaymentText)
        return;
    m_minimumPaymentText = text;
    Q_EMIT changed();
}

QString DebtTermsForm::dueDayText() const { return TermsTr::tr("Day %1 of the month").arg(m_paymentDueDay); }

void DebtTermsForm::setNotes(const QString &notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    Q_EMIT changed();
}

void DebtTermsForm::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT changed();
}

void DebtTermsForm::togglePicker(DebtPicker picker)
{
    m_expanded = debtToggledPicker(m_expanded, picker);
    Q_EMIT changed();
}

void DebtTermsForm::selectType(const QString &type)
{
    const records::Spelled<DebtType> chosen = records::Spelled<DebtType>::read(type.toStdString());
    // A type whose reading leaves unknown text is refused, as is any choice while offersType() is
    // false. The picker then stays as it was.
    if (!offersType() || !chosen.unknownText.empty())
        return;
    m_type = chosen;
    m_expanded = DebtPicker::None;
    rebuildLists();
}

void DebtTermsForm::selectDueDay(int day)
{
    // Days 1 and 31 are both accepted; 0 or 32 changes nothing and leaves the picker open.
    if (day < 1 || day > 31)
        return;
    m_paymentDueDay = day;
    m_expanded = DebtPicker::None;
    rebuildLists();
}

void DebtTermsForm::cancel()
{
    if (m_close)
        m_close();
}

bool DebtTermsForm::readyToSave(const std::optional<double> &balance)
{
    // The four numbers are checked together, so one message covers them all. The balance is the
    // caller's argument, not m_currentBalance.
    if (!debtFormNumbersValid(m_originalBalanceText, balance, m_interestRateText, m_minimumPaymentText)) {
        m_errorMessage = TermsTr::tr("Enter valid numbers for the balances, rate, and minimum payment.");
        Q_EMIT changed();
        return false;
    }
    if (!m_store) {
        m_errorMessage = QString::fromStdString(DebtStoreError{}.description());
        Q_EMIT changed();
        return false;
    }
    return true;
}

void DebtTermsForm::send(rx::Publisher<std::string, DebtStoreFailure> write)
{
    // The busy mark goes up before subscribing, because finish() takes it down and might run
    // during subscribe().
    m_isSaving = true;
    m_errorMessage.reset();
    Q_EMIT changed();
    // Guards the callback against a form destroyed before the write completes.
    QPointer<DebtTermsForm> self(this);
    m_saving.add(std::move(write).subscribe([](const std::string &) {},
                                            [self](const rx::Completion<DebtStoreFailure> &completion) {
                                                if (!self)
                                                    return;
                                                // Success is passed on as no text, a failure as its
                                                // message.
                                                self->finish(completion.isFailure()
                                                                 ? std::optional<QString>(QString::fromStdString(
                                                                       debtFailureMessage(completion.error(), TermsTr::tr("Try again.").toStdString())))
                                                                 : std::nullopt);
                                            }));
}

void DebtTermsForm::finish(const std::optional<QString> &failure)
{
    m_isSaving = false;
    // Success also wipes any older message, since the failure is then empty.
    m_errorMessage = failure;
    Q_EMIT changed();
    // Closing comes after the signal, as the callback may end this form.
    if (!failure && m_close)
        m_close();
}

void DebtTermsForm::rebuildLists()
{
    // Both lists are remade whichever choice changed, and the one signal below also reports the
    // new value and the closed picker.
    m_typeOptions.setRows(debtTypeRows(m_type.value));
    m_dueDays.setRows(debtDueDayRows(m_paymentDueDay));
    Q_EMIT changed();
}

} // namespace fenlark::debt
