/*
 * Checks how BrandFont turns a style, size and weight into a QFont, and how it reuses fonts it has
 * already built. The suite registers the font families once, then each test gets its own
 * BrandFont, so its cache counts start at zero. Static helpers are compared with fixed values, and
 * builders are judged by the family, weight and size of the font they return. Reuse is shown by
 * cacheSize() together with QFont::isCopyOf(), which tells shared font data from fonts that merely
 * look equal.
 */
#include "ui/BrandFontLoader.h"
#include "ui/kit/BrandFont.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

using fenlark::ui::kit::BrandFont;

namespace {

class BrandFontTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The loader is destroyed when this function returns, but the tests need the families
        // afterwards, so the registration must outlive the object.
        fenlark::ui::BrandFontLoader loader;
        ASSERT_TRUE(loader.load());
    }

    // 72 dots per inch: point sizes equal drawn sizes.
    BrandFont fonts{72};
};

TEST_F(BrandFontTest, WeightsMapOntoTheAxisAndClampToTheFamilysRange)
{
    struct Case
    {
        int weight;
        int text;    // Manrope, 200...800
        int display; // Space Grotesk, 300...700
    };
    // Black is 900 and is cut to 800 on one axis and 700 on the other. 450 and 0 are not named
    // weights and read as 400, so 0 is not clamped up to 200 or 300.
    const Case cases[] = {
        {QFont::Thin, 200, 300},     {QFont::ExtraLight, 200, 300}, {QFont::Light, 300, 300},
        {QFont::Normal, 400, 400},   {QFont::Medium, 500, 500},     {QFont::DemiBold, 600, 600},
        {QFont::Bold, 700, 700},     {QFont::ExtraBold, 800, 700},  {QFont::Black, 800, 700},
        {450, 400, 400},             {0, 400, 400},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BrandFont::weightAxisValue(c.weight, 200, 800), c.text) << c.weight;
        EXPECT_EQ(BrandFont::weightAxisValue(c.weight, 300, 700), c.display) << c.weight;
    }
}

TEST_F(BrandFontTest, StylesGiveTheirBaseSizeAndWeightAndUnknownStylesReadAsBody)
{
    EXPECT_EQ(BrandFont::textStyleMetrics(BrandFont::Headline).baseSize, 17);
    EXPECT_EQ(BrandFont::textStyleMetrics(BrandFont::Headline).weight, QFont::DemiBold);
    EXPECT_EQ(BrandFont::textStyleMetrics(BrandFont::Caption2).baseSize, 11);
    EXPECT_EQ(BrandFont::textStyleMetrics(BrandFont::Title).platformStyle, QLatin1StringView("title1"));
    const BrandFont::StyleMetrics unknown = BrandFont::textStyleMetrics(99);
    EXPECT_EQ(unknown.platformStyle, QLatin1StringView("body"));
    EXPECT_EQ(unknown.baseSize, 17);
    EXPECT_EQ(unknown.weight, QFont::Normal);
}

TEST_F(BrandFontTest, DesignSizesAreDrawnAtPointEightyTwo)
{
    const QFont headline = fonts.text(BrandFont::Headline);
    EXPECT_EQ(headline.families().value(0), QStringLiteral("Manrope"));
    EXPECT_EQ(headline.weight(), QFont::DemiBold);
    EXPECT_DOUBLE_EQ(headline.pointSizeF(), 17 * 0.82);

    // A drawn size of 40 is asked for as the design size 40 / 0.82, about 48.78, which the scale
    // brings back to 40. The last argument selects the tabular family.
    const QFont figure = fonts.display(BrandFont::Title2, 40 / 0.82, QFont::Bold, true);
    EXPECT_EQ(figure.families().value(0), QStringLiteral("Space Grotesk Tabular"));
    EXPECT_NEAR(figure.pointSizeF(), 40, 1e-9);

    // At 96 dots per inch the point size shrinks so the drawn pixels stay the same.
    BrandFont screen(96);
    EXPECT_NEAR(screen.text(BrandFont::Body).pointSizeF(), 17 * 0.82 * 72 / 96, 1e-9);
}

