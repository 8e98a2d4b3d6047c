#pragma once

#include "backend/facade/BackendCalls.h"
#include "features/household/exports/HouseholdWrites.h"

#include <string>
#include <vector>

namespace fenlark::records {
struct ReviewQueueItem;
}
namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::inbox {

// The named calls of the review inbox over the session's generic calls: approving queue items,
// transfers and their suggested pairs, and deleting a categorisation rule, each through the
// household's gate. A call that changes
// what the history shows refreshes it once the backend has accepted it.
class InboxCalls
{
public:
    using ClientError = realtime::ClientError;

    InboxCalls(backend::BackendSession &facade, household::HouseholdWrites writes);

    // The reply is how many items the backend confirmed, which may be fewer than were sent.
    rx::Publisher<double, ClientError> confirmReviewTransactions(const std::vector<records::ReviewQueueItem> &items);
    // {"items": [{"transactionId", "categoryId"}, ...]}: each item's suggested category, else its
    // own unless that is Uncategorized (such items are left out).
    static backend::BackendArgs reviewConfirmationItems(const std::vector<records::ReviewQueueItem> &items);
    rx::Publisher<std::string, ClientError> markAsTransfer(const std::string &transactionId);
    rx::Publisher<std::string, ClientError> confirmTransferMatch(const std::string &outflowTxnId, const std::string &inflowTxnId);
    rx::Publisher<std::string, ClientError> rejectTransferMatch(const std::string &outflowTxnId, const std::string &inflowTxnId);
    // The rules list changes only with the next value of the facade's rules feed.
    rx::Publisher<std::string, ClientError> deleteReviewRule(const std::string &ruleId);

private:
    backend::BackendSession &m_facade;
    household::HouseholdWrites m_writes;
};

} // namespace fenlark::inbox
