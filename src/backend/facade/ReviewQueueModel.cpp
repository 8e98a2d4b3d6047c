/*
 * Stores what the facade delivers for the review inbox and signals only when a value differs from
 * the one held. Each setter changes its own member and nothing else, so a handler that reads
 * several of them may run between two updates.
 */
#include "backend/facade/ReviewQueueModel.h"

#include "platform/core/AssignIfChanged.h"

namespace fenlark::backend {

// The list is a member and also a QObject child of this object. It is destroyed before the QObject
// base, which takes it off the child list, so it is not deleted twice.
ReviewQueueModel::ReviewQueueModel(QObject *parent)
    : QObject(parent)
    , m_pending(this)
{
}

void ReviewQueueModel::setReviewPending(std::vector<records::ReviewQueueItem> items)
{
    // Vector equality covers order as well as content, so the same items in another order still
    // count as a change. The comparison must come before the move below, which gives the items
    // away.
    if (items == m_pending.rows())
        return;
    m_pending.setRows(std::move(items));
    // Emitted after the rows are in place, so a handler calling reviewPending() finds the new
    // list.
    Q_EMIT reviewPendingChanged();
}

void ReviewQueueModel::setReviewPendingIsDone(bool value)
{
    if (assignIfChanged(m_pendingIsDone, value))
        Q_EMIT reviewPendingIsDoneChanged();
}

void ReviewQueueModel::setReviewPendingHasLoaded(bool value)
{
    if (assignIfChanged(m_pendingHasLoaded, value))
        Q_EMIT reviewPendingHasLoadedChanged();
}

void ReviewQueueModel::setReviewCounts(std::optional<records::ReviewCounts> counts)
{
    if (assignIfChanged(m_counts, std::move(counts)))
        Q_EMIT reviewCountsChanged();
}

void ReviewQueueModel::setReviewTransferSuggestions(std::vector<records::TransferSuggestion> suggestions)
{
    if (assignIfChanged(m_transferSuggestions, std::move(suggestions)))
        Q_EMIT reviewTransferSuggestionsChanged();
}

void ReviewQueueModel::setCloseReadiness(std::optional<records::CloseReadiness> readiness)
{
    if (assignIfChanged(m_closeReadiness, std::move(readiness)))
        Q_EMIT closeReadinessChanged();
}

void ReviewQueueModel::setAccountCheckMode(std::optional<records::AccountCheckMode> mode)
{
    if (assignIfChanged(m_accountCheckMode, std::move(mode)))
        Q_EMIT accountCheckModeChanged();
}

void ReviewQueueModel::setAccountIssues(std::vector<records::AccountIssue> issues)
{
    if (assignIfChanged(m_accountIssues, std::move(issues)))
        Q_EMIT accountIssuesChanged();
}

} // namespace fenlark::backend
