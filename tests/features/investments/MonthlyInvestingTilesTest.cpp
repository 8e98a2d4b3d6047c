// The month of investing's tiles: signs, hints and the market's colour.
#include "features/investments/rules/MonthlyInvestingTiles.h"

#include <gtest/gtest.h>

namespace fenlark::investments {
namespace {

TEST(MonthlyInvestingTiles, SignsHintsAndTheMarket)
{
    const struct
    {
        double amount;
        const char *text;
    } signs[] = {{12.5, "+$12.50"}, {-3, "\u2212$3.00"}, {0, "$0.00"}, {0.001, "+$0.00"}};
    // The sign follows the raw amount and not the rounded text: 0.001 reads as zero cents but
    // keeps its plus, while an exact 0 has no sign. The minus is U+2212, not a hyphen, so the
    // expected text has to be decoded from UTF-8.
    for (const auto &c : signs)
        EXPECT_EQ(investingSignedAmount(c.amount), QString::fromUtf8(c.text)) << c.amount;

    // Withdrawals and the market change are left unset at first, which is what brings up the plain
    // hint and the dash in the last tile.
    MonthlyInvesting month;
    month.month = "2025-03";
    month.hasInvestments = true;
    month.contributions = 500;
    month.netInvested = -100;
    month.dividends = 4.2;
    month.fees = -1;
    auto tiles = investingTiles(month);
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0].value, QString::fromUtf8("\u2212$100.00"));
    EXPECT_EQ(tiles[0].hint, "Added from other accounts") << "no withdrawal";
    EXPECT_EQ(tiles[2].value, "($1.00)") << "fees without a sign of their own";
    EXPECT_EQ(tiles[3].value, QString::fromUtf8("—"));
    EXPECT_EQ(tiles[3].hint, "Needs a value from the start of the month");
    EXPECT_FALSE(tiles[3].isNegative);

    month.withdrawals = 600;
    // The market turns negative at half a cent: -0.004 still rounds to zero and stays neutral,
    // -0.005 does not.
    const struct
    {
        double market;
        bool negative;
    } markets[] = {{-0.004, false}, {-0.005, true}, {250, false}};
    for (const auto &c : markets) {
        month.marketChange = c.market;
        tiles = investingTiles(month);
        EXPECT_EQ(tiles[3].isNegative, c.negative) << c.market;
        EXPECT_EQ(tiles[3].hint, "Change minus what you invested");
    }
    EXPECT_EQ(tiles[0].hint, QString::fromUtf8("$500.00 in · $600.00 out"));
}

} // namespace
} // namespace fenlark::investments
