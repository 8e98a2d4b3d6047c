/*
 * Pins the exact display text for percentages, quantities, money, dates, monograms and names.
 * Tables pair an input with its expected text, and ratios go in as fractions, so 0.25 is 25 %. The
 * percent functions differ on purpose in their tables: they disagree on the text for zero, the
 * minus character and when a decimal is kept, so one cannot stand in for another.
 */
#include "ui/kit/FigureFormat.h"

#include <gtest/gtest.h>


#include <cmath>
#include <limits>

using namespace fenlark::ui::kit;

namespace {

// The expected text is decoded as UTF-8, so the escapes in the tables need a UTF-8 execution
// character set.
template<typename In>
struct TextCase
{
    In input;
    const char *expected;
};

TEST(FigureFormatTest, PercentText)
{
    // A positive value below 0.1 % becomes "<0.1%", but zero is plain "0%". A decimal of zero is
    // dropped, and the minus is the ASCII hyphen.
    const TextCase<double> cases[] = {
        {0.0005, "<0.1%"}, {0.001, "0.1%"}, {0, "0%"},      {0.25, "25%"},
        {-0.25, "-25%"},   {0.1234, "12.3%"}, {0.125, "12.5%"}, {12.3456, "1,234.6%"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(percentText(c.input), QString::fromUtf8(c.expected)) << c.input;
}

TEST(FigureFormatTest, SignedPercent)
{
    // The sign is chosen after rounding: 0.0004 is 0.04 %, which rounds to 0.0 and carries no
    // sign. Minus is U+2212 here.
    const TextCase<double> cases[] = {
        {0.0321, "+3.2%"}, {-0.004, "\u22120.4%"}, {0.0004, "0.0%"}, {-0.0004, "0.0%"}, {12.345, "+1,234.5%"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(signedPercent(c.input), QString::fromUtf8(c.expected)) << c.input;
    EXPECT_EQ(signedPercent(std::nullopt), std::nullopt);
    EXPECT_EQ(signedPercent(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(signedPercent(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

TEST(FigureFormatTest, QuantityText)
{
    // At most four decimals are kept, without trailing zeros.
    const TextCase<double> cases[] = {{12, "12"}, {12.5, "12.5"}, {1234.5678, "1,234.5678"}, {0.123456, "0.1235"}};
    for (const auto &c : cases)
        EXPECT_EQ(quantityText(c.input), QString::fromUtf8(c.expected)) << c.input;
}

TEST(FigureFormatTest, ShortDatesReadOnlyWholeDayKeys)
{
    struct Case
    {
        const char *text;
        bool withYear;
        const char *expected;
    };
    const Case cases[] = {
        {"2025-03-05", false, "Mar 5"},
        {"2025-03-05", true, "Mar 5, 2025"},
        {"2024-12-31", true, "Dec 31, 2024"},
        {"2024-02-29", true, "Feb 29, 2024"},
        // Not a day of the calendar, not the whole text, or not a date at all: unchanged.
        {"2025-02-30", true, "2025-02-30"},
        {"2025-13-01", true, "2025-13-01"},
        {"2025-06-05T10:00", true, "2025-06-05T10:00"},
        {"March 5th", false, "March 5th"},
        {"", true, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shortDate(QString::fromUtf8(c.text), c.withYear), QString::fromUtf8(c.expected)) << c.text;
}

TEST(FigureFormatTest, Monogram)
{
    using Name = std::optional<QString>;
    struct Case
    {
        Name first;
        Name second;
        bool isCash;
        const char *expected;
    };
    // Cash wins over any name. An empty first name gives way to the second, but one with no letter
    // or digit gives "?" without trying the second.
    const Case cases[] = {
        {QStringLiteral("Apple"), std::nullopt, true, "$"},
        {QStringLiteral("  3M Company"), std::nullopt, false, "3"},
        {std::nullopt, std::nullopt, false, "U"},
        {QString(), QString(), false, "U"},
        {QString(), QStringLiteral("vanguard"), false, "V"},
        {QStringLiteral("--- ..."), QStringLiteral("Ignored"), false, "?"},
        {QStringLiteral("\u00e9tf"), std::nullopt, false, "\u00c9"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(monogram(c.first, c.second, c.isCash), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(FigureFormatTest, AccountTypeLabel)
{
    // Known types match regardless of case and outer blanks and get a fixed label. Others are put
    // in sentence case, as in "Trust account".
    const TextCase<const char *> cases[] = {
        {" Roth ", "Roth IRA"},     {"401K", "401(k)"},         {"individual", "Individual"},
        {"TRUST ACCOUNT", "Trust account"}, {"Non-Taxable Brokerage Account", "Brokerage"},
        {"\tsep ira ", "SEP IRA"},  {"529", "529 plan"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(investmentAccountTypeLabel(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
    EXPECT_EQ(investmentAccountTypeLabel(QStringLiteral("   ")), std::nullopt);
    EXPECT_EQ(investmentAccountTypeLabel(std::nullopt), std::nullopt);
    // Line breaks are not trimmed, so they stay part of the text.
    EXPECT_EQ(investmentAccountTypeLabel(QStringLiteral("ira\n")), QStringLiteral("Ira\n"));
}

} // namespace

namespace {

TEST(FigureFormatTest, SecurityNames)
{
    const struct
    {
        std::optional<QString> ticker;
        std::optional<QString> name;
        const char *title;
        std::optional<QString> second;
    } cases[] = {
        {std::nullopt, std::nullopt, "Unknown security", std::nullopt},
        {QString(), QString(), "Unknown security", std::nullopt},
        {QString(), QString("Vanguard Total"), "Vanguard Total", std::nullopt},
        {QString("VTI"), QString("Vanguard Total"), "VTI", QString("Vanguard Total")},
        {QString("VTI"), std::nullopt, "VTI", std::nullopt},
        {QString(" "), std::nullopt, " ", std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(securityDisplayName(c.ticker, c.name), QString::fromUtf8(c.title));
        EXPECT_EQ(securitySecondaryName(c.ticker, c.name), c.second);
    }
}

TEST(FigureFormatTest, WeightsGainsAndSignedMoney)
{
    // The decimal is dropped from 10 % up, judged before rounding: 0.0999 is 9.99 % and gives
    // "10.0%", while 0.1 gives "10%".
    const TextCase<double> weights[] = {{0.0004, "<0.1%"}, {0.001, "0.1%"}, {0, "0.0%"},  {0.0999, "10.0%"},
                                        {0.1, "10%"},      {0.5, "50%"},    {0.045, "4.5%"}, {-0.02, "-2.0%"}};
    for (const auto &c : weights)
        EXPECT_EQ(weightText(c.input), QString::fromUtf8(c.expected)) << c.input;
    // Here the decimal goes at 100 %, judged after rounding: 99.951 % rounds to 100.0 and reads
    // "+100%".
    const TextCase<double> gains[] = {{0.0004, "0.0%"}, {-0.05, "\u22125.0%"}, {0.99951, "+100%"}, {1.5, "+150%"},
                                      {0.0005, "+0.1%"}, {0.123, "+12.3%"}};
    for (const auto &c : gains)
        EXPECT_EQ(gainPercentText(c.input), QString::fromUtf8(c.expected)) << c.input;
    // The sign stands before the dollar sign and follows the rounded amount: 0.004 has none, while
    // -0.005 rounds away from zero to one cent.
    const TextCase<double> money[] = {{0.004, "$0.00"}, {-0.005, "\u2212$0.01"}, {1234.5, "+$1,234.50"}, {-12, "\u2212$12.00"}};
    for (const auto &c : money)
        EXPECT_EQ(signedMoneyText(c.input), QString::fromUtf8(c.expected)) << c.input;
    // Not-a-number gives a zero amount here, where signedPercent() gives no text.
    EXPECT_EQ(signedMoneyText(std::numeric_limits<double>::quiet_NaN()), "$0.00");
    EXPECT_EQ(quantityText(1.23456), "1.2346");
    EXPECT_EQ(quantityText(10), "10");
    EXPECT_FALSE(timestampText(0).isEmpty());
}

} // namespace
