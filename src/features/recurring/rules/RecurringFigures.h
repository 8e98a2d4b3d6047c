#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/RecurringSeriesItem.h"
#include "features/recurring/rules/RecurringKinds.h"

#include <QColor>
#include <QString>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What the recurring page derives from the household's series on every change: which series are
// tracked, ended or waiting, which are stale, the monthly totals and the hero's segments, the
// visible series under the filter, the list's groups, the treemap's scopes and tiles, the
// category of a series and the calendar's looks. Pure functions of their inputs.
namespace fenlark::recurring::figures {

using records::BudgetCategory;
using records::RecurringSeriesItem;

// A series' amount per month as the page sums it: the magnitude of `monthlyEquivalent` (the
// backend may send outflows signed), 0 when absent or not a number.
double monthlyFigure(const RecurringSeriesItem &series);

// Tracked: status "confirmed" or "missed" and running (no lifecycle). Paused and archived series
// go with the ended ones, whatever their status.
bool isActiveSeries(const RecurringSeriesItem &series);
// Ended, paused or archived: status "ended", or a tracked status with a lifecycle.
bool isEndedSeries(const RecurringSeriesItem &series);

// The outflow of one kind key.
struct KindSegment
{
    std::string kind;
    double amount = 0;

    bool operator==(const KindSegment &) const = default;
};

struct MonthlyTotals
{
    double outflow = 0;
    double inflow = 0;

    bool operator==(const MonthlyTotals &) const = default;
};

// The page's figures of one list.
struct Base
{
    std::vector<RecurringSeriesItem> all;    // every series, in store order
    std::vector<RecurringSeriesItem> active; // tracked and running
    std::vector<RecurringSeriesItem> ended;  // ended, paused and archived
    int detectedCount = 0;
    std::set<std::string> staleIds; // of active series
    double outflow = 0;
    double inflow = 0;
    std::vector<KindSegment> segments;
};

// `today` is "yyyy-MM-dd"; staleness is `records::isStaleRecurring`.
Base base(const std::vector<RecurringSeriesItem> &series, std::string_view today);
MonthlyTotals monthlyTotals(const std::vector<RecurringSeriesItem> &series);
// The outflows by kind key in the order bill, subscription, other, transfer, paycheck; kinds
// whose sum is not above 0 are left out.
std::vector<KindSegment> kindSegments(const std::vector<RecurringSeriesItem> &series);

// The filter in force: stale falls back to all while no series is stale.
RecurringFilter effectiveFilter(RecurringFilter filter, const Base &base);
// Nothing active and nothing waiting in the Inbox (ended series alone leave the page empty).
bool isEmptyPage(const Base &base);
// The active series, only the stale ones under the stale filter; store order.
std::vector<RecurringSeriesItem> visibleSeries(const Base &base, RecurringFilter effective);

// The link panel's candidates for `source`: the other running, tracked series of its direction.
std::vector<RecurringSeriesItem> linkCandidates(const std::vector<RecurringSeriesItem> &series, const RecurringSeriesItem &source);

// One group of the list: a kind key and its series by next expected date.
struct ListGroup
{
    std::string kind;
    std::vector<RecurringSeriesItem> series;
    double total = 0; // sum of the monthly figures

    bool operator==(const ListGroup &) const = default;
};

// Kinds in the order subscription, bill, other, paycheck, transfer; empty groups are left out.
std::vector<ListGroup> listGroups(const std::vector<RecurringSeriesItem> &visible);
// "≈ $12.00/mo" for a total above 0, else empty.
QString groupTotalText(double total);

// "all", then "bill" and "subscription" when a visible outflow has that raw kind.
std::vector<std::string> treemapScopes(const std::vector<RecurringSeriesItem> &visible);
// `scope` when it is among `scopes`, else "all".
std::string scopeInUse(const std::vector<std::string> &scopes, std::string_view scope);
// The visible outflows of the scope ("all": every kind), store order.
std::vector<RecurringSeriesItem> scopeSeries(const std::vector<RecurringSeriesItem> &visible, std::string_view scope);

// One series as the treemap draws it.
struct TreemapItem
{
    std::string id;
    QString name;
    QString subtitle;
    double monthly = 0;
    bool perMonthSuffix = false;
    // The category's own colour when it is one the page uses, else none: the kind's tint then.
    std::optional<QColor> categoryColor;
    RecurringTint tint = RecurringTint::Other;
    std::optional<QString> emoji;
    bool isStale = false;

    bool operator==(const TreemapItem &) const = default;
};

struct TreemapFigures
{
    std::vector<RecurringSeriesItem> tiled; // by monthly figure, largest first
    std::vector<TreemapItem> tiles;         // one per tiled series
    std::vector<RecurringSeriesItem> withoutFigure;
    double tileTotal = 0;
    int inflowCount = 0; // visible inflows, whatever the scope

    bool operator==(const TreemapFigures &) const = default;
};

TreemapFigures treemapFigures(const std::vector<RecurringSeriesItem> &visible, std::string_view scope, const Base &base,
                              const std::vector<BudgetCategory> &categories);
// The tiled series with the id, else the largest; none when nothing is tiled.
const RecurringSeriesItem *selectedTile(const TreemapFigures &figures, const std::optional<std::string> &selectedId);

// "0%" without a positive part and total, "<1%" below one percent, else the rounded percent.
QString percentShareText(double part, double total);
// "23% of outflow", "40% of bills": the selected tile's share of its scope.
QString shareOfText(double part, double total, std::string_view scope);

// By id when the series names one (no other try), else by name ignoring case; none otherwise.
const BudgetCategory *matchCategory(const RecurringSeriesItem &series, const std::vector<BudgetCategory> &categories);
// Active, non-system categories in the backend's order: what a row's category chip offers.
std::vector<BudgetCategory> pickableCategories(const std::vector<BudgetCategory> &categories);
// A category's colour as the page draws it: three or six hex digits, and only a colour that is
// neither grey, too pale, too dark nor too dull; none means the kind's tint.
std::optional<QColor> categoryTint(std::optional<std::string_view> colorText);

// How the calendar draws a series.
struct CalendarLook
{
    std::optional<QString> emoji;
    std::optional<QColor> categoryColor; // else the tint
    RecurringTint tint = RecurringTint::Other;
    std::optional<QString> lucide; // only without a category
    QString detail;

    bool operator==(const CalendarLook &) const = default;
};

std::map<std::string, CalendarLook> calendarLooks(const std::vector<RecurringSeriesItem> &active,
                                                  const std::vector<BudgetCategory> &categories);

} // namespace fenlark::recurring::figures
