/*
 * Checks that the fonts one launch asked for are stored in the settings and loaded ahead by the
 * next. remember() writes the requested keys of a BrandFont, remembered() reads them back and
 * leaves out unusable entries, and load() puts a key's font into another BrandFont's cache.
 */
#include "ui/BrandFontLoader.h"
#include "ui/FontMemory.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

using fenlark::ui::FontMemory;
using fenlark::ui::kit::BrandFont;

namespace {

class FontMemoryTest : public ::testing::Test
{
protected:
    // Runs once for the suite, so the fonts are not loaded again for each test.
    static void SetUpTestSuite()
    {
        fenlark::ui::BrandFontLoader loader;
        ASSERT_TRUE(loader.load());
    }

    // Declared before settings because members are destroyed in reverse order: QSettings writes
    // its file while the folder still exists.
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    BrandFont fonts{72};
};

TEST_F(FontMemoryTest, TheNextLaunchLoadsTheFontsThisOneAskedFor)
{
    fonts.text(BrandFont::Body, std::nullopt, QFont::DemiBold, true, true);
    fonts.display(BrandFont::LargeTitle);
    FontMemory::remember(settings, fonts);

    BrandFont next{72};
    const QList<BrandFont::CacheKey> kept = FontMemory::remembered(settings);
    EXPECT_EQ(kept, fonts.requestedKeys());
    for (const BrandFont::CacheKey &key : kept)
        FontMemory::load(next, key);
    EXPECT_EQ(next.cacheSize(), 2);
    // Loading ahead fills the cache but does not count as asking. Otherwise a font used once would
    // be handed on from launch to launch.
    EXPECT_TRUE(next.requestedKeys().isEmpty());
    // The next launch keeps only what it asked for itself.
    next.display(BrandFont::LargeTitle);
    // The new list replaces the old one: two keys were stored before, one is left now.
    FontMemory::remember(settings, next);
    EXPECT_EQ(FontMemory::remembered(settings).size(), 1);
}

TEST_F(FontMemoryTest, KeepsAtMostItsCapFirstAskedFirst)
{
    // Each size makes a key of its own, so this asks for five more than the cap.
    for (int i = 0; i < FontMemory::maxFonts + 5; ++i)
        fonts.manrope(8 + i, QFont::Normal);
    FontMemory::remember(settings, fonts);
    const QList<BrandFont::CacheKey> kept = FontMemory::remembered(settings);
    ASSERT_EQ(kept.size(), FontMemory::maxFonts);
    EXPECT_EQ(kept.front(), fonts.requestedKeys().front());
}

TEST_F(FontMemoryTest, EntriesThatMakeNoSaneFontAreLeftOut)
{
    // Stands beside broken entries to show that one bad entry does not cost the good one. On its
    // own, without the brackets of a list, it counts for nothing.
    const QString good = QStringLiteral(R"({"family":"Manrope","size":15,"axis":400,"style":"body"})");
    struct Case
    {
        const char *what;
        QString value;
        int kept;
    };
    const Case cases[] = {
        {"nothing kept", QString(), 0},
        {"not JSON", QStringLiteral("Manrope,15"), 0},
        {"not a list", good, 0},
        {"one good", QLatin1Char('[') + good + QLatin1Char(']'), 1},
        {"no family", QStringLiteral(R"([{"size":15,"axis":400}, )") + good + QLatin1Char(']'), 1},
        {"a size of nothing", QStringLiteral(R"([{"family":"Manrope","size":0,"axis":400}])"), 0},
        {"a huge size", QStringLiteral(R"([{"family":"Manrope","size":1e9,"axis":400}])"), 0},
        {"an axis off the scale", QStringLiteral(R"([{"family":"Manrope","size":15,"axis":-3}])"), 0},
        {"a family name past its length", QStringLiteral(R"([{"family":")") + QString(200, QLatin1Char('x'))
             + QStringLiteral(R"(","size":15,"axis":400}])"), 0},
        {"a number for a list entry", QLatin1String("[7, ") + good + QLatin1Char(']'), 1},
    };
    for (const Case &c : cases) {
        // Written straight under the key, because remember() stores what a BrandFont asked for and
        // could not produce these texts.
        settings.setValue(QLatin1String(FontMemory::settingsKey), c.value);
        EXPECT_EQ(FontMemory::remembered(settings).size(), c.kept) << c.what;
    }
}

} // namespace
