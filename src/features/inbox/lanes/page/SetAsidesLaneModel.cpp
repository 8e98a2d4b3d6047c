/*
 * Builds three lists (releases, inferred and tracked set-asides) from the store's three feeds and
 * sends the member's choices to the backend. refresh() is the single place that fills them: it
 * leaves out the keys held in the two handled sets, then updates the counts and the display state.
 * Paying, refusing or starting goes through LaneModel::send(), which adds the key to its handled
 * set on success; dismissing an inferred entry adds it directly. Editing changes nothing here and
 * only emits a signal.
 */
#include "features/inbox/lanes/page/SetAsidesLaneModel.h"

#include "backend/facade/BackendCalls.h"
#include "backend/records/QtText.h"
#include "features/inbox/lanes/rules/LaneTexts.h"
#include "features/inbox/store/InboxStore.h"
#include "platform/listmodel/ListRoles.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::inbox::lanes {

using records::qstr;

namespace {

struct SetAsidesTr
{
    Q_DECLARE_TR_FUNCTIONS(InboxSetAsidesLane)
};

// Releases and inferred entries share this row shape and these roles, so a change here affects
// both lists.
listmodel::KeyedList<SetAsideSuggestionRow>::Roles suggestionRoles()
{
    using R = SetAsideSuggestionRow;
    return FENLARK_LIST_ROLES(R, key, title, detailText, amountText, busy, showsDivider);
}

listmodel::KeyedList<TrackedSetAsideRow>::Roles trackedRoles()
{
    using R = TrackedSetAsideRow;
    return FENLARK_LIST_ROLES(R, key, title, paused, detailText, hasFunding, fundedFraction, monthlyText, reservedText,
                                 editName, showsDivider);
}

} // namespace

SetAsidesLaneModel::SetAsidesLaneModel(Dependencies dependencies, QObject *parent)
    : LaneModel(dependencies.toaster, std::move(dependencies.now), parent)
    , m_backend(dependencies.backend)
    , m_writes(dependencies.backend, std::move(dependencies.writes))
    , m_store(dependencies.store)
    , m_releases(suggestionRoles())
    , m_inferred(suggestionRoles())
    , m_tracked(trackedRoles())
{
    // A change in any one feed rebuilds all three lists, since the counts and the display state
    // depend on them together.
    if (m_store) {
        connect(m_store, &InboxStore::releasesChanged, this, &SetAsidesLaneModel::refresh);
        connect(m_store, &InboxStore::inferredChanged, this, &SetAsidesLaneModel::refresh);
        connect(m_store, &InboxStore::accrualsChanged, this, &SetAsidesLaneModel::refresh);
    }
    // Reads whatever the store already holds, as the connections above report later changes only.
    // It has to follow the construction of the three lists, which refresh() fills.
    refresh();
}

SetAsidesLaneModel::~SetAsidesLaneModel() = default;

// The number is read from the list itself at each call, so the title is right only after
// setRows(); countsChanged tells QML to read it again.
QString SetAsidesLaneModel::releasesTitle() const
{
    return SetAsidesTr::tr("Bills your reserve can cover · %1").arg(m_releases.count());
}

QString SetAsidesLaneModel::inferredTitle() const
{
    return SetAsidesTr::tr("Worth smoothing · %1").arg(m_inferred.count());
}

QString SetAsidesLaneModel::trackedTitle() const
{
    return SetAsidesTr::tr("Tracked · %1").arg(m_tracked.count());
}

QString SetAsidesLaneModel::releasesNote() const
{
    return SetAsidesTr::tr("Confirming draws down what you set aside; the bank's numbers stay untouched.");
}

QString SetAsidesLaneModel::inferredNote() const
{
    return SetAsidesTr::tr("Set a little aside each month so a big bill never lands as a surprise.");
}

QString SetAsidesLaneModel::emptyTitle() const
{
    return SetAsidesTr::tr("No set-asides yet");
}

QString SetAsidesLaneModel::emptyMessage() const
{
    return SetAsidesTr::tr("When a big annual or quarterly bill shows up in your history, we'll suggest setting aside a little each "
                       "month so it never lands as a surprise.");
}

