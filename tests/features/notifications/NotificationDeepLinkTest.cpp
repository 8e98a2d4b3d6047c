// Activated notifications: the delegate parks a text "deepLink" in the router after completing,
// presents every notification in full, and the signed-in window's link follows the parked path
// (also one parked before it came) and clears it.
#include "FakeNotificationPlatform.h"

#include "navigation/SectionNavigator.h"
#include "features/notifications/store/FenlarkNotificationCenterDelegate.h"
#include "features/notifications/store/NotificationDeepLinkRouter.h"
#include "features/notifications/store/NotificationShellLink.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace fenlark::notifications::testing {
namespace {

// Runs several passes because handling one queued event can post another. The fixed number keeps
// the wait bounded even if events keep coming.
void drain()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// A path is parked before each response, so the check tells ignoring a bad value from clearing the
// router. The completion must run even when there is nothing to follow.
TEST(NotificationDeepLinks, OnlyANonEmptyTextPathIsParked)
{
    // The number matters because a QVariant holding 42 can be converted to the text "42". The
    // delegate must go by the stored type, not by whether a conversion works.
    const std::pair<const char *, QVariantMap> ignored[] = {
        {"no key", {}},
        {"empty text", {{QStringLiteral("deepLink"), QString()}}},
        {"a number", {{QStringLiteral("deepLink"), 42}}},
    };
    for (const auto &[name, userInfo] : ignored) {
        NotificationDeepLinkRouter router;
        router.setPendingDeepLink(QStringLiteral("/savings"));
        FenlarkNotificationCenterDelegate delegate(router);
        FakeNotificationCenter center;
        center.setDelegate(&delegate);
        bool completed = false;
        center.respond(userInfo, [&completed] { completed = true; });
        drain();
        EXPECT_TRUE(completed) << name;
        EXPECT_EQ(router.pendingDeepLink(), QStringLiteral("/savings")) << name;
    }
}

TEST(NotificationDeepLinks, APathArrivesAfterTheCompletion)
{
    NotificationDeepLinkRouter router;
    FenlarkNotificationCenterDelegate delegate(router);
    FakeNotificationCenter center;
    center.setDelegate(&delegate);
    // Becomes true only if the completion runs while the router is still empty. It would stay
    // false if the path were parked first or the completion were never called.
    bool completedFirst = false;
    center.respond({{QStringLiteral("deepLink"), QStringLiteral("/recurring")}},
                   [&] { completedFirst = !router.pendingDeepLink().has_value(); });
    // Checked before drain(), so the completion has to run inside respond() itself. The path may
    // arrive later through the event loop, which is why the events are drained before the router
    // is read.
    EXPECT_TRUE(completedFirst);
    drain();
    EXPECT_EQ(router.pendingDeepLink(), QStringLiteral("/recurring"));
}

TEST(NotificationDeepLinks, EveryNotificationIsPresentedInFull)
{
    NotificationDeepLinkRouter router;
    FenlarkNotificationCenterDelegate delegate(router);
    // All three options are on, and the result must be the same with and without a link in the
    // user info.
    const desktopnotifications::UserNotificationCenter::PresentationOptions full{true, true, true};
    EXPECT_EQ(delegate.willPresent({}), full);
    EXPECT_EQ(delegate.willPresent({{QStringLiteral("deepLink"), QStringLiteral("/debt")}}), full);
}

TEST(NotificationDeepLinks, TheWindowFollowsParkedAndLaterPaths)
{
    NotificationDeepLinkRouter router;
    router.setPendingDeepLink(QStringLiteral("/recurring"));
    navigation::SectionNavigator navigator;
    // The link must look at the router when it is built, since no change will be signalled for a
    // path parked earlier.
    new NotificationShellLink(router, navigator);
    EXPECT_EQ(navigator.pendingSection(), navigation::AuthenticatedSection::Recurring) << "parked before the window came";
    EXPECT_FALSE(router.pendingDeepLink());

    navigator.setPendingSectionRaw(QString());
    router.setPendingDeepLink(QStringLiteral("/debt"));
    // There is no drain() here: the navigator has the section and the router is empty by the time
    // setPendingDeepLink() returns.
    EXPECT_EQ(navigator.pendingSection(), navigation::AuthenticatedSection::Debt);
    EXPECT_FALSE(router.pendingDeepLink());
}

} // namespace
} // namespace fenlark::notifications::testing
