#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTag.h"
#include "backend/records/RecordFields.h"
#include "backend/records/Shared.h"
#include "backend/records/SharedText.h"
#include "backend/records/TransactionAccount.h"
#include "backend/records/TransactionCategorizationDecision.h"
#include "backend/records/TransactionCategoryLine.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {

// One ledger transaction as every transaction list holds it; identity `id`. A history holds
// a hundred thousand of them, so what rows repeat is shared rather than copied: the account,
// category, tags and categorisation decision are shared values, and the texts that come from
// a small set (type, date, month, account and series ids) and the rarely given ones are shared
// texts. Only the texts of the row itself (its id, description and title) are its own. The
// members the feed reads of every row come first, so that a pass over a history touches few
// cache lines of each; the JSON keys keep their own order below.
struct BudgetTransaction
{
    Text id;
    SharedText date; // "yyyy-MM-dd"
    SharedText type; // a TransactionType raw value, or whatever the backend sent
    double amount = 0;
    std::optional<double> creationTime; // ms since 1970-01-01 UTC
    Shared<BudgetCategory> category;
    std::optional<bool> isTransfer;
    bool isCategorySplit = false;
    std::optional<bool> isPending;
    std::optional<SharedText> linkedTransactionId;
    std::vector<Shared<BudgetTag>> tags;
    std::vector<TransactionCategoryLine> categoryLines;
    SharedText accountId;
    Shared<TransactionAccount> account;
    SharedText month; // "yyyy-MM"
    Text description;
    std::optional<Text> displayName;
    std::optional<SharedText> displayNameOverride;
    std::optional<SharedText> note;
    std::optional<Shared<TransactionCategorizationDecision>> categorizationDecision;
    std::optional<SharedText> transferAccountId;
    std::optional<SharedText> recurringSeriesId;

    // The title shown everywhere: a non-blank displayName as stored, else the description.
    const Text &resolvedTitle() const;

    bool operator==(const BudgetTransaction &) const = default;

    template<class R = BudgetTransaction>
    static constexpr auto jsonFields()
    {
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
