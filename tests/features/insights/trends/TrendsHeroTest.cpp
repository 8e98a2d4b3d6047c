// The trends hero's texts and stat cells, and the tab's view state over the feed's values: the
// placeholder, the window, basis and metric choices and what they select.
#include "TrendsFixtures.h"

#include "features/insights/trends/rules/TrendsHeroRules.h"
#include "features/insights/trends/page/TrendsTabModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace fenlark::insights {
namespace {

using namespace testing;
using ui::PageTone;

// Looks a window up by key among those resolved for the fixture day, so range dates are computed
// by the rules and not typed in here. An unknown key records a failure and hands back an empty
// window: ADD_FAILURE, unlike FAIL, may be used in a function that returns a value, and the test
// carries on.
ResolvedTrendWindow resolved(const std::string &key)
{
    for (const auto &window : resolveTrendWindows(kTrendsDay, kTrendsToday)) {
        if (window.key == key)
            return window;
    }
    ADD_FAILURE() << "no window " << key;
    return {};
}

// Only the window and the totals vary between callers. Categories and merchants are the fixture's
// fixed lists, and the points are spread from the current spending, so an expected text can depend
// on nothing but the arguments given here.
TrendWindowData windowData(const std::string &key, TrendTotals current, TrendTotals comparison)
{
    return trendWindowData(resolved(key), current, comparison);
}

// Every row of a list as its roles read.
std::vector<QVariantMap> shown(const listmodel::KeyedListModel &list)
{
    // The rows are copied out as plain values, so a snapshot taken before a change to the model
    // can be compared with one taken after it.
    std::vector<QVariantMap> rows;
    for (int row = 0; row < list.count(); ++row) {
        QVariantMap values;
        // Each value is stored under its role's name, so the order in which the roles come does
        // not affect a comparison.
        for (const QByteArray &role : list.roleNames())
            values.insert(QString::fromLatin1(role), list.value(row, role));
        rows.push_back(values);
    }
    return rows;
}

// The order label, value, previous, change is the order in which the expected cells are written in
// the case table below; change both together.
std::vector<QString> statTexts(const TrendStatCell &cell)
{
    return {cell.label, cell.value, cell.previous, cell.change};
}

TEST(TrendsHero, HeadlineAndCaptionByWindowBasisAndMetric)
{
    struct Case
    {
        TrendWindowId window;
        TrendBasis basis;
        TrendMetric metric;
        const char *header, *amount, *metricLine, *change;
        PageTone tone;
        // A null `was` means that the line is not checked for that case.
        const char *was, *caption;
    };
    // The cases cover windows with a choice of basis and one without, and all three metrics.
    // Worked for 12 weeks and net: 7 × (5200 − 2140.35) = 21,417.55 against 7 × (4800 − 2310.80) =
    // 17,424.40, a rise of 3,993.15 or 22.9 %, shown as +23%. Falling amounts stand in
    // parentheses, while the falling percent carries a minus sign.
    const Case cases[] = {
        {TrendWindowId::Mtd, TrendBasis::Prior, TrendMetric::Spend, "This month · vs the same days of May", "$2,140.35",
         "spending · Jun 1 – Jun 14, 2025", "($170.45) · −7%", PageTone::Positive, "was $2,310.80 · May 1 – May 14, 2025",
         "Running total by day. Compared with the period right before it."},
        {TrendWindowId::Mtd, TrendBasis::Prior, TrendMetric::Income, "This month · vs the same days of May", "$5,200.00",
         "income · Jun 1 – Jun 14, 2025", "+$400.00 · +8%", PageTone::Positive, "was $4,800.00 · May 1 – May 14, 2025",
         "Running total by day. Compared with the period right before it."},
        {TrendWindowId::TwelveWeeks, TrendBasis::Prior, TrendMetric::Net, "12 weeks · vs the 12 weeks before", "$21,417.55",
         "net · Mar 23 – Jun 14, 2025", "+$3,993.15 · +23%", PageTone::Positive, "was $17,424.40 · Dec 29, 2024 – Mar 22, 2025",
         "By week. Compared with the period right before it."},
        {TrendWindowId::TwelveWeeks, TrendBasis::Year, TrendMetric::Spend, "12 weeks · vs the same 12 weeks last year",
         "$17,122.80", "spending · Mar 23 – Jun 14, 2025", "($1,363.60) · −7%", PageTone::Positive, nullptr,
         "By week. Compared with the same stretch last year; weeks line up by weekday."},
        {TrendWindowId::Ytd, TrendBasis::Prior, TrendMetric::Income, "Year to date · vs 2024 through Jun 14", "$46,800.00",
         "income · Jan 1 – Jun 14, 2025", "+$3,600.00 · +8%", PageTone::Positive, nullptr,
         "By month. Year to date and 12 months always compare with last year."},
    };
    // The totals of the fixture's windows: this month's, scaled up by the window's position.
    const auto totalsAt = [](double scale) {
        // Must stay the same formula as in trendComparisons(), since the tab tests below expect
        // amounts from that feed, such as $21,417.55 for 12 weeks.
        return std::pair{trendTotals(5200 * scale, 2140.35 * scale), trendTotals(4800 * scale, 2310.8 * scale)};
    };
    // Each scale is the window's position in the resolved list plus one: "12w:prior" is at index
    // 6, hence 7. A new case needs its key here, because at() throws on a missing one, and a
    // change in the order of the windows changes these numbers.
    const std::map<std::string, double> scales{{"mtd:prior", 1}, {"12w:prior", 7}, {"12w:year", 8}, {"ytd:year", 9}};
    for (const Case &c : cases) {
        const std::string key = trendWindowKey(c.window, c.basis);
        // The metric belongs in the trace because the key alone is not unique: "mtd:prior" occurs
        // with both spending and income.
        SCOPED_TRACE(key + " " + std::string(rawValue(c.metric)));
        const auto [current, comparison] = totalsAt(scales.at(key));
        const TrendsHeroTexts texts =
            trendsHeroTexts(windowData(key, current, comparison), resolved(key), c.basis, c.metric, kTrendsToday);
        // The expected texts hold characters outside ASCII, such as the middle dot, the en dash
        // and the minus sign, so they are decoded as UTF-8.
        EXPECT_EQ(texts.header, QString::fromUtf8(c.header));
        // The accessible label is the header with each separator dot replaced by a single space.
        EXPECT_EQ(texts.accessibleLabel, QString::fromUtf8(c.header).replace(QStringLiteral(" · "), QStringLiteral(" ")));
        EXPECT_EQ(texts.amountText, QString::fromUtf8(c.amount));
        EXPECT_EQ(texts.metricLine, QString::fromUtf8(c.metricLine));
        EXPECT_EQ(texts.changeText, QString::fromUtf8(c.change));
        EXPECT_EQ(texts.changeTone, c.tone);
        // Without this guard a null `was` would decode to an empty string and the test would
        // demand an empty line.
        if (c.was) {
            EXPECT_EQ(texts.wasLine, QString::fromUtf8(c.was));
        }
        EXPECT_EQ(texts.caption, QString::fromUtf8(c.caption));
    }
}

TEST(TrendsHero, ChangeTextsAndTonesAtTheEdges)
{
    struct Case
    {
        const char *name;
        TrendMetric metric;
        TrendTotals current, comparison;
        const char *change;
        PageTone tone;
    };
    // A rise in spending is a warning and a fall is positive; for income and net a fall is
    // negative. 89.50 against 100 is −10.5 %, shown as −10%, so a negative half goes towards zero.
    // A difference of 0.004 shows as $0.00 and is muted, although it is above zero. Net goes from
    // 50 to −200, a change of −250 or −500 %.
    const Case cases[] = {
        {"from nothing", TrendMetric::Spend, trendTotals(0, 120), trendTotals(0, 0), "+$120.00 · New", PageTone::Warning},
        {"down 10.50", TrendMetric::Spend, trendTotals(0, 89.5), trendTotals(0, 100), "($10.50) · −10%", PageTone::Positive},
        {"under half a cent", TrendMetric::Spend, trendTotals(0, 100.004), trendTotals(0, 100), "$0.00 · 0%", PageTone::Muted},
        {"income fell", TrendMetric::Income, trendTotals(900, 0), trendTotals(1000, 0), "($100.00) · −10%", PageTone::Negative},
        {"net below zero", TrendMetric::Net, trendTotals(100, 300), trendTotals(100, 50), "($250.00) · −500%", PageTone::Negative},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The window is the same for each case, as only the totals decide the change text and its
        // tone.
        const TrendsHeroTexts texts = trendsHeroTexts(windowData("4w:prior", c.current, c.comparison), resolved("4w:prior"),
                                                      TrendBasis::Prior, c.metric, kTrendsToday);
        EXPECT_EQ(texts.changeText, QString::fromUtf8(c.change));
        EXPECT_EQ(texts.changeTone, c.tone);
    }
}

TEST(TrendsHero, StatCellsWhateverTheMetric)
{
    struct Case
    {
        const char *name;
        TrendTotals current, comparison;
        // One inner list per cell, in the order spending, income, net, savings rate, each with its
        // four texts in the order of statTexts(). The tones follow the same cell order.
        std::array<std::vector<const char *>, 4> cells;
        std::array<PageTone, 4> tones;
    };
    // The savings rate is net over income: 3,059.65 / 5,200 is 58.8 %, shown as 59%. Its change is
    // in points and comes from the unrounded rates: 9.77 − 15.63 gives −5.9, where the rounded 10
    // and 16 would give −6.0. The percent of a change is taken over the size of the comparison, so
    // net going from −200 to 250 reads +225% and not −225%. A net change of −60 over 160 is −37.5
    // %, shown as −37%.
    const Case cases[] = {
        {"this month",
         trendTotals(5200, 2140.35),
         trendTotals(4800, 2310.8),
         {{{"Spending", "$2,140.35", "was $2,310.80", "($170.45) · −7%"},
           {"Income", "$5,200.00", "was $4,800.00", "+$400.00 · +8%"},
           {"Net", "$3,059.65", "was $2,489.20", "+$570.45 · +23%"},
           {"Savings rate", "59%", "was 52%", "+7.0 pts"}}},
         {PageTone::Positive, PageTone::Positive, PageTone::Positive, PageTone::Positive}},
        // The percent part is left out over a comparison of 0; no income now: no rate, no change.
        {"nothing before, no income now",
         trendTotals(0, 80),
         trendTotals(0, 0),
         {{{"Spending", "$80.00", "was $0.00", "+$80.00"},
           {"Income", "$0.00", "was $0.00", "$0.00"},
           {"Net", "($80.00)", "was $0.00", "($80.00)"},
           {"Savings rate", "—", "was —", ""}}},
         {PageTone::Warning, PageTone::Muted, PageTone::Negative, PageTone::Muted}},
        {"income now, none before",
         trendTotals(1000, 750),
         trendTotals(0, 200),
         {{{"Spending", "$750.00", "was $200.00", "+$550.00 · +275%"},
           {"Income", "$1,000.00", "was $0.00", "+$1,000.00"},
           {"Net", "$250.00", "was ($200.00)", "+$450.00 · +225%"},
           {"Savings rate", "25%", "was —", ""}}},
         {PageTone::Warning, PageTone::Positive, PageTone::Positive, PageTone::Muted}},
        // 12.5 % each: halves round away from zero.
        {"equal rates",
         trendTotals(1000, 875),
         trendTotals(2000, 1750),
         {{{"Spending", "$875.00", "was $1,750.00", "($875.00) · −50%"},
           {"Income", "$1,000.00", "was $2,000.00", "($1,000.00) · −50%"},
           {"Net", "$125.00", "was $250.00", "($125.00) · −50%"},
           {"Savings rate", "13%", "was 13%", "+0.0 pts"}}},
         {PageTone::Positive, PageTone::Negative, PageTone::Negative, PageTone::Muted}},
        // 9.765625 % against 15.625 %.
        {"a falling rate",
         trendTotals(1024, 924),
         trendTotals(1024, 864),
         {{{"Spending", "$924.00", "was $864.00", "+$60.00 · +7%"},
           {"Income", "$1,024.00", "was $1,024.00", "$0.00 · 0%"},
           {"Net", "$100.00", "was $160.00", "($60.00) · −37%"},
           {"Savings rate", "10%", "was 16%", "−5.9 pts"}}},
         {PageTone::Warning, PageTone::Muted, PageTone::Negative, PageTone::Negative}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same expectations run under two metrics, which shows that the chosen metric moves
        // the headline but not the cells.
        for (const TrendMetric metric : {TrendMetric::Spend, TrendMetric::Net}) {
            const TrendsHeroTexts texts = trendsHeroTexts(windowData("mtd:prior", c.current, c.comparison),
                                                          resolved("mtd:prior"), TrendBasis::Prior, metric, kTrendsToday);
            for (std::size_t i = 0; i < 4; ++i) {
                std::vector<QString> expected;
                for (const char *text : c.cells[i])
                    expected.push_back(QString::fromUtf8(text));
                EXPECT_EQ(statTexts(texts.stats[i]), expected) << i;
                EXPECT_EQ(texts.stats[i].tone, c.tones[i]) << i;
            }
        }
    }
    const TrendsHeroTexts texts = trendsHeroTexts(windowData("mtd:prior", trendTotals(5200, 2140.35), trendTotals(4800, 2310.8)),
                                                  resolved("mtd:prior"), TrendBasis::Prior, TrendMetric::Spend, kTrendsToday);
    // The accessible text joins the label, value, previous and change of the cell with commas.
    EXPECT_EQ(texts.stats[3].accessibleText, "Savings rate, 59%, was 52%, +7.0 pts");
}

// A savings rate that overflows is not written as a number.
TEST(TrendsHero, AnOverflowingRateReadsAsNone)
{
    // Net is 0 − (−1e300) for practical purposes, and dividing 1e300 by an income of 1e-320 passes
    // the largest double and gives infinity. The income is above zero, so a check for missing
    // income alone would not catch this.
    const TrendsHeroTexts texts = trendsHeroTexts(windowData("mtd:prior", trendTotals(1e-320, -1e300), trendTotals(100, 50)),
                                                  resolved("mtd:prior"), TrendBasis::Prior, TrendMetric::Spend, kTrendsToday);
    EXPECT_EQ(texts.stats[3].value, "—");
    // The comparison has a finite rate of 50 %, yet no change is given, since a change needs both
    // rates.
    EXPECT_EQ(texts.stats[3].change, "");
}

// A tab with a fixed clock and a model tester on three of its lists. The testers watch the lists
// for as long as the fixture lives, so a row change announced wrongly is reported in whichever
// test causes it.
struct TabFixture
{
    explicit TabFixture()
        : tab([] { return kTrendsToday; })
        , pills(tab.windowPills())
        , cells(tab.statCells())
        , categories(tab.changes()->categoryRows())
    {
    }

    // Reads the labels as the view would get them, from variants holding maps; an option without a
    // label would show up as an empty string.
    QStringList basisLabels() const
    {
        QStringList labels;
        for (const QVariant &option : tab.basisOptions())
            labels.push_back(option.toMap().value(QStringLiteral("label")).toString());
        return labels;
    }

    // Must stay the first member: members are built in the order of declaration, and the testers
    // take lists owned by the tab. They are also destroyed before it.
    TrendsTabModel tab;
    QAbstractItemModelTester pills;
    QAbstractItemModelTester cells;
    QAbstractItemModelTester categories;
};

TEST(TrendsTab, ThePlaceholderUntilBothTheDashboardAndTheComparisonsArrive)
{
    TabFixture f;
    EXPECT_TRUE(f.tab.showsSkeleton());
    EXPECT_FALSE(f.tab.hasHero());
    // Each half is withheld in turn, so neither the dashboard nor the comparisons can end the
    // placeholder alone.
    TrendsTabInput input = trendsInput();
    input.trends.reset();
    f.tab.setInput(input);
    EXPECT_TRUE(f.tab.showsSkeleton());
    input = trendsInput();
    input.dashboard.reset();
    f.tab.setInput(input);
    EXPECT_TRUE(f.tab.showsSkeleton());
    EXPECT_FALSE(f.tab.hasChanges());
    f.tab.setInput(trendsInput());
    EXPECT_FALSE(f.tab.showsSkeleton());
    EXPECT_TRUE(f.tab.hasHero());
    EXPECT_EQ(f.tab.statCells()->count(), 4);

    // Three placeholder columns beside each other, two when narrow; exactly four cards.
    EXPECT_EQ(f.tab.skeletonColumns(), 3);
    // Four cards in three columns fill one row and a third of the next, so two empty cells
    // complete the second row. With two columns the four cards fill both rows exactly.
    EXPECT_EQ(f.tab.skeletonCells(), (QVariantList{true, true, true, true, false, false}));
    f.tab.setTwoColumns(false);
    EXPECT_EQ(f.tab.skeletonColumns(), 2);
    EXPECT_EQ(f.tab.skeletonCells(), (QVariantList{true, true, true, true}));
}

TEST(TrendsTab, TheBasisOnlyWhereTheWindowAllowsIt)
{
    struct Case
    {
        // The value of the window also serves as the row of its pill in the check at the end of
        // the loop.
        TrendsTabModel::Window window;
        bool allowed;
        const char *key; // with the basis left at "Previous period"
        QStringList labels;
        // The basis the control shows, which can differ from the one the user chose, as it does
        // for year to date and 12 months.
        TrendsTabModel::Basis shown;
    };
    const QStringList both{QStringLiteral("Previous period"), QStringLiteral("Last year")};
    const QStringList yearOnly{QStringLiteral("Last year")};
    const Case cases[] = {
        {TrendsTabModel::Mtd, true, "mtd:prior", both, TrendsTabModel::Prior},
        {TrendsTabModel::LastMonth, true, "last-month:prior", both, TrendsTabModel::Prior},
        {TrendsTabModel::FourWeeks, true, "4w:prior", both, TrendsTabModel::Prior},
        {TrendsTabModel::TwelveWeeks, true, "12w:prior", both, TrendsTabModel::Prior},
        {TrendsTabModel::Ytd, false, "ytd:year", yearOnly, TrendsTabModel::Year},
        {TrendsTabModel::TwelveMonths, false, "12m:year", yearOnly, TrendsTabModel::Year},
    };
    // One tab goes through all the windows in turn, so the cases also show that passing through a
    // window limited to last year leaves the chosen basis as it was.
    TabFixture f;
    f.tab.setInput(trendsInput());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        f.tab.chooseWindow(c.window);
        EXPECT_EQ(f.tab.basisAllowed(), c.allowed);
        EXPECT_EQ(f.tab.selectedKey(), c.key);
        EXPECT_EQ(f.basisLabels(), c.labels);
        EXPECT_EQ(f.tab.basisSelection(), c.shown);
        // The stored choice stays "Previous period" even where the selection shows "Last year";
        // keeping the two apart is what lets the choice come back later.
        EXPECT_EQ(f.tab.basis(), TrendsTabModel::Prior);
        EXPECT_TRUE(f.tab.hasHero());
        EXPECT_EQ(f.tab.changes()->windowKey(), c.key);
        // The selected pill alone.
        for (int row = 0; row < f.tab.windowPills()->count(); ++row)
            EXPECT_EQ(f.tab.windowPills()->value(row, "selected").toBool(), row == int(c.window));
    }

    // "Last year" alone changes nothing; back on a window with the choice, "Previous period" again.
    f.tab.chooseBasis(TrendsTabModel::Prior);
    // The loop ended on 12 months, where the basis is not open to choice, so this call must not
    // overwrite the stored one.
    f.tab.chooseBasis(TrendsTabModel::Year);
    EXPECT_EQ(f.tab.basis(), TrendsTabModel::Prior);
    EXPECT_EQ(f.tab.caption(), "By month. Year to date and 12 months always compare with last year.");
    f.tab.chooseWindow(TrendsTabModel::FourWeeks);
    EXPECT_EQ(f.tab.basisSelection(), TrendsTabModel::Prior);
    EXPECT_EQ(f.tab.selectedKey(), "4w:prior");
    // On a window that allows both, the same call is taken up and switches the key, and with it
    // the hero.
    f.tab.chooseBasis(TrendsTabModel::Year);
    EXPECT_EQ(f.tab.selectedKey(), "4w:year");
    EXPECT_EQ(f.tab.heroHeader(), "4 weeks · vs the same 4 weeks last year");
}

TEST(TrendsTab, ChoicesOutliveNewValuesAndTheMetricLeavesTheStatsAlone)
{
    TabFixture f;
    f.tab.setInput(trendsInput());
    EXPECT_EQ(f.tab.windowId(), TrendsTabModel::Mtd);
    EXPECT_EQ(f.tab.metric(), TrendsTabModel::Spend);
    EXPECT_TRUE(f.tab.cumulative());
    EXPECT_EQ(f.tab.amountText(), "$2,140.35");
    // Snapshot of the cells under the spending metric, compared after the switch to net.
    const auto stats = shown(*f.tab.statCells());

    // The chart draws the selected window for the metric, its series named by the two ranges.
    EXPECT_TRUE(f.tab.chart()->chart().cumulative);
    EXPECT_EQ(f.tab.chart()->chart().currentName, f.tab.currentRangeLabel());
    EXPECT_EQ(f.tab.chart()->chart().comparisonName, f.tab.comparisonRangeLabel());
    // The chart gets the points of the selected window unchanged; accumulating them is left to the
    // flag checked above.
    EXPECT_EQ(f.tab.chart()->chart().points, f.tab.selectedData()->points);

    f.tab.chooseMetric(TrendsTabModel::Net);
    EXPECT_EQ(f.tab.chart()->chart().metric, TrendMetric::Net);
    EXPECT_EQ(f.tab.amountText(), "$3,059.65");
    EXPECT_EQ(f.tab.changeTone(), PageTone::Positive);
    EXPECT_EQ(shown(*f.tab.statCells()), stats);

    // A window other than the default is chosen before the feed arrives again, so a reset to the
    // defaults would show in the key and the metric.
    f.tab.chooseWindow(TrendsTabModel::TwelveWeeks);
    f.tab.setInput(trendsInput());
    EXPECT_EQ(f.tab.selectedKey(), "12w:prior");
    EXPECT_EQ(f.tab.metric(), TrendsTabModel::Net);
    EXPECT_FALSE(f.tab.cumulative());
    // Seven times this month's net of $3,059.65, as the window stands seventh in the feed.
    EXPECT_EQ(f.tab.amountText(), "$21,417.55");
    EXPECT_EQ(f.tab.currentRangeLabel(), "Mar 23 – Jun 14, 2025");
    EXPECT_EQ(f.tab.comparisonRangeLabel(), "Dec 29, 2024 – Mar 22, 2025");
    // The month-to-date data stays available while 12 weeks is selected. The assertion stops the
    // test here if it is missing, as the next line dereferences it.
    ASSERT_TRUE(f.tab.monthToDateData());
    EXPECT_EQ(f.tab.monthToDateData()->key, "mtd:prior");
    ASSERT_TRUE(f.tab.monthAnalytics());
    EXPECT_EQ(f.tab.monthAnalytics()->monthKey, "2025-06");
    // One note row for each insight of the month's dashboard, whatever window is selected.
    EXPECT_EQ(f.tab.changes()->noteRows()->count(), int(f.tab.monthAnalytics()->insights.size()));

    // Unknown values change nothing.
    f.tab.chooseWindow(9);
    f.tab.chooseMetric(-1);
    f.tab.chooseBasis(7);
    EXPECT_EQ(f.tab.selectedKey(), "12w:prior");
    EXPECT_EQ(f.tab.metric(), TrendsTabModel::Net);
}

TEST(TrendsTab, WithoutTheSelectedWindowNoHeroAndNoChanges)
{
    TabFixture f;
    TrendsTabInput input = trendsInput();
    // Takes away just the window selected by default and leaves the rest of the feed, including
    // the same month against last year.
    std::erase_if(input.trends->windows, [](const TrendWindowData &w) { return w.key == "mtd:prior"; });
    f.tab.setInput(input);
    // The placeholder depends on the two halves having arrived, not on the selected window being
    // among them.
    EXPECT_FALSE(f.tab.showsSkeleton());
    EXPECT_FALSE(f.tab.hasHero());
    EXPECT_FALSE(f.tab.hasChanges());
    EXPECT_FALSE(f.tab.changes()->hasWindow());
    EXPECT_FALSE(f.tab.monthToDateData());
    EXPECT_EQ(f.tab.statCells()->count(), 0);
    EXPECT_TRUE(f.tab.chart()->chart().points.empty());
    // The notes come from the month's dashboard, so they remain when the window is missing.
    EXPECT_GT(f.tab.changes()->noteRows()->count(), 0);

    // Another basis has its window.
    f.tab.chooseBasis(TrendsTabModel::Year);
    EXPECT_TRUE(f.tab.hasHero());
    EXPECT_TRUE(f.tab.hasChanges());
}

} // namespace
} // namespace fenlark::insights
