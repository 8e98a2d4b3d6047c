/*
 * Gathers the terms of a new debt and sends them to the store as one add. Setters and picker
 * choices change members and emit changed(), after which bound views read canSave() again; three
 * of the number fields stay text until they are checked or sent. save() checks the input, marks
 * the form busy, hands the arguments to the store and waits for the completion, which either
 * leaves a message or closes the panel. Picker choices end in rebuildLists(), so the selected
 * marks in the lists follow the stored choice.
 */
#include "features/debt/panels/DebtAddForm.h"

#include "backend/facade/BackendArgs.h"
#include "backend/records/QtText.h"
#include "features/debt/rules/DebtFormRules.h"
#include "features/debt/rules/DebtNumberText.h"
#include "features/debt/store/DebtStore.h"
#include "ui/DateText.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::debt {

namespace {

// Gives free functions and methods here a tr() in the "DebtAdd" context. The form's inherited tr()
// would look in a context named after the class, so mixing the two would split the translations.
struct AddTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtAdd)
};

// Both values go into one arg() call, which fills the placeholders in a single pass. With chained
// calls, an account named "Fund %2" would have its own "%2" replaced by the type.
QString accountLabel(const records::BudgetAccount &account)
{
    return AddTr::tr("%1 (%2)").arg(records::qstr(account.name), records::qstr(account.type));
}

} // namespace

// The dependencies arrive by value, so the accounts and the close callback can be moved out of
// them. A given today() decides the first start date; without one the system date does. The body
// fills the three lists before a view can bind to them.
DebtAddForm::DebtAddForm(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_store(dependencies.store)
    , m_accounts(std::move(dependencies.accounts))
    , m_close(std::move(dependencies.close))
    , m_startDate(dependencies.today ? dependencies.today() : QDate::currentDate())
    , m_typeOptions(debtOptionRoles())
    , m_accountOptions(debtOptionRoles())
    , m_dueDays(debtOptionRoles())
{
    rebuildLists();
}

DebtAddForm::~DebtAddForm() = default;

void DebtAddForm::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT changed();
}

// Anything that is not a finite number clears the balance: 1250.5 is stored, while an undefined
// value or "abc" leaves nullopt. Zero is a real balance and stays distinct from empty.
void DebtAddForm::setCurrentBalance(const QVariant &amount)
{
    bool ok = false;
    const double value = amount.toDouble(&ok);
    // NaN has to be dropped here: it converts with ok set, and since it never equals itself the
    // comparison below would emit changed() on each call.
    const std::optional<double> balance = ok && amount.isValid() && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    if (balance == m_currentBalance)
        return;
    m_currentBalance = balance;
    Q_EMIT changed();
}

// An empty id means no link, so it is kept from matching an account whose own id is empty. An id
// found in no account also reads as "None".
QString DebtAddForm::linkedAccountLabel() const
{
    for (const records::BudgetAccount &account : m_accounts)
        if (records::qstr(account.id) == m_linkedAccountId && !m_linkedAccountId.isEmpty())
            return accountLabel(account);
    return AddTr::tr("None");
}

void DebtAddForm::setOriginalBalanceText(const QString &text)
{
    if (text == m_originalBalanceText)
        return;
    m_originalBalanceText = text;
    Q_EMIT changed();
}

void DebtAddForm::setInterestRateText(const QString &text)
{
    if (text == m_interestRateText)
        return;
    m_interestRateText = text;
    Q_EMIT changed();
}

void DebtAddForm::setMinimumPaymentText(const QString &text)
{
    if (text == m_minimumPaymentText)
        return;
    m_minimumPaymentText = text;
    Q_EMIT changed();
}

QString DebtAddForm::dueDayText() const { return AddTr::tr("Day %1 of the month").arg(m_paymentDueDay); }

QString DebtAddForm::startDateKey() const { return m_startDate.toString(QStringLiteral("yyyy-MM-dd")); }

void DebtAddForm::setNotes(const QString &notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    Q_EMIT changed();
}

// Mirrors the input checks of save() so a button can follow them. A vanished store is not part of
// it: canSave() can be true and save() then reports the error.
bool DebtAddForm::canSave() const
{
    return m_canEdit && !m_isSaving && !m_name.trimmed().isEmpty() &&
           debtFormNumbersValid(m_originalBalanceText, m_currentBalance, m_interestRateText, m_minimumPaymentText);
}

void DebtAddForm::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT changed();
}

void DebtAddForm::togglePicker(DebtPicker picker)
{
    m_expanded = debtToggledPicker(m_expanded, picker);
    Q_EMIT changed();
}

// An unknown kind is ignored and leaves the picker open. A known one closes it, and rebuildLists()
// emits changed() for both changes.
void DebtAddForm::selectType(const QString &type)
{
    if (!debtTypeOptions().contains(type))
        return;
    m_type = type;
    m_expanded = DebtPicker::None;
    rebuildLists();
}

