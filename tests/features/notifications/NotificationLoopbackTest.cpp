// The notification store and push registration over the embedded backend on loopback: the demo
// inbox arrives live, marking it all read reaches the unread count, and the device registers.
#include "FakeNotificationPlatform.h"

#include "support/MemberLoopback.h"

#include "features/notifications/store/FenlarkNotificationCenterDelegate.h"
#include "features/notifications/store/NotificationDeepLinkRouter.h"
#include "features/notifications/store/NotificationStore.h"
#include "features/notifications/store/PushNotificationService.h"
#include "platform/realtime/QtTimerSource.h"

#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace fenlark::notifications::testing {
namespace {

class NotificationLoopbackTest : public ::testing::Test, protected fenlark::testing::MemberLoopback
{
};

TEST_F(NotificationLoopbackTest, TheDemoInboxIsLiveAndTheDeviceRegisters)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(signIn());
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("push.ini")), QSettings::IniFormat);
    FakeNotificationCenter center;
    center.status = NotificationAuthorizationStatus::Authorized;
    FakeRegistrar registrar;
    PushNotificationService push(registrar, settings, [] { return std::optional<std::string>("app.fenlark.Fenlark"); });
    NotificationDeepLinkRouter router;
    FenlarkNotificationCenterDelegate delegate(router);
    realtime::QtTimerSource timers;
    NotificationStore store({center, delegate, push, timers});

    const QString household = local->store().documents(QStringLiteral("households")).first().value(QStringLiteral("_id")).toString();
    store.configure(facade.get(), userId.toStdString(), household.toStdString());
    ASSERT_TRUE(fenlark::testing::waitFor([&] { return store.hasLoadedInbox() && store.deliveryCapabilities(); }));
    // What the demo says depends on its day; the inbox has all of it, unread as seeded.
    const auto seeded = local->store().documents(QStringLiteral("notifications"));
    const auto unread = std::count_if(seeded.begin(), seeded.end(), [](const QJsonObject &n) {
        return !n.value(QStringLiteral("readByDefault")).toBool();
    });
    ASSERT_GE(seeded.size(), 3);
    EXPECT_EQ(store.inboxCount(), seeded.size());
    EXPECT_EQ(store.unreadCount(), unread);
    EXPECT_GE(unread, 1);
    EXPECT_FALSE(store.deliveryCapabilities()->push);

    store.markAllRead();
    ASSERT_TRUE(fenlark::testing::waitFor([&] { return store.unreadCount() == 0; }));
    EXPECT_FALSE(store.preferenceErrorMessage());

    // The platform's token answers the registration: handed over by hand at a fixed point, it
    // could meet the preferences' first live value still arriving, which turns push off again.
    registrar.answerWith = QByteArray::fromHex("0a0b0c");
    store.requestPermission(true);
    ASSERT_TRUE(fenlark::testing::waitFor([&] { return store.preferences().deviceNotificationsEnabled; }));
    ASSERT_TRUE(fenlark::testing::waitFor([&] { return store.deliveryCapabilities() && store.deliveryCapabilities()->push; }))
        << "the registration reached the backend";
    const auto devices = local->store().documents(QStringLiteral("pushDevices"));
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices.first().value(QStringLiteral("token")).toString(), QStringLiteral("0a0b0c"));
    EXPECT_EQ(devices.first().value(QStringLiteral("deviceId")).toString().toStdString(), push.deviceId());
}

} // namespace
} // namespace fenlark::notifications::testing
