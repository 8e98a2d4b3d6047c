// The settings page's router: its side panel and its stack of sub-pages.
#include "features/settings/page/SettingsRouter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::settings {
namespace {

// Drives the router through pushes and pops while a spy counts the changes of its stack, so a call
// that must do nothing shows as an unchanged count. The side panel is opened first to show that an
// accepted push closes it and a rejected one does not.
TEST(SettingsRouterTest, TheStackTakesOnlySubpagesAndNeverTheTopTwice)
{
    SettingsRouter router;
    router.setPanel(SettingsRouter::ImportCSV);
    QSignalSpy changes(&router, &SettingsRouter::subpagesChanged);
    router.push(SettingsRouter::Subpage(7));
    EXPECT_EQ(router.panel(), SettingsRouter::ImportCSV) << "a number that is no sub-page does nothing";
    router.push(SettingsRouter::Intelligence);
    EXPECT_EQ(router.panel(), SettingsRouter::NoPanel) << "a sub-page closes the side panel";
    router.push(SettingsRouter::IntelligenceAbout);
    router.push(SettingsRouter::IntelligenceAbout);
    EXPECT_EQ(router.subpages(), (std::vector{SettingsSubpage::Intelligence, SettingsSubpage::IntelligenceAbout}));
    EXPECT_EQ(changes.count(), 2);

    router.popTo(SettingsRouter::IntelligenceTurnOn); // not in the stack
    router.popTo(SettingsRouter::IntelligenceAbout);  // already on top
    EXPECT_EQ(changes.count(), 2);
    // The count goes from 2 to 5 with this push, the popTo that drops two pages in one change, and
    // the first pop; the second pop finds the stack empty and signals nothing.
    router.push(SettingsRouter::IntelligenceTurnOn);
    router.popTo(SettingsRouter::Intelligence);
    EXPECT_EQ(router.top(), SettingsSubpage::Intelligence);
    router.pop();
    router.pop();
    EXPECT_EQ(router.top(), std::nullopt);
    EXPECT_EQ(changes.count(), 5);
}

} // namespace
} // namespace fenlark::settings
