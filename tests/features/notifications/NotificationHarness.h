/*
 * Builds the notification store with its push service, delegate and router on fakes, so that tests
 * can drive it without a system centre or a server. A test calls configure() to attach the facade
 * with a user and an organization, then sends JSON as live query values and reads the result from
 * the store. The JSON builders give complete records, and their arguments vary the parts that
 * tests look at.
 */
#pragma once

#include "../../backend/facade/StoreHarness.h"
#include "FakeNotificationPlatform.h"

#include "features/notifications/store/FenlarkNotificationCenterDelegate.h"
#include "features/notifications/store/NotificationDeepLinkRouter.h"
#include "features/notifications/store/NotificationStore.h"
#include "features/notifications/store/PushNotificationService.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace fenlark::notifications::testing {

inline const char *kPreferencesQuery = "notifications:getPreferences";
inline const char *kInboxQuery = "notifications:listInbox";
inline const char *kChannelsQuery = "notifications:getDeliveryCapabilities";
inline const char *kRegister = "pushNotifications:registerDevice";
inline const char *kUnregister = "pushNotifications:unregisterDevice";

// `extra` is pasted in just before the closing brace, so it must bring its own leading comma, as
// in `,"quietHoursStart":22`.
inline std::string preferencesJson(bool device, const std::string &extra = {})
{
    return std::string(R"({"inAppEnabled":true,"deviceNotificationsEnabled":)") + (device ? "true" : "false")
        + R"(,"emailEnabled":false,"upcomingBills":true,"budgetRisk":true,"syncIssues":true,"priceChanges":true,)"
        + R"("householdClose":true,"incomeAlerts":true)" + extra + "}";
}

// An inbox item; `readAt` < 0 leaves it unread.
inline std::string itemJson(const std::string &id, double occurredAt, double readAt = -1, const std::string &deepLink = "/recurring",
                            const std::string &kind = "upcoming_bill")
{
    // Strings go in unescaped, so they must not hold quotes or backslashes. Times are cast to
    // integers because std::to_string on a double would add six decimals.
    std::string json = R"({"_id":")" + id + R"(","kind":")" + kind + R"(","severity":"warning","title":"Title )" + id
        + R"(","body":"Body )" + id + R"(","occurredAt":)" + std::to_string(std::int64_t(occurredAt));
    // An empty path leaves the key out altogether; it is not sent as empty text.
    if (!deepLink.empty())
        json += R"(,"deepLink":")" + deepLink + "\"";
    // Zero counts as a read time; only a negative value leaves the key out.
    if (readAt >= 0)
        json += R"(,"readAt":)" + std::to_string(std::int64_t(readAt));
    return json + "}";
}

// The notification store with the push service, over the facade on a fake client, a fake
// system centre and fake platform push; timers fire only when the test says.
struct NotificationHarness
{
    NotificationHarness()
        : settings(std::make_unique<QSettings>(dir.filePath(QStringLiteral("push.ini")), QSettings::IniFormat))
        , push(registrar, *settings, [this] { return bundleId; })
        , delegate(router)
        , store({center, delegate, push, timers})
    {
    }

    // Pass nullptr for a missing user or organization. It becomes nullopt, as a std::string must
    // not be built from a null pointer.
    void configure(const char *user = "user_1", const char *organization = "org_1")
    {
        store.configure(s.h.facade.get(), user ? std::optional<std::string>(user) : std::nullopt,
                        organization ? std::optional<std::string>(organization) : std::nullopt);
        s.pump();
    }
    void sendInbox(const std::string &items) { s.send(kInboxQuery, "[" + items + "]"); }

    // Members are declared in the order they depend on each other. `dir` outlives the settings
    // file inside it, and `store` comes last, so it is destroyed before the fakes and services it
    // was given.
    backend::testing::StoreHarness s;
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    FakeNotificationCenter center;
    FakeRegistrar registrar;
    fenlark::testing::FakeTimers timers;
    // Read through a lambda at each request, so a test can change or reset it after construction.
    std::optional<std::string> bundleId = std::string("app.fenlark.Fenlark");
    PushNotificationService push;
    NotificationDeepLinkRouter router;
    FenlarkNotificationCenterDelegate delegate;
    NotificationStore store;
};

} // namespace fenlark::notifications::testing
