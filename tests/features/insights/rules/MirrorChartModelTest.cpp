/*
 * Checks the model of a chart that draws income upwards and spending downwards from a zero line.
 * build() turns buckets into rows, axis ticks, a sign for the nets and a spoken summary, and the
 * first tests compare those results for the same kinds of input. The later tests take rows
 * directly, to check the sentence for one row and the choice of the row in focus.
 */
#include "features/insights/rules/MirrorChartModel.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::insights {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The net is passed in and not worked out from income and spending, so a test can set it to a
// value that is not finite. The key doubles as the label until a test changes it.
CashFlowBucket bucket(const char *key, double income, double spend, double net)
{
    CashFlowBucket b;
    b.key = key;
    b.label = key;
    b.income = income;
    b.spend = spend;
    b.netIncome = net;
    return b;
}

// Reducing rows to their keys shows which ones were kept and in what order, without repeating
// their amounts.
std::vector<QString> keysOf(const std::vector<MirrorRow> &rows)
{
    std::vector<QString> keys;
    for (const MirrorRow &row : rows)
        keys.push_back(row.key);
    return keys;
}

class MirrorChartModelTest : public ::testing::Test
{
protected:
    // Expected amounts in the fixture's tests are dollar texts, so they share this formatter. The
    // focus test compares keys only and needs no fixture.
    const ui::MoneyFormatter usd{"en_US", "USD"};
};

TEST_F(MirrorChartModelTest, RowsTicksSignsAndTheSummaryEnding)
{
    struct Case
    {
        const char *name;
        std::vector<CashFlowBucket> buckets;
        bool trim;
        std::vector<QString> keys;
        std::vector<double> ticks;
        bool mixed;
        MirrorNetSign sign;
        QString summaryEnd;
    };
    // Trimming removes only the empty run at the start: A and B go, but the empty D between two
    // filled periods stays. The lowest tick lies below the largest spending, so 40 leads to -50
    // and 1000 to -2000, and income alone still gets a tick under zero. The top may equal the
    // income, as 10 does. The mixed case also expects a Positive sign, so the sign alone does not
    // tell that the nets agree.
    const std::vector<Case> cases = {
        {"no buckets", {}, false, {}, {0}, false, MirrorNetSign::Zero, "No income or spending in this period range."},
        {"leading empty trimmed",
         {bucket("A", 0, 0, 0), bucket("B", 0, 0, 0), bucket("C", 100, 40, 60), bucket("D", 0, 0, 0),
          bucket("E", 30, 0, 30)},
         true, {"C", "D", "E"}, {-50, 0, 50, 100}, false, MirrorNetSign::Positive, "Every period kept money."},
        {"all empty trimmed", {bucket("A", 0, 0, 0), bucket("B", 0, 0, 0)}, true, {}, {0}, false,
         MirrorNetSign::Zero, "No income or spending in this period range."},
        {"all empty kept", {bucket("A", 0, 0, 0), bucket("B", 0, 0, 0)}, false, {"A", "B"}, {0}, false,
         MirrorNetSign::Zero, "Every period kept money."},
        // A leading bucket whose only money is not finite is empty.
        {"not finite is empty", {bucket("A", kNaN, 0, 0), bucket("B", 10, 0, 10)}, true, {"B"},
         {-2.5, 0, 2.5, 5, 7.5, 10}, false, MirrorNetSign::Positive, "Every period kept money."},
        // The income not finite reads 0, and that 0 is the top the ticks see.
        {"income not finite", {bucket("A", kNaN, 100, -100)}, false, {"A"}, {-125, -100, -75, -50, -25, 0},
         false, MirrorNetSign::Negative, "Spending ran past income in A."},
        {"mixed nets", {bucket("Jan", 1200, 1000, 200), bucket("Feb", 950, 1000, -50)}, false, {"Jan", "Feb"},
         {-2000, -1000, 0, 1000, 2000}, true, MirrorNetSign::Positive,
         "Spending ran past income in Feb."},
        {"nets within half a cent", {bucket("A", 10, 10.004, -0.004), bucket("B", 10.004, 10, 0.004)}, false,
         {"A", "B"}, {-20, -10, 0, 10, 20}, false, MirrorNetSign::Zero, "Every period kept money."},
        // -0.005 counts as overspent in the summary but is not below the sign rule's bound.
        {"half a cent overspent", {bucket("A", 10, 10.004, -0.004), bucket("B", 10, 10.005, -0.005)}, false,
         {"A", "B"}, {-20, -10, 0, 10}, false, MirrorNetSign::Zero, "Spending ran past income in B."},
        {"only spending", {bucket("A", 0, 300, -300), bucket("B", 0, 1200, -1200), bucket("C", 0, 40, -40)}, false,
         {"A", "B", "C"}, {-1500, -1000, -500, 0}, false, MirrorNetSign::Negative,
         "Spending ran past income in A, B, C."},
    };
    for (const Case &c : cases) {
        const MirrorChartModel model = MirrorChartModel::build(c.buckets, c.trim, QStringLiteral("period"), usd);
        EXPECT_EQ(keysOf(model.rows), c.keys) << c.name;
        EXPECT_EQ(model.ticks, c.ticks) << c.name;
        EXPECT_EQ(model.netMixed, c.mixed) << c.name;
        EXPECT_EQ(model.netUniformSign, c.sign) << c.name;
        // Only the ending is compared here, because the full sentence with its amounts has a test
        // of its own.
        EXPECT_TRUE(model.summary.endsWith(c.summaryEnd)) << c.name << ": " << model.summary.toStdString();
    }
}

