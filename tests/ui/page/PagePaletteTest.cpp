#include "features/dashboard/palette/DashPalette.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <tuple>

using namespace fenlark::dashboard;

namespace {

struct DerivedCase
{
    DashColor derived;
    DashColor base;
    double opacity;
};

} // namespace

// A derived token is its base at an opacity that multiplies the base's own alpha.
TEST(DashPalette, DerivedTokensAreTheirBaseAtAnOpacity)
{
    const DerivedCase cases[] = {
        {DashColor::MutedBodyText, DashColor::BodyText, 0.72},
        {DashColor::LegendDivider, DashColor::Rule, 0.55}, // a base that is translucent itself
        {DashColor::BudgetLine, DashColor::BodyText, 0.45},
        {DashColor::PaceLine, DashColor::BodyText, 0.30},
        {DashColor::TodayLine, DashColor::Ink, 0.35},
    };
    for (const DerivedCase &c : cases) {
        for (bool dark : {false, true}) {
            const DashRgba base = dashRgba(c.base, dark);
            const DashRgba derived = dashRgba(c.derived, dark);
            EXPECT_EQ(std::tie(derived.red, derived.green, derived.blue), std::tie(base.red, base.green, base.blue))
                << int(c.derived) << (dark ? " dark" : " light");
            EXPECT_NEAR(derived.alpha, base.alpha * c.opacity, 1e-12) << int(c.derived) << (dark ? " dark" : " light");
        }
    }
}

TEST(DashPalette, TrackAndHairlineAreEqualButSeparate)
{
    for (bool dark : {false, true})
        EXPECT_EQ(dashRgba(DashColor::Track, dark), dashRgba(DashColor::Hairline, dark));
    EXPECT_NE(DashColor::Track, DashColor::Hairline);
}

TEST(DashPalette, ToneColours)
{
    EXPECT_EQ(dashToneColor(DashTone::Muted, false), QColor(91, 107, 130));
    EXPECT_EQ(dashToneFillColor(DashTone::Muted, true), dashToneColor(DashTone::Muted, true));
    EXPECT_EQ(dashToneColor(DashTone::Positive, true), QColor(110, 224, 160));
    EXPECT_EQ(dashToneFillColor(DashTone::Positive, false), QColor(10, 143, 103));
    EXPECT_EQ(dashToneColor(DashTone::Negative, false), QColor(190, 18, 60));
    EXPECT_EQ(dashToneFillColor(DashTone::Negative, true), QColor(255, 122, 115));
    EXPECT_EQ(dashToneColor(DashTone::Warning, true), QColor(255, 194, 102));
    EXPECT_EQ(dashToneFillColor(DashTone::Warning, false), QColor(168, 106, 0));
}

TEST(DashPalette, SwitchingAppearanceRedrawsTheSameObject)
{
    DashPalette palette;
    QSignalSpy changed(&palette, &DashPalette::changed);
    EXPECT_EQ(palette.dashInkColor(), dashColor(DashColor::Ink, false));
    palette.setDark(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(palette.dashInkColor(), dashColor(DashColor::Ink, true));
    EXPECT_NE(dashColor(DashColor::Ink, true), dashColor(DashColor::Ink, false));
    EXPECT_EQ(palette.negativeToneFillColor(), QColor(255, 122, 115));
    palette.setDark(true);
    EXPECT_EQ(changed.count(), 1);
}
