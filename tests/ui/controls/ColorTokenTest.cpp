#include "ui/SystemAppearance.h"
#include "ui/Theme.h"
#include "ui/controls/DesktopTheme.h"
#include "ui/controls/ControlColors.h"
#include "ui/controls/SearchFieldColors.h"
#include "ui/controls/SettingsTone.h"
#include "ui/controls/WebColor.h"
#include "ui/controls/WebColors.h"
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
    expectPropertiesFollowTheTable<WebColor>(int(WebColor::Token::Count));
    expectPropertiesFollowTheTable<WebColors>(int(WebColors::Token::Count));
    expectPropertiesFollowTheTable<DesktopTheme>(int(DesktopTheme::Token::Count));
    expectPropertiesFollowTheTable<SearchFieldColors>(int(SearchFieldColors::Token::Count));
    expectPropertiesFollowTheTable<ControlColors>(int(ControlColors::Token::Count));
}

TEST(ColorTokens, OpacitiesAreWhole255ths)
{
    // #2E3648 at 30 %, (24, 35, 50) at 64.8 %.
    EXPECT_EQ(WebColor::token(WebColor::Token::OutlineFill).dark, qRgba(0x2E, 0x36, 0x48, 77));
    EXPECT_EQ(WebColors::token(WebColors::Token::LauncherFill).dark, qRgba(24, 35, 50, 165));
    EXPECT_EQ(WebColors::token(WebColors::Token::AccentWash).dark, qRgba(22, 33, 58, 255));
}

TEST(ColorTokens, SwitchAndFixedColoursAreTheSameInBothAppearances)
{
    for (auto token : {WebColor::Token::SwitchOn, WebColor::Token::SwitchOff})
        EXPECT_EQ(WebColor::token(token).light, WebColor::token(token).dark);
    for (int i = 0; i < int(ControlColors::Token::Count); ++i) {
        const ColorToken token = ControlColors::token(ControlColors::Token(i));
        EXPECT_EQ(token.light, token.dark) << i;
    }
    EXPECT_EQ(ControlColors::token(ControlColors::Token::DestructiveRow).light, qRgb(0xDB, 0x26, 0x26));
}

TEST(ColorTokens, TheActiveItemColoursAreTheDesktopTokensOfTheSameRole)
{
    EXPECT_EQ(DesktopTheme::token(DesktopTheme::Token::ActiveFillStart),
              WebColors::token(WebColors::Token::ActiveGradientStart));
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

} // namespace
