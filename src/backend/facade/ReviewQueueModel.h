/*
 * Holds the state of the review inbox in one QObject: a list model for the pending items and plain
 * values for the rest. QML reads the rows through `pending` and the flags and counts through
 * properties, while C++ callers use the const getters. Close readiness and the account check mode
 * have getters and signals but no property, so QML cannot bind to them. A reference from a getter
 * points into this object and shows later updates, so copy the value if it must stay as it was.
 */
#pragma once

#include "backend/facade/ReviewItemListModel.h"
#include "backend/records/AccountCheckMode.h"
#include "backend/records/AccountIssue.h"
#include "backend/records/CloseReadiness.h"
#include "backend/records/ReviewCounts.h"
#include "backend/records/ReviewQueueItem.h"
#include "backend/records/TransferSuggestion.h"

#include <QObject>

#include <optional>
#include <vector>

namespace fenlark::backend {

// The review inbox as the facade keeps it live: pending items, counts, transfer suggestions,
// monthly-close readiness and account checks. Only the facade writes it. Main thread only.
class ReviewQueueModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *pending READ pendingModel CONSTANT)
    Q_PROPERTY(bool pendingIsDone READ reviewPendingIsDone NOTIFY reviewPendingIsDoneChanged)
    Q_PROPERTY(bool pendingHasLoaded READ reviewPendingHasLoaded NOTIFY reviewPendingHasLoadedChanged)
    Q_PROPERTY(double pendingCount READ pendingCount NOTIFY reviewCountsChanged)
    Q_PROPERTY(int transferSuggestionCount READ transferSuggestionCount NOTIFY reviewTransferSuggestionsChanged)
    Q_PROPERTY(int accountIssueCount READ accountIssueCount NOTIFY accountIssuesChanged)

public:
    explicit ReviewQueueModel(QObject *parent = nullptr);

    const std::vector<records::ReviewQueueItem> &reviewPending() const { return m_pending.rows(); }
    void setReviewPending(std::vector<records::ReviewQueueItem> items);
    bool reviewPendingIsDone() const { return m_pendingIsDone; }
    void setReviewPendingIsDone(bool value);
    bool reviewPendingHasLoaded() const { return m_pendingHasLoaded; }
    void setReviewPendingHasLoaded(bool value);
    const std::optional<records::ReviewCounts> &reviewCounts() const { return m_counts; }
    void setReviewCounts(std::optional<records::ReviewCounts> counts);
    const std::vector<records::TransferSuggestion> &reviewTransferSuggestions() const { return m_transferSuggestions; }
    void setReviewTransferSuggestions(std::vector<records::TransferSuggestion> suggestions);
    const std::optional<records::CloseReadiness> &closeReadiness() const { return m_closeReadiness; }
    void setCloseReadiness(std::optional<records::CloseReadiness> readiness);
    const std::optional<records::AccountCheckMode> &accountCheckMode() const { return m_accountCheckMode; }
    void setAccountCheckMode(std::optional<records::AccountCheckMode> mode);
    const std::vector<records::AccountIssue> &accountIssues() const { return m_accountIssues; }
    void setAccountIssues(std::vector<records::AccountIssue> issues);

    // The property is CONSTANT, so a binding reads this pointer once. New rows have to go into the
    // same model; a replaced object would go unnoticed.
    ReviewItemListModel *pendingModel() { return &m_pending; }
    // Comes from the counts last set, not from the loaded rows: with 120 counted and 50 rows
    // loaded it is 120. Without counts it is 0, so 0 alone does not prove an empty inbox.
    double pendingCount() const { return m_counts ? m_counts->pending : 0; }
    int transferSuggestionCount() const { return int(m_transferSuggestions.size()); }
    int accountIssueCount() const { return int(m_accountIssues.size()); }

Q_SIGNALS:
    // No property notifies through this signal, since bindings to the rows follow the list model
    // itself.
    void reviewPendingChanged();
    void reviewPendingIsDoneChanged();
    void reviewPendingHasLoadedChanged();
    void reviewCountsChanged();
    // Fires when the content changes, not just the number: replacing one suggestion by another
    // signals although transferSuggestionCount stays 1.
    void reviewTransferSuggestionsChanged();
    void closeReadinessChanged();
    void accountCheckModeChanged();
    void accountIssuesChanged();

private:
    ReviewItemListModel m_pending;
    bool m_pendingIsDone = true; // until a delivered page says more follow
    // Tells an inbox still waiting for its first load from an empty one, as both have no rows and
    // may have m_pendingIsDone true.
    bool m_pendingHasLoaded = false;
    std::optional<records::ReviewCounts> m_counts;
    std::vector<records::TransferSuggestion> m_transferSuggestions;
    std::optional<records::CloseReadiness> m_closeReadiness;
    std::optional<records::AccountCheckMode> m_accountCheckMode;
    std::vector<records::AccountIssue> m_accountIssues;
};

} // namespace fenlark::backend