void DebtAddForm::selectAccount(const QString &accountId)
{
    m_linkedAccountId = accountId;
    m_expanded = DebtPicker::None;
    rebuildLists();
}

// Accepts 1 to 31 whatever the month's length; 0 or 32 changes nothing and leaves the picker open.
void DebtAddForm::selectDueDay(int day)
{
    if (day < 1 || day > 31)
        return;
    m_paymentDueDay = day;
    m_expanded = DebtPicker::None;
    rebuildLists();
}

// A key that gives no valid day keeps the previous start date, so a bad key cannot blank it.
void DebtAddForm::setStartDateKey(const QString &key)
{
    const QDate day = ui::DateText::dayOfKey(QStringView(key));
    if (!day.isValid() || day == m_startDate)
        return;
    m_startDate = day;
    Q_EMIT changed();
}

// Repeats the canSave() checks because QML can call it at any time. A busy, locked or nameless
// form returns silently; bad numbers and a missing store leave a message.
void DebtAddForm::save()
{
    if (m_isSaving || !m_canEdit || m_name.trimmed().isEmpty())
        return;
    if (!debtFormNumbersValid(m_originalBalanceText, m_currentBalance, m_interestRateText, m_minimumPaymentText)) {
        m_errorMessage = AddTr::tr("Enter valid numbers for the balances, rate, and minimum payment.");
        Q_EMIT changed();
        return;
    }
    // The QPointer turns null when the store is destroyed before the form, so this has to come
    // before the addDebt() call.
    if (!m_store) {
        m_errorMessage = QString::fromStdString(DebtStoreError{}.description());
        Q_EMIT changed();
        return;
    }
    // The dereferences below depend on debtFormNumbersValid() having accepted these same values;
    // no field may change between that check and here.
    backend::BackendArgs args;
    args.set("name", m_name.trimmed().toStdString())
        .set("type", m_type.toStdString())
        .set("originalBalance", *readDebtNumber(m_originalBalanceText))
        .set("currentBalance", *m_currentBalance)
        .set("interestRate", *readDebtNumber(m_interestRateText))
        .set("minimumPayment", *readDebtNumber(m_minimumPaymentText))
        .set("paymentDueDay", double(m_paymentDueDay))
        .set("startDate", startDateKey().toStdString());
    // An unlinked debt and blank notes leave their keys out instead of sending empty strings.
    if (!m_linkedAccountId.isEmpty())
        args.set("accountId", m_linkedAccountId.toStdString());
    if (!m_notes.trimmed().isEmpty())
        args.set("notes", m_notes.trimmed().toStdString());
    // Set before subscribing: a completion delivered during subscribe() clears the flag, and
    // setting it afterwards would leave the form busy for good.
    m_isSaving = true;
    m_errorMessage.reset();
    Q_EMIT changed();
    // The callback holds a QPointer, not a bare this, so a completion that arrives after the form
    // is gone finds null and stops.
    QPointer<DebtAddForm> self(this);
    m_saving.add(m_store->addDebt(args)
                     .subscribe([](const std::string &) {},
                                [self](const rx::Completion<DebtStoreFailure> &completion) {
                                    if (!self)
                                        return;
                                    self->m_isSaving = false;
                                    // Failure sets the message and leaves the input alone, so the
                                    // user can correct it and save again.
                                    if (completion.isFailure())
                                        self->m_errorMessage =
                                            QString::fromStdString(debtFailureMessage(completion.error(), "Try again."));
                                    Q_EMIT self->changed();
                                    // Closing comes after the state is settled and announced, and
                                    // happens on success alone.
                                    if (!completion.isFailure() && self->m_close)
                                        self->m_close();
                                }));
}

void DebtAddForm::cancel()
{
    if (m_close)
        m_close();
}

// Refills the three lists from the current choices and emits changed(), so callers that end here
// need no emit of their own.
void DebtAddForm::rebuildLists()
{
    m_typeOptions.setRows(debtTypeRows(m_type));
    // The first row carries an empty id, which selectAccount() stores as no link. With accounts A
    // and B and B linked, the marks are None false, A false, B true.
    std::vector<DebtOptionRow> accounts{{QString(), AddTr::tr("None"), m_linkedAccountId.isEmpty()}};
    for (const records::BudgetAccount &account : m_accounts) {
        const QString id = records::qstr(account.id);
        accounts.push_back({id, accountLabel(account), !m_linkedAccountId.isEmpty() && id == m_linkedAccountId});
    }
    m_accountOptions.setRows(std::move(accounts));
    m_dueDays.setRows(debtDueDayRows(m_paymentDueDay));
    Q_EMIT changed();
}

} // namespace fenlark::debt
