/*
 * Checks three conversions around an amount field: number to editable text, text back to number,
 * and amount to whole cents. Formatting rounds to two decimals while parsing keeps every decimal
 * typed, so the round trip uses amounts that need no more than two. Parsing and the cents
 * conversion answer with an empty result when the input does not fit, never with a clamped number.
 */
#include "ui/controls/AmountFieldLogic.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using fenlark::ui::formatAmountInput;
using fenlark::ui::parseAmountInput;

namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

TEST(AmountInputTest, FormatDropsTrailingZerosAndNeverGroups)
{
    // 1.999 rounds to 2.00, and then both zeros and the separator go, leaving "2". A minus is
    // written here although the parser refuses one, so negative amounts do not read back.
    const struct
    {
        double amount;
        const QLocale &locale;
        const char *text;
    } rows[] = {
        {0, kUs, "0"},
        {12, kUs, "12"},
        {12.5, kUs, "12.5"},
        {12.05, kUs, "12.05"},
        {1234567.891, kUs, "1234567.89"},
        {1.999, kUs, "2"},
        {-40.1, kUs, "-40.1"},
        {1234.5, kGerman, "1234,5"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(formatAmountInput(r.amount, r.locale), QString::fromUtf8(r.text)) << r.amount;
}

TEST(AmountInputTest, ParseReadsDigitsAndOneLocaleSeparatorOnly)
{
    // The nearest double to 92233720368547758 is 92233720368547760, so a hundred times it reaches
    // 2^63 even though the typed digits alone would stay 8 below. The last row has three digits
    // fewer and fits easily.
    const struct
    {
        const char *text;
        const QLocale &locale;
        std::optional<double> amount;
    } rows[] = {
        {"12", kUs, 12},
        {"  12.5\n", kUs, 12.5},
        {"1.234", kUs, 1.234}, // kept as typed, not brought to cents
        {".5", kUs, 0.5},
        {"7.", kUs, 7},
        {"0", kUs, 0},
        {"12,5", kGerman, 12.5},
        {"12.5", kGerman, std::nullopt}, // a point in a comma locale is never a separator
        {"1.234,5", kGerman, std::nullopt},
        {"1,234", kUs, std::nullopt},
        {"1.2.3", kUs, std::nullopt},
        {"", kUs, std::nullopt},
        {"   ", kUs, std::nullopt},
        {".", kUs, std::nullopt},
        {"-5", kUs, std::nullopt},
        {"+5", kUs, std::nullopt},
        {"$5", kUs, std::nullopt},
        {"1e5", kUs, std::nullopt},
        {"1 000", kUs, std::nullopt},
        {"\u0661\u0662", kUs, 12}, // Arabic-Indic digits read as ASCII ones
        {"\u0967\u0966.\u0665", kUs, 10.5}, // Devanagari
        {"92233720368547758", kUs, std::nullopt}, // its cents pass 2^63
        {"92233720368547", kUs, 92233720368547.0},
    };
    for (const auto &r : rows) {
        const std::optional<double> amount = parseAmountInput(QString::fromUtf8(r.text), r.locale);
        // A mismatch ends the test here, so whenever the parsed amount holds a value the row does
        // too, and both can be dereferenced.
        ASSERT_EQ(amount.has_value(), r.amount.has_value()) << r.text;
        if (amount) {
            EXPECT_DOUBLE_EQ(*amount, *r.amount) << r.text;
        }
    }
}

TEST(AmountInputTest, FormattedTextReadsBack)
{
    for (const QLocale &locale : {kUs, kGerman}) {
        // 1234567.5 is long enough to be grouped; a group separator in the formatted text would
        // make the parser refuse it.
        for (double amount : {0.0, 0.1, 3.75, 1234567.5}) {
            const std::optional<double> back = parseAmountInput(formatAmountInput(amount, locale), locale);
            ASSERT_TRUE(back.has_value()) << amount;
            EXPECT_DOUBLE_EQ(*back, amount);
        }
    }
}

} // namespace

namespace {

TEST(AmountInputTest, CentsRoundHalvesAwayFromZeroAndRefuseWhatDoesNotFit)
{
    using fenlark::ui::amountToCents;
    EXPECT_EQ(amountToCents(25), 2500);
    EXPECT_EQ(amountToCents(25.001), 2500);
    // 0.125 is exact in binary, so this is a true half: 12.5 cents goes to 13, and the negative
    // below to -13.
    EXPECT_EQ(amountToCents(0.125), 13);
    EXPECT_EQ(amountToCents(1.005), 100); // 100 times 1.005 is just below 100.5 in doubles
    EXPECT_EQ(amountToCents(-0.125), -13);
    EXPECT_EQ(amountToCents(-12.5), -1250);
    EXPECT_FALSE(amountToCents(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(amountToCents(std::numeric_limits<double>::infinity()));
    // 1e18 would be 1e20 cents, past the signed 64-bit limit of about 9.22e18, while 9e16 gives
    // 9e18 and still fits.
    EXPECT_FALSE(amountToCents(1e18));
    EXPECT_EQ(amountToCents(9e16), 9000000000000000000LL);
}

} // namespace
