// The page figures: which series are tracked, ended, waiting or stale; the monthly totals and
// segments on magnitudes; the visible series, the list's groups, the treemap's scopes, tiles and
// selection; the share texts; a series' category and the colours the page draws.
#include "RecurringPageFixtures.h"

#include "features/recurring/rules/RecurringFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fenlark::recurring::testing {
namespace {

namespace f = figures;
using records::RecurringSeriesItem;

// A fixed day for the figures. Dates are compared as text in year-month-day form, and the
// fixture's default next date, 2025-03-20, lies after it, so a default series is not stale.
const std::string kToday = "2025-03-15";

// Reduces segments to their kinds, so one comparison checks both which segments exist and their
// order.
std::vector<std::string> keysOf(const std::vector<f::KindSegment> &segments)
{
    std::vector<std::string> keys;
    for (const auto &s : segments)
        keys.push_back(s.kind);
    return keys;
}

// A paused or archived lifecycle outranks a confirmed or missed status. Only tracked series can be
// stale: the paused one is due on 2025-01-01, long before today, and still is not. A status the
// rules don't know is kept in the full list but placed nowhere.
TEST(RecurringFiguresTest, StatusAndLifecyclePlaceEachSeries)
{
    const struct
    {
        SeriesSpec spec;
        const char *place; // "active", "ended", "detected" or "nowhere"
        bool stale;
    } cases[] = {
        {{.id = "confirmed"}, "active", false},
        {{.id = "due today", .next = "2025-03-15"}, "active", false},
        {{.id = "due yesterday", .next = "2025-03-14"}, "active", true},
        {{.id = "no next date", .next = ""}, "active", true}, // the empty text sorts before today
        {{.id = "missed, later date", .status = "missed", .next = "2025-04-01"}, "active", true},
        {{.id = "ended", .status = "ended"}, "ended", false},
        {{.id = "paused", .next = "2025-01-01", .lifecycle = "paused"}, "ended", false},
        {{.id = "archived missed", .status = "missed", .lifecycle = "archived"}, "ended", false},
        {{.id = "paused and ended", .status = "ended", .lifecycle = "paused"}, "ended", false},
        {{.id = "detected", .status = "detected"}, "detected", false},
        {{.id = "unknown", .status = "suppressed"}, "nowhere", false},
    };
    for (const auto &c : cases) {
        // Each base holds a single series, so the first list that is not empty names its place.
        const f::Base base = f::base({series(c.spec)}, kToday);
        const std::string place = !base.active.empty() ? "active"
                                : !base.ended.empty()  ? "ended"
                                : base.detectedCount   ? "detected"
                                                       : "nowhere";
        EXPECT_EQ(place, c.place) << c.spec.id;
        EXPECT_EQ(base.staleIds.contains(c.spec.id), c.stale) << c.spec.id;
        EXPECT_EQ(base.all.size(), 1u) << c.spec.id;
    }
}

// Signs are dropped and the direction alone picks the side. Only "inflow" counts as income, so the
// "sideways" transfer adds its 200 to the outflow.
TEST(RecurringFiguresTest, TotalsAndSegmentsSumMagnitudesOfTrackedSeries)
{
    const std::vector<RecurringSeriesItem> list{
        series({.id = "rent", .monthly = -1800}), // sent signed: still money going out
        series({.id = "phone", .monthly = 65.5}),
        series({.id = "stream", .kind = "subscription", .monthly = -15.49}),
        series({.id = "gym", .kind = "fitness", .monthly = 30}),         // an unknown kind is "other"
        series({.id = "savings", .kind = "transfer", .direction = "sideways", .monthly = 200}),
        series({.id = "no figure", .kind = "paycheck", .monthly = std::nullopt}),
        series({.id = "pay", .kind = "paycheck", .direction = "inflow", .monthly = -4200}),
        series({.id = "refund", .kind = "bill", .direction = "inflow", .monthly = 12}),
        series({.id = "paused", .monthly = 99, .lifecycle = "paused"}),
        series({.id = "ended", .status = "ended", .monthly = 99}),
        series({.id = "detected", .status = "detected", .monthly = 99}),
    };
    // The paused, ended and detected series each carry 99, so one counted by mistake would show as
    // a total that is 99 too high.
    const f::Base base = f::base(list, kToday);
    EXPECT_DOUBLE_EQ(base.outflow, 1800 + 65.5 + 15.49 + 30 + 200);
    EXPECT_DOUBLE_EQ(base.inflow, 4200 + 12);
    EXPECT_EQ(keysOf(base.segments), (std::vector<std::string>{"bill", "subscription", "other", "transfer"}))
        << "in the hero's order; the inflow bill and the paycheck without a figure add nothing";
    // 1800 for the rent and 65.5 for the phone. The refund is a bill too, but as an inflow its 12
    // stays out.
    EXPECT_DOUBLE_EQ(base.segments[0].amount, 1865.5);
    EXPECT_DOUBLE_EQ(base.segments[1].amount, 15.49);
    EXPECT_EQ(base.detectedCount, 1);
    EXPECT_EQ(idsOf(base.ended), (std::vector<std::string>{"paused", "ended"}));

    // One such value would turn the whole sum into NaN if it were added, so it has to be skipped
    // beforehand.
    const f::MonthlyTotals none = f::monthlyTotals({series({.id = "nan", .monthly = std::nan("")})});
    EXPECT_EQ(none, (f::MonthlyTotals{0, 0})) << "a figure that is no number adds nothing";
}

// The stale filter can outlive the last stale series. Falling back to all keeps the page from
// showing an empty list; other filters pass through unchanged.
TEST(RecurringFiguresTest, StaleFilterFallsBackToAllWithoutStaleSeries)
{
    const f::Base fresh = f::base({series({.id = "a"}), series({.id = "b"})}, kToday);
    EXPECT_EQ(f::effectiveFilter(RecurringFilter::Stale, fresh), RecurringFilter::All);
    EXPECT_EQ(f::effectiveFilter(RecurringFilter::Calendar, fresh), RecurringFilter::Calendar);
    EXPECT_EQ(idsOf(f::visibleSeries(fresh, RecurringFilter::All)), (std::vector<std::string>{"a", "b"}));

    // Two ways to be stale: "b" by its missed status, "c" by a next date before today.
    const f::Base stale = f::base({series({.id = "a"}), series({.id = "b", .status = "missed"}), series({.id = "c", .next = "2025-03-01"})}, kToday);
    EXPECT_EQ(f::effectiveFilter(RecurringFilter::Stale, stale), RecurringFilter::Stale);
    EXPECT_EQ(idsOf(f::visibleSeries(stale, RecurringFilter::Stale)), (std::vector<std::string>{"b", "c"})) << "store order";
}

// A detected series is enough to keep the page from being empty, since it waits for a decision,
// while ended series alone are not.
TEST(RecurringFiguresTest, EmptyPageHasNothingActiveAndNothingWaiting)
{
    EXPECT_TRUE(f::isEmptyPage(f::base({}, kToday)));
    EXPECT_TRUE(f::isEmptyPage(f::base({series({.id = "e", .status = "ended"})}, kToday))) << "ended alone";
    EXPECT_FALSE(f::isEmptyPage(f::base({series({.id = "d", .status = "detected"})}, kToday)));
    EXPECT_FALSE(f::isEmptyPage(f::base({series({.id = "a"})}, kToday)));
}

// Groups have their own order, with subscriptions before bills, unlike the hero's segments, where
// bills come first. Kinds without a series get no group.
TEST(RecurringFiguresTest, ListGroupsByKindInOrderAndByNextDate)
{
    const std::vector<RecurringSeriesItem> visible{
        series({.id = "water", .next = "2025-03-28"}),
        series({.id = "pay", .kind = "paycheck", .direction = "inflow", .monthly = 4000, .next = "2025-03-31"}),
        series({.id = "power", .next = "2025-03-18"}),
        series({.id = "tv", .kind = "subscription", .monthly = std::nullopt, .next = "2025-03-22"}),
        series({.id = "club", .kind = "club", .next = "2025-03-18"}),
        series({.id = "gas", .next = "2025-03-18"}), // ties keep store order
    };
    const auto groups = f::listGroups(visible);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].kind, "subscription");
    EXPECT_EQ(groups[0].total, 0) << "no monthly figure: no total";
    EXPECT_EQ(groups[1].kind, "bill");
    // "power" and "gas" share 2025-03-18 and keep the order they came in; "water" came first but
    // is due on the 28th, so it moves to the end.
    EXPECT_EQ(idsOf(groups[1].series), (std::vector<std::string>{"power", "gas", "water"}));
    // Three bills at the fixture's default of 40 each.
    EXPECT_DOUBLE_EQ(groups[1].total, 120);
    EXPECT_EQ(groups[2].kind, "other");
    EXPECT_EQ(groups[3].kind, "paycheck") << "inflows are listed";
    EXPECT_EQ(f::groupTotalText(120), QStringLiteral("\u2248 $120.00/mo"));
    // A zero total gives an empty text, so a group such as the subscription without a figure shows
    // no amount.
    EXPECT_EQ(f::groupTotalText(0), QString());
}

