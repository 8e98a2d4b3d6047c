#include "features/dashboard/palette/MacDashPalette.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace fenlark::dashboard;

namespace {

struct TokenCase
{
    MacDashColor color;
    MacDashRgba light;
    MacDashRgba dark;
};

void expectRgba(const MacDashRgba &actual, const MacDashRgba &expected, const char *what)
{
    EXPECT_EQ(actual.red, expected.red) << what;
    EXPECT_EQ(actual.green, expected.green) << what;
    EXPECT_EQ(actual.blue, expected.blue) << what;
    EXPECT_NEAR(actual.alpha, expected.alpha, 1e-12) << what;
}

} // namespace

TEST(MacDashPalette, TokensHaveTheirLightAndDarkValues)
{
    const TokenCase cases[] = {
        {MacDashColor::Ink, {11, 19, 35, 1}, {237, 242, 251, 1}},
        {MacDashColor::TertiaryText, {86, 102, 124, 1}, {143, 155, 176, 1}},
        {MacDashColor::Wash, {4, 119, 217, 0.08}, {74, 152, 224, 0.16}},
        {MacDashColor::Positive, {4, 120, 87, 1}, {110, 231, 183, 1}},
        {MacDashColor::Negative, {225, 29, 72, 1}, {244, 63, 94, 1}},
        {MacDashColor::Surface, {255, 255, 255, 1}, {19, 28, 41, 1}},
        {MacDashColor::ToggleTrack, {15, 23, 42, 0.06}, {18, 27, 44, 1}},
        {MacDashColor::SegmentSelectedText, {11, 19, 35, 1}, {255, 255, 255, 1}},
        // Derived: the opacity multiplies the base's own alpha.
        {MacDashColor::MutedBodyText, {36, 50, 71, 0.72}, {183, 193, 210, 0.72}},
        {MacDashColor::LegendDivider, {15, 23, 42, 0.12 * 0.55}, {148, 163, 184, 0.18 * 0.55}},
        {MacDashColor::BudgetLine, {36, 50, 71, 0.45}, {183, 193, 210, 0.45}},
        {MacDashColor::PaceLine, {36, 50, 71, 0.30}, {183, 193, 210, 0.30}},
        {MacDashColor::TodayLine, {11, 19, 35, 0.35}, {237, 242, 251, 0.35}},
    };
    for (const TokenCase &c : cases) {
        expectRgba(macDashRgba(c.color, false), c.light, "light");
        expectRgba(macDashRgba(c.color, true), c.dark, "dark");
    }
    const QColor link = macDashColor(MacDashColor::Link, false);
    EXPECT_EQ(link, QColor(4, 103, 192));
}

TEST(MacDashPalette, TrackAndHairlineAreEqualButSeparate)
{
    for (bool dark : {false, true})
        EXPECT_EQ(macDashRgba(MacDashColor::Track, dark), macDashRgba(MacDashColor::Hairline, dark));
    EXPECT_NE(MacDashColor::Track, MacDashColor::Hairline);
}

TEST(MacDashPalette, ToneColours)
{
    EXPECT_EQ(macDashToneColor(MacDashTone::Muted, false), QColor(91, 107, 130));
    EXPECT_EQ(macDashToneFillColor(MacDashTone::Muted, true), macDashToneColor(MacDashTone::Muted, true));
    EXPECT_EQ(macDashToneColor(MacDashTone::Positive, true), QColor(110, 224, 160));
    EXPECT_EQ(macDashToneFillColor(MacDashTone::Positive, false), QColor(10, 143, 103));
    EXPECT_EQ(macDashToneColor(MacDashTone::Negative, false), QColor(190, 18, 60));
    EXPECT_EQ(macDashToneFillColor(MacDashTone::Negative, true), QColor(255, 122, 115));
    EXPECT_EQ(macDashToneColor(MacDashTone::Warning, true), QColor(255, 194, 102));
    EXPECT_EQ(macDashToneFillColor(MacDashTone::Warning, false), QColor(168, 106, 0));
}

TEST(MacDashPalette, SwitchingAppearanceRedrawsTheSameObject)
{
    MacDashPalette palette;
    QSignalSpy changed(&palette, &MacDashPalette::changed);
    EXPECT_EQ(palette.macDashInkColor(), QColor(11, 19, 35));
    palette.setDark(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(palette.macDashInkColor(), QColor(237, 242, 251));
    EXPECT_EQ(palette.negativeToneFillColor(), QColor(255, 122, 115));
    palette.setDark(true);
    EXPECT_EQ(changed.count(), 1);
}
