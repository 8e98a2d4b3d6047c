#include "ui/BrandFontLoader.h"
#include "ui/SystemAppearance.h"
#include "ui/Theme.h"
#include "ui/controls/TextFont.h"

#include <gtest/gtest.h>

#include <QFontInfo>

using namespace fenlark::ui;

namespace {

class FontAppearance : public SystemAppearance
{
public:
    bool isDark() const override { return false; }
};

class ControlFonts : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(BrandFontLoader().load()); }

    FontAppearance appearance;
    Theme theme{appearance};
};

TEST_F(ControlFonts, MonospacedUsesTheSystemsFixedPitchFace)
{
    EXPECT_TRUE(QFontInfo(TextFont::monospaced(14 / 0.82)).fixedPitch());
}

// A system face Qt cannot tell is fixed-pitch (as fontconfig leaves Noto Sans Mono) gives way
// to the one the setup installs, at the same size.
TEST_F(ControlFonts, AFaceNotKnownAsFixedPitchGivesWayToTheInstalledOne)
{
    const QFont proportional = theme.manrope(14, QFont::Normal);
    ASSERT_FALSE(QFontInfo(proportional).fixedPitch());
    const QFont replaced = TextFont::withFixedPitch(proportional);
    EXPECT_EQ(QFontInfo(replaced).family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_TRUE(QFontInfo(replaced).fixedPitch());
    EXPECT_EQ(replaced.pixelSize(), proportional.pixelSize());
}

// TextFont's Manrope is the kit's, so both ways of asking give one font.
TEST_F(ControlFonts, ManropeIsTheThemesWithOptionalTracking)
{
    const TextFont fonts(theme);
    EXPECT_EQ(fonts.manrope(13.5, QFont::Normal), theme.manrope(13.5, QFont::Normal));
    EXPECT_EQ(fonts.manrope(12, QFont::ExtraBold, 1.4), theme.tracked(theme.manrope(12, QFont::ExtraBold), 1.4));
    EXPECT_EQ(QFontInfo(fonts.manrope(14, QFont::Medium)).pixelSize(), 14);
}

// The controls ask the kit for the sizes they draw: Manrope as is, the display face through its
// design size (drawn size / 0.82).
TEST_F(ControlFonts, KitFacesDrawAtTheSizesTheControlsAsk)
{
    const QFontInfo text(theme.manrope(14, QFont::Medium));
    EXPECT_EQ(text.family(), QStringLiteral("Manrope"));
    EXPECT_EQ(text.pixelSize(), 14);

    const QFont trailing = theme.displayFontSized(Theme::Title2, 13 / 0.82, QFont::Bold, true);
    EXPECT_EQ(QFontInfo(trailing).family(), QStringLiteral("Space Grotesk Tabular"));
    EXPECT_EQ(QFontInfo(trailing).pixelSize(), 13);
    EXPECT_EQ(trailing.weight(), QFont::Bold);

    const QFont title = theme.tracked(theme.displayFontSized(Theme::Title2, 24 / 0.82, QFont::DemiBold), -0.24);
    EXPECT_EQ(QFontInfo(title).family(), QStringLiteral("Space Grotesk"));
    EXPECT_EQ(QFontInfo(title).pixelSize(), 24);
    EXPECT_NEAR(title.letterSpacing(), -0.24, 1.0 / 64); // QFont keeps 64ths
}

} // namespace
