#pragma once

#include "features/inbox/records/InboxReceipt.h"
#include "features/inbox/summary/rules/InboxFilter.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace fenlark::inbox {

// What a review tab of a "/review?tab=" link does: whether the rules editor shows, and the
// filter it picks (none: the filter stays).
struct ReviewTabEffect
{
    bool showsRules = false;
    std::optional<InboxFilter> filter;

    bool operator==(const ReviewTabEffect &) const = default;
};

// "rules" opens the rules editor; "auto" and "pending" the queue, "transfers", "recurring" and
// "accruals" their lanes; any other text (a capital "Rules" too) every lane.
ReviewTabEffect reviewTabEffect(const QString &tab);

// A lane shows when it is the filter, or under All while it has work.
bool showsLane(InboxFilter filter, InboxFilter lane, qint64 count);

// How the page lays out its lanes, the second look and the auto-categorised lane.
enum class InboxArrangement {
    SingleColumn, // the second look, the lanes, the auto-categorised lane, one below the other
    TwoColumns,   // the lanes beside a narrower column of the second look and the auto lane
    SideBySide,   // no lane: the second look and the auto lane in equal halves
    SideColumn,   // no lane: the second look above the auto lane (or nothing)
};

// From 1280 points of window width the page may use two columns.
inline constexpr double kWideWindow = 1280;
// Between the columns.
inline constexpr double kColumnGap = 40;
// The narrowest main column beside the side column: a narrower one leaves the queue's rows no
// room for their titles, so the page keeps one column.
inline constexpr double kNarrowestMainColumn = 640;

struct ArrangementInputs
{
    double windowWidth = 0;
    bool hasMainColumn = false;
    bool hasSecondLook = false;
    bool hasAutoCategorized = false;
    double contentWidth = 1100; // the content column's measured width
};

InboxArrangement inboxArrangement(const ArrangementInputs &inputs);

// The two columns' widths out of the content width: 1.55 and 1 parts of it less the gap.
struct ColumnWidths
{
    double main = 0;
    double side = 0;

    bool operator==(const ColumnWidths &) const = default;
};
ColumnWidths twoColumnWidths(double contentWidth);
// Each half of the side-by-side arrangement.
double sideBySideWidth(double contentWidth);

// The trail of the visit holds at most this many receipts.
inline constexpr std::size_t kMostReceipts = 5;

// The trail with `receipt` first: an earlier receipt of the same id leaves its place, and the
// oldest beyond kMostReceipts go.
std::vector<InboxReceipt> withReceipt(const std::vector<InboxReceipt> &receipts, InboxReceipt receipt);

// A lane section's title, its one-line description, and its header: the title and " · " and
// the count when there is work (the bare title otherwise).
QString laneTitle(InboxFilter lane);
QString laneDescription(InboxFilter lane);
QString laneHeaderTitle(InboxFilter lane, qint64 count);

// An amount reads in the positive tone from half a cent up.
bool isPositiveAmount(double amount);

// "Mar 4" in the year of `todayKey`, "Mar 4, 2024" in another; a key that does not parse as it
// came.
QString inboxDayLabel(std::string_view dayKey, std::string_view todayKey);

// "Coffee Bar, $4.50, filed to Dining by rule".
QString autoCategorizedAccessibilityLabel(const QString &title, const QString &amount, const QString &category,
                                          const QString &source);
// "Mar 4 · Dining · rule".
QString autoCategorizedSubtitle(const QString &day, const QString &category, const QString &source);

// The new-category form's locked type for a queue item of the effective type: "income" for
// "Income", "expense" for every other type.
QString newCategoryType(const QString &effectiveType);

} // namespace fenlark::inbox
