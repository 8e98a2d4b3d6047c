#include "ui/page/PagePalette.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <tuple>

using namespace fenlark::ui;

namespace {

struct DerivedCase
{
    PageColor derived;
    PageColor base;
    double opacity;
};

} // namespace

// A derived token is its base at an opacity that multiplies the base's own alpha.
TEST(PagePalette, DerivedTokensAreTheirBaseAtAnOpacity)
{
    const DerivedCase cases[] = {
        {PageColor::MutedBodyText, PageColor::BodyText, 0.72},
        {PageColor::LegendDivider, PageColor::Rule, 0.55}, // a base that is translucent itself
        {PageColor::BudgetLine, PageColor::BodyText, 0.45},
        {PageColor::PaceLine, PageColor::BodyText, 0.30},
        {PageColor::TodayLine, PageColor::Ink, 0.35},
    };
    for (const DerivedCase &c : cases) {
        for (bool dark : {false, true}) {
            const PageRgba base = pageRgba(c.base, dark);
            const PageRgba derived = pageRgba(c.derived, dark);
            EXPECT_EQ(std::tie(derived.red, derived.green, derived.blue), std::tie(base.red, base.green, base.blue))
                << int(c.derived) << (dark ? " dark" : " light");
            EXPECT_NEAR(derived.alpha, base.alpha * c.opacity, 1e-12) << int(c.derived) << (dark ? " dark" : " light");
        }
    }
}

TEST(PagePalette, TrackAndHairlineAreEqualButSeparate)
{
    for (bool dark : {false, true})
        EXPECT_EQ(pageRgba(PageColor::Track, dark), pageRgba(PageColor::Hairline, dark));
    EXPECT_NE(PageColor::Track, PageColor::Hairline);
}

TEST(PagePalette, ToneColours)
{
    EXPECT_EQ(pageToneColor(PageTone::Muted, false), QColor(91, 107, 130));
    EXPECT_EQ(pageToneFillColor(PageTone::Muted, true), pageToneColor(PageTone::Muted, true));
    EXPECT_EQ(pageToneColor(PageTone::Positive, true), QColor(110, 224, 160));
    EXPECT_EQ(pageToneFillColor(PageTone::Positive, false), QColor(10, 143, 103));
    EXPECT_EQ(pageToneColor(PageTone::Negative, false), QColor(190, 18, 60));
    EXPECT_EQ(pageToneFillColor(PageTone::Negative, true), QColor(255, 122, 115));
    EXPECT_EQ(pageToneColor(PageTone::Warning, true), QColor(255, 194, 102));
    EXPECT_EQ(pageToneFillColor(PageTone::Warning, false), QColor(168, 106, 0));
}

TEST(PagePalette, SwitchingAppearanceRedrawsTheSameObject)
{
    PagePalette palette;
    QSignalSpy changed(&palette, &PagePalette::changed);
    EXPECT_EQ(palette.dashInkColor(), pageColor(PageColor::Ink, false));
    palette.setDark(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(palette.dashInkColor(), pageColor(PageColor::Ink, true));
    EXPECT_NE(pageColor(PageColor::Ink, true), pageColor(PageColor::Ink, false));
    EXPECT_EQ(palette.negativeToneFillColor(), QColor(255, 122, 115));
    palette.setDark(true);
    EXPECT_EQ(changed.count(), 1);
}
