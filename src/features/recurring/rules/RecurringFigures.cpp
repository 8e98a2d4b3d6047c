/*
 * Computes what the recurring page shows from plain lists of series and categories, with no state
 * kept between calls. The base comes first: it splits the series into active, ended and detected
 * and totals the active ones. The effective filter then picks the visible series out of it, and
 * the list groups, treemap scopes and tiles are worked out from those. Category matching and
 * tinting serve both the treemap and the calendar.
 */
#include "features/recurring/rules/RecurringFigures.h"

#include "backend/records/QtText.h"
#include "ui/MoneyText.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::recurring::figures {

using records::qstr;

namespace {

struct FigureTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringFigures)
};

// These lists set the order of the outflow segments and of the list groups, and also which kinds
// appear: a kind key left out of one is dropped from that result, so a new key has to go into
// both.
constexpr std::string_view kSegmentOrder[] = {"bill", "subscription", "other", "transfer", "paycheck"};
constexpr std::string_view kGroupOrder[] = {"subscription", "bill", "other", "paycheck", "transfer"};

bool isTracked(const RecurringSeriesItem &series)
{
    return records::isTrackedRecurringStatus(series.status);
}

// Treats an empty text like an absent one, so callers have a single case to test.
std::optional<QString> nonEmpty(const std::optional<records::Text> &text)
{
    if (!text || text->empty())
        return std::nullopt;
    return qstr(*text);
}

} // namespace

double monthlyFigure(const RecurringSeriesItem &series)
{
    return records::recurringMonthlyFigure(series);
}

bool isActiveSeries(const RecurringSeriesItem &series)
{
    return records::isActiveRecurring(series);
}

bool isEndedSeries(const RecurringSeriesItem &series)
{
    // A tracked series counts as ended as soon as it has any lifecycle value, paused as well as
    // archived.
    return series.status == "ended" || (isTracked(series) && series.lifecycle);
}

MonthlyTotals monthlyTotals(const std::vector<RecurringSeriesItem> &series)
{
    MonthlyTotals totals;
    // The conditional picks a reference to one of the two sums, so each series is added to exactly
    // one of them.
    for (const auto &s : series)
        (isInflow(s.direction) ? totals.inflow : totals.outflow) += monthlyFigure(s);
    return totals;
}

std::vector<KindSegment> kindSegments(const std::vector<RecurringSeriesItem> &series)
{
    std::vector<KindSegment> segments;
    for (const std::string_view kind : kSegmentOrder) {
        double sum = 0;
        for (const auto &s : series)
            if (!isInflow(s.direction) && recurringKindKey(s.kind) == kind)
                sum += monthlyFigure(s);
        // Bills of 900 and 40 beside a subscription with a figure of 0 give one segment, bill with
        // 940.
        if (sum > 0)
            segments.push_back({std::string(kind), sum});
    }
    return segments;
}

Base base(const std::vector<RecurringSeriesItem> &series, std::string_view today)
{
    Base b;
    b.all = series;
    for (const auto &s : series) {
        // The first matching branch takes the series, so none is filed twice. Staleness is tested
        // for active series only, which makes staleIds a subset of the active ids. A series that
        // matches no branch stays in `all` alone.
        if (isActiveSeries(s)) {
            b.active.push_back(s);
            if (records::isStaleRecurring(s, today))
                b.staleIds.insert(s.id.str());
        } else if (isEndedSeries(s)) {
            b.ended.push_back(s);
        } else if (s.status == "detected") {
            ++b.detectedCount;
        }
    }
    const MonthlyTotals totals = monthlyTotals(b.active);
    b.outflow = totals.outflow;
    b.inflow = totals.inflow;
    b.segments = kindSegments(b.active);
    return b;
}

RecurringFilter effectiveFilter(RecurringFilter filter, const Base &base)
{
    // Once nothing is stale any more, a Stale filter still selected would show an empty list, so
    // it acts as All.
    return filter == RecurringFilter::Stale && base.staleIds.empty() ? RecurringFilter::All : filter;
}

bool isEmptyPage(const Base &base)
{
    // Ended series do not count: a page that has only those is still empty.
    return base.active.empty() && base.detectedCount == 0;
}

// Expects the filter from effectiveFilter; a raw Stale with no stale ids would return an empty
// list.
std::vector<RecurringSeriesItem> visibleSeries(const Base &base, RecurringFilter effective)
{
    if (effective != RecurringFilter::Stale)
        return base.active;
    std::vector<RecurringSeriesItem> visible;
    for (const auto &s : base.active)
        if (base.staleIds.contains(s.id.str()))
            visible.push_back(s);
    return visible;
}

