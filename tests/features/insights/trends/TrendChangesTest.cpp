// Where a window's money moved: the category list (order, the cut at eight, "Show all", the type
// and order choices), the merchant lists (up, down, new, the cut at eight, charge counts), the
// notes of "Worth a look", and the model's state kept per window.
#include "TrendsFixtures.h"

#include "features/insights/trends/page/TrendChangesModel.h"
#include "features/insights/trends/rules/TrendChangesRules.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace fenlark::insights {
namespace {

using namespace testing;
using ui::PageTone;

// Keeps the order of the rows, so one comparison checks both which categories passed the filter
// and how they were sorted.
std::vector<QString> ids(const TrendCategoryChanges &changes)
{
    std::vector<QString> out;
    for (const auto &row : changes.rows)
        out.push_back(row.categoryId);
    return out;
}

std::vector<QString> names(const std::vector<TrendMerchant> &merchants)
{
    std::vector<QString> out;
    for (const auto &m : merchants)
        out.push_back(QString::fromStdString(m.name.str()));
    return out;
}

std::vector<bool> dividers(const TrendCategoryChanges &changes)
{
    std::vector<bool> out;
    for (const auto &row : changes.rows)
        out.push_back(row.showsDivider);
    return out;
}

// Every category had 100 before and the i-th has 100 + i now, so the changes are 0, 1, 2 and so
// on, without ties. The first one did not change at all and still counts as a row.
std::vector<TrendCategory> expenses(std::size_t count)
{
    std::vector<TrendCategory> categories;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string id = "c" + std::to_string(i + 1);
        categories.push_back(trendCategory(id.c_str(), id.c_str(), 100 + double(i), 100));
    }
    return categories;
}

// A divider separates a row from whatever follows it, including the toggle. With eight categories
// there is no toggle and the last row has none; with nine the toggle comes after the last
// category, so all rows shown have one, open or closed.
TEST(TrendCategoryChanges, TheCutAtEightAndShowAll)
{
    struct Case
    {
        std::size_t count;
        bool expanded;
        std::size_t shown;
        std::vector<bool> dividers;
        // Empty when everything fits within eight; being expanded makes no difference then.
        std::optional<QString> toggle;
    };
    const Case cases[] = {
        {8, false, 8, {true, true, true, true, true, true, true, false}, std::nullopt},
        {8, true, 8, {true, true, true, true, true, true, true, false}, std::nullopt},
        {9, false, 8, std::vector<bool>(8, true), QStringLiteral("Show all 9")},
        {9, true, 9, std::vector<bool>(9, true), QStringLiteral("Show fewer")},
        {1, false, 1, {false}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + (c.expanded ? " expanded" : ""));
        const auto changes = trendCategoryChanges(expenses(c.count), TrendCategoryType::Expense, false, c.expanded);
        EXPECT_EQ(changes.rows.size(), c.shown);
        // The count before the cut, which is also the number in "Show all 9".
        EXPECT_EQ(changes.allCount, c.count);
        EXPECT_EQ(dividers(changes), c.dividers);
        EXPECT_EQ(changes.toggleTitle, c.toggle);
    }
}

// Changes are ranked by their size regardless of direction: A fell by 20 and C rose by 20, so they
// tie and keep the order of the input. Salary, with a change of 800, would lead if the type did
// not filter it out first.
TEST(TrendCategoryChanges, OrderByChangeOrBySizeTiesInTheDataOrder)
{
    const std::vector<TrendCategory> categories{
        trendCategory("a", "A", 50, 70),    // change 20
        trendCategory("b", "B", 300, 300),  // 0
        trendCategory("c", "C", 120, 100),  // 20, after A
        trendCategory("d", "D", 10, 90),    // 80
        trendCategory("i", "Salary", 900, 100, "Income"),
        trendCategory("e", "E", 120, 20),   // 100; as large as C
    };
    EXPECT_EQ(ids(trendCategoryChanges(categories, TrendCategoryType::Expense, false, false)),
              (std::vector<QString>{"e", "d", "a", "c", "b"}));
    // By size the current amount decides: 300, then C and E tied at 120 in input order, then 50
    // and 10. The sort has to be stable for both orders.
    EXPECT_EQ(ids(trendCategoryChanges(categories, TrendCategoryType::Expense, true, false)),
              (std::vector<QString>{"b", "c", "e", "a", "d"}));
    EXPECT_EQ(ids(trendCategoryChanges(categories, TrendCategoryType::Income, false, false)), (std::vector<QString>{"i"}));
}

