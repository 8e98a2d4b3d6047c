#include "features/accounts/detail/rules/AccountDetailRules.h"

#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountsText.h"
#include "ui/MoneyText.h"
#include "ui/controls/AmountFieldLogic.h"
#include "ui/kit/UtilizationText.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace fenlark::accounts::detail {

namespace {

double noNegativeZero(double value)
{
    return value == 0 ? 0 : value;
}

bool isSyncedCard(const records::BudgetAccount &account)
{
    return account.type == "Credit Card" && account.isProviderSynced();
}

// What a debt account owes, shown positive: a synced card keeps its debt negative.
double owed(const records::BudgetAccount &account)
{
    return noNegativeZero(isSyncedCard(account) ? -account.currentBalance : std::abs(account.currentBalance));
}

QString trimmed(std::string_view text)
{
    return records::qstr(text).trimmed();
}

} // namespace

DetailKind detailKindOf(const std::string &type)
{
    const QString lower = QString::fromStdString(type).toLower();
    if (lower.contains(QLatin1String("credit")))
        return DetailKind::Credit;
    if (lower.contains(QLatin1String("saving")))
        return DetailKind::Savings;
    if (lower.contains(QLatin1String("loan")))
        return DetailKind::Loan;
    return DetailKind::Other;
}

bool isManualValueAccount(const records::BudgetAccount &account)
{
    return (account.type == "Investment" || account.type == "Asset") && !account.isProviderSynced();
}

bool isSyncedInvestment(const records::BudgetAccount &account)
{
    return account.type == "Investment" && account.isProviderSynced();
}

bool bindsRecordedValues(const records::BudgetAccount &account)
{
    return account.type == "Investment" || (account.type == "Asset" && !account.isProviderSynced());
}

double displayedBalance(const records::BudgetAccount &account)
{
    const double credit = account.creditBalance();
    if (credit > 0)
        return credit;
    if (!isDebtKind(detailKindOf(account.type)))
        return noNegativeZero(account.currentBalance);
    return owed(account);
}

QString accountSubtitle(const records::BudgetAccount &account)
{
    if (account.type == "Asset") {
        const std::string subtype = account.subtype ? std::string(account.subtype->view()) : std::string();
        if (subtype == "home")
            return accountsText("Home · Manual value");
        if (subtype == "vehicle")
            return accountsText("Vehicle · Manual value");
        return accountsText("Other asset · Manual value");
    }
    QString base = QString::fromStdString(account.institutionLabel());
    if (base.isEmpty())
        base = accountsText("Manual account");
    const QString last4 = trimmed(account.last4.view());
    if (last4.isEmpty())
        return base;
    return base + QStringLiteral(" \u2022\u2022\u2022\u2022\u00A0") + last4;
}

QString utilizationLine(const records::BudgetAccount &account)
{
    if (!account.creditLimit || !(*account.creditLimit > 0))
        return accountsText("No limit set");
    const double usage = ui::kit::utilizationRatio(owed(account), *account.creditLimit);
    return accountsText("%1 limit · %2 utilized")
        .arg(ui::MoneyText::full(*account.creditLimit), ui::kit::utilizationPercentText(usage));
}

HeaderTexts headerTexts(const records::BudgetAccount &account, const std::optional<records::AccountValueEntry> &latestValue)
{
    HeaderTexts texts;
    texts.title = records::qstr(account.name.view());
    const QString name = texts.title.trimmed();
    texts.askFocusLabel = name.isEmpty() ? accountsText("This item") : name;
    texts.subtitle = accountSubtitle(account);
    texts.isPrivate = account.visibility && account.visibility->view() == "private";

    const DetailKind kind = detailKindOf(account.type);
    const bool credit = account.creditBalance() > 0;
    texts.figureIsCredit = credit;
    if (credit)
        texts.balanceLabel = accountsText("Credit balance");
    else if (isDebtKind(kind))
        texts.balanceLabel = accountsText("Balance owed");
    else if (isManualValueAccount(account))
        texts.balanceLabel = accountsText("Current value");
    else
        texts.balanceLabel = accountsText("Current balance");

    texts.figure = account.isAwaitingLenderBalance() ? accountsText("Awaiting balance") : ui::MoneyText::full(displayedBalance(account));

    if (account.type == "Loan")
        texts.loanSourceLine = accountsText("%1. Transactions do not change the balance owed.")
                                   .arg(QString::fromStdString(account.balanceSourceLabel()));
    if (isManualValueAccount(account) && latestValue) {
        const QString stored = records::qstr(latestValue->date.view());
        const QDate day = QDate::fromString(stored.left(10), QStringLiteral("yyyy-MM-dd"));
        const QString shown = day.isValid() ? QLocale().toString(day, QStringLiteral("MMM d, yyyy")) : stored;
        texts.valueDateLine = accountsText("Value as of %1").arg(shown);
    }
    if (credit)
        texts.trailingLine = accountsText("Your card issuer owes you this");
    else if (kind == DetailKind::Credit)
        texts.trailingLine = utilizationLine(account);
    return texts;
}

