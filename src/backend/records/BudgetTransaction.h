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
    Text id;
    std::optional<double> creationTime; // ms since 1970-01-01 UTC
    Text accountId;
    std::optional<TransactionCategorizationDecision> categorizationDecision;
    Text type; // a TransactionType raw value, or whatever the backend sent
    double amount = 0;
    Text description;
    std::optional<Text> displayNameOverride;
    std::optional<Text> displayName;
    std::optional<bool> isPending;
    std::optional<Text> note;
    Text date;  // "yyyy-MM-dd"
    Text month; // "yyyy-MM"
    TransactionAccount account;
    BudgetCategory category;
    std::vector<BudgetTag> tags;
    std::vector<TransactionCategoryLine> categoryLines;
    bool isCategorySplit = false;
    std::optional<bool> isTransfer;
    std::optional<Text> transferAccountId;
    std::optional<Text> linkedTransactionId;
    std::optional<Text> recurringSeriesId;

    // The title shown everywhere: a non-blank displayName as stored, else the description.
    const Text &resolvedTitle() const;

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
