/*
 * Builds the arguments of the review inbox's mutations and sends them through the household's
 * writes on one session. The methods return the publisher of the reply, so the caller subscribes
 * and handles success and failure. confirmTransferMatch alone adds a step, a history refresh when
 * its reply arrives. The session is held by reference and must outlive this object.
 */
#include "features/inbox/store/InboxCalls.h"

#include "backend/facade/BackendSession.h"
#include "backend/records/ReviewQueueItem.h"

#include <QPointer>

#include <algorithm>
#include <cctype>

namespace fenlark::inbox {

using backend::BackendArgs;
using records::ReviewQueueItem;

namespace {

// The early return covers a text that is empty or all blanks; past it, a last character to keep is
// sure to exist.
std::string trimmedText(const std::string &text, const char *blanks)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

InboxCalls::InboxCalls(backend::BackendSession &facade, household::HouseholdWrites writes)
    : m_facade(facade)
    , m_writes(std::move(writes))
{
}

// Writes the array by hand out of objects serialised one by one and sets it as raw JSON. When no
// item is left the list is "[]", and confirmReviewTransactions still sends it.
BackendArgs InboxCalls::reviewConfirmationItems(const std::vector<ReviewQueueItem> &items)
{
    std::string list = "[";
    for (const auto &item : items) {
        std::string categoryId;
        // A suggestion wins over the item's own category, so an uncategorized item that has one is
        // still sent.
        if (item.suggestedCategory) {
            categoryId = item.suggestedCategory->id;
        } else {
            // Spaces and tabs only: a name with a line break is a name of its own.
            std::string name = trimmedText(item.category.name, " \t");
            // The cast to unsigned char is needed because std::tolower is undefined for negative
            // values, which bytes of UTF-8 text can be. " Uncategorized" becomes "uncategorized"
            // and is skipped.
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            if (name == "uncategorized")
                continue;
            categoryId = item.category.id;
        }
        // Tests the text and not a position in the input, because skipped items would otherwise
        // leave a leading comma.
        if (list.size() > 1)
            list += ",";
        list += BackendArgs().set("transactionId", item.id).set("categoryId", categoryId).toJson();
    }
    list += "]";
    BackendArgs args;
    args.setRaw("items", list);
    return args;
}

rx::Publisher<double, realtime::ClientError> InboxCalls::confirmReviewTransactions(const std::vector<ReviewQueueItem> &items)
{
    return m_writes.mutation<double>(m_facade, "review:confirmTransactions", reviewConfirmationItems(items));
}

rx::Publisher<std::string, realtime::ClientError> InboxCalls::markAsTransfer(const std::string &transactionId)
{
    return m_writes.mutation(m_facade, "transferMatch:markAsTransfer", BackendArgs().set("transactionId", transactionId));
}

rx::Publisher<std::string, realtime::ClientError> InboxCalls::confirmTransferMatch(const std::string &outflowTxnId,
                                                                                     const std::string &inflowTxnId)
{
    // The reply may come after the session is gone, so the callback holds a guarded pointer to it
    // and doesn't touch this object at all.
    QPointer<backend::BackendSession> facade(&m_facade);
    return m_writes
        .mutation(m_facade, "transferMatch:confirmTransferMatch", BackendArgs().set("outflowTxnId", outflowTxnId).set("inflowTxnId", inflowTxnId))
        .handleEvents({.onValue = [facade](const std::string &) {
            if (facade)
                facade->refreshTransactionHistory();
        }});
}

rx::Publisher<std::string, realtime::ClientError> InboxCalls::rejectTransferMatch(const std::string &outflowTxnId,
                                                                                    const std::string &inflowTxnId)
{
    return m_writes.mutation(m_facade, "transferMatch:rejectTransferMatch",
                             BackendArgs().set("outflowTxnId", outflowTxnId).set("inflowTxnId", inflowTxnId));
}

rx::Publisher<std::string, realtime::ClientError> InboxCalls::deleteReviewRule(const std::string &ruleId)
{
    return m_writes.mutation(m_facade, "review:deleteRule", BackendArgs().set("ruleId", ruleId));
}

} // namespace fenlark::inbox
