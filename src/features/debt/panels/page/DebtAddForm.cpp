/*
 * Adds a debt whose balance may come from a linked account. The name, account link and start date
 * are handled here, while the other terms, the checks and the sending rest on the DebtTermsForm
 * base. linkedAccount() is the hub: the balance, its text and its source line each ask it first.
 * save() takes the effective balance, has readyToSave() check it, builds the arguments and passes
 * the store's add to send().
 */
#include "features/debt/panels/page/DebtAddForm.h"

#include "backend/facade/BackendArgs.h"
#include "backend/records/QtText.h"
#include "features/debt/rules/DebtFormRules.h"
#include "features/debt/rules/DebtNumberText.h"
#include "features/debt/store/DebtStore.h"
#include "platform/core/Clock.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::debt {

namespace {

// Keeps the strings in the "DebtAdd" translation context, for the free function as well as the
// methods.
struct AddTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtAdd)
};

// One arg() call fills both places, so a "%2" inside an account name is left as it is.
QString accountLabel(const records::BudgetAccount &account)
{
    return AddTr::tr("%1 (%2)").arg(records::qstr(account.name), records::label(account.type));
}

} // namespace

// The base takes the store and the close callback; only the accounts and today() are used here.
// Without a today() the first start date comes from the system clock.
DebtAddForm::DebtAddForm(Dependencies dependencies, QObject *parent)
    : DebtTermsForm(dependencies.store, std::move(dependencies.close), parent)
    , m_accounts(std::move(dependencies.accounts))
    , m_startDate(dependencies.today ? dependencies.today() : platform::systemClock()->today())
    , m_accountOptions(debtOptionRoles())
{
    // Set in the body because m_type is not a member of this class's own initialiser list, and
    // before rebuildLists(), so the first rows reflect it.
    m_type = DebtType::CreditCard;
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

// Returns a pointer into m_accounts, so use it at once and do not keep it past a change to that
// vector. Null means no link, and an empty id never matches an account.
const records::BudgetAccount *DebtAddForm::linkedAccount() const
{
    for (const records::BudgetAccount &account : m_accounts)
        if (records::qstr(account.id) == m_linkedAccountId && !m_linkedAccountId.isEmpty())
            return &account;
    return nullptr;
}

QString DebtAddForm::linkedAccountLabel() const
{
    const records::BudgetAccount *account = linkedAccount();
    return account ? accountLabel(*account) : AddTr::tr("None");
}

// Empty without a link, so a view can tell an unlinked debt from one that owes zero.
QString DebtAddForm::linkedBalanceText() const
{
    const records::BudgetAccount *account = linkedAccount();
    return account ? ui::MoneyText::full(debtOwedOnAccount(*account)) : QString();
}

QString DebtAddForm::balanceSource() const
{
    const records::BudgetAccount *account = linkedAccount();
    return account ? debtAccountBalanceSourceLine(*account, label(m_type.value)) : QString();
}

// Calls the source rule again for the icon it writes and ignores the returned line; without a link
// the icon stays empty.
QString DebtAddForm::balanceSourceIcon() const
{
    QString icon;
    if (const records::BudgetAccount *account = linkedAccount())
        debtAccountBalanceSourceLine(*account, label(m_type.value), &icon);
    return icon;
}

// The account wins over the typed amount, which is kept: type 300, link an account that owes 1200
// and this gives 1200; unlink and it gives 300 again.
std::optional<double> DebtAddForm::effectiveCurrentBalance() const
{
    const records::BudgetAccount *account = linkedAccount();
    return account ? std::optional<double>(debtOwedOnAccount(*account)) : m_currentBalance;
}

QString DebtAddForm::startDateKey() const { return m_startDate.toString(QStringLiteral("yyyy-MM-dd")); }

QString DebtAddForm::startDateText() const { return ui::DateText::dayWithYear(m_startDate); }

// Tests the effective balance, so a linked debt can be saved with the balance field left empty.
bool DebtAddForm::canSave() const
{
    return m_canEdit && !m_isSaving && !m_name.trimmed().isEmpty() &&
           debtFormNumbersValid(m_originalBalanceText, effectiveCurrentBalance(), m_interestRateText, m_minimumPaymentText);
}

void DebtAddForm::selectAccount(const QString &accountId)
{
    // The id must belong to an offered account, or be empty to remove the link. Any other id is
    // ignored, so the form never holds a link that linkedAccount() cannot find.
    const bool offered = std::any_of(m_accounts.begin(), m_accounts.end(),
                                     [&](const records::BudgetAccount &account) { return records::qstr(account.id) == accountId; });
    if (!accountId.isEmpty() && !offered)
        return;
    m_linkedAccountId = accountId;
    m_expanded = DebtPicker::None;
    rebuildLists();
}

// An invalid key keeps the old day. The open picker is left alone, unlike in selectAccount().
void DebtAddForm::setStartDateKey(const QString &key)
{
    const QDate day = ui::DateText::dayOfKey(QStringView(key));
    if (!day.isValid() || day == m_startDate)
        return;
    m_startDate = day;
    Q_EMIT changed();
}

// A busy, locked or nameless form returns without a message; the remaining checks are left to
// readyToSave().
void DebtAddForm::save()
{
    if (m_isSaving || !m_canEdit || m_name.trimmed().isEmpty())
        return;
    // Read once, so the balance checked and the balance sent are the same. The code below
    // dereferences the numbers and m_store without testing them again and so depends on
    // readyToSave().
    const std::optional<double> balance = effectiveCurrentBalance();
    if (!readyToSave(balance))
        return;
    backend::BackendArgs args;
    args.set("name", m_name.trimmed().toStdString())
        .set("type", std::string(m_type.text()))
        .set("originalBalance", *readDebtNumber(m_originalBalanceText));
    // The account keeps a linked debt's balance; the backend refuses one sent.
    if (!isBalanceReadOnly())
        args.set("currentBalance", *balance);
    args.set("interestRate", *readDebtNumber(m_interestRateText))
        .set("minimumPayment", *readDebtNumber(m_minimumPaymentText))
        .set("paymentDueDay", double(m_paymentDueDay))
        .set("startDate", startDateKey().toStdString());
    // No link and blank notes are expressed by leaving the key out, not by an empty string.
    if (!m_linkedAccountId.isEmpty())
        args.set("accountId", m_linkedAccountId.toStdString());
    if (!m_notes.trimmed().isEmpty())
        args.set("notes", m_notes.trimmed().toStdString());
    send(m_store->addDebt(args));
}

// The "None" row comes first with an empty id, the value selectAccount() takes to unlink; it is
// marked when no account is linked.
void DebtAddForm::rebuildLists()
{
    std::vector<DebtOptionRow> accounts{{QString(), AddTr::tr("None"), m_linkedAccountId.isEmpty()}};
    for (const records::BudgetAccount &account : m_accounts) {
        const QString id = records::qstr(account.id);
        accounts.push_back({id, accountLabel(account), !m_linkedAccountId.isEmpty() && id == m_linkedAccountId});
    }
    m_accountOptions.setRows(std::move(accounts));
    // The class name is needed: a plain rebuildLists() here would call this method again without
    // end.
    DebtTermsForm::rebuildLists();
}

} // namespace fenlark::debt
