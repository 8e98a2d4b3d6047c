#include "ui/BrandFontLoader.h"
#include "ui/controls/TextFont.h"

#include <gtest/gtest.h>

#include <QFontInfo>

using fenlark::ui::BrandFontLoader;
using fenlark::ui::TextFont;

namespace {

TEST(TextFont, MapsWeightsToTheAxisAndClampsThem)
{
    const std::pair<int, int> cases[] = {
        {QFont::Thin, 200},     {QFont::ExtraLight, 200}, {QFont::Light, 300}, {QFont::Normal, 400},
        {QFont::Medium, 500},   {QFont::DemiBold, 600},   {QFont::Bold, 700},  {QFont::ExtraBold, 800},
        {QFont::Black, 800},    {450, 400},               {0, 400},
    };
    for (const auto &[weight, axis] : cases)
        EXPECT_EQ(TextFont::weightAxisValue(weight, 200, 800), axis) << weight;
    EXPECT_EQ(TextFont::weightAxisValue(QFont::Thin, 300, 700), 300);
    EXPECT_EQ(TextFont::weightAxisValue(QFont::Black, 300, 700), 700);
}

class TextFontFaces : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(BrandFontLoader().load()); }
};

TEST_F(TextFontFaces, DrawsManropeAtExactlyTheSizeAsked)
{
    const QFont font = TextFont::manrope(14, QFont::Medium);
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), QStringLiteral("Manrope"));
    EXPECT_EQ(info.pixelSize(), 14);
    EXPECT_EQ(font.weight(), QFont::Medium);
    EXPECT_FALSE(font.italic());
    // Fractions are kept, not rounded to whole pixels.
    EXPECT_NE(TextFont::manrope(12.5, QFont::Normal), TextFont::manrope(13, QFont::Normal));
}

TEST_F(TextFontFaces, SameSizeAndWeightGiveEqualFonts)
{
    EXPECT_EQ(TextFont::manrope(13.76, QFont::Normal), TextFont::manrope(13.76, QFont::Normal));
    EXPECT_NE(TextFont::manrope(13.76, QFont::Normal), TextFont::manrope(13.76, QFont::Medium));
    EXPECT_EQ(TextFont::manrope(13, QFont::Black).weight(), TextFont::manrope(13, QFont::ExtraBold).weight());
}

TEST_F(TextFontFaces, MonospacedUsesTheSystemsFixedPitchFace)
{
    EXPECT_TRUE(QFontInfo(TextFont::monospaced(14 / 0.82)).fixedPitch());
}

} // namespace
