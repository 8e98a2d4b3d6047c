#include "ui/SystemAppearance.h"
#include "ui/Theme.h"
#include "ui/controls/DesktopTheme.h"
#include "ui/controls/MacControlColors.h"
#include "ui/controls/MacSearchFieldColors.h"
#include "ui/controls/MacSettingsTone.h"
#include "ui/controls/MacWebColor.h"
#include "ui/controls/MacWebColors.h"
#include "ui/kit/ColorToken.h"

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

using namespace fenlark::ui;

namespace {

class FakeSystemAppearance : public SystemAppearance
{
public:
    bool isDark() const override { return false; }
};

// Every colour property of a token set reads its own row of the table, in both appearances,
// and announces an appearance change.
template <typename Set>
void expectPropertiesFollowTheTable(int count)
{
    FakeSystemAppearance appearance;
    Theme theme(appearance);
    theme.setPreference(QStringLiteral("light"));
    Set set(theme);
    const QMetaObject *meta = set.metaObject();
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), count);
    QSignalSpy changes(&set, &Set::changed);
    for (bool dark : {false, true}) {
        theme.setPreference(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        for (int i = 0; i < count; ++i) {
            const QMetaProperty property = meta->property(meta->propertyOffset() + i);
            const QColor expected = Set::token(typename Set::Token(i)).resolve(dark);
            EXPECT_EQ(property.read(&set).template value<QColor>(), expected)
                << meta->className() << "." << property.name() << (dark ? " dark" : " light");
            // QML re-reads the property on the set's own `changed`, declared in its base class.
            EXPECT_EQ(property.notifySignal(), QMetaMethod::fromSignal(&Set::changed))
                << meta->className() << "." << property.name();
        }
    }
    EXPECT_EQ(changes.count(), 1);
}

TEST(ColorTokens, PropertiesFollowTheirTables)
{
    expectPropertiesFollowTheTable<MacWebColor>(int(MacWebColor::Token::Count));
    expectPropertiesFollowTheTable<MacWebColors>(int(MacWebColors::Token::Count));
    expectPropertiesFollowTheTable<DesktopTheme>(int(DesktopTheme::Token::Count));
    expectPropertiesFollowTheTable<MacSearchFieldColors>(int(MacSearchFieldColors::Token::Count));
    expectPropertiesFollowTheTable<MacControlColors>(int(MacControlColors::Token::Count));
}

TEST(ColorTokens, OpacitiesAreWhole255ths)
{
    // #2E3648 at 30 %, (24, 35, 50) at 64.8 %.
    EXPECT_EQ(MacWebColor::token(MacWebColor::Token::OutlineFill).dark, qRgba(0x2E, 0x36, 0x48, 77));
    EXPECT_EQ(MacWebColors::token(MacWebColors::Token::LauncherFill).dark, qRgba(24, 35, 50, 165));
    EXPECT_EQ(MacWebColors::token(MacWebColors::Token::AccentWash).dark, qRgba(22, 33, 58, 255));
}

TEST(ColorTokens, SwitchAndFixedColoursAreTheSameInBothAppearances)
{
    for (auto token : {MacWebColor::Token::SwitchOn, MacWebColor::Token::SwitchOff})
        EXPECT_EQ(MacWebColor::token(token).light, MacWebColor::token(token).dark);
    for (int i = 0; i < int(MacControlColors::Token::Count); ++i) {
        const ColorToken token = MacControlColors::token(MacControlColors::Token(i));
        EXPECT_EQ(token.light, token.dark) << i;
    }
    EXPECT_EQ(MacControlColors::token(MacControlColors::Token::DestructiveRow).light, qRgb(0xDB, 0x26, 0x26));
}

TEST(ColorTokens, TheActiveItemColoursAreTheDesktopTokensOfTheSameRole)
{
    EXPECT_EQ(DesktopTheme::token(DesktopTheme::Token::ActiveFillStart),
              MacWebColors::token(MacWebColors::Token::ActiveGradientStart));
    EXPECT_EQ(DesktopTheme::token(DesktopTheme::Token::ActiveBorder).dark, qRgba(0x5E, 0xA6, 0xEB, 97));
    EXPECT_EQ(DesktopTheme::token(DesktopTheme::Token::ActiveText).light, qRgb(0x0F, 0x17, 0x2A));
    // The status chip: white / #151F2D at 82 %, #B45309 / #FCD34D, #04D6A1 in both.
    EXPECT_EQ(DesktopTheme::token(DesktopTheme::Token::ChipFill), (ColorToken{qRgb(255, 255, 255), qRgba(0x15, 0x1F, 0x2D, 209)}));
    EXPECT_EQ(DesktopTheme::token(DesktopTheme::Token::Attention), (ColorToken{qRgb(0xB4, 0x53, 0x09), qRgb(0xFC, 0xD3, 0x4D)}));
    EXPECT_EQ(DesktopTheme::token(DesktopTheme::Token::Live), sameInBoth(qRgb(0x04, 0xD6, 0xA1)));
}

TEST(SettingsTone, ColoursTextAndIconCircles)
{
    using K = kit::ColorToken;
    const auto palette = [](K token, bool dark) { return kit::resolveColor(token, dark); };
    for (bool dark : {false, true}) {
        EXPECT_EQ(MacSettingsTone::textColor(MacSettingsTone::Muted, dark), palette(K::MacMuted, dark));
        EXPECT_EQ(MacSettingsTone::fillColor(MacSettingsTone::Muted, dark), palette(K::MacMuted, dark));
        EXPECT_EQ(MacSettingsTone::textColor(MacSettingsTone::Negative, dark), palette(K::MacNegative, dark));
        EXPECT_EQ(MacSettingsTone::fillColor(MacSettingsTone::Negative, dark), palette(K::MacNegativeBright, dark));
        EXPECT_EQ(MacSettingsTone::fillColor(MacSettingsTone::Positive, dark), palette(K::MacPositiveBright, dark));
        EXPECT_EQ(MacSettingsTone::fillColor(MacSettingsTone::Warning, dark), palette(K::MacWarningBright, dark));
    }
    // A piece without a tone draws its own colour.
    EXPECT_EQ(MacSettingsTone::textColor(MacSettingsTone::NoTone, false, Qt::blue), QColor(Qt::blue));
}

} // namespace
