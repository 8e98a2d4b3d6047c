/*
 * Turns the live recurring series into suggestion rows and sends the member's decisions to the
 * backend. Each change of the series or of the load error reruns refresh(), which filters the
 * series through m_overrides, fills m_rows and derives the display state. resolve() finds the
 * series, words its toasts and passes the write to LaneModel::send(); on success it records an
 * override that the following rebuild reads.
 */
#include "features/inbox/lanes/page/RecurringLaneModel.h"

#include "backend/facade/BackendCalls.h"
#include "backend/records/QtText.h"
#include "features/inbox/lanes/rules/LaneTexts.h"
#include "features/recurring/exports/RecurringSeriesList.h"
#include "navigation/SectionNavigator.h"
#include "platform/listmodel/ListRoles.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::inbox::lanes {

using records::qstr;

namespace {

struct RecurringTr
{
    Q_DECLARE_TR_FUNCTIONS(InboxRecurringLane)
};

// The list exposes just the fields named here, so a new field of RecurringSuggestionRow reaches
// QML only once it is added.
listmodel::KeyedList<RecurringSuggestionRow>::Roles recurringSuggestionRoles()
{
    using R = RecurringSuggestionRow;
    return FENLARK_LIST_ROLES(R, key, iconName, title, chipText, chipPositive, badgeText, detailText, amountText,
                                 amountPositive, dotsFilled, confidenceTooltip, confidenceLabel, busy, showsDivider);
}

} // namespace

RecurringLaneModel::RecurringLaneModel(Dependencies dependencies, QObject *parent)
    : LaneModel(dependencies.toaster, std::move(dependencies.now), parent)
    , m_backend(dependencies.backend)
    , m_writes(dependencies.backend, std::move(dependencies.writes))
    , m_recurring(dependencies.recurring)
    , m_navigator(dependencies.navigator)
    , m_rows(recurringSuggestionRoles())
{
    if (m_recurring) {
        connect(m_recurring, &recurring::RecurringSeriesList::seriesChanged, this, &RecurringLaneModel::refresh);
        connect(m_recurring, &recurring::RecurringSeriesList::loadErrorMessageChanged, this, &RecurringLaneModel::refresh);
    }
    // The signals report later changes only, so a list that has already loaded is read here.
    // Within this constructor the virtual call resolves to this class's refresh(), and m_rows is
    // already built.
    refresh();
}

RecurringLaneModel::~RecurringLaneModel() = default;

QString RecurringLaneModel::emptyTitle() const
{
    return RecurringTr::tr("Nothing recurring to confirm");
}

QString RecurringLaneModel::emptyMessage() const
{
    // The store's own failure text is not shown.
    if (m_display == Display::Failed)
        return RecurringTr::tr("Recurring couldn't load. Try again in a moment.");
    return RecurringTr::tr("We'll watch your transactions for recurring bills, subscriptions, and paychecks — new patterns appear here.");
}

QString RecurringLaneModel::manageText() const
{
    return RecurringTr::tr("Manage recurring →");
}

// Rebuilds everything from the current series on each call, so it can be called at any time. A
// loaded series list wins over a load error: Failed appears only when there is an error and no
// series, and Loading stays when there is neither.
void RecurringLaneModel::refresh()
{
    const auto *series = m_recurring && m_recurring->series() ? &*m_recurring->series() : nullptr;
    std::vector<RecurringSuggestionRow> rows;
    Display display = Display::Loading;
    if (series) {
        const std::string today = this->today();
        for (const auto *item : visibleSeries(*series, m_overrides)) {
            const KindChip chip = kindChip(item->kind);
            const double amount = signedSeriesAmount(*item);
            const std::string id = item->id.str();
            // The row is built before it is added, so `!rows.empty()` is false for the first row
            // and true for later ones, which puts dividers only between rows. An amount of 0.004
            // leaves amountPositive false, while 0.005 sets it.
            rows.push_back({qstr(id), seriesIcon(item->kind), qstr(item->displayName), chip.text, chip.tone == ChipTone::Positive,
                            statusBadge(item->status), seriesDetail(*item, today), money(amount), amount >= 0.005,
                            confidenceDots(item->confidence).filled, confidenceTooltip(item->occurrenceCount, item->confidence),
                            confidenceLabel(item->confidence), isBusy(id), !rows.empty()});
        }
        display = rows.empty() ? Display::Empty : Display::Rows;
    } else if (m_recurring && m_recurring->loadErrorMessage()) {
        display = Display::Failed;
    }
    m_rows.setRows(std::move(rows));
    // The rows are in place before this signal, so a listener that reacts to the new state reads
    // the matching list. The signal also renews emptyMessage, whose text depends on m_display.
    if (display != m_display) {
        m_display = display;
        Q_EMIT displayChanged();
    }
}

void RecurringLaneModel::resolve(const QString &seriesId, bool confirm)
{
    if (!canEdit())
        return;
    if (!m_backend || !m_recurring || !m_recurring->series())
        return;
    const auto &series = *m_recurring->series();
    const auto found = std::find_if(series.begin(), series.end(), [&](const auto &s) { return s.id == seriesId.toStdString(); });
    if (found == series.end())
        return;
    // The id is taken as an own copy because the completion runs later, when the list that `found`
    // points into may have been replaced.
    const std::string id = found->id.str();
    Toasts toasts{confirm ? RecurringTr::tr("Recurring confirmed") : RecurringTr::tr("Not recurring"),
                  confirm ? RecurringTr::tr("%1 · %2").arg(qstr(found->displayName), qstr(found->cadenceLabel))
                          : RecurringTr::tr("We won't suggest this pattern again."),
                  confirm ? RecurringTr::tr("Couldn't confirm") : RecurringTr::tr("Couldn't dismiss")};
    // The override is written only on success, ahead of the refresh in send() that applies it.
    // After a failure m_overrides is unchanged, and the series stays subject to its live status.
    send(id,
         confirm ? m_writes.confirmSeries(id) : m_writes.dismissSeries(id),
         std::move(toasts), [this, id, confirm] { m_overrides[id] = confirm ? "confirmed" : "suppressed"; });
}

void RecurringLaneModel::manageRecurring()
{
    if (m_navigator)
        m_navigator->setPendingSection(navigation::AuthenticatedSection::Recurring);
}

} // namespace fenlark::inbox::lanes
