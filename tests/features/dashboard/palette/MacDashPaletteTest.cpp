/*
 * Checks the dashboard colours at two levels: the free functions that map a token or tone and a
 * dark flag to a colour, and the palette object that exposes them as properties. Derived tokens
 * are compared with their base instead of with fixed numbers, while tones are pinned to exact RGB
 * values. The object test then switches the appearance and watches the change signal.
 */
#include "features/dashboard/palette/MacDashPalette.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <tuple>

using namespace fenlark::dashboard;

namespace {

struct DerivedCase
{
    MacDashColor derived;
    MacDashColor base;
    double opacity;
};

} // namespace

// A derived token is its base at an opacity that multiplies the base's own alpha.
TEST(MacDashPalette, DerivedTokensAreTheirBaseAtAnOpacity)
{
    // For example, if a base has alpha 0.5, an opacity of 0.55 must give 0.275, not 0.55.
    const DerivedCase cases[] = {
        {MacDashColor::MutedBodyText, MacDashColor::BodyText, 0.72},
        {MacDashColor::LegendDivider, MacDashColor::Rule, 0.55}, // a base that is translucent itself
        {MacDashColor::BudgetLine, MacDashColor::BodyText, 0.45},
        {MacDashColor::PaceLine, MacDashColor::BodyText, 0.30},
        {MacDashColor::TodayLine, MacDashColor::Ink, 0.35},
    };
    for (const DerivedCase &c : cases) {
        for (bool dark : {false, true}) {
            // Base and derived colour are read for the same appearance, since the base itself may
            // differ between light and dark.
            const MacDashRgba base = macDashRgba(c.base, dark);
            const MacDashRgba derived = macDashRgba(c.derived, dark);
            // The channels must match exactly, but alpha is a floating-point product and gets a
            // tiny tolerance.
            EXPECT_EQ(std::tie(derived.red, derived.green, derived.blue), std::tie(base.red, base.green, base.blue))
                << int(c.derived) << (dark ? " dark" : " light");
            EXPECT_NEAR(derived.alpha, base.alpha * c.opacity, 1e-12) << int(c.derived) << (dark ? " dark" : " light");
        }
    }
}

TEST(MacDashPalette, TrackAndHairlineAreEqualButSeparate)
{
    for (bool dark : {false, true})
        EXPECT_EQ(macDashRgba(MacDashColor::Track, dark), macDashRgba(MacDashColor::Hairline, dark));
    // The value check alone would also pass if one name were an alias of the other; this one keeps
    // them two enumerators.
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
    // The spy is connected before the first switch, so it counts from zero.
    QSignalSpy changed(&palette, &MacDashPalette::changed);
    EXPECT_EQ(palette.macDashInkColor(), macDashColor(MacDashColor::Ink, false));
    palette.setDark(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(palette.macDashInkColor(), macDashColor(MacDashColor::Ink, true));
    // Without this difference, the ink check above would pass even if the palette ignored the
    // switch.
    EXPECT_NE(macDashColor(MacDashColor::Ink, true), macDashColor(MacDashColor::Ink, false));
    EXPECT_EQ(palette.negativeToneFillColor(), QColor(255, 122, 115));
    // Setting the value it already has must not emit again, so the count stays at 1.
    palette.setDark(true);
    EXPECT_EQ(changed.count(), 1);
}
