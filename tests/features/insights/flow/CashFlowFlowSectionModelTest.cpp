/*
 * Feeds months from the fixtures into the section model and checks the texts it derives: caption,
 * footnote, empty text and the summary sentence. One setSection call drives everything, filling
 * the model's values, its layout and the chart model it owns, so the tests set a section and then
 * read all three. The last test follows one model through several sections to pin down when it
 * signals a change and which texts an estimate leaves alone.
 */
#include "FlowFixtures.h"

#include "features/insights/flow/page/CashFlowFlowSectionModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::insights {
namespace {

using namespace flowfixtures;

const QString kFootnote = "Transfers are excluded. Smaller categories are grouped so every path stays readable.";
// The refund sentence stands between the other two, so this text is written out whole, while the
// hatched sentence below starts with a space and is appended to a footnote.
const QString kFootnoteRefunds = "Transfers are excluded. Refunds beyond a category's spending flow in as a source. "
                                 "Smaller categories are grouped so every path stays readable.";
const QString kHatched = " Hatched paths are too small to see at scale and are drawn larger than their amount.";

TEST(CashFlowFlowSectionModel, BranchesAndTexts)
{
    // Refunds are what the positive categories exceed the net spending by: 1800 + 1320 - 3000 =
    // 120 in the refunds month, 220 - 100 = 120 without income, and 1200 + 400 - 1500 = 100 in the
    // shortfall month, whose negative category is left out of the sum. Without income the caption
    // has no percentage part, and without refunds as well it is empty although there are nodes.
    const struct
    {
        const char *name;
        CashFlowFlowSection section;
        bool hasNodes;
        QString caption;
        QString footnote;
    } cases[] = {
        {"nothing moved", quietMonth(), false, "", kFootnote},
        {"only saved", section(2000, 0, {}), true, "% of $2,000 income", kFootnote},
        {"refunds beyond spending", refundsMonth(), true, "% of $5,000 income \u00B7 + $120 refunded", kFootnoteRefunds},
        {"no income, refunds", section(0, 100, {flowSlice("Food", 220)}), true, "$120 refunded", kFootnoteRefunds},
        {"a shortfall", shortfallMonth(), true, "% of $1,000 income \u00B7 + $100 refunded", kFootnoteRefunds},
        {"a node not to scale", hatchedMonth(), true, "% of $100,000 income", kFootnote + kHatched},
        {"no income, no refunds", section(0, 500, {flowSlice("Food", 500)}), true, "", kFootnote},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CashFlowFlowSectionModel model;
        model.setSection(c.section);
        EXPECT_EQ(model.values().hasNodes, c.hasNodes);
        // The chart model has to hold as many nodes as the layout, including none for the quiet
        // month.
        EXPECT_EQ(model.chart()->nodeCount(), int(model.layout().nodes.size()));
        EXPECT_EQ(model.values().caption, c.caption);
        EXPECT_EQ(model.values().footnote, c.footnote);
        EXPECT_EQ(model.values().emptyText, "No money has moved in June yet.");
        EXPECT_EQ(model.values().title, "Where money moved");
        EXPECT_EQ(model.values().accessibilityIdentifier, "cash-flow-sankey");
    }
}

TEST(CashFlowFlowSectionModel, TheChartIsReadAsOneSentence)
{
    // Amounts here carry cents, unlike the caption. In the grouped month Transport 200 and Fun 100
    // are read as one $300.00, and Kept is 5000 - 3000. The shortfall itself is not read out, and
    // a negative income is read as $0.00.
    const struct
    {
        CashFlowFlowSection section;
        QString summary;
    } cases[] = {
        {groupedMonth(), "Where money moved from $5,000.00 of income: Kept $2,000.00, Rent $1,800.00, "
                         "Groceries $600.00, Dining $300.00, Everything else $300.00"},
        {shortfallMonth(), "Where money moved from $1,000.00 of income and $100.00 of refunds: Rent $1,200.00, "
                           "Groceries $400.00"},
        {hatchedMonth(), "Where money moved from $100,000.00 of income: Kept $99,000.00, Tiny $1,000.00 (not to scale)"},
        {section(-50, 500, {flowSlice("Food", 500)}), "Where money moved from $0.00 of income: Food $500.00"},
    };
    for (const auto &c : cases) {
        CashFlowFlowSectionModel model;
        model.setSection(c.section);
        EXPECT_EQ(model.values().summary, c.summary);
    }
}

TEST(CashFlowFlowSectionModel, AnEstimateChangesOnlyTheChart)
{
    CashFlowFlowSectionModel plain;
    plain.setSection(hatchedMonth());
    CashFlowFlowSection estimate = hatchedMonth();
    estimate.isEstimate = true;
    CashFlowFlowSectionModel estimated;
    // The spy is attached before the first setSection, so that call accounts for the single signal
    // expected.
    QSignalSpy changed(&estimated, &CashFlowFlowSectionModel::changed);
    estimated.setSection(estimate);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(estimated.values().caption, plain.values().caption);
    EXPECT_EQ(estimated.values().footnote, plain.values().footnote);
    EXPECT_EQ(estimated.values().summary, plain.values().summary);
    EXPECT_TRUE(estimated.chart()->isEstimate());
    // Kept is 100,000 - 1,000 = 99,000, or 99% of income. The approximation sign appears in the
    // chart's detail text, while caption, footnote and summary match those of the plain model.
    EXPECT_EQ(estimated.chart()->nodes().front().toMap().value("detail").toString(), "\u2248 $99,000 \u00B7 99%");
    EXPECT_EQ(plain.chart()->nodes().front().toMap().value("detail").toString(), "$99,000 \u00B7 99%");

    // The same month again changes nothing; another month name only the empty text.
    estimated.setSection(estimate);
    // Still 1: setting an equal section has to return without signalling.
    EXPECT_EQ(changed.count(), 1);
    CashFlowFlowSection may = quietMonth();
    may.monthName = "May";
    estimated.setSection(may);
    EXPECT_EQ(estimated.values().emptyText, "No money has moved in May yet.");
    EXPECT_FALSE(estimated.values().hasNodes);
}

} // namespace
} // namespace fenlark::insights
