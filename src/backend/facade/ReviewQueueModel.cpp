#include "backend/facade/ReviewQueueModel.h"

namespace fenlark::backend {

namespace {

template<class T>
bool assign(T &field, T value)
{
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}

} // namespace

ReviewQueueModel::ReviewQueueModel(QObject *parent)
    : QObject(parent)
    , m_pending(this)
{
}

void ReviewQueueModel::setReviewPending(std::vector<records::ReviewQueueItem> items)
{
    if (items == m_pending.rows())
        return;
    m_pending.setRows(std::move(items));
    Q_EMIT reviewPendingChanged();
}

void ReviewQueueModel::setReviewPendingIsDone(bool value)
{
    if (assign(m_pendingIsDone, value))
        Q_EMIT reviewPendingIsDoneChanged();
}

void ReviewQueueModel::setReviewPendingHasLoaded(bool value)
{
    if (assign(m_pendingHasLoaded, value))
        Q_EMIT reviewPendingHasLoadedChanged();
}

void ReviewQueueModel::setReviewCounts(std::optional<records::ReviewCounts> counts)
{
    if (assign(m_counts, std::move(counts)))
        Q_EMIT reviewCountsChanged();
}

void ReviewQueueModel::setReviewTransferSuggestions(std::vector<records::TransferSuggestion> suggestions)
{
    if (assign(m_transferSuggestions, std::move(suggestions)))
        Q_EMIT reviewTransferSuggestionsChanged();
}

void ReviewQueueModel::setCloseReadiness(std::optional<records::CloseReadiness> readiness)
{
    if (assign(m_closeReadiness, std::move(readiness)))
        Q_EMIT closeReadinessChanged();
}

void ReviewQueueModel::setAccountCheckMode(std::optional<records::AccountCheckMode> mode)
{
    if (assign(m_accountCheckMode, std::move(mode)))
        Q_EMIT accountCheckModeChanged();
}

void ReviewQueueModel::setAccountIssues(std::vector<records::AccountIssue> issues)
{
    if (assign(m_accountIssues, std::move(issues)))
        Q_EMIT accountIssuesChanged();
}

} // namespace fenlark::backend
