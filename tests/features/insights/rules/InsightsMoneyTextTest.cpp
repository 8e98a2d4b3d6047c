/*
 * Checks how amounts and changes become short texts, and where rounding, signs and values that are
 * not finite lead to special wording.
 */
#include "features/insights/rules/InsightsMoneyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace fenlark::insights::money {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(InsightsMoneyText, ChangePercentLabel)
{
    struct Case
    {
        double current, comparison;
        QString text;
    };
    // The change is divided by the size of the comparison, so -100 to -50 is +50%. Halves round
    // upwards: 100.5 gives +1% but 99.5 gives 0%. Nothing to compare with reads "New", unless both
    // sides are zero.
    const std::vector<Case> cases = {
        {110, 100, "+10%"}, {150, 200, u"\u221225%"_qs}, {99.6, 100, "0%"}, {100.5, 100, "+1%"}, {99.5, 100, "0%"},
        {50, 0, "New"}, {0, 0, "0%"}, {-50, -100, "+50%"},
        // A change no whole number shows, which went through a 64-bit integer before.
        {1e300, 1e-300, u"\u2014"_qs}, {kInf, 100, u"\u2014"_qs}, {std::nan(""), 100, u"\u2014"_qs}, {100, std::nan(""), u"\u2014"_qs},
        {1e17, 1, u"\u2014"_qs}, {301, 1, "+30000%"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(trendChangePercentLabel(c.current, c.comparison), c.text) << c.current << " vs " << c.comparison;
}

TEST(InsightsMoneyText, AxisAmountLabel)
{
    struct Case
    {
        double amount;
        QString text;
    };
    // The unit is chosen before rounding, so 999.6 stays in dollars as $1000 and 999,999 stays in
    // thousands as $1000k. Thousands show a decimal at 1.5k but none at 25k.
    const std::vector<Case> cases = {
        {0, "$0"}, {1500, "$1.5k"}, {1000, "$1.0k"}, {25400, "$25k"}, {-2'500'000, "-$2.5M"}, {-0.3, "-$0"}, {999.6, "$1000"},
        {999'999, "$1000k"}, {12.5, "$13"}, {std::nan(""), u"$\u2014"_qs}, {-kInf, u"$\u2014"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(trendAxisAmountLabel(c.amount), c.text) << c.amount;
}

TEST(InsightsMoneyText, SignedTexts)
{
    struct Case
    {
        double value;
        QString percent;
        QString money;
    };
    // The sign follows the rounded value: 0.4 is 0% without a sign but +$0.40 as money, and 0.004
    // is a plain $0.00.
    const std::vector<Case> cases = {
        {12.5, "+13%", "+$12.50"}, {-12.4, "(12%)", "($12.40)"}, {0.4, "0%", "+$0.40"}, {-0.4, "0%", "($0.40)"},
        {0.004, "0%", "$0.00"}, {0.005, "0%", "+$0.01"}, {kInf, "0%", QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(signedPercentText(c.value), c.percent) << c.value;
        // The infinite case has no expected money text, so that half of the check is passed over.
        if (std::isfinite(c.value))
            EXPECT_EQ(signedCurrencyText(c.value), c.money) << c.value;
    }
    EXPECT_EQ(signedPercentText(std::nan("")), "0%");
    EXPECT_EQ(wholePercent(-0.4), "0");
    EXPECT_EQ(wholePercent(17.5), "18");
    EXPECT_EQ(wholePercent(kInf), u"\u2014"_qs);
}

} // namespace
} // namespace fenlark::insights::money
