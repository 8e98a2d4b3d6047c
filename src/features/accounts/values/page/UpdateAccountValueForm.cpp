/*
 * Holds the input of one new value and saves it through the store. The amount is kept as text in
 * the form's locale and parsed again wherever a number is needed, so the field, canSave() and
 * save() judge the same input. While m_isSaving is set, the amount, the day, a second save and
 * cancel are refused. The store's answer either dismisses the form or leaves an error text.
 */
#include "features/accounts/values/page/UpdateAccountValueForm.h"

#include "features/accounts/rules/AccountsText.h"
#include "features/accounts/store/AccountValuesStore.h"
#include "features/accounts/values/rules/AccountValueRules.h"
#include "backend/records/QtText.h"
#include "platform/core/Clock.h"
#include "ui/DateText.h"
#include "ui/controls/AmountFieldLogic.h"

namespace fenlark::accounts {

namespace {

// Shared by date(), maximumDate() and the day text that save() hands to the store, so 5 March 2024
// is 2024-03-05 in each.
const QString kValueDayFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

// Today is read once: a form left open past midnight keeps its first day as the maximum. m_date
// copies m_today, so m_today must stay declared before it.
UpdateAccountValueForm::UpdateAccountValueForm(AccountValuesStore *store, records::BudgetAccount account, Today today,
                                               QLocale locale, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_account(std::move(account))
    , m_locale(std::move(locale))
    , m_today(today ? today() : platform::systemClock()->today())
    , m_date(m_today)
{
    // Prefilled once. Later changes in the store don't overwrite what the user has typed.
    m_amountText = initialAmountText(m_account, store ? store->latestEntry() : std::nullopt, m_locale);
    m_focusesAmount = values().empty();
    // The replace notice and the explanation read the store's values, so they must be read again
    // when those change.
    if (store)
        connect(store, &AccountValuesStore::valuesChanged, this, &UpdateAccountValueForm::changed);
}

void UpdateAccountValueForm::setAccount(const records::BudgetAccount &account)
{
    if (account == m_account)
        return;
    m_account = account;
    Q_EMIT changed();
}

void UpdateAccountValueForm::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT changed();
}

const std::vector<records::AccountValueEntry> &UpdateAccountValueForm::values() const
{
    static const std::vector<records::AccountValueEntry> none;
    return m_store ? m_store->values() : none;
}

QString UpdateAccountValueForm::title() const
{
    return AccountsTr::tr("Update value");
}

QString UpdateAccountValueForm::subtitle() const
{
    return records::qstr(m_account.name);
}

QString UpdateAccountValueForm::amountLabel() const
{
    return amountSectionLabel(m_account);
}

QVariant UpdateAccountValueForm::amount() const
{
    const auto parsed = ui::parseAmountInput(m_amountText, m_locale);
    // Tests whether there is a number, not its size: an amount of 0 is returned as 0.
    return parsed ? QVariant(*parsed) : QVariant();
}

QString UpdateAccountValueForm::date() const
{
    return m_date.toString(kValueDayFormat);
}

QString UpdateAccountValueForm::maximumDate() const
{
    return m_today.toString(kValueDayFormat);
}

QString UpdateAccountValueForm::replacesNotice() const
{
    // Looked up by the day's text, so the notice follows both a new day and a change in the store.
    const auto entry = entryForDay(values(), date());
    // The namespace is needed: the member function of the same name hides the free one.
    return entry ? accounts::replacesNotice(*entry) : QString();
}

QString UpdateAccountValueForm::explanation() const
{
    return balanceExplanation(m_account, !values().empty());
}

bool UpdateAccountValueForm::canSave() const
{
    // Repeats the conditions of save() except for the store; without one, saving is offered and
    // ends in an error text.
    return m_canEdit && !m_isSaving && ui::parseAmountInput(m_amountText, m_locale).has_value();
}

void UpdateAccountValueForm::setAmount(const QVariant &amount)
{
    bool ok = false;
    const double number = amount.toDouble(&ok);
    // An undefined amount, or one that is no number, becomes empty text, which clears the field.
    const QString text = amount.isValid() && ok ? ui::formatAmountInput(number, m_locale) : QString();
    if (text == m_amountText || m_isSaving)
        return;
    m_amountText = text;
    Q_EMIT changed();
}

void UpdateAccountValueForm::setDate(const QString &day)
{
    const QDate chosen = ui::DateText::dayOfKey(day);
    // Today itself is accepted, tomorrow is not. A refused day leaves the old one in place without
    // a signal.
    if (!chosen.isValid() || chosen > m_today || chosen == m_date || m_isSaving)
        return;
    m_date = chosen;
    Q_EMIT changed();
}

void UpdateAccountValueForm::save()
{
    if (m_isSaving || !m_canEdit)
        return;
    const auto parsed = ui::parseAmountInput(m_amountText, m_locale);
    if (!parsed) {
        m_errorMessage = AccountsTr::tr("Enter a value of zero or more.");
        Q_EMIT changed();
        return;
    }
    const QString fallback = AccountsTr::tr("Couldn't save the value. Try again.");
    // Covers both a form made without a store and a store destroyed since, as m_store is a guarded
    // pointer.
    if (!m_store) {
        m_errorMessage = QString::fromStdString(
            AccountValuesError{AccountValuesError::Kind::NotConfigured, std::nullopt}.text(fallback.toStdString()));
        Q_EMIT changed();
        return;
    }
    // Set before the store is called, so an answer that comes during the call still leaves it
    // false at the end.
    m_isSaving = true;
    m_errorMessage.clear();
    Q_EMIT changed();
    QPointer<UpdateAccountValueForm> self(this);
    m_store->recordValue(date().toStdString(), *parsed, [self, fallback](const std::optional<AccountValuesError> &failure) {
        if (!self)
            return;
        if (failure) {
            self->m_errorMessage = QString::fromStdString(failure->text(fallback.toStdString()));
        } else {
            // The opener may delete the form while handling this signal, so the pointer is checked
            // again before any member is touched.
            Q_EMIT self->dismissed();
            if (!self)
                return;
        }
        // Reached after a failure, and after a success when the form still exists; either way the
        // inputs open again.
        self->m_isSaving = false;
        Q_EMIT self->changed();
    });
}

void UpdateAccountValueForm::cancel()
{
    // A running save can't be cancelled; its answer decides whether the form closes.
    if (!m_isSaving)
        Q_EMIT dismissed();
}

} // namespace fenlark::accounts
