#include "backend/facade/LedgerCalls.h"

#include "backend/facade/FenlarkBackend.h"
#include "backend/records/ImportRollbackResult.h"
#include "backend/records/ReviewQueueItem.h"

#include <QPointer>

#include <algorithm>
#include <cctype>

namespace fenlark::backend {

using namespace records;

namespace {

std::string trimmedText(const std::string &text, const char *blanks)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

LedgerCalls::LedgerCalls(FenlarkBackend &facade)
    : m_facade(facade)
{
}

rx::Publisher<std::string, realtime::ClientError> LedgerCalls::refreshingHistory(rx::Publisher<std::string, ClientError> call)
{
    QPointer<FenlarkBackend> facade(&m_facade);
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
    BackendArgs args = BackendArgs().set("name", trimmedText(name, " \t\n\r\v\f")).set("type", type);
    for (const auto &[key, value] : {std::pair{"categoryGroupId", &categoryGroupId}, std::pair{"color", &color}, std::pair{"icon", &icon}})
        if (*value && !(*value)->empty())
            args.set(key, **value);
    return m_facade.mutation<std::string>("categories:addCategory", std::move(args));
}

rx::Publisher<std::string, realtime::ClientError> LedgerCalls::deleteReviewRule(const std::string &ruleId)
{
    return m_facade.mutation("review:deleteRule", BackendArgs().set("ruleId", ruleId));
}

BackendArgs LedgerCalls::reviewConfirmationItems(const std::vector<ReviewQueueItem> &items)
{
    std::string list = "[";
    for (const auto &item : items) {
        std::string categoryId;
        if (item.suggestedCategory) {
            categoryId = item.suggestedCategory->id;
        } else {
            // Spaces and tabs only: a name with a line break is a name of its own.
            std::string name = trimmedText(item.category.name, " \t");
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            if (name == "uncategorized")
                continue;
            categoryId = item.category.id;
        }
        if (list.size() > 1)
            list += ",";
        list += BackendArgs().set("transactionId", item.id).set("categoryId", categoryId).toJson();
    }
    list += "]";
    BackendArgs args;
    args.setRaw("items", list);
    return args;
}

rx::Publisher<double, realtime::ClientError> LedgerCalls::confirmReviewTransactions(const std::vector<ReviewQueueItem> &items)
{
    return m_facade.mutation<double>("review:confirmTransactions", reviewConfirmationItems(items));
}

rx::Publisher<std::string, realtime::ClientError> LedgerCalls::markAsTransfer(const std::string &transactionId)
{
    return m_facade.mutation("transferMatch:markAsTransfer", BackendArgs().set("transactionId", transactionId));
}

rx::Publisher<std::string, realtime::ClientError> LedgerCalls::confirmTransferMatch(const std::string &outflowTxnId,
                                                                                       const std::string &inflowTxnId)
{
    return refreshingHistory(m_facade.mutation("transferMatch:confirmTransferMatch",
                                               BackendArgs().set("outflowTxnId", outflowTxnId).set("inflowTxnId", inflowTxnId)));
}

rx::Publisher<std::string, realtime::ClientError> LedgerCalls::rejectTransferMatch(const std::string &outflowTxnId,
                                                                                      const std::string &inflowTxnId)
{
    return m_facade.mutation("transferMatch:rejectTransferMatch", BackendArgs().set("outflowTxnId", outflowTxnId).set("inflowTxnId", inflowTxnId));
}

rx::Publisher<ImportRollbackResult, realtime::ClientError> LedgerCalls::rollbackImport(const std::string &importId)
{
    return m_facade.mutation<ImportRollbackResult>("imports:rollbackImport", BackendArgs().set("importId", importId));
}

rx::Publisher<BudgetTag, realtime::ClientError> LedgerCalls::createTag(const std::string &name, const std::optional<std::string> &color)
{
    return m_facade.mutation<BudgetTag>("tags:createTag", BackendArgs().set("name", name).setIfGiven("color", color));
}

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
