/*
 * Decides what the account detail screen says and which sections it shows, as plain functions of
 * the account, its trust state and its recorded values. Accounts are first sorted into a few
 * kinds, and sign handling is settled in one place so that header and utilization agree on what is
 * owed. The header, status cards, section flags and delete choices build on those answers. Nothing
 * here keeps state, so the results can be recomputed after any change.
 */
#include "features/accounts/detail/rules/AccountDetailRules.h"

#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountsText.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"
#include "ui/controls/AmountFieldLogic.h"
#include "ui/kit/UtilizationText.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace fenlark::accounts::detail {

namespace {

// Negative zero equals zero, so it is replaced by plain zero here; otherwise it could be printed
// with a minus sign.
double noNegativeZero(double value)
{
    return value == 0 ? 0 : value;
}

bool isSyncedCard(const records::BudgetAccount &account)
{
    return account.type == records::AccountType::CreditCard && account.isProviderSynced();
}

// What a debt account owes, shown positive: a synced card keeps its debt negative.
double owed(const records::BudgetAccount &account)
{
    // A synced card at -250 owes 250. At +20 it gives -20, which displayedBalance() avoids by
    // testing for a credit first. Other debts use the absolute value, so either sign reads as
    // owed.
    return noNegativeZero(isSyncedCard(account) ? -account.currentBalance : std::abs(account.currentBalance));
}

QString trimmed(std::string_view text)
{
    return records::qstr(text).trimmed();
}

} // namespace

// Investments, assets and any other type without a case fall to Other, so a new account type is
// treated that way until it gets its own.
DetailKind detailKindOf(records::AccountType type)
{
    switch (type) {
    case records::AccountType::CreditCard: return DetailKind::Credit;
    case records::AccountType::Savings: return DetailKind::Savings;
    case records::AccountType::Loan: return DetailKind::Loan;
    default: return DetailKind::Other;
    }
}

bool isManualValueAccount(const records::BudgetAccount &account)
{
    return (account.type == records::AccountType::Investment || account.type == records::AccountType::Asset) && !account.isProviderSynced();
}

bool isSyncedInvestment(const records::BudgetAccount &account)
{
    return account.type == records::AccountType::Investment && account.isProviderSynced();
}

// Wider than isManualValueAccount(): synced investments count too, which lets sectionsOf() show
// their value history once there is some. Synced assets do not.
bool bindsRecordedValues(const records::BudgetAccount &account)
{
    return account.type == records::AccountType::Investment || (account.type == records::AccountType::Asset && !account.isProviderSynced());
}

double displayedBalance(const records::BudgetAccount &account)
{
    // The credit test comes before the debt test, because a card with a credit is still a debt
    // kind and would otherwise show as owed.
    const double credit = account.creditBalance();
    if (credit > 0)
        return credit;
    if (!isDebtKind(detailKindOf(account.type)))
        return noNegativeZero(account.currentBalance);
    return owed(account);
}

QString accountSubtitle(const records::BudgetAccount &account)
{
    if (account.type == records::AccountType::Asset) {
        // A missing subtype becomes an empty string and so ends at "Other asset", like any subtype
        // not named here.
        const std::string subtype = account.subtype ? std::string(account.subtype->view()) : std::string();
        if (subtype == "home")
            return AccountsTr::tr("Home · Manual value");
        if (subtype == "vehicle")
            return AccountsTr::tr("Vehicle · Manual value");
        return AccountsTr::tr("Other asset · Manual value");
    }
    QString base = QString::fromStdString(account.institutionLabel());
    if (base.isEmpty())
        base = AccountsTr::tr("Manual account");
    const QString last4 = trimmed(account.last4.view());
    if (last4.isEmpty())
        return base;
    return base + QStringLiteral(" \u2022\u2022\u2022\u2022\u00A0") + last4;
}

