#include "ui/kit/ColorMath.h"

#include <gtest/gtest.h>

#include <cmath>

using fenlark::ui::kit::blend;
using fenlark::ui::kit::colorFromHex;
using fenlark::ui::kit::hexFromColor;

namespace {

struct HexCase
{
    const char *text;
    std::optional<QRgb> rgb;
};

TEST(ColorMathTest, SixHexDigitsAfterTrimmingMakeAColour)
{
    const HexCase cases[] = {
        {"0477D9", 0x0477D9},
        {"#0477d9", 0x0477D9},
        {"  #A1B2C3 \n", 0xA1B2C3},
        {"##a1b2c3#", 0xA1B2C3},
        {"\t000000", 0x000000},
        {"0477D", std::nullopt},    // five digits
        {"0477D9A", std::nullopt},  // seven digits
        {"#FFF", std::nullopt},     // short form is not accepted here
        {"0477G9", std::nullopt},   // not hexadecimal
        {"04 7D9A", std::nullopt},  // inner blank
        {"", std::nullopt},
        {"#", std::nullopt},
        {"# #  ", std::nullopt},
        {"0477D9;", std::nullopt},  // only '#' and white space are trimmed
        {"0477D9A0", std::nullopt}, // eight digits: no alpha pair
        {"04#7D9", std::nullopt},   // inner '#'
    };
    for (const HexCase &c : cases) {
        const std::optional<QColor> colour = colorFromHex(QString::fromUtf8(c.text));
        ASSERT_EQ(colour.has_value(), c.rgb.has_value()) << c.text;
        if (colour) {
            EXPECT_EQ(colour->rgb() & 0xFFFFFF, *c.rgb) << c.text;
            EXPECT_EQ(colour->alpha(), 255) << c.text;
        }
    }
}

TEST(ColorMathTest, ThreeOrSixDigitsWithOneLeadingHashAsCategoriesAreDrawn)
{
    const HexCase cases[] = {
        {"#ABC", 0xAABBCC},        // three digits are doubled
        {"abc", 0xAABBCC},
        {" 1e293b\n", 0x1E293B},
        {"#0477d9", 0x0477D9},
        {"12345", std::nullopt},
        {"#GGGGGG", std::nullopt},
        {"##123456", std::nullopt}, // one '#' only
        {"123456#", std::nullopt},  // and only in front
        {"#12", std::nullopt},
        {"  ", std::nullopt},
        {"+12345", 0x012345},      // a signed integer: '+' in place of the first digit
        {"-00001", 0xFFFFFF},      // the low 24 bits of minus one
        {"+1F", std::nullopt},     // doubled first: "++11FF"
        {"xyz", std::nullopt},
        {"12345G", std::nullopt},
        {"# 123456", std::nullopt}, // the blank after the '#' stays
    };
    for (const HexCase &c : cases) {
        const std::optional<QColor> colour = colorFromHex(QString::fromUtf8(c.text), fenlark::ui::kit::HexDigits::ThreeOrSix);
        ASSERT_EQ(colour.has_value(), c.rgb.has_value()) << c.text;
        if (colour) {
            EXPECT_EQ(colour->rgb() & 0xFFFFFF, *c.rgb) << c.text;
        }
    }
}

TEST(ColorMathTest, BrandColoursTrimOnlyHashesAndReadASignedInteger)
{
    const HexCase cases[] = {
        {"#1A73E8", 0x1A73E8},
        {"1a73e8", 0x1A73E8},
        {"##1A73E8##", 0x1A73E8},
        {"+1A2B3", 0x01A2B3},      // a plus sign in place of the first digit
        {"-00000", 0x000000},      // minus only before zeros
        {"-00001", std::nullopt},
        {"1A2", std::nullopt},     // no short form
        {" 1A73E8", std::nullopt}, // white space is not trimmed
        {"1A73E8\n", std::nullopt},
        {"0x1A2B", std::nullopt},
        {"1A+2B3", std::nullopt},  // a sign only in front
        {"+", std::nullopt},
    };
    for (const HexCase &c : cases) {
        const std::optional<QColor> colour =
            colorFromHex(QString::fromUtf8(c.text), fenlark::ui::kit::HexColorOptions::brand());
        ASSERT_EQ(colour.has_value(), c.rgb.has_value()) << c.text;
        if (colour) {
            EXPECT_EQ(colour->rgb() & 0xFFFFFF, *c.rgb) << c.text;
        }
    }
}

TEST(ColorMathTest, WritingGivesSixUpperCaseDigitsRoundedClampedAndOpaque)
{
    const struct
    {
        QColor colour;
        const char *text;
    } cases[] = {
        {QColor(0x3b, 0x82, 0xf6), "3B82F6"},
        {QColor::fromRgbF(1, 0, 0), "FF0000"},
        {QColor::fromRgbF(0.5f, 0.5f, 0.5f), "808080"}, // 127.5 rounds up
        {QColor::fromRgbF(0.2f, 1.2f, -0.3f), "33FF00"}, // outside sRGB: clamped
        {QColor::fromHsv(0, 255, 255), "FF0000"},        // other spaces convert first
        {QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.3f), "336699"}, // opacity is not written
        {QColor(), "000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hexFromColor(c.colour), QString::fromLatin1(c.text)) << c.text;

    // A round trip gives the bare upper-case digits.
    EXPECT_EQ(hexFromColor(*colorFromHex(u" #3b82f6\n")), QStringLiteral("3B82F6"));
}

int channelDistance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue()),
                     std::abs(a.alpha() - b.alpha())});
}

TEST(ColorMathTest, BlendMovesTheFirstColourTowardsTheSecond)
{
    const QColor blue = QColor::fromRgb(0x3B82F6);
    // The faded ring slice: the canvas with 32 % of the slice colour.
    EXPECT_LE(channelDistance(blend(QColor::fromRgb(0x080C15), blue, 0.32), QColor::fromRgb(0x18325D)), 1);
    EXPECT_LE(channelDistance(blend(QColor::fromRgb(0xEEF2F7), blue, 0.32), QColor::fromRgb(0xB5CEF7)), 1);

    EXPECT_EQ(blend(Qt::black, Qt::white, 0).rgba(), QColor(Qt::black).rgba());
    EXPECT_EQ(blend(Qt::black, Qt::white, 1).rgba(), QColor(Qt::white).rgba());
    EXPECT_EQ(blend(Qt::black, Qt::white, 7).rgba(), QColor(Qt::white).rgba()) << "fraction is clamped";

    // Opacity blends like the colour channels.
    EXPECT_NEAR(blend(QColor(0, 0, 0, 0), QColor(0, 0, 0, 255), 0.5).alphaF(), 0.5, 0.01);
}

TEST(ColorMathTest, BlendWithAnInvalidColourGivesTheSecond)
{
    EXPECT_EQ(blend(QColor(), QColor::fromRgb(0x123456), 0.3).rgb(), QColor::fromRgb(0x123456).rgb());
    EXPECT_FALSE(blend(QColor::fromRgb(0x123456), QColor(), 0.3).isValid());
}

} // namespace
