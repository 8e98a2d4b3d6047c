/*
 * Pure functions behind the inbox summary: they clamp raw counts, follow the visit's baseline,
 * word the review texts and build the pills and lane figures. None keeps state, so the caller
 * holds the counts, the filter and the baseline and passes them in each time. Counts are expected
 * to have gone through clampedCount first, since the later steps add and compare them as they
 * come.
 */
#include "features/inbox/summary/rules/InboxSummaryRules.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace fenlark::inbox {

namespace {

constexpr qint64 kItemsPerMinute = 8;

} // namespace

qint64 clampedCount(double count)
{
    // NaN needs its own test because it compares false with everything and would otherwise reach
    // the cast below.
    if (std::isnan(count) || count <= 0)
        return 0;
    // The upper bound is tested while the value is still a double, since converting one that
    // qint64 can't hold is undefined. Infinity ends here too.
    if (count >= double(kMaxInboxCount))
        return kMaxInboxCount;
    return qint64(std::trunc(count));
}

LaneCounts LaneCounts::clamped(double pending, double transfers, double recurring, double setAsides)
{
    // Four clamped counts add up to at most four times the int maximum, so total() can't overflow
    // qint64.
    return {clampedCount(pending), clampedCount(transfers), clampedCount(recurring), clampedCount(setAsides)};
}

qint64 LaneCounts::of(InboxFilter filter) const
{
    switch (filter) {
    case InboxFilter::All:
        break;
    case InboxFilter::Pending:
        return pending;
    case InboxFilter::Transfers:
        return transfers;
    case InboxFilter::Recurring:
        return recurring;
    case InboxFilter::Accruals:
        return setAsides;
    }
    return total();
}

// Once loaded, totals of 5, 3 and 8 give baselines of 5, 5 and 8. New work raises the mark and
// cleared work leaves it, which is what lets clearedCount see progress.
std::optional<qint64> updatedBaseline(std::optional<qint64> baseline, bool isLoaded, qint64 total)
{
    if (!isLoaded)
        return baseline;
    if (!baseline)
        return total;
    return std::max(*baseline, total);
}

qint64 effectiveBaseline(std::optional<qint64> baseline, qint64 total)
{
    return std::max(baseline.value_or(0), total);
}

// With a baseline of 12 and 9 left, 3 are cleared. With no baseline, or one below the total, the
// effective baseline equals the total and the result is 0.
qint64 clearedCount(std::optional<qint64> baseline, qint64 total)
{
    return std::max<qint64>(0, effectiveBaseline(baseline, total) - total);
}

bool showsClearedRow(bool isLoaded, std::optional<qint64> baseline, qint64 total)
{
    return isLoaded && effectiveBaseline(baseline, total) > 0 && total > 0;
}

QString clearedText(qint64 cleared, qint64 baseline)
{
    const QLocale locale;
    return QCoreApplication::translate("InboxSummary", "%1 of %2 cleared").arg(locale.toString(cleared), locale.toString(baseline));
}

qint64 reviewMinutes(qint64 total)
{
    // Adding one less than the divisor rounds up: 8 items give 15 / 8 = 1 minute and 9 give 16 / 8
    // = 2. No items give 7 / 8 = 0, which the outer max raises to 1.
    return std::max<qint64>(1, (std::max<qint64>(0, total) + kItemsPerMinute - 1) / kItemsPerMinute);
}

QString toReviewText(qint64 total)
{
    return QCoreApplication::translate("InboxSummary", "to review · ~%1 min").arg(reviewMinutes(total));
}

SummaryState summaryState(bool isLoaded, qint64 total)
{
    if (!isLoaded)
        return SummaryState::Loading;
    return total == 0 ? SummaryState::Clear : SummaryState::Counting;
}

std::vector<LaneChoice> filterPills(const LaneCounts &counts, InboxFilter current, bool isLoaded)
{
    if (!isLoaded || (counts.total() == 0 && current == InboxFilter::All))
        return {};
    std::vector<LaneChoice> pills;
    for (const InboxFilter filter : kInboxFilters) {
        const bool isAll = filter == InboxFilter::All;
        const qint64 count = counts.of(filter);
        // The chosen lane keeps its pill after its last item is gone, so the selection stays
        // visible and All is still offered as the way back.
        if (!isAll && count <= 0 && filter != current)
            continue;
        LaneChoice pill;
        pill.filter = filter;
        pill.title = pillTitle(filter);
        if (!isAll)
            pill.count = count;
        pill.tone = !isAll && count > 0 ? ui::PageTone::Warning : ui::PageTone::Muted;
        pill.isSelected = filter == current;
        pills.push_back(std::move(pill));
    }
    return pills;
}

std::vector<LaneChoice> laneFigures(const LaneCounts &counts, InboxFilter current)
{
    std::vector<LaneChoice> figures;
    for (const InboxFilter filter : kInboxFilters) {
        const std::optional<QString> title = laneFigureTitle(filter);
        if (!title)
            continue;
        // The other lanes keep their figure at zero; only this one comes and goes.
        if (filter == InboxFilter::Accruals && counts.setAsides <= 0 && current != InboxFilter::Accruals)
            continue;
        LaneChoice figure;
        figure.filter = filter;
        figure.title = *title;
        figure.count = counts.of(filter);
        figure.isSelected = filter == current;
        figures.push_back(std::move(figure));
    }
    return figures;
}

QString figureCountText(qint64 count, bool isLoaded)
{
    return isLoaded ? QString::number(count) : QStringLiteral("–");
}

InboxFilter figureChoice(InboxFilter lane, InboxFilter current)
{
    return lane == current ? InboxFilter::All : lane;
}

// Returning none lets the caller tell "nothing to change" from a choice of All, whereas
// figureChoice always names a filter.
std::optional<InboxFilter> pillChoice(InboxFilter lane, InboxFilter current)
{
    if (lane == current)
        return std::nullopt;
    return lane;
}

} // namespace fenlark::inbox