// The tone depends on direction and type together: the same +$20.00 is a warning for spending and
// positive for income, while a fall is positive for spending and negative for income.
TEST(TrendCategoryChanges, RowTextsAndTonesByType)
{
    struct Case
    {
        const char *name;
        TrendCategory category;
        TrendCategoryType type;
        const char *subtitle, *amount, *change;
        PageTone tone;
    };
    // The percentage is the change over the earlier amount, (120 - 100) / 100 = +20%. Falls use
    // the minus sign U+2212 in the percentage but parentheses in the money text. A change of 0.004
    // shows as $0.00, so its tone is muted instead of following the raw sign. With an earlier
    // amount of zero there is nothing to divide by, and "New" takes the place of the percentage.
    const Case cases[] = {
        {"spending up", trendCategory("x", "Dining", 120, 100), TrendCategoryType::Expense, "was $100.00 · +20%", "$120.00",
         "+$20.00", PageTone::Warning},
        {"spending down", trendCategory("x", "Dining", 80, 100), TrendCategoryType::Expense, "was $100.00 · −20%", "$80.00",
         "($20.00)", PageTone::Positive},
        {"income up", trendCategory("x", "Salary", 120, 100, "Income"), TrendCategoryType::Income, "was $100.00 · +20%",
         "$120.00", "+$20.00", PageTone::Positive},
        {"income down", trendCategory("x", "Salary", 80, 100, "Income"), TrendCategoryType::Income, "was $100.00 · −20%",
         "$80.00", "($20.00)", PageTone::Negative},
        {"under half a cent", trendCategory("x", "Dining", 100.004, 100), TrendCategoryType::Expense, "was $100.00 · 0%",
         "$100.00", "$0.00", PageTone::Muted},
        {"new", trendCategory("x", "Gifts", 180, 0), TrendCategoryType::Expense, "was $0.00 · New", "$180.00", "+$180.00",
         PageTone::Warning},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto changes = trendCategoryChanges({c.category}, c.type, false, false);
        ASSERT_EQ(changes.rows.size(), 1u);
        const TrendCategoryRow &row = changes.rows[0];
        EXPECT_EQ(row.subtitle, QString::fromUtf8(c.subtitle));
        EXPECT_EQ(row.amountText, QString::fromUtf8(c.amount));
        EXPECT_EQ(row.changeText, QString::fromUtf8(c.change));
        EXPECT_EQ(row.tone, c.tone);
    }
    const auto row = trendCategoryChanges(nineCategories(), TrendCategoryType::Expense, false, false).rows.front();
    EXPECT_EQ(row.categoryId, "travel");
    EXPECT_EQ(row.title, "Travel");
    // The second code point is the variation selector that asks for the colour glyph; it has to
    // survive into the row along with the airplane.
    EXPECT_EQ(row.emoji, QString::fromUtf8("\u2708\uFE0F"));
    EXPECT_EQ(row.colorText, "#F43F5E");
}

