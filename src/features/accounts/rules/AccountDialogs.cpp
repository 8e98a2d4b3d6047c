/*
 * Decides the wording and choices of the delete and disconnect dialogs, the setup notices and the
 * investment question. The delete message and its buttons share the same two tests, whether the
 * account is synced and hasHistory, so the text explains the buttons that are offered. For
 * disconnecting, disconnectItemId finds the account's link and canDisconnect looks that link up
 * among the connections. Nothing here performs an action; callers get texts, values and lists
 * back.
 */
#include "features/accounts/rules/AccountDialogs.h"

#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountsText.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace fenlark::accounts {

namespace {

// An unknown count is treated as a history, so the dialog warns of the larger loss until the
// number arrives. Only a known count of zero or less means none.
bool hasHistory(std::optional<double> count) { return !count || *count > 0; }

} // namespace

QString deletionMessage(const records::BudgetAccount &account, std::optional<double> count)
{
    // Each paragraph is added on its own condition and joined with a blank line: a synced account
    // gets three, a manual one two.
    QStringList paragraphs;
    paragraphs << AccountsTr::tr("Choose what to do with %1. Deleting is permanent and removes this account's transaction "
                               "history from Fenlark.")
                      .arg(records::qstr(account.name));
    if (account.isProviderSynced())
        paragraphs << AccountsTr::tr("Stop syncing keeps the account and all transactions, converts it to manual tracking, and "
                                   "prevents this bank account from being recreated by future syncs.");
    if (hasHistory(count))
        paragraphs << AccountsTr::tr("Delete account and history removes this account's transactions. Linked transfer entries in "
                                   "other accounts are kept, but their connection to this deleted account is removed.");
    else
        paragraphs << AccountsTr::tr("This account has no transaction history, so deleting it only removes the account record.");
    return paragraphs.join(QStringLiteral("\n\n"));
}

std::vector<DeletionAction> deletionActions(const records::BudgetAccount &account, std::optional<double> count)
{
    // Stop syncing comes first when it applies, and Delete is always last and the only action
    // marked destructive.
    std::vector<DeletionAction> actions;
    if (account.isProviderSynced())
        actions.push_back({DeletionAction::Kind::StopSyncing, AccountsTr::tr("Stop syncing, keep data"), false});
    actions.push_back({DeletionAction::Kind::Delete,
                       hasHistory(count) ? AccountsTr::tr("Delete account and history") : AccountsTr::tr("Delete account"), true});
    return actions;
}

QString unlinkMessage(const records::BudgetAccount &account)
{
    // The provider's own institution name wins when it is present; otherwise the account's issuer
    // is used.
    const QString institution = records::qstr(account.externalInstitutionName ? account.externalInstitutionName->view()
                                                                              : account.issuer.view());
    return AccountsTr::tr("This unlinks %1 and stops automatic transaction syncing. The connection is also removed at Plaid, so "
                        "your bank credentials are no longer linked. Your accounts and existing transactions are kept and can be "
                        "managed manually.")
        .arg(institution);
}

std::optional<std::string> disconnectItemId(const records::BudgetAccount &account)
{
    // All three conditions matter: a synced account of another provider, or one without a
    // connection id, has no link to return.
    if (account.syncProvider && *account.syncProvider == "plaid" && account.externalConnectionId)
        return account.externalConnectionId->str();
    return std::nullopt;
}

// Only an explicit false on the matching connection refuses. An unknown account, an account
// without a link, a link not in the list and an absent flag all give true.
bool canDisconnect(const std::string &accountId, const std::vector<records::BudgetAccount> &accounts,
                   const std::vector<bankconnections::BankConnection> &connections)
{
    for (const records::BudgetAccount &account : accounts) {
        // The first account with the id decides, since each path below returns.
        if (account.id != accountId)
            continue;
        const auto itemId = disconnectItemId(account);
        if (!itemId)
            return true;
        for (const bankconnections::BankConnection &connection : connections)
            if (connection.itemId == *itemId)
                return connection.canDisconnect.value_or(true);
        return true;
    }
    return true;
}

std::vector<bankconnections::BankConnection> waitingSetups(const std::vector<bankconnections::BankConnection> &connections)
{
    // The absent flags default in opposite ways: setup must be stated as needed, while being able
    // to finish it is assumed. A disconnected link is left out even if it still needs setup.
    std::vector<bankconnections::BankConnection> waiting;
    for (const bankconnections::BankConnection &connection : connections)
        if (connection.needsAccountSetup.value_or(false) && connection.canFinishSetup.value_or(true)
            && connection.status != "disconnected")
            waiting.push_back(connection);
    return waiting;
}

QString setupTitle(const bankconnections::BankConnection &connection)
{
    return AccountsTr::tr("Finish setting up %1")
        .arg(connection.institutionName ? records::qstr(*connection.institutionName) : AccountsTr::tr("Your bank"));
}

QString setupMessage(const bankconnections::BankConnection &connection)
{
    // The count arrives as a floating number, so 2.7 reads as 2, while 0.4 and an absent count
    // become 0 and fall to the "Some accounts" text. The range is tested before the conversion
    // because casting a non-finite or too large double to int is undefined.
    const double raw = std::trunc(connection.pendingAccountCount.value_or(0));
    // Counts beyond what a whole number holds read as "Some" too.
    if (std::isfinite(raw) && raw >= 1 && raw <= double(std::numeric_limits<int>::max())) {
        const int count = int(raw);
        // The count goes to tr itself, which fills in %n and lets a translation choose the plural
        // form.
        return AccountsTr::tr("%n account(s) are waiting to be linked or added. They won't sync until you finish.", nullptr, count);
    }
    return AccountsTr::tr("Some accounts are waiting to be linked or added. They won't sync until you finish.");
}

InvestmentQuestionText investmentQuestionText(const QString &name, const std::optional<QString> &institution,
                                              const std::optional<QString> &last4)
{
    QStringList detail;
    if (institution && !institution->isEmpty())
        detail << *institution;
    if (last4 && !(QStringLiteral("••") + *last4).isEmpty())
        detail << QStringLiteral("••") + *last4;
    // "First Bank" with "1234" becomes "First Bank ••1234", which then opens the body sentence.
    // With neither part given, the sentence opens with "Your bank".
    const QString joined = detail.join(QLatin1Char(' '));
    return {AccountsTr::tr("Is %1 an investment account?").arg(name),
            joined.isEmpty() ? AccountsTr::tr("Your bank reports it as a cash management account. If it holds stocks or "
                                              "funds, we'll show its holdings and allocation.")
                             : AccountsTr::tr("%1 reports it as a cash management account. If it holds stocks or funds, "
                                              "we'll show its holdings and allocation.")
                                   .arg(joined)};
}

} // namespace fenlark::accounts
