/*
 * Checks that the brand fonts load, that the listed family and weight pairs resolve as asked, and
 * that the tabular families give all ten digits one width. The fixtures share one loader, loaded
 * before a suite's first test; the parameterised tests then ask Qt for fonts by family name,
 * without going through the loader again.
 */
#include "ui/BrandFontLoader.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

using fenlark::testing::CaseName;
using fenlark::testing::NamedCase;
using fenlark::ui::BrandFontLoader;

namespace {

// A pixel size keeps the measured widths free of the screen's DPI. The tables hold plain numbers,
// so the weight is cast to the enum: 200 is ExtraLight, 800 ExtraBold.
QFont brandFont(QLatin1StringView family, int weight = QFont::Normal)
{
    QFont font{QString(family)};
    font.setPixelSize(40);
    font.setWeight(QFont::Weight(weight));
    return font;
}

class BrandFontLoaderTest : public ::testing::Test
{
protected:
    // The derived fixtures inherit this and gtest runs it for each suite, so in a full run load()
    // is called again on a loader that is already loaded.
    static void SetUpTestSuite() { ASSERT_TRUE(loader().load()); }
    static BrandFontLoader &loader()
    {
        // Built on the first call rather than at program load, since Qt's font database needs the
        // QGuiApplication to exist.
        static BrandFontLoader instance;
        return instance;
    }
};

TEST_F(BrandFontLoaderTest, RegistersTheFourFamilies)
{
    const QStringList families = loader().families();
    // Lists compare in order, so the order of the families is checked too.
    EXPECT_EQ(families,
              (QStringList{QString(BrandFontLoader::textFamily), QString(BrandFontLoader::textTabularFamily),
                           QString(BrandFontLoader::displayFamily), QString(BrandFontLoader::displayTabularFamily)}));
    EXPECT_TRUE(loader().load()) << "a second call keeps the first result";
    // Would fail if a second load() appended the names again.
    EXPECT_EQ(loader().families(), families);
}

struct WeightCase : NamedCase
{
    QLatin1StringView family;
    int weight;
};

class BrandFontWeightTest : public BrandFontLoaderTest, public ::testing::WithParamInterface<WeightCase>
{
};

// Each weight must resolve to its own face, not to a synthesised or fallback one.
TEST_P(BrandFontWeightTest, ResolvesToTheFamilyAtThatWeight)
{
    // QFontInfo tells which font was matched, where QFont would only repeat the request.
    const QFontInfo info(brandFont(GetParam().family, GetParam().weight));
    EXPECT_EQ(info.family(), QString(GetParam().family));
    EXPECT_EQ(info.weight(), GetParam().weight);
}

// The tabular families are tried only at their outer weights, 200 and 800 or 300 and 700; the
// plain ones also in between.
INSTANTIATE_TEST_SUITE_P(Weights, BrandFontWeightTest, ::testing::Values(
    WeightCase{"Manrope200", BrandFontLoader::textFamily, 200},
    WeightCase{"Manrope400", BrandFontLoader::textFamily, 400},
    WeightCase{"Manrope600", BrandFontLoader::textFamily, 600},
    WeightCase{"Manrope800", BrandFontLoader::textFamily, 800},
    WeightCase{"ManropeTabular200", BrandFontLoader::textTabularFamily, 200},
    WeightCase{"ManropeTabular800", BrandFontLoader::textTabularFamily, 800},
    WeightCase{"SpaceGrotesk300", BrandFontLoader::displayFamily, 300},
    WeightCase{"SpaceGrotesk500", BrandFontLoader::displayFamily, 500},
    WeightCase{"SpaceGrotesk700", BrandFontLoader::displayFamily, 700},
    WeightCase{"SpaceGroteskTabular300", BrandFontLoader::displayTabularFamily, 300},
    WeightCase{"SpaceGroteskTabular700", BrandFontLoader::displayTabularFamily, 700}),
    CaseName{});

struct DigitCase : NamedCase
{
    QLatin1StringView normal;
    QLatin1StringView tabular;
};

class BrandFontDigitTest : public BrandFontLoaderTest, public ::testing::WithParamInterface<DigitCase>
{
};

TEST_P(BrandFontDigitTest, TabularTwinHasEqualDigitAdvances)
{
    // These three lie within the weights tried above for both families.
    for (const int weight : {300, 400, 700}) {
        const QFontMetricsF normal(brandFont(GetParam().normal, weight));
        const QFontMetricsF tabular(brandFont(GetParam().tabular, weight));
        // Without this the digit check could pass for nothing, for example if both names fell back
        // to one monospaced font.
        EXPECT_NE(normal.horizontalAdvance(QLatin1Char('1')), normal.horizontalAdvance(QLatin1Char('0')))
            << "weight " << weight;
        // The width of 0 is the measure, and 1 to 9 must equal it exactly, with no tolerance.
        const qreal zero = tabular.horizontalAdvance(QLatin1Char('0'));
        for (char digit = '1'; digit <= '9'; ++digit)
            EXPECT_EQ(tabular.horizontalAdvance(QLatin1Char(digit)), zero) << "digit " << digit << " weight " << weight;
        // Letters keep their own widths; only the figures change.
        EXPECT_EQ(tabular.horizontalAdvance(QStringLiteral("Fenlark")),
                  normal.horizontalAdvance(QStringLiteral("Fenlark")));
    }
}

INSTANTIATE_TEST_SUITE_P(Families, BrandFontDigitTest, ::testing::Values(
    DigitCase{"Manrope", BrandFontLoader::textFamily, BrandFontLoader::textTabularFamily},
    DigitCase{"SpaceGrotesk", BrandFontLoader::displayFamily, BrandFontLoader::displayTabularFamily}),
    CaseName{});

} // namespace