TEST(TrendCategoryChanges, TitlesAndTheEmptyRowByType)
{
    const std::vector<TrendCategory> incomeOnly{trendCategory("i", "Salary", 900, 100, "Income")};
    // The input is not empty, but nothing in it is an expense. The empty text therefore goes with
    // the filtered rows and names the type asked for.
    const auto spending = trendCategoryChanges(incomeOnly, TrendCategoryType::Expense, false, false);
    EXPECT_EQ(spending.title, "Where spending moved");
    EXPECT_TRUE(spending.rows.empty());
    EXPECT_EQ(spending.emptyTitle, "No spending in either period");
    EXPECT_FALSE(spending.toggleTitle);
    const auto income = trendCategoryChanges({}, TrendCategoryType::Income, false, false);
    EXPECT_EQ(income.title, "Where income moved");
    EXPECT_EQ(income.emptyTitle, "No income in either period");
}

// A merchant is new when it has spending now and had zero or less before, so "Fresh and large"
// with -5 earlier counts as new and stays out of the rising list. "Refunded" also starts from
// zero, but its amount now is negative, so it is a fall of 20. "Steady" did not change and is in
// no list. Each list puts the largest first, the falls by the size of the drop: 40, 20, 5.
TEST(TrendMerchantChanges, UpDownAndNewLists)
{
    const std::vector<TrendMerchant> merchants{
        trendMerchant("Steady", 50, 50, 2, 2),      trendMerchant("Fresh", 30, 0, 1, 0),
        trendMerchant("Small rise", 60, 50, 3, 2),  trendMerchant("Big rise", 200, 50, 4, 1),
        trendMerchant("Gone", 0, 40, 0, 2),         trendMerchant("Slight fall", 45, 50, 2, 2),
        trendMerchant("Refunded", -20, 0, 1, 0),    trendMerchant("Fresh and large", 300, -5, 2, 1),
    };
    const TrendMerchantLists lists = trendMerchantLists(merchants);
    EXPECT_EQ(names(lists.up), (std::vector<QString>{"Big rise", "Small rise"}));
    EXPECT_EQ(names(lists.down), (std::vector<QString>{"Gone", "Refunded", "Slight fall"}));
    EXPECT_EQ(names(lists.added), (std::vector<QString>{"Fresh and large", "Fresh"}));
}

// Shop i rises by i, so the largest rise is Shop 12 and the cut at eight ends with Shop 5. The
// counts cover the whole lists, not the rows shown, and are filled for all three views whichever
// one is asked for.
TEST(TrendMerchantChanges, EightShownOfTheWholeCount)
{
    std::vector<TrendMerchant> merchants;
    for (int i = 1; i <= 12; ++i) {
        const std::string name = "Shop " + std::to_string(i);
        merchants.push_back(trendMerchant(name.c_str(), 100 + i, 100, 3, 2));
    }
    merchants.push_back(trendMerchant("Cheaper", 10, 100, 1, 5));
    const auto up = trendMerchantChanges(merchants, TrendMerchantView::Up);
    EXPECT_EQ(up.upCount, 12u);
    EXPECT_EQ(up.downCount, 1u);
    EXPECT_EQ(up.newCount, 0u);
    ASSERT_EQ(up.rows.size(), 8u);
    EXPECT_EQ(up.rows.front().name, "Shop 12");
    EXPECT_EQ(up.rows.back().name, "Shop 5");
    EXPECT_TRUE(up.rows[6].showsDivider);
    // Unlike the categories, nothing follows the last merchant row, so it has no divider even when
    // four more were cut.
    EXPECT_FALSE(up.rows.back().showsDivider);

    struct Empty
    {
        TrendMerchantView view;
        const char *title;
    };
    for (const Empty &e : {Empty{TrendMerchantView::Up, "No merchant got more of your money"},
                           Empty{TrendMerchantView::Down, "No merchant got less of your money"},
                           Empty{TrendMerchantView::New, "No new merchants this period"}}) {
        const auto none = trendMerchantChanges({}, e.view);
        EXPECT_TRUE(none.rows.empty());
        EXPECT_EQ(none.emptyTitle, e.title);
    }
}

