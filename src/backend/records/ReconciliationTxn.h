#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::records {

// One transaction in a reconciliation; identity `id`; no equality.
struct ReconciliationTxn
{
    Text id;
    Text type;
    double amount = 0;
    Text description;
    std::optional<Text> merchantName;
    Text date;  // "yyyy-MM-dd"
    Text month; // "yyyy-MM"
    std::optional<Text> source;
    std::optional<bool> isPending; // absent counts as not pending
    std::optional<Text> clearedStatus; // "cleared", "reconciled", or not cleared
    Text categoryName;

    // "cleared" and "reconciled" (exact texts) both show as cleared.
    bool showsAsCleared() const { return clearedStatus == "cleared" || clearedStatus == "reconciled"; }
    // Cleared in a reconciliation already done: the user cannot change the mark.
    bool isClearedMarkLocked() const { return clearedStatus == "reconciled"; }
    // The row's caption: the category name, with " · Pending" for a pending transaction.
    std::string caption() const { return isPending == true ? categoryName + " \u00B7 Pending" : categoryName.str(); }

    template<class R = ReconciliationTxn>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id),
                         required("type", &R::type),
                         required("amount", &R::amount),
                         required("description", &R::description),
                         optional("merchantName", &R::merchantName),
                         required("date", &R::date),
                         required("month", &R::month),
                         optional("source", &R::source),
                         optional("isPending", &R::isPending),
                         optional("clearedStatus", &R::clearedStatus),
                         required("categoryName", &R::categoryName));
    }
};

} // namespace fenlark::records
