// The settings page's router: its side panel and its stack of sub-pages.
#include "features/settings/page/SettingsRouter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

TEST(SettingsRouterTest, TheStackTakesOnlySubpagesAndNeverTheTopTwice)
{
    SettingsRouter router;
    router.setPanel(SettingsRouter::ImportCSV);
    QSignalSpy changes(&router, &SettingsRouter::subpagesChanged);
    router.push(QStringLiteral("Intelligence")); // names are exact
    EXPECT_EQ(router.panel(), SettingsRouter::ImportCSV) << "an unknown key does nothing";
    router.push(QStringLiteral("intelligence"));
    EXPECT_EQ(router.panel(), SettingsRouter::NoPanel) << "a sub-page closes the side panel";
    router.push(QStringLiteral("intelligenceAbout"));
    router.push(QStringLiteral("intelligenceAbout"));
    EXPECT_EQ(router.subpages(), QStringList({"intelligence", "intelligenceAbout"}));
    EXPECT_EQ(changes.count(), 2);

    router.popTo(QStringLiteral("intelligenceTurnOn")); // not in the stack
    router.popTo(QStringLiteral("intelligenceAbout"));  // already on top
    EXPECT_EQ(changes.count(), 2);
    router.push(QStringLiteral("intelligenceTurnOn"));
    router.popTo(QStringLiteral("intelligence"));
    EXPECT_EQ(router.top(), QStringLiteral("intelligence"));
    router.pop();
    router.pop();
    EXPECT_EQ(router.top(), QString());
    EXPECT_EQ(changes.count(), 5);
}

} // namespace
} // namespace fenlark::settings
