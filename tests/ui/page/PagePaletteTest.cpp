/*
 * Checks the colours that pages draw with, at two levels. Tokens are resolved directly for light
 * and dark, to check how derived tokens follow their bases, and a Theme is switched between the
 * two preferences to check the palette it hands out. The remaining tests cover the mapping from
 * analytics tones to page tones and the signal that tells bindings to read the colours again.
 */
#include "ui/SystemAppearance.h"
#include "ui/Theme.h"
#include "ui/kit/ColorToken.h"
#include "ui/page/PageKitRules.h"
#include "ui/page/PagePalette.h"
#include "ui/page/PageTone.h"

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaProperty>

using namespace fenlark::ui;
using K = kit::ColorToken;

namespace {

// Reports a light system whatever the machine is set to, so the test does not depend on the
// desktop it runs on.
class PageAppearance : public SystemAppearance
{
public:
    bool isDark() const override { return false; }
};

struct DerivedCase
{
    K derived;
    K base;
    double opacity;
};

} // namespace

// A derived token is its base at an opacity that multiplies the base's own alpha.
TEST(PagePalette, DerivedTokensAreTheirBaseAtAnOpacity)
{
    const DerivedCase cases[] = {
        {K::PageMutedBodyText, K::PageBodyText, 0.72},
        {K::PageLegendDivider, K::PageRule, 0.55}, // a base that is translucent itself
        {K::PageBudgetLine, K::PageBodyText, 0.45},
        {K::PagePaceLine, K::PageBodyText, 0.30},
        {K::PageTodayLine, K::PageInk, 0.35},
        {K::AnalyticsInkFaint, K::PageBodyText, 0.4},
        {K::AnalyticsInkSoft, K::PageBodyText, 0.7},
        {K::ChartGrid, K::PageRule, 0.72},
    };
    for (const DerivedCase &c : cases) {
        for (bool dark : {false, true}) {
            const QColor base = kit::resolveColor(c.base, dark);
            const QColor derived = kit::resolveColor(c.derived, dark);
            // rgb() leaves the alpha out, so this compares the colour alone and the next check
            // covers the opacity.
            EXPECT_EQ(derived.rgb(), base.rgb()) << int(c.derived) << (dark ? " dark" : " light");
            // Alpha is stored in 16-bit steps of about 0.000015, so the product is not met
            // exactly. The tolerance is wider than a few such steps and far narrower than a change
            // of 0.01 in an opacity.
            EXPECT_NEAR(derived.alphaF(), base.alphaF() * c.opacity, 1e-4) << int(c.derived) << (dark ? " dark" : " light");
        }
    }
}

TEST(PagePalette, AnalyticsTonesDrawInThePageTones)
{
    EXPECT_EQ(pageTone(AnalyticsTone::Neutral), PageTone::Muted);
    EXPECT_EQ(pageTone(AnalyticsTone::Good), PageTone::Positive);
    EXPECT_EQ(pageTone(AnalyticsTone::Caution), PageTone::Warning);
    EXPECT_EQ(pageTone(AnalyticsTone::Risk), PageTone::Negative);
}

TEST(PagePalette, TrackAndHairlineAreEqualButSeparate)
{
    for (bool dark : {false, true})
        EXPECT_EQ(kit::resolveColor(K::PageTrack, dark), kit::resolveColor(K::PageHairline, dark));
    // Guards against one token being declared as an alias of the other, which the colour
    // comparison above could not notice.
    EXPECT_NE(K::PageTrack, K::PageHairline);
}

TEST(PagePalette, ToneAndNamedColours)
{
    // Declared before the theme that takes it by reference, so it is destroyed after it.
    PageAppearance appearance;
    Theme theme(appearance);
    theme.setPreference(QStringLiteral("light"));
    // Taken once and read again after the switch to dark below, so the same palette object has to
    // follow the preference.
    const PagePalette &page = *theme.page();
    EXPECT_EQ(page.toneColor(int(PageTone::Muted)), QColor(91, 107, 130));
    EXPECT_EQ(page.toneFillColor(int(PageTone::Positive)), QColor(10, 143, 103));
    EXPECT_EQ(page.toneColor(int(PageTone::Negative)), QColor(190, 18, 60));
    EXPECT_EQ(page.toneFillColor(int(PageTone::Warning)), QColor(168, 106, 0));
    // A number that is no PageTone falls back to the Muted colour.
    EXPECT_EQ(page.toneColor(99), page.toneColor(int(PageTone::Muted)));
    EXPECT_EQ(page.namedColor(QStringLiteral("tertiary")), page.tertiaryText());
    EXPECT_EQ(page.namedColor(QStringLiteral("link")), page.link());
    EXPECT_EQ(page.namedColor(QStringLiteral("positive")), page.positive());
    EXPECT_EQ(page.namedColor(QStringLiteral("negative")), page.toneColor(int(PageTone::Negative)));
    EXPECT_EQ(page.namedColor(QStringLiteral("warning")), page.toneColor(int(PageTone::Warning)));
    EXPECT_EQ(page.namedColor(QStringLiteral("muted")), page.toneColor(int(PageTone::Muted)));
    // An empty name gives the ink colour, unlike an unknown tone number, which gives Muted.
    EXPECT_EQ(page.namedColor(QString()), page.ink());

    theme.setPreference(QStringLiteral("dark"));
    EXPECT_EQ(page.toneColor(int(PageTone::Positive)), QColor(110, 224, 160));
    EXPECT_EQ(page.toneFillColor(int(PageTone::Muted)), page.toneColor(int(PageTone::Muted)));
    EXPECT_EQ(page.toneFillColor(int(PageTone::Negative)), QColor(255, 122, 115));
    EXPECT_EQ(page.toneColor(int(PageTone::Warning)), QColor(255, 194, 102));

    PageKitRules rules;
    EXPECT_EQ(rules.toneNamed(QStringLiteral("positive")), int(PageTone::Positive));
    EXPECT_EQ(rules.toneNamed(QStringLiteral("negative")), int(PageTone::Negative));
    EXPECT_EQ(rules.toneNamed(QStringLiteral("warning")), int(PageTone::Warning));
    // Here "ink" is not taken as a tone, and the answer is Muted.
    EXPECT_EQ(rules.toneNamed(QStringLiteral("ink")), int(PageTone::Muted));
}

// Bindings through the page's tone functions read no property of the page, so the theme's
// `page` itself announces each colour change.
TEST(PagePalette, ThePageIsAnnouncedWithTheColours)
{
    const QMetaObject &meta = Theme::staticMetaObject;
    const QMetaProperty page = meta.property(meta.indexOfProperty("page"));
    // A misspelt or removed property gives index -1 and an invalid QMetaProperty. Stopping here
    // reports that directly instead of as a signal mismatch.
    ASSERT_TRUE(page.isValid());
    EXPECT_EQ(page.notifySignal(), QMetaMethod::fromSignal(&Theme::colorsChanged));
}
