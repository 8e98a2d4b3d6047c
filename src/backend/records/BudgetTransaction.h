#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTag.h"
#include "backend/records/RecordFields.h"
#include "backend/records/TransactionAccount.h"
#include "backend/records/TransactionCategorizationDecision.h"
#include "backend/records/TransactionCategoryLine.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {

// One ledger transaction as every transaction list holds it; identity `id`.
struct BudgetTransaction
{
    std::string id;
    std::optional<double> creationTime; // ms since 1970-01-01 UTC
    std::string accountId;
    std::optional<TransactionCategorizationDecision> categorizationDecision;
    std::string type; // a TransactionType raw value, or whatever the backend sent
    double amount = 0;
    std::string description;
    std::optional<std::string> displayNameOverride;
    std::optional<std::string> displayName;
    std::optional<bool> isPending;
    std::optional<std::string> note;
    std::string date;  // "yyyy-MM-dd"
    std::string month; // "yyyy-MM"
    TransactionAccount account;
    BudgetCategory category;
    std::vector<BudgetTag> tags;
    std::vector<TransactionCategoryLine> categoryLines;
    bool isCategorySplit = false;
    std::optional<bool> isTransfer;
    std::optional<std::string> transferAccountId;
    std::optional<std::string> linkedTransactionId;
    std::optional<std::string> recurringSeriesId;

    // The title shown everywhere: a non-blank displayName as stored, else the description.
    const std::string &resolvedTitle() const;

    bool operator==(const BudgetTransaction &) const = default;

    static constexpr auto jsonFields()
    {
        using R = BudgetTransaction;
        return fieldList(required("_id", &R::id),
                         optional("_creationTime", &R::creationTime),
                         required("accountId", &R::accountId),
                         optional("categorizationDecision", &R::categorizationDecision),
                         required("type", &R::type),
                         required("amount", &R::amount),
                         required("description", &R::description),
                         optional("displayNameOverride", &R::displayNameOverride),
                         optional("displayName", &R::displayName),
                         optional("isPending", &R::isPending),
                         optional("note", &R::note),
                         required("date", &R::date),
                         required("month", &R::month),
                         required("account", &R::account),
                         required("category", &R::category),
                         defaulted("tags", &R::tags),
                         defaulted("categoryLines", &R::categoryLines),
                         defaulted("isCategorySplit", &R::isCategorySplit),
                         optional("isTransfer", &R::isTransfer),
                         optional("transferAccountId", &R::transferAccountId),
                         optional("linkedTransactionId", &R::linkedTransactionId),
                         optional("recurringSeriesId", &R::recurringSeriesId));
    }
};

} // namespace fenlark::records
