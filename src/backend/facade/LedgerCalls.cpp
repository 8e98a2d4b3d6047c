/*
 * Turns each ledger action into a named backend mutation with its arguments and returns the
 * publisher of the reply. The calls go through the session held by reference, which must therefore
 * outlive this object. Account updates also pass through refreshingHistory, which reloads the
 * history when a reply arrives.
 */
#include "backend/facade/LedgerCalls.h"

#include "backend/facade/BackendSession.h"
#include "backend/records/ImportRollbackResult.h"

#include <QPointer>

namespace fenlark::backend {

using namespace records;

namespace {

// Cuts the given characters from both ends and keeps those inside. For "  Food " the first kept
// index is 2 and the last 5, so 4 characters are taken. Text made only of blanks, or empty,
// returns early, since there is no first index to count from.
std::string trimmedText(const std::string &text, const char *blanks)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

LedgerCalls::LedgerCalls(BackendSession &facade)
    : m_facade(facade)
{
}

// Hooks into values only, so a call that fails leaves the history alone. The reply itself passes
// on unchanged.
rx::Publisher<std::string, realtime::ClientError> LedgerCalls::refreshingHistory(rx::Publisher<std::string, ClientError> call)
{
    // The publisher can outlive the session, so the hook holds a QPointer instead of this or the
    // reference, and skips the refresh once the session is gone.
    QPointer<BackendSession> facade(&m_facade);
    return call.handleEvents({.onValue = [facade](const std::string &) {
        if (facade)
            facade->refreshTransactionHistory();
    }});
}

rx::Publisher<std::string, realtime::ClientError> LedgerCalls::deleteAccountAndHistory(const std::string &accountId)
{
    return m_facade.mutation("accounts:deleteAccountAndHistory", BackendArgs().set("accountId", accountId));
}

rx::Publisher<std::string, realtime::ClientError> LedgerCalls::unlinkAccountSync(const std::string &accountId)
{
    return m_facade.mutation("accounts:unlinkAccountSync", BackendArgs().set("accountId", accountId));
}

rx::Publisher<std::string, realtime::ClientError> LedgerCalls::updateAccount(const AccountUpdate &update)
{
    // Plain fields are set on every call, even when empty. That includes isActive, which starts as
    // false in AccountUpdate, so a caller must fill it in even when editing something else.
    BackendArgs args = BackendArgs()
                           .set("accountId", update.accountId)
                           .set("visibility", update.visibility)
                           .set("name", update.name)
                           .set("type", update.type)
                           .setIfGiven("subtype", update.subtype)
                           .set("issuer", update.issuer)
                           .set("last4", update.last4)
                           .setIfGiven("openingBalance", update.openingBalance)
                           .setIfGiven("openingBalanceDate", update.openingBalanceDate)
                           .setIfGiven("statementBalance", update.statementBalance)
                           .setIfGiven("statementBalanceDate", update.statementBalanceDate)
                           .setIfGiven("creditLimit", update.creditLimit)
                           .set("isActive", update.isActive);
    return refreshingHistory(m_facade.mutation("accounts:updateAccount", std::move(args)));
}

// The text is not parsed or checked here; the row count comes back as a double.
rx::Publisher<double, realtime::ClientError> LedgerCalls::importLoanBalanceHistory(const std::string &accountId, const std::string &csv)
{
    return m_facade.mutation<double>("loanBalances:importHistory", BackendArgs().set("accountId", accountId).set("csv", csv));
}

rx::Publisher<double, realtime::ClientError> LedgerCalls::importAccountValueHistory(const std::string &accountId, const std::string &csv)
{
    return m_facade.mutation<double>("accountValues:importValueHistory", BackendArgs().set("accountId", accountId).set("csv", csv));
}

rx::Publisher<std::string, realtime::ClientError> LedgerCalls::addCategory(const std::string &name, const std::string &type,
                                                                              const std::optional<std::string> &categoryGroupId,
                                                                              const std::optional<std::string> &color,
                                                                              const std::optional<std::string> &icon)
{
    // The name loses ASCII whitespace at both ends, so a name of spaces alone is sent as empty
    // text.
    BackendArgs args = BackendArgs().set("name", trimmedText(name, " \t\n\r\v\f")).set("type", type);
    // Unset and empty both mean the key is left out: color "" with icon "cart" sends just the
    // icon. The pairs hold pointers to avoid copying the optionals, hence one star for the
    // optional and two for its text.
    for (const auto &[key, value] : {std::pair{"categoryGroupId", &categoryGroupId}, std::pair{"color", &color}, std::pair{"icon", &icon}})
        if (*value && !(*value)->empty())
            args.set(key, **value);
    return m_facade.mutation<std::string>("categories:addCategory", std::move(args));
}

// The header only forward declares the result type; its full definition comes from the include
// above.
rx::Publisher<ImportRollbackResult, realtime::ClientError> LedgerCalls::rollbackImport(const std::string &importId)
{
    return m_facade.mutation<ImportRollbackResult>("imports:rollbackImport", BackendArgs().set("importId", importId));
}

rx::Publisher<BudgetTag, realtime::ClientError> LedgerCalls::createTag(const std::string &name, const std::optional<std::string> &color)
{
    return m_facade.mutation<BudgetTag>("tags:createTag", BackendArgs().set("name", name).setIfGiven("color", color));
}

// Name and color are both required, so renaming a tag means passing its present color as well.
rx::Publisher<BudgetTag, realtime::ClientError> LedgerCalls::updateTag(const std::string &tagId, const std::string &name,
                                                                          const std::string &color)
{
    return m_facade.mutation<BudgetTag>("tags:updateTag", BackendArgs().set("tagId", tagId).set("name", name).set("color", color));
}

rx::Publisher<std::string, realtime::ClientError> LedgerCalls::deleteTag(const std::string &tagId)
{
    return m_facade.mutation("tags:deleteTag", BackendArgs().set("tagId", tagId));
}

} // namespace fenlark::backend
