#include "ui/kit/FigureFormat.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cmath>
#include <limits>

using namespace fenlark::ui::kit;

namespace {

template<typename In>
struct TextCase
{
    In input;
    const char *expected;
};

TEST(FigureFormatTest, PercentText)
{
    const TextCase<double> cases[] = {
        {0.0005, "<0.1%"}, {0.001, "0.1%"}, {0, "0%"},      {0.25, "25%"},
        {-0.25, "-25%"},   {0.1234, "12.3%"}, {0.125, "12.5%"}, {12.3456, "1,234.6%"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(percentText(c.input), QString::fromUtf8(c.expected)) << c.input;
}

TEST(FigureFormatTest, SignedPercent)
{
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
    const TextCase<double> cases[] = {{12, "12"}, {12.5, "12.5"}, {1234.5678, "1,234.5678"}, {0.123456, "0.1235"}};
    for (const auto &c : cases)
        EXPECT_EQ(quantityText(c.input), QString::fromUtf8(c.expected)) << c.input;
}

TEST(FigureFormatTest, DatesUseTheLocaleButKeepEnglishAt)
{
    const QString enUS = QStringLiteral("en_US");
    EXPECT_EQ(shortDate(QStringLiteral("2025-03-05"), false, enUS), QStringLiteral("Mar 5"));
    EXPECT_EQ(shortDate(QStringLiteral("2025-03-05"), true, enUS), QStringLiteral("Mar 5, 2025"));
    EXPECT_EQ(shortDate(QStringLiteral("March 5th"), false, enUS), QStringLiteral("March 5th"));
    EXPECT_EQ(shortDate(QStringLiteral("2025-02-30"), true, enUS), QStringLiteral("2025-02-30"));

    // The test main pins the time zone to UTC.
    const double millis = double(QDateTime(QDate(2025, 3, 5), QTime(15, 4), Qt::UTC).toMSecsSinceEpoch());
    // Newer ICU data puts a narrow no-break space before the day period.
    EXPECT_EQ(dateTime(millis, enUS).replace(u'\u202f', u' '), QStringLiteral("Mar 5, 2025 at 3:04 PM"));
    EXPECT_EQ(dateFromMillis(millis, enUS), QStringLiteral("Mar 5, 2025"));
    const QString german = dateTime(millis, QStringLiteral("de_DE"));
    EXPECT_TRUE(german.contains(QStringLiteral(" at 15:04"))) << german.toStdString();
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