// Rising and falling merchants show the change with a tone; new ones show the plain amount,
// untoned. Charge counts drop their fraction before the wording is picked, so 1.4 reads "1 charge"
// and 2.9 "2 charges". When two counts are shown the later one decides: "2 → 1 charge" but "1 → 0
// charges".
TEST(TrendMerchantChanges, RowTextsAndChargeCounts)
{
    struct Case
    {
        const char *name;
        TrendMerchant merchant;
        TrendMerchantView view;
        const char *subtitle, *value;
        bool toned;
        PageTone tone;
    };
    const Case cases[] = {
        {"up", trendMerchant("Whole Foods", 412.3, 318.9, 9, 7), TrendMerchantView::Up,
         "$318.90 → $412.30 · 7 → 9 charges", "+$93.40", true, PageTone::Warning},
        {"down to nothing", trendMerchant("Gym", 0, 40, 0, 1), TrendMerchantView::Down, "$40.00 → $0.00 · 1 → 0 charges",
         "($40.00)", true, PageTone::Positive},
        {"one charge", trendMerchant("Delta", 50, 95, 1, 2), TrendMerchantView::Down, "$95.00 → $50.00 · 2 → 1 charge",
         "($45.00)", true, PageTone::Positive},
        {"new, fraction dropped", trendMerchant("Etsy", 180, 0, 2.9, 0), TrendMerchantView::New, "2 charges", "$180.00",
         false, PageTone::Muted},
        {"new, one", trendMerchant("Blue Bottle", 22.5, 0, 1.4, 0), TrendMerchantView::New, "1 charge", "$22.50", false,
         PageTone::Muted},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto changes = trendMerchantChanges({c.merchant}, c.view);
        ASSERT_EQ(changes.rows.size(), 1u);
        EXPECT_EQ(changes.rows[0].subtitle, QString::fromUtf8(c.subtitle));
        EXPECT_EQ(changes.rows[0].valueText, QString::fromUtf8(c.value));
        EXPECT_EQ(changes.rows[0].toned, c.toned);
        EXPECT_EQ(changes.rows[0].tone, c.tone);
    }
}

// A count that is not a whole number within reach is checked before it is converted.
TEST(TrendMerchantChanges, CountsBeyondAWholeNumberReadAsADash)
{
    // Converting NaN, an infinity or a value outside the target type's range to an integer is
    // undefined behaviour in C++, so these must be caught while still doubles.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double count;
        const char *text;
    };
    // 1e300 is finite but far beyond a 64-bit integer, so a test for finiteness alone would not
    // do. -1.5 loses its fraction towards zero and gives -1, which takes the plural. 9e15 lies
    // below 2^53, where doubles still hold whole numbers exactly, and is written out in full.
    for (const Case &c : {Case{nan, "— charges"}, Case{inf, "— charges"}, Case{-inf, "— charges"}, Case{1e300, "— charges"},
                          Case{-1.5, "-1 charges"}, Case{9e15, "9000000000000000 charges"}}) {
        EXPECT_EQ(trendChargeCountText(c.count), QString::fromUtf8(c.text)) << c.count;
    }
    // The infinity is the current count and the NaN the earlier one. Each is replaced on its own,
    // and the amounts beside them are still written as usual.
    const auto row = trendMerchantChanges({trendMerchant("Odd", 60, 50, inf, nan)}, TrendMerchantView::Up).rows.at(0);
    EXPECT_EQ(row.subtitle, QString::fromUtf8("$50.00 → $60.00 · — → — charges"));
}