std::vector<RecurringSeriesItem> linkCandidates(const std::vector<RecurringSeriesItem> &series, const RecurringSeriesItem &source)
{
    std::vector<RecurringSeriesItem> candidates;
    for (const auto &s : series)
        if (s.id != source.id && s.direction == source.direction && isActiveSeries(s))
            candidates.push_back(s);
    return candidates;
}

std::vector<ListGroup> listGroups(const std::vector<RecurringSeriesItem> &visible)
{
    std::vector<ListGroup> groups;
    for (const std::string_view kind : kGroupOrder) {
        ListGroup group{std::string(kind), {}, 0};
        for (const auto &s : visible)
            if (recurringKindKey(s.kind) == kind) {
                group.series.push_back(s);
                group.total += monthlyFigure(s);
            }
        if (group.series.empty())
            continue;
        // Dates are compared as text, which follows the calendar for "yyyy-MM-dd": "2025-02-09"
        // comes before "2025-02-10". The stable sort keeps series of the same day in their
        // incoming order.
        std::stable_sort(group.series.begin(), group.series.end(), [](const RecurringSeriesItem &a, const RecurringSeriesItem &b) {
            return a.nextExpectedDate.view() < b.nextExpectedDate.view();
        });
        groups.push_back(std::move(group));
    }
    return groups;
}

QString groupTotalText(double total)
{
    // A total of zero or less gives an empty text.
    return total > 0 ? FigureTr::tr("\u2248 %1/mo").arg(ui::MoneyText::full(total)) : QString();
}

std::vector<std::string> treemapScopes(const std::vector<RecurringSeriesItem> &visible)
{
    std::vector<std::string> scopes{"all"};
    // Compares the kind as stored, not its key as the groups do. scopeSeries tests it the same
    // way, so a scope offered here has at least one series for the same visible list.
    for (const char *kind : {"bill", "subscription"})
        if (std::any_of(visible.begin(), visible.end(),
                        [kind](const RecurringSeriesItem &s) { return !isInflow(s.direction) && s.kind == kind; }))
            scopes.emplace_back(kind);
    return scopes;
}

std::string scopeInUse(const std::vector<std::string> &scopes, std::string_view scope)
{
    // A scope chosen earlier may no longer be offered once the visible series change; it then
    // falls back to "all".
    return std::find(scopes.begin(), scopes.end(), scope) != scopes.end() ? std::string(scope) : std::string("all");
}

std::vector<RecurringSeriesItem> scopeSeries(const std::vector<RecurringSeriesItem> &visible, std::string_view scope)
{
    std::vector<RecurringSeriesItem> result;
    for (const auto &s : visible)
        if (!isInflow(s.direction) && (scope == "all" || s.kind == scope))
            result.push_back(s);
    return result;
}

TreemapFigures treemapFigures(const std::vector<RecurringSeriesItem> &visible, std::string_view scope, const Base &base,
                              const std::vector<BudgetCategory> &categories)
{
    TreemapFigures f;
    // A series without a positive monthly figure would have no area as a tile, so it is set apart
    // instead of being lost.
    for (const auto &s : scopeSeries(visible, scope))
        (monthlyFigure(s) > 0 ? f.tiled : f.withoutFigure).push_back(s);
    // Largest first. The tiles are built from this order, so tiles and tiled match index by index,
    // and selectedTile can fall back to the front one as the largest.
    std::stable_sort(f.tiled.begin(), f.tiled.end(), [](const RecurringSeriesItem &a, const RecurringSeriesItem &b) {
        return monthlyFigure(a) > monthlyFigure(b);
    });
    for (const auto &s : f.tiled) {
        const RecurringKind kind = recurringKind(s.kind);
        const BudgetCategory *category = matchCategory(s, categories);
        TreemapItem item;
        item.id = s.id.str();
        item.name = qstr(s.displayName);
        item.subtitle = FigureTr::tr("%1 \u00B7 %2").arg(category ? qstr(category->name) : kind.label, qstr(s.cadenceLabel).toLower());
        item.monthly = monthlyFigure(s);
        item.perMonthSuffix = s.cadence != "monthly";
        // Stays empty when the category has no colour or categoryTint rejects it; the kind's tint
        // is set beside it either way.
        item.categoryColor = category && category->color ? categoryTint(category->color->view()) : std::nullopt;
        item.tint = kind.tint;
        item.emoji = category ? nonEmpty(category->icon) : std::nullopt;
        item.isStale = base.staleIds.contains(item.id);
        f.tileTotal += item.monthly;
        f.tiles.push_back(std::move(item));
    }
    // Counted over all visible series, so changing the scope does not change it.
    f.inflowCount = int(std::count_if(visible.begin(), visible.end(), [](const RecurringSeriesItem &s) { return isInflow(s.direction); }));
    return f;
}

