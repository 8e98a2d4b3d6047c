// The kinds' tints in both schemes, read by tint value.
#include "features/recurring/page/RecurringPalette.h"
#include "ui/SystemAppearance.h"
#include "ui/Theme.h"

#include <gtest/gtest.h>

namespace fenlark::recurring {
namespace {

// Stands in for the system's setting with a fixed answer, so the test does not depend on the
// machine it runs on.
class LightAppearance : public ui::SystemAppearance
{
public:
    bool isDark() const override { return false; }
};

TEST(RecurringPaletteTest, TintsInLightAndDark)
{
    LightAppearance appearance;
    ui::Theme theme(appearance);
    // The palette is made once, before a scheme is set, so the loop also checks that it follows
    // the theme's later changes instead of keeping its first colours.
    const RecurringPalette p(theme);
    const struct
    {
        int tint;
        QColor light;
        QColor dark;
    } cases[] = {
        {int(RecurringTint::Paycheck), QColor(10, 143, 103), QColor(79, 213, 146)},
        {int(RecurringTint::Subscription), QColor(158, 133, 245), QColor(158, 133, 245)},
        {int(RecurringTint::Bill), QColor(4, 119, 217), QColor(74, 152, 224)},
        {int(RecurringTint::Transfer), QColor(91, 107, 130), QColor(154, 166, 186)},
        {int(RecurringTint::Other), QColor(148, 163, 184), QColor(148, 163, 184)},
        {42, QColor(148, 163, 184), QColor(148, 163, 184)}, // an unknown value reads as other
    };
    // The preference names the scheme outright, so dark is reached although the appearance reports
    // light.
    for (const char *scheme : {"light", "dark"}) {
        theme.setPreference(QString::fromLatin1(scheme));
        for (const auto &c : cases) {
            const QColor expected = *scheme == 'l' ? c.light : c.dark;
            EXPECT_EQ(p.tint(c.tint), expected) << c.tint << " " << scheme;
        }
    }
    // A valid colour is returned unchanged. An invalid one, as a default QColor is, gives way to
    // the kind's tint.
    EXPECT_EQ(p.tintOr(int(RecurringTint::Bill), QColor(1, 2, 3)), QColor(1, 2, 3)) << "a category's own colour wins";
    EXPECT_EQ(p.tintOr(int(RecurringTint::Other), QColor()), QColor(148, 163, 184));
}

} // namespace
} // namespace fenlark::recurring