StatusCard closeStatus(const std::optional<records::AccountTrustState> &trust)
{
    const std::string_view state = trust ? trust->state.view() : std::string_view();
    if (state == "reconciled")
        return {accountsText("Books are reconciled"), accountsText("Click to review or close another month."),
                QStringLiteral("badge-check"), StatusTint::Positive};
    if (state == "matches")
        return {accountsText("Matches your bank"), accountsText("Close the month to lock these numbers in."),
                QStringLiteral("circle-check"), StatusTint::Positive};
    if (state == "drifted") {
        double drift = std::abs(trust->driftAmount.value_or(0));
        if (drift < 0.005)
            drift = 0;
        return {accountsText("Off by %1").arg(ui::MoneyText::full(drift)),
                accountsText("Your records and the bank disagree. Reconcile to find it."), QStringLiteral("triangle-alert"),
                StatusTint::Warning};
    }
    if (state == "syncing")
        return {accountsText("Syncing balance"), accountsText("Close the month once the latest balance arrives."),
                QStringLiteral("refresh-cw"), StatusTint::Secondary};
    return {accountsText("Close the month"), accountsText("Reconcile this account against your statement."),
            QStringLiteral("list-checks"), StatusTint::Accent};
}

StatusCard reconnectCard(const records::BudgetAccount &account)
{
    QString institution = QString::fromStdString(account.institutionLabel()).trimmed();
    if (institution.isEmpty())
        institution = accountsText("your bank");
    return {accountsText("Reconnect your bank"),
            accountsText("This account stopped syncing. Click to sign in to %1 again.").arg(institution),
            QStringLiteral("refresh-cw"), StatusTint::Negative};
}

StatusCard bankLinkNotice()
{
    return {accountsText("Bank link needs attention"),
            accountsText("This account stopped syncing. The person who connected this bank can reconnect it."),
            QStringLiteral("refresh-cw"), StatusTint::Negative};
}

BankLink bankLinkOf(const std::optional<records::AccountTrustState> &trust)
{
    if (!trust || trust->state.view() != "connection_issue")
        return BankLink::None;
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
    sections.monthClose = !sections.bankLink && account.type != "Loan" && account.type != "Asset";
    sections.syncedValues = sections.holdings && hasRecordedValues;
    sections.transactions = account.type != "Asset";
    return sections;
}

QString deleteMessage(const records::BudgetAccount &account)
{
    if (account.isProviderSynced())
        return accountsText("Stop syncing keeps the account and transactions as manual history. Delete account and history "
                            "permanently removes this account's transactions. Transfer entries in other accounts are kept but "
                            "detached from this account.");
    return accountsText("Delete account and history permanently removes this account's transactions. Transfer entries in other "
                        "accounts are kept but detached from this account. If there is no history, only the account record is "
                        "removed.");
}

std::vector<DeleteChoice> deleteChoices(const records::BudgetAccount &account)
{
    if (account.isProviderSynced())
        return {{accountsText("Stop Syncing, Keep Data"), DeleteChoice::Action::StopSyncing, false},
                {accountsText("Delete Account and History"), DeleteChoice::Action::Delete, true}};
    return {{accountsText("Delete %1").arg(records::qstr(account.name.view())), DeleteChoice::Action::Delete, true}};
}


} // namespace fenlark::accounts::detail
