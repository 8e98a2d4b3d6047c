/*
 * Lets the user pick a series to merge the source into and runs the merge. The store's list passes
 * through linkCandidates into m_candidates, and the search text then narrows that to the visible
 * rows. The choice is kept as an id apart from both lists, and selectedTarget resolves it against
 * the candidates whenever it is needed. After link, the outcome goes to the toaster, and finished
 * closes the panel or leaves it open.
 */
#include "features/recurring/link/page/RecurringLinkPanelModel.h"

#include "backend/records/QtText.h"
#include "features/recurring/link/page/RecurringMerge.h"
#include "features/recurring/rules/RecurringLinkCandidates.h"
#include "features/recurring/store/RecurringStore.h"
#include "shell/SettingsToaster.h"

#include <algorithm>
#include <limits>

namespace fenlark::recurring {

namespace {

using records::qstr;

QString movedText(std::int64_t moved)
{
    // The plural form of tr takes an int, so the 64-bit count is clamped first: -3 becomes 0 and
    // 5,000,000,000 becomes 2,147,483,647.
    const int count = int(std::clamp<std::int64_t>(moved, 0, std::numeric_limits<int>::max()));
    return RecurringLinkPanelModel::tr("%n transaction(s) moved. Future matches will join it automatically.", nullptr, count);
}

} // namespace

RecurringLinkPanelModel::RecurringLinkPanelModel(RecurringStore &store, records::RecurringSeriesItem source,
                                                 shell::SettingsToaster *toaster, QObject *parent)
    : QObject(parent)
    , m_store(&store)
    , m_source(std::move(source))
    , m_toaster(toaster)
    , m_rows(new RecurringLinkRows(this))
{
    // Later store changes rerun the same update as the direct call below, which fills the list for
    // the first showing.
    connect(&store, &RecurringStore::seriesChanged, this, &RecurringLinkPanelModel::updateCandidates);
    updateCandidates();
}

RecurringLinkPanelModel::~RecurringLinkPanelModel() = default;

QString RecurringLinkPanelModel::title() const
{
    return tr("Link to existing recurring");
}

QString RecurringLinkPanelModel::subtitle() const
{
    return tr("Move %1 into the series it belongs to.").arg(qstr(m_source.displayName));
}

QString RecurringLinkPanelModel::explanation() const
{
    return tr("Its transactions move into the series you pick, and future ones that look like it join that series "
              "automatically. %1 then stops being tracked on its own.")
        .arg(qstr(m_source.displayName));
}

RecurringLinkPanelModel::ListState RecurringLinkPanelModel::listState() const
{
    // Tested before the row count, since having no candidates also means no rows and would
    // otherwise read as a search without a match.
    if (m_candidates.empty())
        return ListState::NoCandidates;
    return m_rows->rowCount() == 0 ? ListState::NoMatch : ListState::Choices;
}

QString RecurringLinkPanelModel::emptyText() const
{
    switch (listState()) {
    case ListState::NoCandidates:
        // Any direction other than "inflow" gets the spending text.
        return m_source.direction == "inflow" ? tr("No other tracked income series to link to yet.")
                                              : tr("No other tracked spending series to link to yet.");
    case ListState::NoMatch: {
        const std::string query = m_query.toStdString();
        // The quoted text is trimmed, so a search for " rent " is reported as “rent”.
        return tr("No series match “%1”.").arg(qstr(records::trimmedWhitespaceAndNewlines(query)));
    }
    case ListState::Choices:
        break;
    }
    return {};
}

QString RecurringLinkPanelModel::primaryTitle() const
{
    const auto *target = selectedTarget();
    return target ? tr("Link to %1").arg(qstr(target->displayName)) : tr("Link series");
}

QString RecurringLinkPanelModel::busyTitle() const
{
    return tr("Linking…");
}

// The result points into m_candidates and holds only until updateCandidates replaces that list. A
// chosen series that leaves the list gives null here, but its id is kept, so it counts as chosen
// again if it comes back.
const records::RecurringSeriesItem *RecurringLinkPanelModel::selectedTarget() const
{
    if (!m_targetId)
        return nullptr;
    // The whole list: a target the search hides stays chosen.
    const auto found = std::find_if(m_candidates.begin(), m_candidates.end(),
                                    [&](const auto &c) { return c.id.view() == *m_targetId; });
    return found == m_candidates.end() ? nullptr : &*found;
}

std::vector<records::RecurringSeriesItem> RecurringLinkPanelModel::shown() const
{
    return searchedLinkCandidates(m_candidates, m_query.toStdString());
}

void RecurringLinkPanelModel::updateCandidates()
{
    if (!m_store)
        return;
    auto next = linkCandidates(m_store->series(), m_source);
    // An unchanged list stops here, so a store signal about other series does not rebuild the
    // rows.
    if (next == m_candidates)
        return;
    // These are read before the list is replaced because they depend on it. A signal then goes out
    // only if the search field's visibility, the button's title or its enabled state really
    // changed.
    const bool hadSearch = showsSearch();
    const QString before = primaryTitle();
    const bool wasDisabled = isPrimaryDisabled();
    m_candidates = std::move(next);
    if (hadSearch != showsSearch())
        Q_EMIT candidatesChanged();
    updateShown();
    if (before != primaryTitle() || wasDisabled != isPrimaryDisabled())
        Q_EMIT targetChanged();
}

void RecurringLinkPanelModel::updateShown()
{
    const ListState stateBefore = listState();
    const QString textBefore = emptyText();
    std::vector<RecurringLinkRow> rows;
    // The selected mark comes from the chosen id, so no row has it while the search hides the
    // target. The end marks are set by markEnds once the visible rows are complete.
    for (const auto &candidate : shown())
        rows.push_back({candidate.id.str(), qstr(candidate.displayName), recurringLinkDetail(candidate),
                        m_targetId && *m_targetId == candidate.id.view(), false});
    markEnds(rows);
    m_rows->setRows(std::move(rows));
    if (stateBefore != listState() || textBefore != emptyText())
        Q_EMIT shownChanged();
}

void RecurringLinkPanelModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
    updateShown();
}

