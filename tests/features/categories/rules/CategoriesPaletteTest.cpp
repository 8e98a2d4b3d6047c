// The categories page's colours in both schemes, and its tones' inks and fills.
#include "features/categories/page/CategoriesPalette.h"
#include "ui/SystemAppearance.h"
#include "ui/Theme.h"
#include "ui/page/PageTone.h"

#include "support/ThemeGroupChecks.h"

#include <gtest/gtest.h>

namespace fenlark::categories {
namespace {

// The system scheme is pinned to light, so a dark colour read by these tests can come only from
// the preference given to the theme, not from the machine that runs them.
class LightAppearance : public ui::SystemAppearance
{
public:
    bool isDark() const override { return false; }
};

TEST(CategoriesPaletteTest, LightAndDarkValues)
{
    LightAppearance appearance;
    ui::Theme theme(appearance);
    const CategoriesPalette p(theme);
    const struct
    {
        const char *token;
        // Kept as a callable because a row is read under both schemes; a colour stored here would
        // be evaluated once, while the table is built, and would never change with the theme.
        std::function<QColor()> read;
        QColor light;
        QColor dark;
    } cases[] = {
        {"heroSurface", [&] { return p.heroSurface(); }, QColor(255, 255, 255), QColor(19, 28, 41)},
        {"todayTick", [&] { return p.todayTick(); }, QColor(11, 19, 35), QColor(255, 255, 255)},
        {"hairline", [&] { return p.hairline(); }, QColor::fromRgbF(15 / 255.f, 23 / 255.f, 42 / 255.f, 0.09f), QColor::fromRgbF(1, 1, 1, 0.07f)},
        {"heroShadow", [&] { return p.heroShadow(); }, QColor::fromRgbF(15 / 255.f, 23 / 255.f, 42 / 255.f, 0.1f), QColor::fromRgbF(0, 0, 0, 0.38f)},
        {"actionLinkHover", [&] { return p.actionLinkHover(); }, QColor(3, 95, 174), QColor(181, 208, 255)},
        {"positive fill", [&] { return p.toneFill(int(ui::PageTone::Positive)); }, QColor(16, 185, 129), QColor(79, 213, 146)},
        {"warning ink", [&] { return p.toneInk(int(ui::PageTone::Warning)); }, QColor(180, 83, 9), QColor(255, 194, 102)},
        {"muted fill", [&] { return p.toneFill(int(ui::PageTone::Muted)); }, QColor(91, 107, 130), QColor(154, 166, 186)},
        {"an unknown tone reads as muted", [&] { return p.toneInk(42); }, QColor(91, 107, 130), QColor(154, 166, 186)},
    };
    for (const char *scheme : {"light", "dark"}) {
        theme.setPreference(QString::fromLatin1(scheme));
        for (const auto &c : cases)
        {
            // The first letter is enough to tell the two scheme names apart; a third name in the
            // loop would fall into the dark column unless this choice is extended.
            const QColor expected = *scheme == 'l' ? c.light : c.dark;
            // rgb() leaves the alpha out, so a translucent colour such as hairline needs the
            // second check below.
            EXPECT_EQ(c.read().rgb(), expected.rgb()) << c.token << " " << scheme;
            // The tolerance allows for an alpha rounded to 8 bits: one step is 1/255, about
            // 0.0039, so rounding moves it by at most 0.00196.
            EXPECT_NEAR(c.read().alphaF(), expected.alphaF(), 0.002) << c.token << " " << scheme;
        }
    }
}

TEST(CategoriesPaletteTest, FollowsTheScheme)
{
    LightAppearance appearance;
    ui::Theme theme(appearance);
    CategoriesPalette palette(theme);
    testing::expectGroupFollowsTheScheme(theme, &palette, "categories");
}

} // namespace
} // namespace fenlark::categories