// Caution becomes warning, good positive, risk negative and neutral muted. The notes stay in the
// order given, and each has a divider except the last.
TEST(TrendNoteRows, TonesAndDividers)
{
    const std::vector<AnalyticsInsight> insights{
        {AnalyticsInsightKind::VsUsual, QStringLiteral("Spending is running high"), QStringLiteral("Up 12% on usual"),
         ui::AnalyticsTone::Caution},
        {AnalyticsInsightKind::Savings, QStringLiteral("Saving well"), QString(), ui::AnalyticsTone::Good},
        {AnalyticsInsightKind::BudgetPace, QStringLiteral("Over budget"), QString(), ui::AnalyticsTone::Risk},
        {AnalyticsInsightKind::Steady, QStringLiteral("Steady"), QString(), ui::AnalyticsTone::Neutral},
    };
    const auto rows = trendNoteRows(insights);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (TrendNoteRow{QStringLiteral("Spending is running high"), QStringLiteral("Up 12% on usual"),
                                     PageTone::Warning, true}));
    EXPECT_EQ(rows[1].tone, PageTone::Positive);
    EXPECT_EQ(rows[2].tone, PageTone::Negative);
    EXPECT_EQ(rows[3].tone, PageTone::Muted);
    EXPECT_FALSE(rows[3].showsDivider);
    // The position decides about the divider, not the note: a single row is also the last one.
    const auto one = trendNoteRows({insights[1]});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FALSE(one[0].showsDivider);
}

// Attaches a Qt model tester to each of the three row lists before any input arrives, so the row
// signals sent by every later change of the model are checked as well as the values the tests
// read.
struct ChangesFixture
{
    ChangesFixture()
        : categoryTester(model.categoryRows())
        , merchantTester(model.merchantRows())
        , noteTester(model.noteRows())
    {
    }

    // Reads the keys through the list's own role lookup in row order; the prefix in a key tells
    // categories, merchants and the empty row apart.
    QStringList keys(listmodel::KeyedListModel *rows) const
    {
        QStringList out;
        for (int i = 0; i < rows->count(); ++i)
            out.push_back(rows->value(i, "key").toString());
        return out;
    }

    // Must stay the first member: the testers are built from its lists in the constructor, and
    // since members are destroyed in reverse order the model outlives them.
    TrendChangesModel model;
    QAbstractItemModelTester categoryTester;
    QAbstractItemModelTester merchantTester;
    QAbstractItemModelTester noteTester;
};

TEST(TrendChangesModel, ShowAllTypeAndOrderAndOpeningACategory)
{
    ChangesFixture f;
    const TrendWindowData window = trendComparisons().windows.front();
    f.model.setInput(window, {});
    EXPECT_TRUE(f.model.hasWindow());
    EXPECT_EQ(f.model.categoryTitle(), "Where spending moved");
    auto *rows = f.model.categoryRows();
    ASSERT_EQ(rows->count(), 9); // eight and "Show all 9"
    // The toggle is an ordinary entry of the same list, told apart by its kind, so its index moves
    // with the number of categories: 8 while cut, 9 when open.
    EXPECT_EQ(rows->value(8, "kind").value<TrendChangesModel::EntryKind>(), TrendChangesModel::EntryKind::Toggle);
    EXPECT_EQ(rows->value(8, "title"), "Show all 9");
    EXPECT_EQ(rows->value(0, "categoryId"), "travel");

    f.model.toggleExpanded();
    EXPECT_EQ(rows->count(), 10);
    EXPECT_EQ(rows->value(9, "title"), "Show fewer");
    // The order keeps the list open; the type closes it.
    f.model.chooseSortBySize(true);
    EXPECT_TRUE(f.model.expanded());
    EXPECT_EQ(rows->value(0, "categoryId"), "rent");
    f.model.chooseCategoryType(TrendChangesModel::Income);
    EXPECT_FALSE(f.model.expanded());
    EXPECT_EQ(f.model.categoryTitle(), "Where income moved");
    // Two income categories are within the cut, so no toggle entry follows them.
    EXPECT_EQ(f.keys(rows), (QStringList{"category:salary", "category:side"}));

    QSignalSpy opened(&f.model, &TrendChangesModel::categoryOpened);
    f.model.openCategory(QStringLiteral("salary"));
    // An empty id opens nothing, which is why the spy still holds a single signal.
    f.model.openCategory(QString());
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), "salary");
}

