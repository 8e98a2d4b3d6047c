#pragma once

#include <QtGlobal>

namespace fenlark::localbackend {

struct CallContext;

namespace figures {

// What waits in the inbox, counted once for the sidebar, the dashboard and the inbox: the rows to
// review, the transfer pairs offered, the recurring series its lane lists (neither confirmed nor
// dismissed: new detections, and series missed or ended) and the set-aside suggestions (bills a
// reserve can pay, lumpy bills with no set-aside yet).
struct ReviewCount {
    qint64 pending = 0;
    qint64 flagged = 0; // of the pending rows
    qint64 transferSuggestions = 0;
    qint64 recurringSuggestions = 0;
    qint64 setAsideSuggestions = 0;
    qint64 total() const { return pending + transferSuggestions + recurringSuggestions + setAsideSuggestions; }
};

ReviewCount reviewCount(const CallContext &ctx);
// How many rows wait for review in the accounts the caller sees, kept until a write touches
// them: the review counts and the month close's readiness both read it again after a write.
qint64 pendingCount(const CallContext &ctx);

} // namespace figures

} // namespace fenlark::localbackend
