#pragma once

#include "backend/facade/BackendCalls.h"
#include "backend/records/BudgetTag.h"

#include <optional>
#include <string>

namespace fenlark::records {
struct ImportRollbackResult;
} // namespace fenlark::records

namespace fenlark::backend {

class BackendSession;

// An account as the edit form saves it; keys that are not given are not sent.
struct AccountUpdate
{
    std::string accountId;
    std::string visibility;
    std::string name;
    std::string type;
    std::optional<std::string> subtype;
    std::string issuer;
    std::string last4;
    std::optional<double> openingBalance;
    std::optional<std::string> openingBalanceDate;
    std::optional<double> statementBalance;
    std::optional<std::string> statementBalanceDate;
    std::optional<double> creditLimit;
    bool isActive = false;
    bool operator==(const AccountUpdate &) const = default;
};

// The named calls of the ledger's pages (categories, tags, imports, accounts) over the
// session's generic calls. They belong to those pages
// and go with them when they land; here they stay out of the session's header. A call that
// changes what the history shows refreshes it once the backend has accepted it.
class LedgerCalls
{
public:
    using ClientError = realtime::ClientError;

    explicit LedgerCalls(BackendSession &facade);

    rx::Publisher<std::string, ClientError> deleteAccountAndHistory(const std::string &accountId);
    rx::Publisher<std::string, ClientError> unlinkAccountSync(const std::string &accountId);
    rx::Publisher<std::string, ClientError> updateAccount(const AccountUpdate &update);
    // Pasted "date,value" lines, sent whole; the reply is how many rows the backend imported.
    rx::Publisher<double, ClientError> importLoanBalanceHistory(const std::string &accountId, const std::string &csv);
    rx::Publisher<double, ClientError> importAccountValueHistory(const std::string &accountId, const std::string &csv);
    rx::Publisher<std::string, ClientError> addCategory(const std::string &name, const std::string &type,
                                                        const std::optional<std::string> &categoryGroupId,
                                                        const std::optional<std::string> &color, const std::optional<std::string> &icon);
    rx::Publisher<records::ImportRollbackResult, ClientError> rollbackImport(const std::string &importId);
    rx::Publisher<records::BudgetTag, ClientError> createTag(const std::string &name, const std::optional<std::string> &color);
    rx::Publisher<records::BudgetTag, ClientError> updateTag(const std::string &tagId, const std::string &name, const std::string &color);
    rx::Publisher<std::string, ClientError> deleteTag(const std::string &tagId);

private:
    // The write, and a history refresh once it succeeded, before its caller hears.
    rx::Publisher<std::string, ClientError> refreshingHistory(rx::Publisher<std::string, ClientError> call);

    BackendSession &m_facade;
};

} // namespace fenlark::backend