// "all" is a choice even for an empty page. The other scopes need at least one visible outflow of
// that exact kind.
TEST(RecurringFiguresTest, ScopesFollowTheVisibleOutflows)
{
    const auto sub = series({.id = "tv", .kind = "subscription"});
    const auto inflowBill = series({.id = "refund", .kind = "bill", .direction = "inflow"});
    const auto bill = series({.id = "rent"});
    // The capital letter matters: kinds are compared exactly, so this series is not taken for a
    // bill.
    const auto other = series({.id = "x", .kind = "Bill"});
    const struct
    {
        const char *name;
        std::vector<RecurringSeriesItem> visible;
        std::vector<std::string> scopes;
    } cases[] = {
        {"nothing", {}, {"all"}},
        {"a subscription", {sub}, {"all", "subscription"}},
        {"an inflow bill counts for no scope", {sub, inflowBill}, {"all", "subscription"}},
        {"a bill and a subscription", {sub, bill}, {"all", "bill", "subscription"}},
        {"a kind of other case gets no pill", {other}, {"all"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(f::treemapScopes(c.visible), c.scopes) << c.name;
    // The stored scope can outlast its series. With no bill left to show, "bill" is no longer
    // offered and "all" is used instead.
    EXPECT_EQ(f::scopeInUse({"all", "subscription"}, "bill"), "all") << "a stored scope that is no choice";
    EXPECT_EQ(f::scopeInUse({"all", "subscription"}, "subscription"), "subscription");
    EXPECT_EQ(idsOf(f::scopeSeries({sub, inflowBill, bill}, "bill")), std::vector<std::string>{"rent"});
    // Even "all" means all outflows: the inflow bill is dropped and the rest keep their order.
    EXPECT_EQ(idsOf(f::scopeSeries({sub, inflowBill, bill}, "all")), (std::vector<std::string>{"tv", "rent"}));
}

// Follows one list through the split into tiles, series without a figure and inflows, then checks
// how each tile gets its words and colour.
TEST(RecurringFiguresTest, TreemapTilesTheScopesOutflowsLargestFirst)
{
    const std::vector<records::BudgetCategory> categories{category("c-home", "Housing", "#0EA5E9", "\U0001F3E0"),
                                                          category("c-grey", "Utilities", "#808080", "")};
    const std::vector<RecurringSeriesItem> visible{
        series({.id = "phone", .monthly = 60, .categoryName = "utilities"}),
        series({.id = "rent", .monthly = -1800, .next = "2025-03-01", .categoryId = "c-home"}),
        series({.id = "water", .monthly = 60, .cadence = "annual"}),
        series({.id = "new", .monthly = 0}),
        series({.id = "pay", .kind = "paycheck", .direction = "inflow", .monthly = 4000}),
    };
    const f::Base base = f::base(visible, kToday);
    const f::TreemapFigures figures = f::treemapFigures(base.active, "all", base, categories);
    // The rent is sent as -1800 and still comes first, because tiles are ordered by magnitude.
    // "phone" and "water" tie at 60.
    EXPECT_EQ(idsOf(figures.tiled), (std::vector<std::string>{"rent", "phone", "water"})) << "equal amounts keep store order";
    // A monthly figure of 0 would make a tile with no area, so the series is set apart instead.
    EXPECT_EQ(idsOf(figures.withoutFigure), std::vector<std::string>{"new"});
    // 1800 + 60 + 60. The 4000 inflow is only counted, never added.
    EXPECT_DOUBLE_EQ(figures.tileTotal, 1920);
    EXPECT_EQ(figures.inflowCount, 1);
    // Has to stop the test here if it fails, since the checks below index three tiles.
    ASSERT_EQ(figures.tiles.size(), 3u);

    const f::TreemapItem &rent = figures.tiles[0];
    EXPECT_EQ(rent.subtitle, QStringLiteral("Housing \u00B7 monthly"));
    EXPECT_DOUBLE_EQ(rent.monthly, 1800);
    // The suffix marks an amount whose own cadence is not monthly: the rent needs none, the annual
    // water bill below does.
    EXPECT_FALSE(rent.perMonthSuffix);
    EXPECT_EQ(rent.categoryColor, QColor(0x0E, 0xA5, 0xE9));
    EXPECT_EQ(rent.emoji, QStringLiteral("\U0001F3E0"));
    // The next date, 2025-03-01, is before today; the tile takes the mark from the stale ids in
    // the base.
    EXPECT_TRUE(rent.isStale);

    const f::TreemapItem &phone = figures.tiles[1];
    EXPECT_EQ(phone.subtitle, QStringLiteral("Utilities \u00B7 monthly")) << "matched by name, case ignored";
    EXPECT_EQ(phone.categoryColor, std::nullopt) << "a grey falls back to the kind's tint";
    EXPECT_EQ(phone.tint, RecurringTint::Bill);
    EXPECT_EQ(phone.emoji, std::nullopt) << "an empty icon is none";

    const f::TreemapItem &water = figures.tiles[2];
    // With no category the kind's name takes its place. The second part is the raw cadence,
    // "annual", not the capitalised label the calendar uses.
    EXPECT_EQ(water.subtitle, QStringLiteral("Bill \u00B7 annual"));
    EXPECT_TRUE(water.perMonthSuffix);
}

// The tiles are sorted, so the fallback is the first one. It serves both for no selection and for
// an id that has left the treemap; only an empty treemap gives null, which callers have to check.
TEST(RecurringFiguresTest, SelectedTileFallsBackToTheLargest)
{
    const f::Base base = f::base({series({.id = "a", .monthly = 10}), series({.id = "b", .monthly = 50})}, kToday);
    const f::TreemapFigures figures = f::treemapFigures(base.active, "all", base, {});
    EXPECT_EQ(f::selectedTile(figures, std::nullopt)->id, "b");
    EXPECT_EQ(f::selectedTile(figures, std::string("a"))->id, "a");
    EXPECT_EQ(f::selectedTile(figures, std::string("gone"))->id, "b");
    EXPECT_EQ(f::selectedTile(f::TreemapFigures{}, std::string("a")), nullptr);
}

TEST(RecurringFiguresTest, ShareTexts)
{
    // The part is taken as a percentage of the total: 1 of 8 is 12.5 and reads 13%, while 0.4 of
    // 100 is above zero but under one, so it reads <1% instead of rounding to nothing. A zero
    // total, a negative part or NaN all read 0%.
    const struct
    {
        double part;
        double total;
        const char *text;
    } cases[] = {
        {0.4, 100, "<1%"}, {0.5, 50, "1%"}, {5, 0, "0%"}, {-3, 10, "0%"}, {0, 10, "0%"}, {1, 8, "13%"}, {25, 100, "25%"}, {50, 50, "100%"},
        {std::numeric_limits<double>::quiet_NaN(), 10, "0%"},
        {2.5, 100, "3%"}, // halves away from zero
        {1, 3, "33%"},
        // A part far above its total is clamped before it becomes an integer.
        {1e300, 1e-300, "1000000000000000%"},
    };
    // In the last case the division overflows to infinity, and converting that to an integer would
    // be undefined behaviour, so the order of clamping and converting matters.
    for (const auto &c : cases)
        EXPECT_EQ(f::percentShareText(c.part, c.total), QString::fromUtf8(c.text)) << c.part << " of " << c.total;
    // The scope picks the noun: "all" speaks of outflow, a kind of its own plural.
    EXPECT_EQ(f::shareOfText(25, 100, "all"), QStringLiteral("25% of outflow"));
    EXPECT_EQ(f::shareOfText(25, 100, "subscription"), QStringLiteral("25% of subscriptions"));
}

// The result points into the list passed in, so it holds only as long as that list is alive and
// unchanged. An id, when there is one, decides alone; the name is used only without an id.
TEST(RecurringFiguresTest, CategoryOfASeries)
{
    const std::vector<records::BudgetCategory> categories{category("c1", "Streaming"), category("c2", "Phone")};
    EXPECT_EQ(f::matchCategory(series({.id = "a", .categoryId = "c2"}), categories), &categories[1]);
    EXPECT_EQ(f::matchCategory(series({.id = "b", .categoryId = "gone", .categoryName = "Streaming"}), categories), nullptr)
        << "an id that matches nothing is not tried by name";
    EXPECT_EQ(f::matchCategory(series({.id = "c", .categoryName = "STREAMING"}), categories), &categories[0]);
    EXPECT_EQ(f::matchCategory(series({.id = "d"}), categories), nullptr);

    // Each entry tests one rule: "c1" is inactive and "sys" belongs to the system, so both drop
    // out. "c2" never has isSystem set and "c3" has it set to false, and both can be picked.
    std::vector<records::BudgetCategory> mixed = categories;
    mixed[0].isActive = false;
    mixed.push_back(category("sys", "Uncategorized"));
    mixed.back().isSystem = true;
    mixed.push_back(category("c3", "Gym"));
    mixed.back().isSystem = false;
    std::vector<std::string> pickable;
    for (const auto &c : f::pickableCategories(mixed))
        pickable.push_back(c.id.str());
    EXPECT_EQ(pickable, (std::vector<std::string>{"c2", "c3"}));
}

// Surrounding white space is trimmed and the leading # is optional, but exactly three or six hex
// digits must remain. A lenient number parser would accept the sign in "+EA5E9". A colour that
// parses can still be refused as too grey, pale, dark or dull, and the caller then uses the kind's
// tint.
TEST(RecurringFiguresTest, CategoryTintKeepsOnlyLivelyColours)
{
    const struct
    {
        std::optional<std::string_view> text;
        std::optional<QColor> colour;
    } cases[] = {
        {"#0EA5E9", QColor(0x0E, 0xA5, 0xE9)},
        {" \n0ea5e9\t", QColor(0x0E, 0xA5, 0xE9)},
        {"#f60", QColor(0xFF, 0x66, 0x00)}, // three digits, each doubled
        {"##0EA5E9", std::nullopt},
        {"0EA5E", std::nullopt},
        {"blue", std::nullopt},
        {"+EA5E9", std::nullopt},
        {"#808080", std::nullopt}, // grey
        {"#F0F4FF", std::nullopt}, // too pale
        {"#1A0505", std::nullopt}, // too dark
        {"#7A8A7F", std::nullopt}, // too dull
        {"#2E7D32", QColor(0x2E, 0x7D, 0x32)},
        {std::nullopt, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(f::categoryTint(c.text), c.colour) << (c.text ? std::string(*c.text) : std::string("none"));
}

// Looks are built for tracked series only and keyed by series id, so the calendar can find one for
// each occurrence.
TEST(RecurringFiguresTest, CalendarLooksAndLinkCandidates)
{
    const std::vector<records::BudgetCategory> categories{category("c1", "Streaming", "#9333EA", "\U0001F4FA")};
    const std::vector<RecurringSeriesItem> list{
        series({.id = "tv", .kind = "subscription", .categoryId = "c1"}),
        series({.id = "rent", .cadence = "weekly"}),
        series({.id = "pay", .kind = "paycheck", .direction = "inflow"}),
        series({.id = "paused", .lifecycle = "paused"}),
        series({.id = "missed", .status = "missed"}),
        series({.id = "gone", .status = "ended"}),
    };
    const auto looks = f::calendarLooks(f::base(list, kToday).active, categories);
    // Six series less the paused and the ended one; the missed series is still tracked and keeps
    // its look.
    ASSERT_EQ(looks.size(), 4u);
    EXPECT_EQ(looks.at("tv").emoji, QStringLiteral("\U0001F4FA"));
    EXPECT_EQ(looks.at("tv").categoryColor, QColor(0x93, 0x33, 0xEA));
    EXPECT_EQ(looks.at("tv").lucide, std::nullopt) << "a category's look has no icon";
    EXPECT_EQ(looks.at("tv").detail, QStringLiteral("Streaming \u00B7 Monthly"));
    // Without a category the look comes from the kind: its icon and its tint.
    EXPECT_EQ(looks.at("rent").lucide, QStringLiteral("receipt-text"));
    EXPECT_EQ(looks.at("rent").tint, RecurringTint::Bill);
    EXPECT_EQ(looks.at("rent").detail, QStringLiteral("Bill \u00B7 Weekly")) << "the cadence label as it comes";

    // For the rent, "pay" fails on direction, "paused" on lifecycle and "gone" on status.
    EXPECT_EQ(idsOf(f::linkCandidates(list, list[1])), (std::vector<std::string>{"tv", "missed"}))
        << "same direction, running and tracked, never the series itself";
    // The pay is the only inflow in the list, so nothing is left to link it with.
    EXPECT_TRUE(f::linkCandidates(list, list[2]).empty());
}

} // namespace
} // namespace fenlark::recurring::testing