QString utilizationLine(const records::BudgetAccount &account)
{
    // Written as "not above zero" so that zero, negative and NaN limits are all turned away before
    // the ratio is taken.
    if (!account.creditLimit || !(*account.creditLimit > 0))
        return AccountsTr::tr("No limit set");
    // Uses owed() instead of the raw balance, so a synced card at -250 counts as 250 used.
    const double usage = ui::kit::utilizationRatio(owed(account), *account.creditLimit);
    // Both texts go into one arg() call, which fills the places in a single pass and does not
    // reread the inserted text for markers.
    return AccountsTr::tr("%1 limit · %2 utilized")
        .arg(ui::MoneyText::full(*account.creditLimit), ui::kit::utilizationPercentText(usage));
}

HeaderTexts headerTexts(const records::BudgetAccount &account, const std::optional<records::AccountValueEntry> &latestValue)
{
    HeaderTexts texts;
    texts.title = records::qstr(account.name.view());
    const QString name = texts.title.trimmed();
    texts.askFocusLabel = name.isEmpty() ? AccountsTr::tr("This item") : name;
    texts.subtitle = accountSubtitle(account);
    texts.isPrivate = account.visibility && account.visibility->view() == "private";

    const DetailKind kind = detailKindOf(account.type);
    const bool credit = account.creditBalance() > 0;
    texts.figureIsCredit = credit;
    // The order matters: a card in credit is also a debt kind, so testing debt first would label
    // the credit as owed.
    if (credit)
        texts.balanceLabel = AccountsTr::tr("Credit balance");
    else if (isDebtKind(kind))
        texts.balanceLabel = AccountsTr::tr("Balance owed");
    else if (isManualValueAccount(account))
        texts.balanceLabel = AccountsTr::tr("Current value");
    else
        texts.balanceLabel = AccountsTr::tr("Current balance");

    // While the lender's balance is awaited, a text takes the place of the amount, so no
    // placeholder number is shown as real.
    texts.figure = account.isAwaitingLenderBalance() ? AccountsTr::tr("Awaiting balance") : ui::MoneyText::full(displayedBalance(account));

    if (account.type == records::AccountType::Loan)
        texts.loanSourceLine = AccountsTr::tr("%1. Transactions do not change the balance owed.")
                                   .arg(QString::fromStdString(account.balanceSourceLabel()));
    if (isManualValueAccount(account) && latestValue) {
        const QString stored = records::qstr(latestValue->date.view());
        // Keeps the first ten characters, so "2024-03-05T08:00" is read as 2024-03-05. If they do
        // not form a date, the stored text is shown unchanged.
        const QDate day = ui::DateText::dayOfKey(QStringView(stored).left(10));
        const QString shown = day.isValid() ? ui::DateText::dayWithYear(day) : stored;
        texts.valueDateLine = AccountsTr::tr("Value as of %1").arg(shown);
    }
    // A credit replaces the utilization line, since nothing is owed against the limit then.
    if (credit)
        texts.trailingLine = AccountsTr::tr("Your card issuer owes you this");
    else if (kind == DetailKind::Credit)
        texts.trailingLine = utilizationLine(account);
    return texts;
}

// A missing trust state is read as an empty one and matches no case, so it gets the general "Close
// the month" card, as does a state not listed here.
StatusCard closeStatus(const std::optional<records::AccountTrustState> &trust)
{
    const std::string_view state = trust ? trust->state.view() : std::string_view();
    if (state == "reconciled")
        return {AccountsTr::tr("Books are reconciled"), AccountsTr::tr("Click to review or close another month."),
                QStringLiteral("badge-check"), StatusTint::Positive};
    if (state == "matches")
        return {AccountsTr::tr("Matches your bank"), AccountsTr::tr("Close the month to lock these numbers in."),
                QStringLiteral("circle-check"), StatusTint::Positive};
    if (state == "drifted") {
        // `trust` can be dereferenced because a non-empty state was matched. The sign is dropped,
        // so -3.20 reads as off by 3.20, and a missing amount counts as 0.
        double drift = std::abs(trust->driftAmount.value_or(0));
        // Less than half a cent is shown as exactly zero, for instance 0.004.
        if (drift < 0.005)
            drift = 0;
        return {AccountsTr::tr("Off by %1").arg(ui::MoneyText::full(drift)),
                AccountsTr::tr("Your records and the bank disagree. Reconcile to find it."), QStringLiteral("triangle-alert"),
                StatusTint::Warning};
    }
    if (state == "syncing")
        return {AccountsTr::tr("Syncing balance"), AccountsTr::tr("Close the month once the latest balance arrives."),
                QStringLiteral("refresh-cw"), StatusTint::Secondary};
    return {AccountsTr::tr("Close the month"), AccountsTr::tr("Reconcile this account against your statement."),
            QStringLiteral("list-checks"), StatusTint::Accent};
}

