// What the page's holding panel says: the gain's sign, tone and arrow, the six figure rows and
// the accounts' shares.
#include "features/investments/rules/HoldingDetailRules.h"

#include <gtest/gtest.h>

namespace fenlark::investments {
namespace {

// Builds position details in memory, passes them to the panel's rules with a fixed time and
// compares texts, tones and arrows. detail() leaves out price, cost basis, gain and placements, so
// it serves as the bare case, and the figure test fills those in for the full one.
// holdingFigureRows() returns its rows in a fixed order, and the tests address them by index, so
// reordering them breaks the expectations here.
InvestmentPositionDetail detail()
{
    InvestmentPositionDetail d;
    d.id = "VTI";
    d.ticker = QString("VTI");
    d.quantity = 12.5;
    d.value = 3000;
    d.weight = 0.25;
    d.weightCaption = "of your holdings";
    d.isCombined = true;
    return d;
}

const QDateTime kThursday(QDate(2025, 3, 13), QTime(10, 0));

TEST(HoldingDetailRules, TheGainsSignToneAndArrow)
{
    struct Case
    {
        std::optional<double> gain;
        HoldingTone tone;
        const char *arrow; // empty: none
    };
    // Tone and arrow have different edges. A gain of exactly 0.004 is already positive, unlike in
    // gainTone(), where the threshold stays neutral, but it has no arrow yet; 0.0045 has both.
    const Case cases[] = {
        {std::nullopt, HoldingTone::Muted, ""},       {0.0, HoldingTone::Muted, ""},
        {0.0039, HoldingTone::Muted, ""},             {0.004, HoldingTone::Positive, ""},
        {0.0045, HoldingTone::Positive, "arrow-up-right"}, {-12.5, HoldingTone::Negative, "arrow-down-right"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(holdingGainTone(c.gain), c.tone) << c.gain.value_or(-1);
        // value_or() turns a missing arrow into an empty string, which equals the table's "".
        EXPECT_EQ(holdingGainArrow(c.gain).value_or(QString()), c.arrow) << c.gain.value_or(-1);
    }
    EXPECT_EQ(signedGainText(12.5), "+$12.50");
    EXPECT_EQ(signedGainText(0.0045), "$0.00") << "no plus below half a cent";
    EXPECT_EQ(holdingGainChipText(0, 0.0), "$0.00 (0.0%)");
    // A loss is in brackets as money but carries a true minus sign, U+2212, as a percentage.
    EXPECT_EQ(holdingGainChipText(-12.5, -0.031), QString::fromUtf8("($12.50) (\u22123.1%)"));
}

TEST(HoldingDetailRules, TheFigureRowsWithAndWithoutTheirFigures)
{
    InvestmentPositionDetail bare = detail();
    const auto rows = holdingFigureRows(bare, kThursday);
    // Guards the indexing below, which would run past the end of a shorter list.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].value, "12.5");
    EXPECT_TRUE(rows[0].caption.isEmpty()) << "no other account";
    EXPECT_EQ(rows[1].value, QString::fromUtf8("—"));
    EXPECT_TRUE(rows[1].caption.isEmpty());
    EXPECT_EQ(rows[2].caption, "Not reported by your institution");
    EXPECT_EQ(rows[3].value, QString::fromUtf8("—"));
    EXPECT_EQ(rows[3].caption, "Needs a cost basis");
    EXPECT_EQ(rows[4].value, "25%");
    // The row capitalises the first letter of weightCaption, which detail() sets in lower case.
    EXPECT_EQ(rows[4].caption, "Of your holdings");
    EXPECT_EQ(rows[5].value, "Other");
    EXPECT_FALSE(rows[5].isFigure);
    EXPECT_FALSE(rows[5].showsDivider);
    EXPECT_TRUE(rows[4].showsDivider);

    InvestmentPositionDetail full = detail();
    full.price = 240;
    full.priceAsOf = QString("2025-03-07"); // Friday's: stale on Thursday
    full.costBasis = 2800;
    full.gain = 200;
    full.gainPercent = 0.0714;
    // The two placements add up to the position: 10 + 2.5 = 12.5 shares and 2,400 + 600 = 3,000.
    full.placements = {{"a1", "Brokerage", std::nullopt, 10, 2400, false}, {"a2", "IRA", std::nullopt, 2.5, 600, false}};
    const auto figures = holdingFigureRows(full, kThursday);
    EXPECT_EQ(figures[0].caption, "Across 2 accounts");
    EXPECT_EQ(figures[1].caption, QString::fromUtf8("As of Mar 7, 2025 · may be out of date"));
    EXPECT_EQ(figures[1].captionTone, HoldingTone::Warning);
    EXPECT_EQ(figures[3].value, "+$200.00");
    EXPECT_EQ(figures[3].secondary, " (+7.1%)");
    EXPECT_EQ(figures[3].valueTone, HoldingTone::Positive);
    EXPECT_EQ(figures[3].caption, "Against cost basis");
    // gainPercent is still 0.0714 here, so it is the zero gain that hides the percentage.
    full.gain = 0;
    EXPECT_EQ(holdingFigureRows(full, kThursday)[3].value, "$0.00");
    EXPECT_TRUE(holdingFigureRows(full, kThursday)[3].secondary.isEmpty()) << "no percent beside no change";
}

TEST(HoldingDetailRules, PlacementSharesAndTheirLines)
{
    // A sole account holds the whole position even at value 0, so its share is 1 and the line
    // omits the percentage.
    const std::vector<InvestmentPlacement> one{{"a1", "Brokerage", std::nullopt, 12.5, 0, true}};
    EXPECT_DOUBLE_EQ(placementShare(one, 0), 1);
    EXPECT_EQ(placementSharesLine(one, 0), "12.5 sh");
    // Several accounts worth nothing each get 0, not the result of dividing zero by zero.
    const std::vector<InvestmentPlacement> zeros{{"a", "A", {}, 1, 0, false}, {"b", "B", {}, 1, 0, false}, {"c", "C", {}, 1, 0, false}};
    EXPECT_DOUBLE_EQ(placementShare(zeros, 1), 0);
    EXPECT_EQ(placementSharesLine(zeros, 1), QString::fromUtf8("1 sh · 0%"));
    const std::vector<InvestmentPlacement> two{{"a", "A", {}, 3, 300, false}, {"b", "B", {}, 1, 100, false}};
    // The share goes by value: 300 / (300 + 100) = 75%.
    EXPECT_EQ(placementSharesLine(two, 0), QString::fromUtf8("3 sh · 75%"));
    // Each bullet of the account mask becomes a middle dot, while the separator is left as it is.
    EXPECT_EQ(placementDetailText(QString::fromUtf8("Harbor Bank · ••4821")), QString::fromUtf8("Harbor Bank · ··4821"));
}

} // namespace
} // namespace fenlark::investments