TEST_F(MirrorChartModelTest, RowsCopyTheBucketAndZeroWhatIsNotFinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    const MirrorChartModel model =
        MirrorChartModel::build({bucket("2025-05", 1200.5, 950.25, 250.25), bucket("2025-06", kNaN, inf, -inf)},
                                false, QStringLiteral("month"), usd);
    // Each field that is not finite becomes 0 on its own, whichever kind it is: not a number,
    // infinity or minus infinity. The row itself is kept, so the period does not vanish from the
    // chart.
    const std::vector<MirrorRow> expected = {{"2025-05", "2025-05", 1200.5, 950.25, 250.25},
                                             {"2025-06", "2025-06", 0, 0, 0}};
    EXPECT_EQ(model.rows, expected);
}

TEST_F(MirrorChartModelTest, WholeSummary)
{
    std::vector<CashFlowBucket> buckets = {bucket("m1", 1200, 950, 250), bucket("m2", 800, 1000.5, -200.5)};
    // Labels that differ from the keys m1 and m2 show that the summary speaks the label. The word
    // after "by" is the one handed to build().
    buckets[0].label = "Apr";
    buckets[1].label = "May";
    EXPECT_EQ(MirrorChartModel::build(buckets, false, QStringLiteral("month"), usd).summary,
              QStringLiteral("Income and spending by month, Apr to May. Apr: in $1,200.00, out $950.00, net "
                             "+$250.00. May: in $800.00, out $1,000.50, net \u2212$200.50. Spending ran past income "
                             "in May."));
    // One row stands on both sides of " to ".
    EXPECT_EQ(MirrorChartModel::build({buckets[0]}, true, QStringLiteral("period"), usd).summary,
              QStringLiteral("Income and spending by period, Apr to Apr. Apr: in $1,200.00, out $950.00, net "
                             "+$250.00. Every period kept money."));
}

TEST_F(MirrorChartModelTest, RowSentenceSignsTheNet)
{
    struct Case
    {
        double net;
        QString netText;
    };
    // The net text comes from the row's own net, not from 10 - 2.5. The sign depends on the amount
    // in cents: 0.005 rounds to a cent and gets a plus, while 0.004 and -0.004 print as $0.00 with
    // no sign.
    const std::vector<Case> cases = {
        {250, "+$250.00"}, {-200.5, "\u2212$200.50"}, {0.004, "$0.00"}, {-0.004, "$0.00"}, {0.005, "+$0.01"},
    };
    for (const Case &c : cases) {
        const MirrorRow row{"k", "Week 2", 10, 2.5, c.net};
        EXPECT_EQ(row.accessibilityText(usd), "Week 2: in $10.00, out $2.50, net " + c.netText + ".") << c.net;
    }
}

TEST(FocusedMirrorRow, PickedKeyElseLastWithMoneyElseLast)
{
    // Row b is the last with money although its income is 0, since spending counts too. Rows c and
    // d come after it to show that the fallback does not simply take the last row.
    const std::vector<MirrorRow> rows = {
        {"a", "A", 100, 0, 100}, {"b", "B", 0, 40, -40}, {"c", "C", 0, 0, 0}, {"d", "D", 0, 0, 0}};
    const std::vector<MirrorRow> empty = {{"x", "X", 0, 0, 0}, {"y", "Y", 0, 0, 0}};
    struct Case
    {
        const std::vector<MirrorRow> *rows;
        std::optional<QString> key;
        std::optional<QString> expected;
    };
    const std::vector<MirrorRow> none;
    // A known key wins, then the last row with money, then the last row at all. Only an empty list
    // gives no row.
    const std::vector<Case> cases = {
        {&rows, QString("a"), QString("a")},
        {&rows, QString("c"), QString("c")}, // a picked empty period still shows
        {&rows, QString("zz"), QString("b")}, // an unknown key falls back to the last with money
        {&rows, std::nullopt, QString("b")},
        {&empty, QString("zz"), QString("y")},
        {&empty, std::nullopt, QString("y")},
        {&none, QString("a"), std::nullopt},
        {&none, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        // The view does not own its characters; it points into the key held by the case, which
        // lives until the loop is done.
        const std::optional<QStringView> key = c.key ? std::optional<QStringView>(*c.key) : std::nullopt;
        const std::optional<MirrorRow> row = focusedMirrorRow(*c.rows, key);
        const std::optional<QString> got = row ? std::optional<QString>(row->key) : std::nullopt;
        EXPECT_EQ(got, c.expected) << (c.key ? c.key->toStdString() : "no key");
    }
}

} // namespace
} // namespace fenlark::insights
