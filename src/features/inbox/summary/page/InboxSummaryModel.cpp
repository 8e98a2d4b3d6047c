/*
 * Holds the inbox summary's inputs (lane counts, chosen filter, loaded flag, session baseline) and
 * derives from them the texts, icon and progress figures. Each setter drops an unchanged value and
 * otherwise ends in `update`, which rebuilds both lane lists and emits the signals. Choices made
 * on the page do not change the filter here: they go out as `filterChosen`, and the filter moves
 * only when `setFilter` is called.
 */
#include "features/inbox/summary/page/InboxSummaryModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::inbox {

InboxSummaryModel::InboxSummaryModel(QObject *parent)
    : QObject(parent)
{
    // The figures are filled from the start; the pills stay empty until the first `update`.
    m_figures.setChoices(laneFigures(m_counts, m_filter), m_isLoaded);
}

void InboxSummaryModel::setFilter(InboxFilter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    update();
}

// Like the other single-lane setters, changes a copy, so that `setCounts` can still compare it
// with the held counts.
void InboxSummaryModel::setPendingCount(double count)
{
    LaneCounts next = m_counts;
    next.pending = clampedCount(count);
    setCounts(next);
}

void InboxSummaryModel::setTransferCount(double count)
{
    LaneCounts next = m_counts;
    next.transfers = clampedCount(count);
    setCounts(next);
}

void InboxSummaryModel::setRecurringCount(double count)
{
    LaneCounts next = m_counts;
    next.recurring = clampedCount(count);
    setCounts(next);
}

void InboxSummaryModel::setSetAsideCount(double count)
{
    LaneCounts next = m_counts;
    next.setAsides = clampedCount(count);
    setCounts(next);
}

void InboxSummaryModel::setCounts(const LaneCounts &counts)
{
    // Clamped before the comparison, so an out-of-range count that clamps to the held value causes
    // no update.
    const LaneCounts next = LaneCounts::clamped(double(counts.pending), double(counts.transfers), double(counts.recurring),
                                                double(counts.setAsides));
    if (next == m_counts)
        return;
    m_counts = next;
    update();
}

void InboxSummaryModel::setIsLoaded(bool isLoaded)
{
    if (isLoaded == m_isLoaded)
        return;
    m_isLoaded = isLoaded;
    update();
}

void InboxSummaryModel::setSessionBaseline(std::optional<qint64> baseline)
{
    // A negative baseline counts as none, so passing -5 while none is held changes nothing.
    if (baseline && *baseline < 0)
        baseline.reset();
    if (baseline == m_baseline)
        return;
    m_baseline = baseline;
    update();
}

// Takes a plain number where no optional can be passed: NaN, an infinity or a negative value means
// none, and 12.9 becomes 12. The upper bound is applied before the cast, since converting a double
// beyond the range of qint64 is undefined.
void InboxSummaryModel::setSessionBaselineValue(double baseline)
{
    if (!std::isfinite(baseline) || baseline < 0) {
        setSessionBaseline(std::nullopt);
        return;
    }
    // A baseline is a total of four clamped counts.
    setSessionBaseline(qint64(std::min(std::trunc(baseline), 4.0 * double(kMaxInboxCount))));
}

// `inputsChanged` goes out on every call, before the lists are rebuilt. `summaryChanged` follows
// only if the state, total, baseline or pill visibility differs from what was last announced, so
// whatever a summary property newly depends on must be covered by `Shown`.
void InboxSummaryModel::update()
{
    Q_EMIT inputsChanged();
    m_pills.setChoices(filterPills(m_counts, m_filter, m_isLoaded), m_isLoaded);
    m_figures.setChoices(laneFigures(m_counts, m_filter), m_isLoaded);
    const Shown shown{state(), totalToReview(), m_baseline, showsPills()};
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT summaryChanged();
}

InboxSummaryModel::State InboxSummaryModel::state() const
{
    // Loading leaves the switch for the return below, which also serves as the fallback.
    switch (summaryState(m_isLoaded, totalToReview())) {
    case SummaryState::Loading:
        break;
    case SummaryState::Clear:
        return State::Clear;
    case SummaryState::Counting:
        return State::Counting;
    }
    return State::Loading;
}

QString InboxSummaryModel::iconName() const
{
    return state() == State::Clear ? QStringLiteral("check") : QStringLiteral("inbox");
}

bool InboxSummaryModel::iconIsHeavy() const
{
    return state() != State::Clear;
}

ui::PageTone InboxSummaryModel::iconTone() const
{
    return state() == State::Clear ? ui::PageTone::Positive : ui::PageTone::Warning;
}

QString InboxSummaryModel::totalText() const
{
    return QString::number(totalToReview());
}

QString InboxSummaryModel::toReviewText() const
{
    // The qualifier is needed: the member of the same name hides the free function.
    return inbox::toReviewText(totalToReview());
}

QString InboxSummaryModel::totalAccessibleText() const
{
    // Both texts go into one `arg` call, so a percent sign in the first is not taken for a
    // placeholder; the translatable pattern lets a language reorder them.
    return QCoreApplication::translate("InboxSummary", "%1 %2").arg(totalText(), toReviewText());
}

QString InboxSummaryModel::clearTitle()
{
    return QCoreApplication::translate("InboxSummary", "Nothing to review");
}

bool InboxSummaryModel::showsCleared() const
{
    return showsClearedRow(m_isLoaded, m_baseline, totalToReview());
}

// Value and maximum come from the same baseline and total, so they must be read together after a
// `summaryChanged`.
double InboxSummaryModel::clearedValue() const
{
    return double(clearedCount(m_baseline, totalToReview()));
}

double InboxSummaryModel::clearedMax() const
{
    return double(effectiveBaseline(m_baseline, totalToReview()));
}

QString InboxSummaryModel::clearedText() const
{
    return inbox::clearedText(clearedCount(m_baseline, totalToReview()), effectiveBaseline(m_baseline, totalToReview()));
}

QString InboxSummaryModel::clearedLabel()
{
    return QCoreApplication::translate("InboxSummary", "Cleared this visit");
}

// Can be called repeatedly: a baseline that comes out the same is dropped by the setter.
void InboxSummaryModel::updateBaseline()
{
    setSessionBaseline(updatedBaseline(m_baseline, m_isLoaded, totalToReview()));
}

void InboxSummaryModel::chooseFigure(int lane)
{
    Q_EMIT filterChosen(int(figureChoice(inboxFilterFromInt(lane), m_filter)));
}

// Unlike a figure, a pill may yield no choice, and then no signal is sent.
void InboxSummaryModel::choosePill(int lane)
{
    if (const std::optional<InboxFilter> chosen = pillChoice(inboxFilterFromInt(lane), m_filter))
        Q_EMIT filterChosen(int(*chosen));
}

} // namespace fenlark::inbox
