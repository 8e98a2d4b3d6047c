/*
 * Drives the link sheet from a list of candidates to one merge. A tap puts a copy of the series in
 * the pending slot, confirming moves it on to the linking id and starts the store call, and the
 * outcome comes back to finished(). The state is not stored but worked out from the pending
 * target, the linking id and the error, so every change to one of them must be followed by
 * stateChanged. The rows are rebuilt when the search, the candidates or the linking id change.
 */
#include "features/recurring/link/page/RecurringLinkSheetModel.h"

#include "backend/records/QtText.h"
#include "features/recurring/link/page/RecurringMerge.h"
#include "features/recurring/rules/RecurringLinkCandidates.h"
#include "features/recurring/store/RecurringStore.h"

#include <algorithm>

namespace fenlark::recurring {

using records::qstr;

RecurringLinkSheetModel::RecurringLinkSheetModel(RecurringStore &store, records::RecurringSeriesItem source,
                                                 std::vector<records::RecurringSeriesItem> candidates, QObject *parent)
    : QObject(parent)
    , m_store(&store)
    , m_source(std::move(source))
    , m_candidates(std::move(candidates))
    , m_rows(new RecurringLinkRows(this))
{
    updateRows();
}

RecurringLinkSheetModel::~RecurringLinkSheetModel() = default;

QString RecurringLinkSheetModel::title() const
{
    return tr("Link Recurring");
}

QString RecurringLinkSheetModel::confirmationTitle() const
{
    if (!m_pendingTarget)
        return {};
    // Both names go into one arg() call, so a name that itself holds "%2" is not filled in a
    // second time.
    return tr("Link %1 to %2?").arg(qstr(m_source.displayName), qstr(m_pendingTarget->displayName));
}

QString RecurringLinkSheetModel::errorMessage() const
{
    return m_errorMessage && !m_errorMessage->isEmpty() ? *m_errorMessage : tr("Please try again.");
}

RecurringLinkSheetModel::State RecurringLinkSheetModel::state() const
{
    // The order decides when more than one is set: an open confirmation comes before a running
    // merge, and both come before an error.
    if (m_pendingTarget)
        return State::Confirming;
    if (m_linkingId)
        return State::Linking;
    return m_errorMessage ? State::Failed : State::Browsing;
}

void RecurringLinkSheetModel::setCandidates(std::vector<records::RecurringSeriesItem> candidates)
{
    if (candidates == m_candidates)
        return;
    m_candidates = std::move(candidates);
    updateRows();
}

void RecurringLinkSheetModel::updateRows()
{
    // Read before setRows replaces the rows: rowsChanged only tells of a switch between empty and
    // not empty, so going from 5 rows to 3 emits nothing here.
    const bool wasEmpty = isEmpty();
    std::vector<RecurringLinkRow> rows;
    for (const auto &candidate : searchedLinkCandidates(m_candidates, m_searchText.toStdString()))
        rows.push_back({candidate.id.str(), qstr(candidate.displayName), recurringLinkDetail(candidate), false,
                        m_linkingId && *m_linkingId == candidate.id.view()});
    markEnds(rows);
    m_rows->setRows(std::move(rows));
    if (wasEmpty != isEmpty())
        Q_EMIT rowsChanged();
}

void RecurringLinkSheetModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    Q_EMIT searchTextChanged();
    updateRows();
}

void RecurringLinkSheetModel::choose(const QString &seriesId)
{
    if (m_linkingId || m_pendingTarget)
        return;
    const auto found = std::find_if(m_candidates.begin(), m_candidates.end(),
                                    [&](const auto &c) { return c.id.view() == seriesId.toStdString(); });
    if (found == m_candidates.end())
        return;
    // A copy, so the choice stays valid when setCandidates replaces the list under an open
    // confirmation.
    m_pendingTarget = *found;
    Q_EMIT stateChanged();
}

void RecurringLinkSheetModel::confirm()
{
    // Taking the target out at once leaves nothing for the queued turn of confirmationClosed() to
    // clear.
    auto target = std::exchange(m_pendingTarget, std::nullopt);
    if (!target || m_linkingId || !m_store) {
        Q_EMIT stateChanged();
        return;
    }
    m_linkingId = target->id.str();
    Q_EMIT stateChanged();
    updateRows();
    // The merge can outlive the sheet, so the callback must check that the sheet is still there.
    QPointer<RecurringLinkSheetModel> self(this);
    mergeRecurringSeries(*m_store, m_source.id.str(), target->id.str(), [self](const RecurringMergeOutcome &outcome) {
        if (self)
            self->finished(outcome.failure, outcome.succeeded());
    });
}

void RecurringLinkSheetModel::finished(const QString &failure, bool succeeded)
{
    if (succeeded) {
        // The spinner stays on the row until the sheet has gone.
        Q_EMIT linked();
        Q_EMIT dismissRequested();
        return;
    }
    // Cleared before updateRows(), which would otherwise mark the row as linking again.
    m_linkingId.reset();
    m_errorMessage = failure;
    Q_EMIT stateChanged();
    updateRows();
}

void RecurringLinkSheetModel::confirmationClosed()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_pendingTarget)
                return;
            m_pendingTarget.reset();
            Q_EMIT stateChanged();
        },
        Qt::QueuedConnection);
}

void RecurringLinkSheetModel::dismissError()
{
    if (!m_errorMessage)
        return;
    m_errorMessage.reset();
    Q_EMIT stateChanged();
}

void RecurringLinkSheetModel::cancel()
{
    // The linking id also stays set after a success, so a late cancel does not ask for a second
    // dismissal.
    if (!m_linkingId)
        Q_EMIT dismissRequested();
}

} // namespace fenlark::recurring
