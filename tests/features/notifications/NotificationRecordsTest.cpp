// The three notification records through the record codec: required keys, null and missing
// optional keys, and the preferences' later-added flag.
#include "features/notifications/exports/NotificationDeliveryCapabilities.h"
#include "features/notifications/records/NotificationInboxItem.h"
#include "features/notifications/exports/NotificationPreferences.h"

#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace fenlark::notifications {
namespace {

// Left without its closing brace so that each test can append optional keys; whoever uses it must
// close the object.
const std::string kItem = R"({"_id":"n1","kind":"budget_risk","severity":"critical","title":"T","body":"B","occurredAt":1700000000000)";

// A key that is missing and a key that is null must decode alike, since a sender may use either
// form for "no value".
TEST(NotificationRecords, InboxItemReadsOptionalKeysAsAbsentWhenMissingOrNull)
{
    const std::string variants[] = {kItem + "}", kItem + R"(,"deepLink":null,"readAt":null})"};
    for (const std::string &json : variants) {
        const auto item = records::decode<NotificationInboxItem>(json);
        ASSERT_TRUE(item) << json;
        EXPECT_EQ(item->id, "n1");
        EXPECT_FALSE(item->deepLink);
        EXPECT_FALSE(item->readAt);
        EXPECT_TRUE(item->isUnread());
    }
    // Unread depends on whether the read time is present, not on its value, so a zero must not be
    // taken for absent.
    const auto read = records::decode<NotificationInboxItem>(kItem + R"(,"deepLink":"/recurring","readAt":0})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->deepLink, "/recurring");
    EXPECT_FALSE(read->isUnread()) << "a read time of 0 is a read time";
}

TEST(NotificationRecords, InboxItemFailsWithoutAnyRequiredKey)
{
    for (const char *key : {"_id", "kind", "severity", "title", "body", "occurredAt"}) {
        std::string json = kItem + "}";
        // The quotes and the colon are part of the search, so a key is found only as a key and
        // never inside a value.
        const std::string needle = std::string("\"") + key + "\":";
        const auto at = json.find(needle);
        // Stops before replace(), which would throw if the key had not been found.
        ASSERT_NE(at, std::string::npos);
        // The key is renamed rather than cut out. The JSON stays well formed, so the decode can
        // only fail because the required key is missing.
        json.replace(at, needle.size(), "\"x\":");
        EXPECT_FALSE(records::decode<NotificationInboxItem>(json)) << key;
    }
}

// The first record has no "incomeAlerts" and must read as true, so records stored without the flag
// still decode. The other flags have no such default, which is why an object with only
// "inAppEnabled" fails.
TEST(NotificationRecords, PreferencesDefaultIncomeAlertsAndLeaveQuietHoursOpen)
{
    const auto prefs = records::decode<NotificationPreferences>(
        R"({"inAppEnabled":true,"deviceNotificationsEnabled":true,"emailEnabled":false,"upcomingBills":false,)"
        R"("budgetRisk":true,"syncIssues":true,"priceChanges":true,"householdClose":true,"timeZone":null})");
    ASSERT_TRUE(prefs);
    EXPECT_TRUE(prefs->incomeAlerts);
    EXPECT_FALSE(prefs->quietHoursStart);
    EXPECT_FALSE(prefs->quietHoursEnd);
    EXPECT_FALSE(prefs->timeZone);
    EXPECT_FALSE(prefs->hasQuietHours());
    EXPECT_FALSE(records::decode<NotificationPreferences>(R"({"inAppEnabled":true})"));

    // An explicit false must win over the default of true. The quiet hours run from 22 to 7, past
    // midnight, so a start later than the end still counts as having quiet hours.
    const auto quiet = records::decode<NotificationPreferences>(
        R"({"inAppEnabled":true,"deviceNotificationsEnabled":false,"emailEnabled":false,"upcomingBills":true,)"
        R"("budgetRisk":true,"syncIssues":true,"priceChanges":true,"householdClose":true,"incomeAlerts":false,)"
        R"("quietHoursStart":22,"quietHoursEnd":7,"timeZone":"Europe/Berlin"})");
    ASSERT_TRUE(quiet);
    EXPECT_FALSE(quiet->incomeAlerts);
    EXPECT_TRUE(quiet->hasQuietHours());
    EXPECT_EQ(quiet->timeZone, "Europe/Berlin");
}

TEST(NotificationRecords, DefaultsAreBuiltOnceWithTheDeviceZone)
{
    const NotificationPreferences &d = NotificationPreferences::defaults();
    EXPECT_TRUE(d.inAppEnabled);
    EXPECT_FALSE(d.deviceNotificationsEnabled);
    EXPECT_FALSE(d.emailEnabled);
    EXPECT_TRUE(d.upcomingBills && d.budgetRisk && d.syncIssues && d.priceChanges && d.householdClose && d.incomeAlerts);
    EXPECT_EQ(d.timeZone, QTimeZone::systemTimeZoneId().toStdString());
    // Compares addresses, not values: each call must return the same object, so a reference to it
    // stays valid and the time zone is read only when it is first built.
    EXPECT_EQ(&d, &NotificationPreferences::defaults());
}

// The fields are compared in the order email, browser, push. A missing channel fails the whole
// decode instead of being read as switched off.
TEST(NotificationRecords, DeliveryCapabilitiesNeedAllThreeChannels)
{
    const auto caps = records::decode<NotificationDeliveryCapabilities>(R"({"email":true,"browser":false,"push":true})");
    ASSERT_TRUE(caps);
    EXPECT_EQ(*caps, (NotificationDeliveryCapabilities{true, false, true}));
    EXPECT_FALSE(records::decode<NotificationDeliveryCapabilities>(R"({"email":true,"browser":false})"));
}

} // namespace
} // namespace fenlark::notifications