void RecurringLinkPanelModel::choose(const QString &seriesId)
{
    const std::string id = seriesId.toStdString();
    // With nothing chosen yet the comparison is false, so a first choice always goes through. The
    // id is not checked against the candidates here; selectedTarget does that when it is read.
    if (m_targetId == id)
        return;
    m_targetId = id;
    updateShown();
    Q_EMIT targetChanged();
}

bool RecurringLinkPanelModel::moveSelection(int step)
{
    // Steps through the visible rows and not the whole candidate list, so moving the selection
    // never lands on a series the search hides.
    const auto next = steppedLinkTarget(shown(), m_targetId, step);
    if (!next)
        return false;
    choose(QString::fromStdString(*next));
    return true;
}

void RecurringLinkPanelModel::link()
{
    const auto *target = selectedTarget();
    // Nothing is sent without a target that is still listed, and a second call while one merge
    // runs is ignored.
    if (!target || m_isLinking || !m_store)
        return;
    m_isLinking = true;
    Q_EMIT linkingChanged();
    // The toast names the series the call went to, whatever is chosen meanwhile.
    const QString targetName = qstr(target->displayName);
    QPointer<RecurringLinkPanelModel> self(this);
    // The toaster is captured apart from the model, so the outcome is still shown if the panel is
    // gone when the merge ends.
    QPointer<shell::SettingsToaster> toaster = m_toaster;
    mergeRecurringSeries(*m_store, m_source.id.str(), target->id.str(),
                         [self, toaster, targetName](const RecurringMergeOutcome &outcome) {
                             if (toaster) {
                                 if (outcome.succeeded())
                                     toaster->show(tr("Linked to %1").arg(targetName), movedText(*outcome.movedCount), false);
                                 else
                                     toaster->show(tr("Couldn't link recurring series"), outcome.failure, true);
                             }
                             if (self)
                                 self->finished(outcome.succeeded());
                         });
}

// A failure leaves the panel open with the target still chosen, so link can be called again at
// once.
void RecurringLinkPanelModel::finished(bool succeeded)
{
    if (succeeded)
        Q_EMIT closeRequested();
    m_isLinking = false;
    Q_EMIT linkingChanged();
}

} // namespace fenlark::recurring
