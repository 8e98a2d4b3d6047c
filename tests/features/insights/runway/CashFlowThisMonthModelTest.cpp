// The this-month section: the placeholder until the upcoming items and the intel are both in,
// at most five rows with the rest counted in a link, each row's divider, badge, subtitle and
// signed amount, the likely refunds, and the way to Recurring.
#include "RunwayFixtures.h"

#include "features/insights/runway/page/CashFlowThisMonthModel.h"
#include "ui/page/PageTone.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace fenlark::insights {
namespace {

using namespace testing;
using ui::PageTone;

// Leaves recurringSeries unset, so no row counts as a likely refund unless a test fills it in.
CashFlowThisMonthInputs loaded(std::size_t items)
{
    CashFlowThisMonthInputs in;
    in.upcoming = upcomingPage(items);
    in.intel = crossingIntel();
    return in;
}

// Reads a cell by role name, so the tests do not depend on the numeric role values.
QVariant role(const CashFlowThisMonthModel &model, int row, const char *name)
{
    return model.rows()->value(row, name);
}

TEST(CashFlowThisMonthModel, WaitsForTheUpcomingItemsAndTheIntelTogether)
{
    const struct
    {
        const char *name;
        bool upcoming, intel;
    } cases[] = {{"neither", false, false}, {"upcoming only", true, false}, {"intel only", false, true},
                 {"both", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CashFlowThisMonthModel model;
        // Attached while the model is still empty so that it watches the change made by setInputs;
        // in Fatal mode a broken model rule aborts the run at once.
        QAbstractItemModelTester tester(model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        CashFlowThisMonthInputs in = loaded(3);
        // Both parts start out present and are taken away as the case demands, so the four cases
        // differ in nothing else.
        if (!c.upcoming)
            in.upcoming.reset();
        if (!c.intel)
            in.intel.reset();
        model.setInputs(in);
        EXPECT_EQ(model.isLoaded(), c.upcoming && c.intel);
        EXPECT_EQ(model.rows()->count(), c.upcoming && c.intel ? 3 : 0);
        // The runway inside waits as well: intel alone would be enough to draw its chart, but it
        // stays hidden until the upcoming items arrive.
        EXPECT_EQ(model.runway()->showsChart(), c.upcoming && c.intel);
    }
    // The title does not depend on inputs and is there on a model that was given none.
    CashFlowThisMonthModel model;
    EXPECT_EQ(model.title(), "Still to come · next 14 days");
}

TEST(CashFlowThisMonthModel, ListsAtMostFiveAndCountsTheRestInALink)
{
    const struct
    {
        std::size_t items;
        int rows;
        bool empty;
        const char *more;
        // A divider separates a row from whatever follows it. The last row has none with five
        // items, but gets one with six, because the link then stands below it.
        std::vector<bool> dividers;
    } cases[] = {
        {0, 0, true, "", {}},
        {1, 1, false, "", {false}},
        {5, 5, false, "", {true, true, true, true, false}},
        {6, 5, false, "1 more on Recurring", {true, true, true, true, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.items);
        CashFlowThisMonthModel model;
        QAbstractItemModelTester tester(model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The counts sit on both sides of the limit: 5 fills the list without a link, 6 keeps five
        // rows and reports 1 more.
        model.setInputs(loaded(c.items));
        EXPECT_EQ(model.rows()->count(), c.rows);
        EXPECT_EQ(model.isEmpty(), c.empty);
        EXPECT_EQ(model.moreText(), c.more);
        EXPECT_EQ(model.showsMore(), c.items > 5);
        for (int i = 0; i < c.rows; ++i)
            EXPECT_EQ(role(model, i, "divider").toBool(), c.dividers[std::size_t(i)]) << i;
    }
    // Growing from five to six keeps the rows and redraws the last one's divider.
    CashFlowThisMonthModel model;
    QAbstractItemModelTester tester(model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setInputs(loaded(5));
    // The spies are created after the first load, so they count just what the step from five to
    // six items causes.
    QSignalSpy dataChanged(model.rows(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model.rows(), &QAbstractItemModel::rowsInserted);
    model.setInputs(loaded(6));
    // The sixth item stays behind the limit, so no row is added. A model that rebuilt its list
    // would insert rows here and lose the existing ones.
    EXPECT_EQ(inserted.count(), 0);
    // One signal, for the last row, whose divider goes from false to true.
    EXPECT_EQ(dataChanged.count(), 1);
    EXPECT_EQ(model.emptyText(), "Nothing recurring is due in the next two weeks");
}

TEST(CashFlowThisMonthModel, RowsShowTheBadgeSubtitleAndSignedAmount)
{
    CashFlowThisMonthInputs in = loaded(6);
    auto &items = in.upcoming->items;
    items[0].dueDate = "soon"; // unreadable: both badge parts empty, the row still shows
    // Set before the insertion below, while index 2 is still the cashback item; it ends up in row
    // 3.
    items[2].amount = 0.004;   // a plus sign but no green under half a cent
    // Copies the payroll item to the place right after itself. std::vector allows inserting one of
    // its own elements, and the items behind it move down by one.
    items.insert(items.begin() + 2, items[1]);
    items[2].dueDate = "2025-06-27"; // the same series twice, told apart by the date
    CashFlowThisMonthModel model;
    model.setInputs(in);
    ASSERT_EQ(model.rows()->count(), 5);
    // Six items plus the copy make seven, and five of them are shown.
    EXPECT_EQ(model.hiddenCount(), 2u);

    const struct
    {
        // The key joins the series id and the due date, which keeps the two payroll rows apart. An
        // unreadable date is used as it stands, giving s-rent-soon.
        const char *key, *title, *subtitle;
        PageTone tone;
        const char *month, *day, *amount;
        // Follows the rounded amount: 0.004 shows as +$0.00 and is not marked positive.
        bool positive;
    } expected[] = {
        {"s-rent-soon", "Rent", "Expected monthly · Checking", PageTone::Muted, "", "", "($1,200.00)", false},
        {"s-pay-2025-06-20", "Payroll", "Expected monthly · Checking", PageTone::Muted, "JUN", "20", "+$2,400.00", true},
        {"s-pay-2025-06-27", "Payroll", "Expected monthly · Checking", PageTone::Muted, "JUN", "27", "+$2,400.00", true},
        {"s-refund-2025-06-21", "Grocer cashback", "Expected monthly · Checking", PageTone::Muted, "JUN", "21", "+$0.00",
         false},
        {"s-gym-2025-06-22", "Gym", "Recurring", PageTone::Muted, "JUN", "22", "($40.00)", false},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(role(model, i, "key").toString(), expected[i].key);
        EXPECT_EQ(role(model, i, "itemTitle").toString(), expected[i].title);
        EXPECT_EQ(role(model, i, "subtitleText").toString(), expected[i].subtitle);
        // The tone travels through the model as an integer, so the enum is cast for the
        // comparison.
        EXPECT_EQ(role(model, i, "subtitleTone").toInt(), int(expected[i].tone));
        EXPECT_EQ(role(model, i, "badgeMonth").toString(), expected[i].month);
        EXPECT_EQ(role(model, i, "badgeDay").toString(), expected[i].day);
        EXPECT_EQ(role(model, i, "amountText").toString(), expected[i].amount);
        EXPECT_EQ(role(model, i, "amountPositive").toBool(), expected[i].positive);
        EXPECT_FALSE(role(model, i, "overdue").toBool());
    }
}

TEST(CashFlowThisMonthModel, MarksInflowsFiledUnderAnExpenseCategoryAsLikelyRefunds)
{
    CashFlowThisMonthInputs in = loaded(6);
    auto &items = in.upcoming->items;
    // Brings index 5 to the front and moves the others down by one: water 0, rent 1, payroll 2,
    // cashback 3, gym 4. Without this the water item would be the sixth and have no row to check.
    std::rotate(items.begin(), items.begin() + 5, items.end()); // the missed water bill first
    // Turned into money coming in, in line with its series entry below.
    items[0].direction = "inflow";
    // A series is a likely refund when it is an inflow and its category is among the expense
    // names. Salary is not in that list, Housing is but goes out, and the gym entry has no
    // category.
    in.recurringSeries = std::vector<records::RecurringSeriesItem>{
        likelyRefundSeries("s-refund", "inflow", std::string(" Groceries\n")),
        likelyRefundSeries("s-water", "inflow", std::string("Utilities")),
        likelyRefundSeries("s-pay", "inflow", std::string("Salary")),
        likelyRefundSeries("s-rent", "outflow", std::string("Housing")),
        likelyRefundSeries("s-gym", "inflow", std::nullopt)};
    // Names are compared without regard to case or surrounding white space: " Groceries\n" matches
    // "groceries", and "Utilities" matches "Utilities ".
    in.expenseCategoryNames = {QStringLiteral("groceries"), QStringLiteral("Utilities "), QStringLiteral("Housing")};
    CashFlowThisMonthModel model;
    model.setInputs(in);
    // The set holds series ids, not row keys, so every occurrence of a series would share the
    // mark.
    EXPECT_EQ(model.likelyRefunds(), (QSet<QString>{"s-refund", "s-water"}));

    // Water is missed as well as a likely refund: missed wins, and its badge turns amber.
    EXPECT_EQ(role(model, 0, "subtitleText").toString(), "Date unconfirmed · not seen yet");
    EXPECT_EQ(role(model, 0, "subtitleTone").toInt(), int(PageTone::Warning));
    // The missed state has its own role besides the subtitle and its tone.
    EXPECT_TRUE(role(model, 0, "overdue").toBool());
    EXPECT_EQ(role(model, 3, "itemTitle").toString(), "Grocer cashback");
    EXPECT_EQ(role(model, 3, "subtitleText").toString(), "Likely a refund, not income");
    EXPECT_EQ(role(model, 3, "subtitleTone").toInt(), int(PageTone::Warning));
    // Payroll's category is not a spending one; rent goes out.
    EXPECT_EQ(role(model, 2, "subtitleText").toString(), "Expected monthly · Checking");
    EXPECT_EQ(role(model, 1, "subtitleText").toString(), "Expected monthly · Checking");

    // Before the series load, nothing is a refund.
    in.recurringSeries.reset();
    // Setting inputs again has to recompute the refunds from scratch; a set kept from the previous
    // call would leave the cashback row with its warning.
    model.setInputs(in);
    EXPECT_TRUE(model.likelyRefunds().isEmpty());
    EXPECT_EQ(role(model, 3, "subtitleText").toString(), "Expected monthly · Checking");
}

TEST(CashFlowThisMonthModel, TheRecurringLinkAsksToOpenRecurring)
{
    CashFlowThisMonthModel model;
    // The model does not open anything itself; it emits a signal once per call and leaves the
    // navigation to whoever listens.
    QSignalSpy opened(&model, &CashFlowThisMonthModel::recurringOpened);
    model.openRecurring();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(model.recurringLabel(), "Recurring");
}

} // namespace
} // namespace fenlark::insights
