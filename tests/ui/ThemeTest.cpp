/*
 * Checks how a theme turns a preference and the desktop's scheme into light or dark, and how a
 * store carries the preference between settings and theme. A fake desktop is passed to each theme
 * by reference and declared before it, so it outlives the theme that listens to it. The store acts
 * on the theme as soon as it is constructed, and afterwards writes the theme's preference changes
 * to the settings.
 */
#include "ui/SystemAppearance.h"
#include "ui/Theme.h"
#include "ui/ThemePreferenceStore.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using fenlark::testing::CaseName;
using fenlark::testing::NamedCase;
using fenlark::ui::SystemAppearance;
using fenlark::ui::Theme;
using fenlark::ui::ThemePreferenceStore;

namespace {

class FakeSystemAppearance : public SystemAppearance
{
public:
    bool isDark() const override { return m_dark; }
    // Signals on every call, even when the value stays the same. The flag is set first, so a slot
    // that asks isDark() gets the new answer.
    void setDark(bool dark)
    {
        m_dark = dark;
        Q_EMIT darkChanged();
    }

private:
    bool m_dark = false;
};

struct SchemeCase : NamedCase
{
    const char *preference;
    bool systemDark;
    bool dark;
};

class ThemeSchemeTest : public ::testing::TestWithParam<SchemeCase>
{
};

TEST_P(ThemeSchemeTest, PreferenceAndSystemGiveTheScheme)
{
    FakeSystemAppearance system;
    system.setDark(GetParam().systemDark);
    Theme theme(system);
    theme.setPreference(QString::fromUtf8(GetParam().preference));
    EXPECT_EQ(theme.dark(), GetParam().dark);
    // The text colour shows that the palette switched too, and not just the flag.
    EXPECT_EQ(theme.textPrimary(), GetParam().dark ? QColor(0xED, 0xF2, 0xFB) : QColor(0x0B, 0x13, 0x23));
}

// Only the exact words light and dark force a scheme; the other texts follow the desktop. "Dark"
// is therefore tried on a light desktop, where a match that ignored case would wrongly give dark.
INSTANTIATE_TEST_SUITE_P(Table, ThemeSchemeTest, ::testing::Values(
    SchemeCase{"LightOnDarkDesktop", "light", true, false},
    SchemeCase{"LightOnLightDesktop", "light", false, false},
    SchemeCase{"DarkOnLightDesktop", "dark", false, true},
    SchemeCase{"DarkOnDarkDesktop", "dark", true, true},
    SchemeCase{"SystemOnLightDesktop", "system", false, false},
    SchemeCase{"SystemOnDarkDesktop", "system", true, true},
    SchemeCase{"EmptyFollowsDesktop", "", true, true},
    SchemeCase{"CaseMattersDarkIsNotDark", "Dark", false, false},
    SchemeCase{"UnknownFollowsDesktop", "sepia", true, true}),
    CaseName{});

TEST(ThemeTest, SystemChangesReachOnlyASystemPreference)
{
    FakeSystemAppearance system;
    Theme theme(system);
    QSignalSpy darkChanged(&theme, &Theme::darkChanged);

    system.setDark(true);
    EXPECT_TRUE(theme.dark());
    EXPECT_EQ(darkChanged.count(), 1);

    theme.setPreference(QStringLiteral("light"));
    EXPECT_FALSE(theme.dark());
    EXPECT_EQ(darkChanged.count(), 2);

    // The desktop ends dark again, so the later return to "system" flips the theme from light to
    // dark and raises the count from 2 to 3.
    system.setDark(false);
    system.setDark(true);
    EXPECT_FALSE(theme.dark());
    EXPECT_EQ(darkChanged.count(), 2) << "a forced scheme ignores the desktop";

    theme.setPreference(QStringLiteral("system"));
    EXPECT_TRUE(theme.dark());
    EXPECT_EQ(darkChanged.count(), 3);
}

class ThemePreferenceStoreTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("settings.ini")); }

    // Each test gets a fresh folder that is removed with the fixture, so no settings carry over.
    QTemporaryDir m_dir;
    FakeSystemAppearance m_system;
};

TEST_F(ThemePreferenceStoreTest, MissingPreferenceFollowsTheSystem)
{
    QSettings settings(path(), QSettings::IniFormat);
    Theme theme(m_system);
    // Set before the store exists, so the result shows the store putting "system" in its place and
    // not merely the theme's default.
    theme.setPreference(QStringLiteral("dark"));
    ThemePreferenceStore store(settings, theme);
    EXPECT_EQ(theme.preference(), QStringLiteral("system"));
    EXPECT_FALSE(theme.dark());
}

TEST_F(ThemePreferenceStoreTest, LoadsTheStoredPreferenceAndSavesChanges)
{
    {
        // The scope ends this settings object, whose destructor writes pending values out, before
        // the next block opens the same file.
        QSettings settings(path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("fenlark.themePreference"), QStringLiteral("dark"));
    }
    {
        QSettings settings(path(), QSettings::IniFormat);
        Theme theme(m_system);
        ThemePreferenceStore store(settings, theme);
        EXPECT_EQ(theme.preference(), QStringLiteral("dark"));
        EXPECT_TRUE(theme.dark());
        // Nothing here writes to the settings directly, so the value read at the end can only have
        // come through the store.
        theme.setPreference(QStringLiteral("light"));
    }
    QSettings settings(path(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("fenlark.themePreference")).toString(), QStringLiteral("light"));
}

} // namespace
