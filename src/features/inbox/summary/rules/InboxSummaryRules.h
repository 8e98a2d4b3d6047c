#pragma once

#include "features/inbox/summary/rules/InboxFilter.h"
#include "ui/page/PageTone.h"

#include <QString>
#include <QtGlobal>

#include <limits>
#include <optional>
#include <vector>

namespace fenlark::inbox {

// The largest count the inbox writes: counts reach int-sized texts and controls.
inline constexpr qint64 kMaxInboxCount = std::numeric_limits<int>::max();

// A count of the review state as the inbox shows it: its whole part, 0 when it is not a number or
// below 0, at most kMaxInboxCount (infinity included).
qint64 clampedCount(double count);

// The work waiting in each lane.
struct LaneCounts
{
    qint64 pending = 0;
    qint64 transfers = 0;
    qint64 recurring = 0;
    qint64 setAsides = 0;

    // Each lane's count clamped.
    static LaneCounts clamped(double pending, double transfers, double recurring, double setAsides);
    qint64 total() const { return pending + transfers + recurring + setAsides; }
    // The lane's count; the total for All.
    qint64 of(InboxFilter filter) const;

    bool operator==(const LaneCounts &) const = default;
};

// The visit's baseline once the total changed: not taken while loading, then the first total,
// then only ever raised.
std::optional<qint64> updatedBaseline(std::optional<qint64> baseline, bool isLoaded, qint64 total);
// The larger of the baseline and the total.
qint64 effectiveBaseline(std::optional<qint64> baseline, qint64 total);
// What the visit cleared so far: the effective baseline less the total.
qint64 clearedCount(std::optional<qint64> baseline, qint64 total);
// The cleared row shows once loaded, while something is left and the baseline is above 0.
bool showsClearedRow(bool isLoaded, std::optional<qint64> baseline, qint64 total);
// "3 of 12 cleared", in the locale's digits.
QString clearedText(qint64 cleared, qint64 baseline);

// Eight items a minute, at least one minute.
qint64 reviewMinutes(qint64 total);
// "to review · ~2 min".
QString toReviewText(qint64 total);

enum class SummaryState { Loading, Clear, Counting };
SummaryState summaryState(bool isLoaded, qint64 total);

// A filter pill or a lane figure.
struct LaneChoice
{
    InboxFilter filter = InboxFilter::All;
    QString title;
    // None for the All pill.
    std::optional<qint64> count;
    ui::PageTone tone = ui::PageTone::Muted;
    bool isSelected = false;

    bool operator==(const LaneChoice &) const = default;
};

// The filter pills: none while loading or when nothing is left and All is chosen; otherwise All
// and every lane with work or chosen, the lanes with work in the warning tone.
std::vector<LaneChoice> filterPills(const LaneCounts &counts, InboxFilter current, bool isLoaded);
// The lane figures: the three first lanes always, Set-asides while it has work or is chosen.
std::vector<LaneChoice> laneFigures(const LaneCounts &counts, InboxFilter current);
// A figure's count: the number once loaded, "–" before.
QString figureCountText(qint64 count, bool isLoaded);

// A figure toggles its lane: the chosen lane goes back to All.
InboxFilter figureChoice(InboxFilter lane, InboxFilter current);
// A pill chooses its lane; none when it is already chosen.
std::optional<InboxFilter> pillChoice(InboxFilter lane, InboxFilter current);

} // namespace fenlark::inbox
