/*
 * Checks the text, the tone and the capped ratio made from a credit balance and its limit, and the
 * percent format on its own.
 */
#include "ui/kit/UtilizationText.h"

#include <gtest/gtest.h>

using fenlark::ui::PageTone;
using namespace fenlark::ui::kit;

namespace {

TEST(UtilizationTextTest, PercentTextHasOneDigitBelowTenThenRoundsHalvesAway)
{
    // The digit is chosen by the ratio before rounding: 0.0996 is below 0.1, so 9.96 keeps one
    // digit and reads "10.0%", while 0.1 itself reads "10%". 12.5 rounds up to 13.
    const struct
    {
        double ratio;
        const char *text;
    } rows[] = {
        {0, "0.0%"},      {0.05, "5.0%"},   {0.095, "9.5%"}, {0.0996, "10.0%"}, // one digit until 10 % itself
        {0.1, "10%"},     {0.105, "11%"},   {0.125, "13%"},  {0.4249, "42%"},
        {9.99, "999%"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(utilizationPercentText(r.ratio), QString::fromLatin1(r.text)) << r.ratio;
}

TEST(UtilizationTextTest, BalanceAndLimitGiveRatioTextAndTone)
{
    const struct
    {
        double balance;
        // A limit of zero or less gives a ratio of 0 instead of a division.
        double limit;
        const char *text;
        PageTone tone;
    } rows[] = {
        {250, 1000, "25%", PageTone::Positive},
        {95, 1000, "9.5%", PageTone::Positive},
        {400, 1000, "40%", PageTone::Warning},
        {700, 1000, "70%", PageTone::Negative},
        {50000, 1000, "999%", PageTone::Negative}, // capped at 9.99
        {-30, 1000, "0.0%", PageTone::Positive},   // a credit balance uses nothing
        {500, 0, "0.0%", PageTone::Positive},
        {500, -100, "0.0%", PageTone::Positive},
    };
    for (const auto &r : rows) {
        const CreditUtilization u = creditUtilization(r.balance, r.limit);
        EXPECT_EQ(u.text, QString::fromLatin1(r.text)) << r.balance << " of " << r.limit;
        EXPECT_EQ(u.tone, r.tone) << r.balance << " of " << r.limit;
        // 50000 / 1000 is 50, so the ratio itself must be capped, not only its text.
        EXPECT_LE(u.ratio, 9.99);
    }
}

} // namespace
