/*
 * Checks the texts MoneyText makes from amounts and percentages: sign, rounding, grouping, unit
 * and the answer for values that are not finite. A table row names a style, an amount and a
 * formatter; textOf() turns the style into a call and formatter() supplies the object. The styles
 * round and mark negatives by different rules, so one amount can have several right texts. Later
 * tests cover the change between two amounts, further locales and the limits of the number range.
 */
#include "ui/MoneyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace fenlark::ui {
namespace {

// Stands for a function in the table, since some of the functions take a formatter and others do
// not. A new entry also needs a name in styleName() and a call in textOf(); neither switch has a
// default, so compilers that warn about unhandled enumerators can point out the gap.
enum class Style {
    // The sign is judged after rounding: -0.004 becomes zero and reads "$0.00" without
    // parentheses, while -0.005 reads "($0.01)".
    Full,
    ReceivedOrSpent,
    // Halves go towards positive infinity, so 2.5 gives "$3" but -2.5 gives "($2)" and -0.5 gives
    // "$0".
    Whole,
    // Drops the sign and rounds halves up: -1234.5 gives "$1,235". The magnitude stops at 10^15,
    // which is what 1e300 shows.
    WholeMagnitude,
    // The sign comes from the rounded amount, so 0.4 and -0.4 both read "$0". The minus is U+2212,
    // not the hyphen.
    SignedWhole,
    // 999950 is below a million, so it stays in thousands and rounds to "$1,000K" instead of
    // moving up to "$1M". Ties go to the even digit: 1250 is 1.25 thousand and gives "$1.2K", 1350
    // gives "$1.4K". The sign survives rounding to zero, as in "-$0".
    Compact,
    // Unlike Compact, it moves to the next unit when rounding reaches it: 9999.5 gives "$10K" and
    // 999500 gives "$1M". Thousands have no decimal; millions have one below ten, so 1250000 gives
    // "$1.3M" and 12500000 gives "$13M". Below ten thousand the digits are grouped, but millions
    // are not: "$1235M".
    CompactWhole,
    // Differs from Whole at negative halves: -2.5 gives "($3)" here. Infinity is held at 10^15,
    // while a value that is not a number reads "$0".
    FormatWholeMoney,
    // The FormatWholeMoney text behind a "≈ ", parentheses included.
    ApproximateWholeMoney,
    // A gain gets a plus, a loss gets parentheses, and an amount that rounds to zero gets neither.
    // With the broken formatter the plus still stands before the fallback: "+$0.00".
    SignedCurrency,
    // The amount is already a percentage, so 12.5 gives "+13%". NaN and infinity read "0%", but a
    // finite value too large to convert reads as a dash.
    SignedPercent,
    // Small "k", with one decimal below ten units and none from ten up: 9999 is 9.999 thousand, so
    // it keeps its decimal and reads "$10.0k", while 25400 reads "$25k".
    TrendAxisAmount,
    FormatMoney,
    // Capital "K", and a decimal of zero is dropped: 1000 gives "$1K", 1500 gives "$1.5K". Halves
    // go away from zero, so -1250 gives "($1.3K)", and large numbers stay ungrouped.
    FormatAxisMoney,
    // A zero decimal is dropped, and so is the sign of a value that rounds to zero: 12.04 gives
    // "12", -0.04 gives "0".
    OneDecimal,
    // The number of decimals is chosen before rounding: 9.96 is below ten and reads "10.0%", while
    // 10 reads "10%".
    Percent,
};

const char *styleName(Style style)
{
    switch (style) {
    case Style::Full: return "full";
    case Style::ReceivedOrSpent: return "receivedOrSpent";
    case Style::Whole: return "whole";
    case Style::WholeMagnitude: return "wholeMagnitude";
    case Style::SignedWhole: return "signedWhole";
    case Style::Compact: return "compact";
    case Style::CompactWhole: return "compactWhole";
    case Style::FormatWholeMoney: return "formatWholeMoney";
    case Style::ApproximateWholeMoney: return "approximateWholeMoney";
    case Style::SignedCurrency: return "signedCurrencyText";
    case Style::SignedPercent: return "signedPercentText";
    case Style::TrendAxisAmount: return "trendAxisAmountLabel";
    case Style::FormatMoney: return "formatMoney";
    case Style::FormatAxisMoney: return "formatAxisMoney";
    case Style::OneDecimal: return "oneDecimalText";
    case Style::Percent: return "percentText";
    }
    // Reached only by a value outside the enum; the same holds for the last return of textOf().
    return "?";
}

// A tag instead of a formatter in each row, so that filling the table at program start builds no
// formatter.
enum class Money { Shared, Us, Germany, UsEuro, Japan, Broken };

const MoneyFormatter &formatter(Money money)
{
    // Function statics are built on the first call and live until the program ends, so the
    // returned reference stays valid.
    static const MoneyFormatter us("en_US");
    static const MoneyFormatter germany("de_DE");
    static const MoneyFormatter usEuro("en_US", "EUR");
    static const MoneyFormatter japan("ja_JP");
    // "$$$" is no currency code. format() on such a formatter returns nullopt, which brings out
    // the fallback texts.
    static const MoneyFormatter broken("en_US", "$$$");
    switch (money) {
    case Money::Shared: break;
    case Money::Us: return us;
    case Money::Germany: return germany;
    case Money::UsEuro: return usEuro;
    case Money::Japan: return japan;
    case Money::Broken: return broken;
    }
    return MoneyText::sharedFormatter();
}

struct MoneyCase
{
    Style style;
    double amount;
    const char *expected;
    // Comes last because of its default: a row that leaves it out uses the shared formatter.
    Money money = Money::Shared;
};

QString textOf(const MoneyCase &c)
{
    switch (c.style) {
    case Style::Full: return MoneyText::full(c.amount, formatter(c.money));
    case Style::ReceivedOrSpent: return MoneyText::receivedOrSpent(c.amount, formatter(c.money));
    case Style::Whole: return MoneyText::whole(c.amount, formatter(c.money));
    case Style::WholeMagnitude: return MoneyText::wholeMagnitude(c.amount, formatter(c.money));
    case Style::SignedWhole: return MoneyText::signedWhole(c.amount, formatter(c.money));
    case Style::Compact: return MoneyText::compact(c.amount, formatter(c.money));
    case Style::CompactWhole: return MoneyText::compactWhole(c.amount, formatter(c.money));
    case Style::FormatWholeMoney: return MoneyText::formatWholeMoney(c.amount, formatter(c.money));
    case Style::ApproximateWholeMoney: return MoneyText::approximateWholeMoney(c.amount, formatter(c.money));
    case Style::SignedCurrency: return MoneyText::signedCurrencyText(c.amount, formatter(c.money));
    // Takes no formatter, so the row's money field has no effect here, nor for the other calls
    // below that pass the amount alone.
    case Style::SignedPercent: return MoneyText::signedPercentText(c.amount);
    case Style::TrendAxisAmount: return MoneyText::trendAxisAmountLabel(c.amount);
    case Style::FormatMoney: return MoneyText::formatMoney(c.amount, formatter(c.money));
    case Style::FormatAxisMoney: return MoneyText::formatAxisMoney(c.amount);
    case Style::OneDecimal: return MoneyText::oneDecimalText(c.amount);
    case Style::Percent: return MoneyText::percentText(c.amount);
    }
    return {};
}

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

using S = Style;
using M = Money;

// Amounts such as 2.125, 12.5 and 2.5 are exact in binary, so they are true halves and show which
// way a style rounds. Neighbours such as 0.49 and 0.5 mark the two sides of a threshold.
const MoneyCase kCases[] = {
    // Two digits, halves away from zero, negatives in parentheses, below half a cent is zero.
    {S::Full, 0, "$0.00", M::Us},
    {S::Full, 0.004, "$0.00", M::Us},
    {S::Full, -0.004, "$0.00", M::Us},
    {S::Full, -0.0, "$0.00", M::Us},
    {S::Full, 0.0049, "$0.00", M::Us},
    {S::Full, 0.005, "$0.01", M::Us},
    {S::Full, -0.005, "($0.01)", M::Us},
    {S::Full, 2.125, "$2.13", M::Us},
    {S::Full, -2.125, "($2.13)", M::Us},
    {S::Full, 12.125, "$12.13", M::Us},
    {S::Full, -12.5, "($12.50)", M::Us},
    {S::Full, 1234.5, "$1,234.50", M::Us},
    {S::Full, -80, "($80.00)", M::Us},
    {S::Full, 1e6, "$1,000,000.00", M::Us},
    // The given locale and currency; two fraction digits even for a currency that has none.
    {S::Full, 1234.5, "1.234,50\u00A0€", M::Germany},
    {S::Full, -2.125, "(2,13\u00A0€)", M::Germany},
    {S::Full, -2.125, "(€2.13)", M::UsEuro},
    {S::Full, 1234.5, "￥1,234.50", M::Japan},
    // A formatter that cannot be built gives the zero fallback.
    {S::Full, 12, "$0.00", M::Broken},
    // The tests run in a C locale: money still reads as US English, grouped and without a gap.
    {S::Full, 1650, "$1,650.00"},

    {S::ReceivedOrSpent, 0, "$0.00", M::Us},
    {S::ReceivedOrSpent, 0.004, "$0.00", M::Us},
    {S::ReceivedOrSpent, -0.004, "$0.00", M::Us},
    {S::ReceivedOrSpent, -0.0, "$0.00", M::Us},
    {S::ReceivedOrSpent, 0.0049, "$0.00", M::Us},
    {S::ReceivedOrSpent, 0.005, "received $0.01", M::Us},
    {S::ReceivedOrSpent, -0.005, "spent $0.01", M::Us},
    {S::ReceivedOrSpent, 2.125, "received $2.13", M::Us},
    {S::ReceivedOrSpent, -2.125, "spent $2.13", M::Us},
    {S::ReceivedOrSpent, -12.5, "spent $12.50", M::Us},
    {S::ReceivedOrSpent, 1234.5, "received $1,234.50", M::Us},
    {S::ReceivedOrSpent, -80, "spent $80.00", M::Us},
    {S::ReceivedOrSpent, 1e6, "received $1,000,000.00", M::Us},
    {S::ReceivedOrSpent, -12, "spent $0.00", M::Broken},

    {S::Whole, 0, "$0"},
    {S::Whole, 9999, "$9,999"},
    {S::Whole, 9400, "$9,400"},
    {S::Whole, 12400, "$12,400"},
    {S::Whole, 999400, "$999,400"},
    {S::Whole, 1000000, "$1,000,000"},
    {S::Whole, 1300000, "$1,300,000"},
    {S::Whole, 12000000, "$12,000,000"},
    {S::Whole, -1234, "($1,234)"},
    {S::Whole, -0.2, "$0"},

    {S::WholeMagnitude, -1234.5, "$1,235"},
    {S::WholeMagnitude, 2400, "$2,400"},
    {S::WholeMagnitude, 0.4, "$0"},
    {S::WholeMagnitude, 0.49, "$0"},
    {S::WholeMagnitude, 999999.5, "$1,000,000"},
    {S::WholeMagnitude, 1234567.5, "$1,234,568"},
    {S::WholeMagnitude, notANumber, "$0"},
    {S::WholeMagnitude, 1e300, "$1,000,000,000,000,000"},

    {S::SignedWhole, 120, "+$120"},
    {S::SignedWhole, -1234.5, "\u2212$1,235"},
    {S::SignedWhole, 0.4, "$0"},
    {S::SignedWhole, -0.4, "$0"},

    // The unit is chosen before rounding; once scaled, ties go to even.
    {S::Compact, 0, "$0"},
    {S::Compact, 999.4, "$999"},
    {S::Compact, 999.5, "$1,000"},
    {S::Compact, -1500, "-$1.5K"},
    {S::Compact, 12345, "$12.3K"},
    {S::Compact, 150000, "$150K"},
    {S::Compact, 99960, "$100K"},
    {S::Compact, 2500000, "$2.5M"},
    {S::Compact, 1000000, "$1M"},
    {S::Compact, 999950, "$1,000K"},
    {S::Compact, 999999999, "$1,000M"},
    {S::Compact, -0.4, "-$0"},
    {S::Compact, 1250, "$1.2K"},
    {S::Compact, 1350, "$1.4K"},
    {S::Compact, notANumber, "$—"},

    {S::CompactWhole, 0, "$0"},
    {S::CompactWhole, 9999, "$9,999"},
    {S::CompactWhole, 9400, "$9,400"},
    {S::CompactWhole, 12400, "$12K"},
    {S::CompactWhole, 999400, "$999K"},
    {S::CompactWhole, 1000000, "$1M"},
    {S::CompactWhole, 1300000, "$1.3M"},
    {S::CompactWhole, 12000000, "$12M"},
    {S::CompactWhole, -1234, "($1,234)"},
    {S::CompactWhole, -0.2, "$0"},

    // The rail's and the categories page's texts, at every threshold: the magnitude rounds
    // halves away from zero, thousands are counted from the unrounded amount.
    {S::CompactWhole, 0.49, "$0"},
    {S::CompactWhole, -0.4, "$0"},
    {S::CompactWhole, 0.5, "$1"},
    {S::CompactWhole, -0.5, "($1)"},
    {S::CompactWhole, -2.5, "($3)"},
    {S::CompactWhole, 1234.5, "$1,235"},
    {S::CompactWhole, 9999.49, "$9,999"},
    {S::CompactWhole, 9999.5, "$10K"},
    {S::CompactWhole, 12345, "$12K"},
    {S::CompactWhole, 999499, "$999K"},
    {S::CompactWhole, 999500, "$1M"},
    {S::CompactWhole, 1250000, "$1.3M"},
    {S::CompactWhole, 9940000, "$9.9M"},
    {S::CompactWhole, 9950000, "$10M"},
    {S::CompactWhole, 12500000, "$13M"},
    {S::CompactWhole, 1234567890, "$1235M"},
    {S::CompactWhole, -25000, "($25K)"},

    // Whole dollars round halves up, towards zero for negatives.
    {S::Whole, 0.4, "$0"},
    {S::Whole, -0.4, "$0"},
    {S::Whole, -0.5, "$0"},
    {S::Whole, 2.5, "$3"},
    {S::Whole, -0.6, "($1)"},
    {S::Whole, -2.5, "($2)"},
    {S::Whole, 1234567.8, "$1,234,568"},
    {S::Whole, 9999.5, "$10,000"},

    // Halves away from zero, grouped, parentheses only for a rounded magnitude above 0.
    {S::FormatWholeMoney, 0, "$0"},
    {S::FormatWholeMoney, 0.5, "$1"},
    {S::FormatWholeMoney, -0.4, "$0"},
    {S::FormatWholeMoney, -0.49, "$0"},
    {S::FormatWholeMoney, -0.5, "($1)"},
    {S::FormatWholeMoney, -2.5, "($3)"},
    {S::FormatWholeMoney, -1234.5, "($1,235)"},
    {S::FormatWholeMoney, 1000000, "$1,000,000"},
    {S::FormatWholeMoney, notANumber, "$0"},
    {S::FormatWholeMoney, infinity, "$1,000,000,000,000,000"},
    {S::FormatWholeMoney, -1e300, "($1,000,000,000,000,000)"},
    {S::ApproximateWholeMoney, 812.4, "≈ $812"},
    {S::ApproximateWholeMoney, -1234.5, "≈ ($1,235)"},

    {S::SignedCurrency, 0.005, "+$0.01", M::Us},
    {S::SignedCurrency, 1234.5, "+$1,234.50", M::Us},
    {S::SignedCurrency, 0.004, "$0.00", M::Us},
    {S::SignedCurrency, -0.004, "$0.00", M::Us},
    {S::SignedCurrency, 0, "$0.00", M::Us},
    {S::SignedCurrency, -200, "($200.00)", M::Us},
    {S::SignedCurrency, 12, "+$0.00", M::Broken},

    {S::SignedPercent, 12.5, "+13%"},
    {S::SignedPercent, -12.4, "(12%)"},
    {S::SignedPercent, -12.5, "(13%)"},
    {S::SignedPercent, 0.4, "0%"},
    {S::SignedPercent, -0.49, "0%"},
    {S::SignedPercent, 0.5, "+1%"},
    {S::SignedPercent, -0.5, "(1%)"},
    {S::SignedPercent, 0, "0%"},
    {S::SignedPercent, 1234, "+1234%"},
    {S::SignedPercent, notANumber, "0%"},
    {S::SignedPercent, -infinity, "0%"},
    // Finite but past any whole number: never converted.
    {S::SignedPercent, 1e19, "—"},
    {S::SignedPercent, -1e300, "—"},

    // The unit is chosen before rounding; plain digits, "." as the point.
    {S::TrendAxisAmount, 0, "$0"},
    {S::TrendAxisAmount, 999.4, "$999"},
    {S::TrendAxisAmount, 999.6, "$1000"},
    {S::TrendAxisAmount, 1000, "$1.0k"},
    {S::TrendAxisAmount, 1500, "$1.5k"},
    {S::TrendAxisAmount, 9999, "$10.0k"},
    {S::TrendAxisAmount, 25400, "$25k"},
    {S::TrendAxisAmount, 999999, "$1000k"},
    {S::TrendAxisAmount, 1250000, "$1.2M"},
    {S::TrendAxisAmount, -2500000, "-$2.5M"},
    {S::TrendAxisAmount, -0.3, "-$0"},
    {S::TrendAxisAmount, -12.5, "-$13"},
    {S::TrendAxisAmount, notANumber, "$—"},
    {S::TrendAxisAmount, -infinity, "$—"},

    // A signed headline net: "+" or the minus sign before the magnitude, never parentheses.
    {S::FormatMoney, 0.004, "$0.00", M::Us},
    {S::FormatMoney, -0.004, "$0.00", M::Us},
    {S::FormatMoney, -0.0, "$0.00", M::Us},
    {S::FormatMoney, 0.005, "+$0.01", M::Us},
    {S::FormatMoney, -0.005, "\u2212$0.01", M::Us},
    {S::FormatMoney, -12.5, "\u2212$12.50", M::Us},
    {S::FormatMoney, 1234.5, "+$1,234.50", M::Us},
    {S::FormatMoney, notANumber, "$0.00", M::Us},
    {S::FormatMoney, -2.125, "\u22122,13\u00A0€", M::Germany},
    {S::FormatMoney, 12, "+$0.00", M::Broken},

    // The unit is chosen before the one-decimal rounding; negatives in parentheses.
    {S::FormatAxisMoney, 0, "$0"},
    {S::FormatAxisMoney, -0.0, "$0"},
    {S::FormatAxisMoney, 250, "$250"},
    {S::FormatAxisMoney, -250, "($250)"},
    {S::FormatAxisMoney, 12.25, "$12.3"},
    {S::FormatAxisMoney, 999.96, "$1000"},
    {S::FormatAxisMoney, 1000, "$1K"},
    {S::FormatAxisMoney, 1500, "$1.5K"},
    {S::FormatAxisMoney, 2000, "$2K"},
    {S::FormatAxisMoney, -1250, "($1.3K)"},
    {S::FormatAxisMoney, 999960, "$1000K"},
    {S::FormatAxisMoney, 2340000, "$2.3M"},
    {S::FormatAxisMoney, -1e15, "($1000000000M)"},
    {S::FormatAxisMoney, notANumber, "$0"},
    {S::FormatAxisMoney, infinity, "$0"},

    {S::OneDecimal, 12, "12"},
    {S::OneDecimal, 12.25, "12.3"},
    {S::OneDecimal, -12.25, "-12.3"},
    {S::OneDecimal, 12.04, "12"},
    {S::OneDecimal, 0.05, "0.1"},
    {S::OneDecimal, -0.04, "0"},
    {S::OneDecimal, 123456.7, "123456.7"},
    {S::OneDecimal, 1e20, "100000000000000000000"},
    {S::OneDecimal, notANumber, "0"},
    {S::OneDecimal, -infinity, "0"},

    // The magnitude only: whole from 10 up, one decimal below.
    {S::Percent, 12.4, "12%"},
    {S::Percent, -12.4, "12%"},
    {S::Percent, 12.5, "13%"},
    {S::Percent, 10, "10%"},
    {S::Percent, 10.4, "10%"},
    {S::Percent, 9.96, "10.0%"},
    {S::Percent, 3.14, "3.1%"},
    {S::Percent, -3.5, "3.5%"},
    {S::Percent, 0, "0.0%"},
    {S::Percent, 1e20, "100000000000000000000%"},
    {S::Percent, notANumber, "0%"},
    {S::Percent, -infinity, "0%"},
};

struct ChangeCase
{
    double current;
    double comparison;
    const char *expected;
};

const ChangeCase kChangeCases[] = {
    {110, 100, "+10%"},
    {150, 200, "−25%"},
    {99.6, 100, "0%"},
    {100.5, 100, "+1%"},
    {50, 0, "New"},
    {0, 0, "0%"},
    // Over the magnitude: the sign follows the direction of the change.
    {-50, -100, "+50%"},
    {-150, -100, "−50%"},
    // Halves go towards positive infinity.
    {99.5, 100, "0%"},
    {99.4, 100, "\u22121%"},
    {98.5, 100, "\u22121%"},
    {101.5, 100, "+2%"},
    {2500, 100, "+2400%"},
    // A comparison close to zero, or a value that is not a number: no percent to show.
    {1e6, 1e-300, "—"},
    {notANumber, 100, "—"},
    {100, notANumber, "—"},
    {infinity, 0, "—"},
    {100, infinity, "—"},
};


TEST(MoneyTextTest, EveryStyleFollowsTheTable)
{
    for (const MoneyCase &c : kCases)
        EXPECT_EQ(textOf(c), QString::fromUtf8(c.expected)) << styleName(c.style) << " of " << c.amount;
}

TEST(MoneyTextTest, ChangePercentFollowsTheTable)
{
    for (const ChangeCase &c : kChangeCases) {
        EXPECT_EQ(MoneyText::trendChangePercentLabel(c.current, c.comparison), QString::fromUtf8(c.expected))
            << c.current << " against " << c.comparison;
    }
}

// The whole and compact forms follow the locale as the full one does: the same currency sign
// in the same place, the locale's grouping and decimal separator.
TEST(MoneyTextTest, WholeAndCompactFormsFollowTheLocale)
{
    const MoneyFormatter us("en_US", "USD");
    // Dollars in a German locale separate the two settings: the currency picks the sign, the
    // locale picks its place and the separators.
    const MoneyFormatter germany("de_DE", "USD");
    // French groups digits with U+202F and sets U+00A0 before the sign. Both look like plain
    // spaces but would not compare equal to one.
    const MoneyFormatter france("fr_FR", "EUR");
    const struct
    {
        // A reference, so the three formatters above have to outlive the array.
        const MoneyFormatter &formatter;
        const char *full, *whole, *compact, *compactWhole, *millions, *signedWhole;
    } cases[] = {
        {us, "$1,234.50", "$1,235", "$12.3K", "$12K", "$1.3M", "\u2212$1,235"},
        {germany, "1.234,50\u00A0$", "1.235\u00A0$", "12,3K\u00A0$", "12K\u00A0$", "1,3M\u00A0$", "\u22121.235\u00A0$"},
        {france, "1\u202F234,50\u00A0€", "1\u202F235\u00A0€", "12,3K\u00A0€", "12K\u00A0€", "1,3M\u00A0€", "\u22121\u202F235\u00A0€"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.full);
        EXPECT_EQ(MoneyText::full(1234.5, c.formatter), QString::fromUtf8(c.full));
        EXPECT_EQ(MoneyText::wholeMagnitude(1234.5, c.formatter), QString::fromUtf8(c.whole));
        EXPECT_EQ(MoneyText::whole(1234.5, c.formatter), QString::fromUtf8(c.whole));
        // The parentheses enclose the currency sign too, even where it follows the digits.
        EXPECT_EQ(MoneyText::formatWholeMoney(-1234.5, c.formatter), QLatin1Char('(') + QString::fromUtf8(c.whole) + QLatin1Char(')'));
        EXPECT_EQ(MoneyText::signedWhole(-1234.5, c.formatter), QString::fromUtf8(c.signedWhole));
        EXPECT_EQ(MoneyText::compact(12345, c.formatter), QString::fromUtf8(c.compact));
        // compact() marks a negative with the ASCII hyphen, unlike signedWhole() just above with
        // its U+2212.
        EXPECT_EQ(MoneyText::compact(-12345, c.formatter), QLatin1Char('-') + QString::fromUtf8(c.compact));
        EXPECT_EQ(MoneyText::compactWhole(12345, c.formatter), QString::fromUtf8(c.compactWhole));
        EXPECT_EQ(MoneyText::compactWhole(1'250'000, c.formatter), QString::fromUtf8(c.millions));
    }
}

TEST(MoneyTextTest, TheSharedFormatterIsTheEnvironmentLocales)
{
    // A C or POSIX environment reads as US English.
    EXPECT_EQ(MoneyText::appLocaleId(), "en_US");
    // Compares addresses: two calls give the same object, not two equal ones.
    EXPECT_EQ(&MoneyText::sharedFormatter(), &MoneyText::sharedFormatter());
    // The formatter itself reports failure with nullopt; the "$0.00" seen in the table is added by
    // the MoneyText functions.
    EXPECT_EQ(MoneyFormatter("en_US", "$$$").format(12), std::nullopt);
}

// Values no text can show, and the edges of rounding, in the insights pages' variants.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(MoneyTextLimits, ChangePercentLabel)
{
    struct Case
    {
        double current, comparison;
        QString text;
    };
    // 1e17 against 1 is a change of about 1e19 percent, beyond the 9.2e18 a signed 64-bit integer
    // can hold, so it reads as a dash. 301 against 1 is 30000 percent and is printed without
    // grouping.
    const std::vector<Case> cases = {
        {110, 100, "+10%"}, {150, 200, u"\u221225%"_qs}, {99.6, 100, "0%"}, {100.5, 100, "+1%"}, {99.5, 100, "0%"},
        {50, 0, "New"}, {0, 0, "0%"}, {-50, -100, "+50%"},
        // A change no whole number shows, which went through a 64-bit integer before.
        {1e300, 1e-300, u"\u2014"_qs}, {kInfinity, 100, u"\u2014"_qs}, {std::nan(""), 100, u"\u2014"_qs}, {100, std::nan(""), u"\u2014"_qs},
        {1e17, 1, u"\u2014"_qs}, {301, 1, "+30000%"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MoneyText::trendChangePercentLabel(c.current, c.comparison), c.text) << c.current << " vs " << c.comparison;
}

TEST(MoneyTextLimits, AxisAmountLabel)
{
    struct Case
    {
        double amount;
        QString text;
    };
    // 999.6 is below a thousand, so it stays in plain dollars and rounds to "$1000", not "$1.0k".
    const std::vector<Case> cases = {
        {0, "$0"}, {1500, "$1.5k"}, {1000, "$1.0k"}, {25400, "$25k"}, {-2'500'000, "-$2.5M"}, {-0.3, "-$0"}, {999.6, "$1000"},
        {999'999, "$1000k"}, {12.5, "$13"}, {std::nan(""), u"$\u2014"_qs}, {-kInfinity, u"$\u2014"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MoneyText::trendAxisAmountLabel(c.amount), c.text) << c.amount;
}

TEST(MoneyTextLimits, SignedTexts)
{
    struct Case
    {
        double value;
        QString percent;
        QString money;
    };
    // One value, two rounding steps: 0.4 vanishes as a percentage but is forty cents as money, and
    // 0.005 is just enough for a cent.
    const std::vector<Case> cases = {
        {12.5, "+13%", "+$12.50"}, {-12.4, "(12%)", "($12.40)"}, {0.4, "0%", "+$0.40"}, {-0.4, "0%", "($0.40)"},
        {0.004, "0%", "$0.00"}, {0.005, "0%", "+$0.01"}, {kInfinity, "0%", QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MoneyText::signedPercentText(c.value), c.percent) << c.value;
        // Infinity has no money text in its row, so that check is left out for it.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(MoneyText::signedCurrencyText(c.value), c.money) << c.value;
        }
    }
    EXPECT_EQ(MoneyText::signedPercentText(std::nan("")), "0%");
    // wholePercent() returns the number without a percent sign, and a value that rounds to zero
    // loses its minus.
    EXPECT_EQ(MoneyText::wholePercent(-0.4), "0");
    EXPECT_EQ(MoneyText::wholePercent(17.5), "18");
    // A dash for infinity, where signedPercentText() says "0%"; the two must not be swapped for
    // each other.
    EXPECT_EQ(MoneyText::wholePercent(kInfinity), u"\u2014"_qs);
}

} // namespace
} // namespace fenlark::ui