void SetAsidesLaneModel::refresh()
{
    // All three feeds must hold a value before any row is built. With releases and inferred
    // delivered but accruals still absent, the lists stay empty and the display is Blank, so the
    // empty state does not appear too early.
    const bool delivered = m_store && m_store->releases() && m_store->inferred() && m_store->accruals();
    std::vector<SetAsideSuggestionRow> releases, inferred;
    std::vector<TrackedSetAsideRow> tracked;
    if (delivered) {
        const std::string today = this->today();
        for (const auto &release : *m_store->releases()) {
            const std::string key = release.identity();
            // Hides a release already settled here even while the feed still contains it, for
            // instance when another feed triggers the rebuild first.
            if (m_handledReleaseIds.count(key))
                continue;
            releases.push_back({qstr(key), releaseTitle(release), releaseDetail(release, today), money(release.amount),
                                isBusy(key), !releases.empty()});
        }
        for (const auto &entry : *m_store->inferred()) {
            // The series id serves as row key, busy key and handled key, so startSetAside() and
            // dismissInferred() must be given this same value.
            const std::string key = entry.recurringSeriesId.str();
            if (m_handledSeriesIds.count(key))
                continue;
            inferred.push_back({qstr(key), qstr(entry.name), inferredDetail(entry, today), perMonth(entry.monthlyAccrual),
                                isBusy(key), !inferred.empty()});
        }
        for (const auto &item : m_store->accruals()->accruals) {
            if (item.status == "archived")
                continue;
            // The funding flag follows the presence of an expected amount, not the percentage: an
            // item that has an expected amount and nothing saved still counts as having funding.
            // These rows have no busy flag because no call is sent for them.
            tracked.push_back({qstr(item.id), qstr(item.name), item.status == "paused", trackedDetail(item, today),
                               item.expectedAmount.has_value(), fundedFraction(item.fundedPercent), trackedMonthly(item),
                               trackedReserved(item), trackedEditName(item), !tracked.empty()});
        }
    }
    // The old counts must be taken before the lists are replaced. Going from 2, 1, 3 to 1, 1, 3
    // emits countsChanged once; replacing one release by another keeps 2, 1, 3 and emits nothing,
    // as the titles read the same.
    const auto counts = std::make_tuple(m_releases.count(), m_inferred.count(), m_tracked.count());
    m_releases.setRows(std::move(releases));
    m_inferred.setRows(std::move(inferred));
    m_tracked.setRows(std::move(tracked));
    if (counts != std::make_tuple(m_releases.count(), m_inferred.count(), m_tracked.count()))
        Q_EMIT countsChanged();

    // Decided after the lists are filled, because Empty means that all three are empty once
    // filtered. Settling the last visible release with nothing else listed therefore moves the
    // lane from Sections to Empty.
    Display display = Display::Blank;
    if (delivered)
        display = m_releases.count() + m_inferred.count() + m_tracked.count() == 0 ? Display::Empty : Display::Sections;
    if (display != m_display) {
        m_display = display;
        Q_EMIT displayChanged();
    }
}

// Does nothing for a viewer, before the releases have arrived, or for a key no longer in the feed,
// so a click on an outdated row sends no call.
void SetAsidesLaneModel::resolveRelease(const QString &key, bool confirm)
{
    if (!canEdit())
        return;
    if (!m_backend || !m_store || !m_store->releases())
        return;
    const auto &releases = *m_store->releases();
    const auto found = std::find_if(releases.begin(), releases.end(), [&](const auto &r) { return r.identity() == key.toStdString(); });
    if (found == releases.end())
        return;
    const std::string id = found->identity();
    Toasts toasts{confirm ? SetAsidesTr::tr("Paid from the reserve") : SetAsidesTr::tr("Got it"),
                  confirm ? SetAsidesTr::tr("%1 · %2 covered by what you set aside.").arg(qstr(found->accrualName), money(found->amount))
                          : SetAsidesTr::tr("We won't suggest that bill for this set-aside again."),
                  confirm ? SetAsidesTr::tr("Couldn't confirm") : SetAsidesTr::tr("Couldn't dismiss")};
    // The identity marks the row as busy and later as handled, while the backend call names the
    // release by its accrual and transaction ids. The toasts were worded beforehand from `found`,
    // so the completion needs only the copied id.
    send(id,
         confirm ? m_writes.confirmRelease(found->accrualId.str(), found->transactionId.str())
                 : m_writes.dismissRelease(found->accrualId.str(), found->transactionId.str()),
         std::move(toasts),
         [this, id] { m_handledReleaseIds.insert(id); });
}

void SetAsidesLaneModel::startSetAside(const QString &seriesId)
{
    if (!canEdit())
        return;
    if (!m_backend || !m_store || !m_store->inferred())
        return;
    const auto &inferred = *m_store->inferred();
    const auto found = std::find_if(inferred.begin(), inferred.end(),
                                    [&](const auto &i) { return i.recurringSeriesId == seriesId.toStdString(); });
    if (found == inferred.end())
        return;
    const std::string id = found->recurringSeriesId.str();
    // The series id goes into the handled set only when the call succeeds, so after a failure the
    // suggestion is still listed and can be started again.
    send(id, m_writes.acceptAccrualSuggestion(id),
         {SetAsidesTr::tr("Set-aside started"), SetAsidesTr::tr("We'll set aside %1 for %2.").arg(perMonth(found->monthlyAccrual), qstr(found->name)),
          SetAsidesTr::tr("Couldn't start the set-aside")},
         [this, id] { m_handledSeriesIds.insert(id); });
}

void SetAsidesLaneModel::dismissInferred(const QString &seriesId)
{
    // insert() reports whether the id is new, so a repeated dismissal skips the rebuild. The set
    // is shared with startSetAside(), and refresh() treats both outcomes alike.
    if (m_handledSeriesIds.insert(seriesId.toStdString()).second)
        refresh();
}

void SetAsidesLaneModel::editSetAside(const QString &id)
{
    if (!canEdit())
        return;
    if (!m_store || !m_store->accruals())
        return;
    const auto &items = m_store->accruals()->accruals;
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto &item) { return item.id == id.toStdString(); });
    // The signal passes the item by const reference, so a directly connected slot that keeps it
    // beyond the call has to copy it. An id that is not in the feed emits nothing.
    if (found != items.end())
        Q_EMIT edit(*found);
}

} // namespace fenlark::inbox::lanes