// The choices belong to the window they were made for. Giving the same window again keeps them,
// while another window, or none at all, puts back spending, order by change, the closed list and
// the rising merchants.
TEST(TrendChangesModel, StateStartsAfreshWithAnotherWindow)
{
    ChangesFixture f;
    const auto windows = trendComparisons().windows;
    f.model.setInput(windows[0], {});
    f.model.chooseCategoryType(TrendChangesModel::Income);
    f.model.chooseSortBySize(true);
    f.model.toggleExpanded();
    f.model.chooseMerchantView(TrendChangesModel::New);
    EXPECT_EQ(f.keys(f.model.merchantRows()), (QStringList{"merchant:Etsy", "merchant:Blue Bottle"}));

    // New values of the same window keep the choices.
    f.model.setInput(windows[0], {});
    EXPECT_EQ(f.model.categoryType(), TrendChangesModel::Income);
    EXPECT_EQ(f.model.merchantView(), TrendChangesModel::New);

    // The first pass switches to another window, the second from that one to no window. Type and
    // merchant view are chosen again in each pass because the pass before has reset them.
    for (const auto &next : {std::optional<TrendWindowData>(windows[1]), std::optional<TrendWindowData>()}) {
        f.model.chooseCategoryType(TrendChangesModel::Income);
        f.model.chooseMerchantView(TrendChangesModel::Down);
        f.model.setInput(next, {});
        EXPECT_EQ(f.model.categoryType(), TrendChangesModel::Expense);
        EXPECT_FALSE(f.model.sortBySize());
        EXPECT_FALSE(f.model.expanded());
        EXPECT_EQ(f.model.merchantView(), TrendChangesModel::Up);
    }
    EXPECT_FALSE(f.model.hasWindow());
    // Without a window the list is not left blank: it holds one entry with the empty text, worded
    // for spending because the type has gone back to that.
    EXPECT_EQ(f.keys(f.model.categoryRows()), QStringList{"empty"});
    EXPECT_EQ(f.model.categoryRows()->value(0, "title"), "No spending in either period");
}

TEST(TrendChangesModel, MerchantPillsCountsAndUniqueRowKeys)
{
    ChangesFixture f;
    TrendWindowData window = trendComparisons().windows.front();
    // Adds a second rise under a name the window already has, 10 to 30. Both rows stay and are
    // counted, and the later one gets "#2" in its key, since keys built from the name alone would
    // collide in a keyed list.
    window.merchants.push_back(trendMerchant("Whole Foods", 30, 10, 1, 1)); // the backend repeats a name
    f.model.setInput(window, {});
    EXPECT_EQ(f.model.upCount(), 4);
    EXPECT_EQ(f.model.downCount(), 2);
    EXPECT_EQ(f.model.newCount(), 2);
    EXPECT_EQ(f.keys(f.model.merchantRows()),
              (QStringList{"merchant:Delta", "merchant:Whole Foods", "merchant:Whole Foods#2", "merchant:Shell"}));
    f.model.chooseMerchantView(TrendChangesModel::Down);
    EXPECT_EQ(f.keys(f.model.merchantRows()), (QStringList{"merchant:Amazon", "merchant:Chipotle"}));
    EXPECT_EQ(f.model.merchantRows()->value(0, "subtitle"), QString::fromUtf8("$233.10 → $120.75 · 9 → 5 charges"));
    // 7 is not one of the views. The call leaves the choice as it was instead of falling back to
    // the first view.
    f.model.chooseMerchantView(7);
    EXPECT_EQ(f.model.merchantView(), TrendChangesModel::Down);

    // The window is the same and only the notes differ, so they are updated independently of the
    // lists above.
    f.model.setInput(window, {{AnalyticsInsightKind::Steady, QStringLiteral("Steady month"), QStringLiteral("Nothing unusual"),
                               ui::AnalyticsTone::Neutral}});
    ASSERT_EQ(f.model.noteRows()->count(), 1);
    EXPECT_EQ(f.model.noteRows()->value(0, "title"), "Steady month");
    EXPECT_FALSE(f.model.noteRows()->value(0, "showsDivider").toBool());
}

} // namespace
} // namespace fenlark::insights