StatusCard reconnectCard(const records::BudgetAccount &account)
{
    QString institution = QString::fromStdString(account.institutionLabel()).trimmed();
    if (institution.isEmpty())
        institution = AccountsTr::tr("your bank");
    return {AccountsTr::tr("Reconnect your bank"),
            AccountsTr::tr("This account stopped syncing. Click to sign in to %1 again.").arg(institution),
            QStringLiteral("refresh-cw"), StatusTint::Negative};
}

StatusCard bankLinkNotice()
{
    return {AccountsTr::tr("Bank link needs attention"),
            AccountsTr::tr("This account stopped syncing. The person who connected this bank can reconnect it."),
            QStringLiteral("refresh-cw"), StatusTint::Negative};
}

// Gives Reconnect only if the person may do it and there is a connection id to do it with; any
// other connection issue becomes a notice.
BankLink bankLinkOf(const std::optional<records::AccountTrustState> &trust)
{
    if (!trust || trust->state.view() != "connection_issue")
        return BankLink::None;
    // No answer counts as permission, so only an explicit false, or a missing connection id, takes
    // the reconnect action away.
    const bool mayReconnect = trust->canReconnect.value_or(true);
    return mayReconnect && trust->connectionItemId ? BankLink::Reconnect : BankLink::Notice;
}

DetailSections sectionsOf(const records::BudgetAccount &account, const std::optional<records::AccountTrustState> &trust,
                          bool hasRecordedValues)
{
    DetailSections sections;
    sections.bankLink = bankLinkOf(trust) != BankLink::None;
    sections.holdings = isSyncedInvestment(account);
    sections.statement = detailKindOf(account.type) == DetailKind::Credit;
    sections.values = isManualValueAccount(account);
    // A bank link problem hides the month close, so closeStatus() is not needed for that state,
    // which it would show as its general card. Loans and assets have no month close either.
    sections.monthClose = !sections.bankLink && account.type != records::AccountType::Loan && account.type != records::AccountType::Asset;
    // Builds on the holdings flag set above, so it must stay after it. Manual accounts use the
    // `values` section instead, whether or not anything is recorded.
    sections.syncedValues = sections.holdings && hasRecordedValues;
    sections.transactions = account.type != records::AccountType::Asset;
    return sections;
}

// The wording has to match deleteChoices(): stopping the sync is mentioned just for synced
// accounts, where that choice is offered.
QString deleteMessage(const records::BudgetAccount &account)
{
    if (account.isProviderSynced())
        return AccountsTr::tr("Stop syncing keeps the account and transactions as manual history. Delete account and history "
                            "permanently removes this account's transactions. Transfer entries in other accounts are kept but "
                            "detached from this account.");
    return AccountsTr::tr("Delete account and history permanently removes this account's transactions. Transfer entries in other "
                        "accounts are kept but detached from this account. If there is no history, only the account record is "
                        "removed.");
}

// A synced account gets the choice that keeps its data first and the delete second; a manual
// account has nothing to stop, so it gets the delete alone, labelled with its name. The last value
// is true for the deletes and false for stopping the sync.
std::vector<DeleteChoice> deleteChoices(const records::BudgetAccount &account)
{
    if (account.isProviderSynced())
        return {{AccountsTr::tr("Stop Syncing, Keep Data"), DeleteChoice::Action::StopSyncing, false},
                {AccountsTr::tr("Delete Account and History"), DeleteChoice::Action::Delete, true}};
    return {{AccountsTr::tr("Delete %1").arg(records::qstr(account.name.view())), DeleteChoice::Action::Delete, true}};
}

} // namespace fenlark::accounts::detail
