/*
 * Checks colours at two levels: the groups a theme hands out must follow its scheme, and single
 * tokens must resolve to set light and dark values. Resolving takes just a token and a dark flag,
 * so the later tests call it without a theme. The settings tones are compared with the tokens they
 * draw on and not with numbers, so a token can change its colour without breaking that test.
 */
#include "ui/SystemAppearance.h"
#include "ui/Theme.h"
#include "ui/controls/SettingsTone.h"
#include "ui/kit/ColorToken.h"

#include "support/ThemeGroupChecks.h"

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

using namespace fenlark::ui;
using fenlark::testing::expectGroupFollowsTheScheme;

namespace {

// Reports a light desktop for good and never signals a change, so a theme built on it can turn
// dark only through its own preference.
class ControlsAppearance : public SystemAppearance
{
public:
    bool isDark() const override { return false; }
};

// Each colour packs alpha, red, green and blue into 8 bits apiece; qRgb sets alpha to 255, fully
// opaque.
struct Rgba8Case
{
    kit::ColorToken token;
    QRgb light;
    QRgb dark;
};

} // namespace

TEST(ColorGroups, EveryGroupFollowsTheScheme)
{
    ControlsAppearance appearance;
    Theme theme(appearance);
    // One theme serves all the checks in turn, so each starts from the scheme the one before it
    // left.
    expectGroupFollowsTheScheme(theme, theme.brand(), "brand");
    expectGroupFollowsTheScheme(theme, theme.desktop(), "desktop");
    expectGroupFollowsTheScheme(theme, theme.control(), "control");
    expectGroupFollowsTheScheme(theme, theme.shell(), "shell");
    expectGroupFollowsTheScheme(theme, theme.search(), "search");
    expectGroupFollowsTheScheme(theme, theme.page(), "page");
}

// The controls', shell's and search field's opacities are whole 255ths; fixed colours are the
// same in both schemes; the shell's active item and chip colours keep their values.
TEST(ColorGroups, ControlAndShellTokensKeepTheirValues)
{
    using K = kit::ColorToken;
    // The last argument of qRgba is the alpha from 0 to 255: 77 is about 30 percent and 26 about
    // 10. Some tokens are opaque in one scheme and translucent in the other, such as
    // ShellCardSurface with 209 in dark, so a comparison without alpha would miss half of what
    // these rows fix.
    const Rgba8Case cases[] = {
        {K::ControlOutlineFill, qRgb(0xF8, 0xFA, 0xFC), qRgba(0x2E, 0x36, 0x48, 77)},
        {K::ShellLauncherFill, qRgba(255, 255, 255, 184), qRgba(24, 35, 50, 165)},
        {K::ShellAccentWash, qRgba(4, 119, 217, 26), qRgb(22, 33, 58)},
        {K::ControlSwitchOn, qRgb(0x25, 0x63, 0xEB), qRgb(0x25, 0x63, 0xEB)},
        {K::ControlSwitchOff, qRgb(0xD1, 0xD5, 0xDB), qRgb(0xD1, 0xD5, 0xDB)},
        {K::ControlDestructiveRow, qRgb(0xDB, 0x26, 0x26), qRgb(0xDB, 0x26, 0x26)},
        {K::ControlSwitchKnobBorder, qRgba(0, 0, 0, 15), qRgba(0, 0, 0, 15)},
        {K::ControlSwatchInnerBorder, qRgba(255, 255, 255, 230), qRgba(255, 255, 255, 230)},
        {K::ShellActiveBorder, qRgba(0x04, 0x77, 0xD9, 122), qRgba(0x5E, 0xA6, 0xEB, 97)},
        {K::ShellTextActive, qRgb(0x0F, 0x17, 0x2A), qRgb(0xF4, 0xF7, 0xFC)},
        {K::ShellCardSurface, qRgb(255, 255, 255), qRgba(0x15, 0x1F, 0x2D, 209)},
        {K::ShellWarning, qRgb(0xB4, 0x53, 0x09), qRgb(0xFC, 0xD3, 0x4D)},
        {K::ShellPositive, qRgb(0x04, 0xD6, 0xA1), qRgb(0x04, 0xD6, 0xA1)},
    };
    for (const Rgba8Case &c : cases) {
        for (bool dark : {false, true}) {
            // fromRgba keeps the alpha, whereas constructing a QColor from the QRgb would drop it
            // and make every expected colour opaque.
            const QColor expected = QColor::fromRgba(dark ? c.dark : c.light);
            EXPECT_EQ(kit::resolveColor(c.token, dark), expected) << int(c.token) << (dark ? " dark" : " light");
        }
    }
}

TEST(SettingsTone, ColoursTextAndIconCircles)
{
    using K = kit::ColorToken;
    const auto palette = [](K token, bool dark) { return kit::resolveColor(token, dark); };
    for (bool dark : {false, true}) {
        // Muted uses one token for text and circle alike. Negative splits them, with
        // DesktopNegative for text and the bright variant for the circle, so swapping the two
        // functions would show up there.
        EXPECT_EQ(SettingsTone::textColor(SettingsTone::Muted, dark), palette(K::DesktopMuted, dark));
        EXPECT_EQ(SettingsTone::fillColor(SettingsTone::Muted, dark), palette(K::DesktopMuted, dark));
        EXPECT_EQ(SettingsTone::textColor(SettingsTone::Negative, dark), palette(K::DesktopNegative, dark));
        EXPECT_EQ(SettingsTone::fillColor(SettingsTone::Negative, dark), palette(K::DesktopNegativeBright, dark));
        EXPECT_EQ(SettingsTone::fillColor(SettingsTone::Positive, dark), palette(K::DesktopPositiveBright, dark));
        EXPECT_EQ(SettingsTone::fillColor(SettingsTone::Warning, dark), palette(K::DesktopWarningBright, dark));
    }
    // A piece without a tone draws its own colour.
    EXPECT_EQ(SettingsTone::textColor(SettingsTone::NoTone, false, Qt::blue), QColor(Qt::blue));
}