const RecurringSeriesItem *selectedTile(const TreemapFigures &figures, const std::optional<std::string> &selectedId)
{
    if (selectedId)
        for (const auto &s : figures.tiled)
            if (s.id == *selectedId)
                return &s;
    // An id that has no tile, perhaps because the scope changed, selects the largest tile; null
    // means there are no tiles. The pointer refers into the figures passed in and is valid only as
    // long as they are.
    return figures.tiled.empty() ? nullptr : &figures.tiled.front();
}

QString percentShareText(double part, double total)
{
    // Written as negated comparisons so that a NaN also ends up as "0%".
    if (!(total > 0) || !(part > 0))
        return FigureTr::tr("0%");
    // 4 of 1000 is 0.4 and reads "<1%"; 125 of 1000 is 12.5 and rounds up to "13%".
    const double percent = part / total * 100;
    if (percent < 1)
        return FigureTr::tr("<1%");
    // A part far above its total (or an infinite one) is clamped before the integer conversion.
    return FigureTr::tr("%1%").arg(static_cast<qint64>(std::round(std::min(percent, 1e15))));
}

QString shareOfText(double part, double total, std::string_view scope)
{
    const QString share = percentShareText(part, total);
    if (scope == "all")
        return FigureTr::tr("%1 of outflow").arg(share);
    return FigureTr::tr("%1 of %2").arg(share, recurringKind(scope).groupLabel.toLower());
}

// The result points into the given list, so that list must outlive it.
const BudgetCategory *matchCategory(const RecurringSeriesItem &series, const std::vector<BudgetCategory> &categories)
{
    if (series.categoryId) {
        for (const auto &c : categories)
            if (c.id == *series.categoryId)
                return &c;
        // An id settles the match: when it is not in the list, the name is not tried, so the
        // series cannot pass to another category of the same name.
        return nullptr;
    }
    if (series.categoryName) {
        const QString name = qstr(*series.categoryName);
        for (const auto &c : categories)
            if (qstr(c.name).compare(name, Qt::CaseInsensitive) == 0)
                return &c;
    }
    return nullptr;
}

std::vector<BudgetCategory> pickableCategories(const std::vector<BudgetCategory> &categories)
{
    std::vector<BudgetCategory> result;
    // A category that does not say whether it is a system one counts as pickable.
    for (const auto &c : categories)
        if (c.isActive && !c.isSystem.value_or(false))
            result.push_back(c);
    return result;
}

std::optional<QColor> categoryTint(std::optional<std::string_view> colorText)
{
    if (!colorText)
        return std::nullopt;
    using Options = ui::kit::HexColorOptions;
    const Options reading{Options::Blanks::WhiteSpace, Options::Hashes::OneLeading, true, false, false};
    const std::optional<QColor> colour = ui::kit::colorFromHex(QString::fromUtf8(colorText->data(), qsizetype(colorText->size())), reading);
    if (!colour)
        return std::nullopt;
    const double r = colour->red() / 255.0, g = colour->green() / 255.0, b = colour->blue() / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    // Equal channels are a grey, which has no hue to tint with. Leaving here also keeps the
    // division below from being by zero, as it would be for black and white.
    if (hi == lo)
        return std::nullopt;
    const double lightness = (hi + lo) / 2;
    // HSL saturation. #336699 has hi 0.6 and lo 0.2, so lightness 0.4 and saturation 0.4 / 0.8 =
    // 0.5, and is kept; #FFEEEE has a lightness of about 0.97 and is refused as too pale.
    const double saturation = (hi - lo) / (1 - std::abs(2 * lightness - 1));
    if (saturation < 0.25 || lightness < 0.18 || lightness > 0.85)
        return std::nullopt;
    return colour;
}

std::map<std::string, CalendarLook> calendarLooks(const std::vector<RecurringSeriesItem> &active,
                                                  const std::vector<BudgetCategory> &categories)
{
    std::map<std::string, CalendarLook> looks;
    for (const auto &s : active) {
        const RecurringKind kind = recurringKind(s.kind);
        const BudgetCategory *category = matchCategory(s, categories);
        CalendarLook look;
        look.emoji = category ? nonEmpty(category->icon) : std::nullopt;
        look.categoryColor = category && category->color ? categoryTint(category->color->view()) : std::nullopt;
        look.tint = kind.tint;
        // The kind's icon stands in only when no category matched; a matched category without an
        // icon leaves both emoji and lucide empty.
        if (!category)
            look.lucide = kind.lucide;
        look.detail = FigureTr::tr("%1 \u00B7 %2").arg(category ? qstr(category->name) : kind.label, qstr(s.cadenceLabel));
        // emplace keeps the first look if an id occurs twice.
        looks.emplace(s.id.str(), std::move(look));
    }
    return looks;
}

} // namespace fenlark::recurring::figures