TEST_F(BrandFontTest, EveryKeyFieldMakesItsOwnCacheEntry)
{
    const QFont plain = fonts.text(BrandFont::Body, 12.5, QFont::DemiBold);
    EXPECT_EQ(fonts.cacheSize(), 1);
    EXPECT_TRUE(fonts.text(BrandFont::Body, 12.5, QFont::DemiBold).isCopyOf(plain)) << "a repeat is a lookup";
    EXPECT_EQ(fonts.cacheSize(), 1);

    // Each of these three calls differs from the first in one key field: one flag, the other flag,
    // then the style. Callout gets its own entry although size and weight are equal.
    fonts.text(BrandFont::Body, 12.5, QFont::DemiBold, false, true);
    fonts.text(BrandFont::Body, 12.5, QFont::DemiBold, true, false);
    fonts.text(BrandFont::Callout, 12.5, QFont::DemiBold);
    EXPECT_EQ(fonts.cacheSize(), 4);
    // Weights that map to one axis value share an entry.
    fonts.text(BrandFont::Body, 12.5, 610 - 10);
    EXPECT_EQ(fonts.cacheSize(), 4);
}

TEST_F(BrandFontTest, ManropeSharesTheEntryOfTheMatchingTextRequest)
{
    // manrope() takes the drawn size and text() the design size, so 13 here and 13 / 0.82 below
    // must lead to the same key.
    const QFont token = fonts.manrope(13, QFont::Medium);
    EXPECT_NEAR(token.pointSizeF(), 13, 1e-9);
    EXPECT_EQ(token.weight(), QFont::Medium);
    const QFont text = fonts.text(BrandFont::Body, 13 / 0.82, QFont::Medium);
    EXPECT_EQ(fonts.cacheSize(), 1);
    EXPECT_TRUE(text.isCopyOf(token));
    EXPECT_FALSE(token.italic());
}

TEST_F(BrandFontTest, AMissingFamilyFallsBackToTheSystemFontOnce)
{
    const QFont first = fonts.custom(QStringLiteral("No Such Family"), BrandFont::Body, QFont::Bold, 200, 800,
                                     false, true);
    EXPECT_FALSE(QFontDatabase::hasFamily(QStringLiteral("No Such Family")));
    EXPECT_NE(first.families().value(0), QStringLiteral("No Such Family"));
    // The fallback drops the requested Bold but keeps the italic flag and the scaled body size, 17
    // * 0.82 = 13.94.
    EXPECT_EQ(first.weight(), QFont::Normal) << "the regular system font";
    EXPECT_TRUE(first.italic());
    EXPECT_DOUBLE_EQ(first.pointSizeF(), 17 * 0.82);
    EXPECT_TRUE(fonts.custom(QStringLiteral("No Such Family"), BrandFont::Body, QFont::Bold, 200, 800, false, true)
                    .isCopyOf(first));
}

TEST_F(BrandFontTest, RequestedKeysListWhatTheBuildersWereAskedForFirstAskedFirst)
{
    // The key holds the design size 20, which is why manrope() is asked for 20 * 0.82 = 16.4
    // below.
    const BrandFont::CacheKey ahead{QStringLiteral("Manrope"), 20, 700, QStringLiteral("body"), false, false};
    const QFont prepared = fonts.prepare(ahead);
    EXPECT_TRUE(fonts.requestedKeys().isEmpty()) << "work ahead is not a request";

    fonts.display(BrandFont::Title, std::nullopt, QFont::Bold);
    fonts.manrope(20 * 0.82, QFont::Bold); // the prepared key
    fonts.display(BrandFont::Title, std::nullopt, QFont::Bold);
    const QList<BrandFont::CacheKey> keys = fonts.requestedKeys();
    ASSERT_EQ(keys.size(), 2) << "each key once";
    EXPECT_EQ(keys[0].family, QStringLiteral("Space Grotesk"));
    EXPECT_EQ(keys[1], ahead);
    EXPECT_TRUE(fonts.prepare(ahead).isCopyOf(prepared)) << "the builders found the prepared font";
    EXPECT_EQ(fonts.cacheSize(), 2);
}

TEST_F(BrandFontTest, NegativeAndPositiveZeroHashAlike)
{
    BrandFont::CacheKey a{QStringLiteral("Manrope"), 0.0, 400, QStringLiteral("body"), false, false};
    BrandFont::CacheKey b = a;
    // The two zeros compare equal but differ in their sign bit. Hashing the raw bits would break
    // the rule that equal keys have equal hashes, and lookups could miss.
    b.size = -0.0;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a, 7), qHash(b, 7));
}

} // namespace
