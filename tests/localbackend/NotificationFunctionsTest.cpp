// The embedded backend's notification and push functions, called straight through its function
// table: the demo inbox, read and clear per member, the household and recipient checks, the
// preferences round trip and device registration.
#include "DemoHouseholdTest.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <limits>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// Adds two notifications that owner1 must not see to the demo household's own: one in another
// household, one addressed to viewer1. The tests act as owner1 unless they name another user, and
// count on exact inbox sizes, so a change to the seeded notifications changes the expected
// numbers.
class NotificationFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first: the lines below need its backend and its household ids.
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        foreign = db.insert(s("notifications"), {{s("householdId"), other}, {s("kind"), s("other")}, {s("severity"), s("info")},
                                                 {s("title"), s("Theirs")}, {s("body"), s("x")}, {s("occurredAt"), 1}});
        forViewer = db.insert(s("notifications"), {{s("householdId"), demo}, {s("userId"), s("viewer1")}, {s("kind"), s("other")},
                                                   {s("severity"), s("info")}, {s("title"), s("Only the viewer's")},
                                                   {s("body"), s("x")}, {s("occurredAt"), 2}});
        db.insert(s("users"), {{s("email"), s("pat@example.com")}});
    }

    // A refused query fails the test but does not stop it, since gtest's ASSERT macros cannot be
    // used in a function that returns a value. The caller then goes on with a null value, which
    // reads as an empty object or array.
    QJsonValue query(const char *name, const QJsonObject &args = {}, const QString &user = s("owner1"))
    {
        auto result = call(FunctionKind::Query, name, args, user);
        EXPECT_TRUE(result) << name << ": " << (result ? "" : result.error().message.toStdString());
        return result ? *result : QJsonValue();
    }
    // Reports only whether the call was accepted. The reason for a refusal is dropped, so the
    // tests below show that something is refused, not why.
    bool mutate(const char *name, const QJsonObject &args = {}, const QString &user = s("owner1"))
    {
        return bool(call(FunctionKind::Mutation, name, args, user));
    }
    // The limit of 100 is well above the seeded count, so the sizes checked are those of the whole
    // inbox.
    QJsonArray inbox(const QString &user = s("owner1")) { return query("notifications:listInbox", {{s("limit"), 100}}, user).toArray(); }
    // An item counts as unread when it has no readAt key at all; the key's value is not looked at.
    static int unread(const QJsonArray &items)
    {
        return int(std::count_if(items.begin(), items.end(), [](const QJsonValue &v) { return !v.toObject().contains(s("readAt")); }));
    }

    // Ids of the two added notifications, filled in by SetUp().
    QString foreign, forViewer;
};

TEST_F(NotificationFunctionsTest, DemoInboxIsNewestFirstWithSeveralKindsAndLinks)
{
    const QJsonArray items = inbox();
    ASSERT_EQ(items.size(), 6);
    QSet<QString> kinds;
    // Starts at the largest double so that the first item passes the order check. Equal times also
    // pass, since the check is "not later than the one before".
    double previous = std::numeric_limits<double>::max();
    int withLinks = 0;
    for (const auto &value : items) {
        const QJsonObject item = value.toObject();
        for (const char *key : {"_id", "kind", "severity", "title", "body", "occurredAt"})
            EXPECT_TRUE(item.contains(s(key))) << key;
        // The household id is a stored field that must not reach the caller.
        EXPECT_FALSE(item.contains(s("householdId")));
        EXPECT_LE(item.value(s("occurredAt")).toDouble(), previous);
        previous = item.value(s("occurredAt")).toDouble();
        kinds.insert(item.value(s("kind")).toString());
        withLinks += item.contains(s("deepLink")) ? 1 : 0;
        EXPECT_NE(item.value(s("_id")).toString(), foreign);
        EXPECT_NE(item.value(s("_id")).toString(), forViewer) << "meant for another member";
    }
    EXPECT_GE(kinds.size(), 5);
    EXPECT_GE(withLinks, 4);
    EXPECT_EQ(unread(items), 3);
    EXPECT_EQ(query("notifications:listInbox", {{s("limit"), 2}}).toArray().size(), 2);
    // The viewer gets the six that the owner sees plus the one addressed to viewer1.
    EXPECT_EQ(inbox(s("viewer1")).size(), 7);
}

TEST_F(NotificationFunctionsTest, ReadAndClearAreEachMembersOwn)
{
    const QString first = inbox().first().toObject().value(s("_id")).toString();
    // Read state is kept per member, so this must leave the viewer's copy of the inbox alone.
    ASSERT_TRUE(mutate("notifications:markRead", {{s("notificationId"), first}}));
    EXPECT_TRUE(inbox().first().toObject().contains(s("readAt")));
    EXPECT_FALSE(inbox(s("viewer1")).first().toObject().contains(s("readAt"))) << "the other member's stays unread";

    ASSERT_TRUE(mutate("notifications:markAllRead"));
    EXPECT_EQ(unread(inbox()), 0);
    // Clearing takes a single item out of the owner's inbox: 6 become 5.
    ASSERT_TRUE(mutate("notifications:clearNotification", {{s("notificationId"), first}}));
    EXPECT_EQ(inbox().size(), 5);
    // Empties the inbox only because markAllRead ran before it; the five items left all carry
    // readAt by now.
    ASSERT_TRUE(mutate("notifications:clearRead"));
    EXPECT_TRUE(inbox().isEmpty());
    // Still 7, so the owner's clearing hid the items from the owner and did not delete them for
    // the household.
    EXPECT_EQ(inbox(s("viewer1")).size(), 7);
}

TEST_F(NotificationFunctionsTest, OtherHouseholdsAndMembersNotificationsAreOutOfReach)
{
    // Three ids owner1 cannot use: one from another household, one for another member and one that
    // does not exist.
    for (const QString &id : {foreign, forViewer, s("missing")}) {
        EXPECT_FALSE(mutate("notifications:markRead", {{s("notificationId"), id}})) << id.toStdString();
        EXPECT_FALSE(mutate("notifications:clearNotification", {{s("notificationId"), id}})) << id.toStdString();
    }
    // The counterpart to the loop: the same id works for the member it is addressed to, so the
    // refusal above depended on the caller.
    EXPECT_TRUE(mutate("notifications:markRead", {{s("notificationId"), forViewer}}, s("viewer1")));
    // query() also expects success here, so a user outside the household gets an empty list and
    // not an error.
    EXPECT_TRUE(inbox(s("stranger")).isEmpty());
}

TEST_F(NotificationFunctionsTest, PreferencesRoundTripAndRefuseOddQuietHours)
{
    // Read before anything is saved, so these are the values a member starts with. Quiet hours are
    // absent, not zero.
    const QJsonObject defaults = query("notifications:getPreferences").toObject();
    EXPECT_TRUE(defaults.value(s("inAppEnabled")).toBool());
    EXPECT_FALSE(defaults.contains(s("quietHoursStart")));

    // Quiet hours from 22 to 7 have a start later than their end, and must be accepted as they
    // are.
    QJsonObject args{{s("inAppEnabled"), true},   {s("deviceNotificationsEnabled"), true}, {s("emailEnabled"), false},
                     {s("upcomingBills"), false}, {s("budgetRisk"), true},                 {s("syncIssues"), true},
                     {s("priceChanges"), true},   {s("householdClose"), true},             {s("incomeAlerts"), false},
                     {s("quietHoursStart"), 22},  {s("quietHoursEnd"), 7},                 {s("timeZone"), s("UTC")}};
    ASSERT_TRUE(mutate("notifications:updatePreferences", args));
    const QJsonObject saved = query("notifications:getPreferences").toObject();
    // Compares the whole object, so a field that is added, lost or changed on the way through the
    // store fails the test.
    EXPECT_EQ(saved, args);
    EXPECT_FALSE(query("notifications:getPreferences", {}, s("viewer1")).toObject().contains(s("quietHoursStart")));

    // 24 and -1 lie just outside the hours 0 to 23. The end stays at a valid 7, so the start alone
    // causes the refusal.
    for (const auto &[start, end] : {std::pair{24, 7}, std::pair{-1, 7}}) {
        args[s("quietHoursStart")] = start;
        args[s("quietHoursEnd")] = end;
        EXPECT_FALSE(mutate("notifications:updatePreferences", args)) << start;
    }
    args.remove(s("quietHoursEnd"));
    // The loop left -1 here. Without a valid start the call would be refused for that and not for
    // the missing end.
    args[s("quietHoursStart")] = 22;
    EXPECT_FALSE(mutate("notifications:updatePreferences", args)) << "one bound alone";
}

TEST_F(NotificationFunctionsTest, DevicesRegisterOncePerInstallation)
{
    const QJsonObject device{{s("deviceId"), s("dev-1")}, {s("token"), s("0c0d")}, {s("environment"), s("production")},
                             {s("bundleId"), s("app.fenlark.Fenlark")}};
    EXPECT_FALSE(query("notifications:getDeliveryCapabilities").toObject().value(s("push")).toBool());
    ASSERT_TRUE(mutate("pushNotifications:registerDevice", device));
    // Repeats the same registration on purpose: the second call must succeed too and leave one
    // document, not two.
    ASSERT_TRUE(mutate("pushNotifications:registerDevice", device));
    EXPECT_EQ(backend->store().documents(s("pushDevices")).size(), 1);
    EXPECT_TRUE(query("notifications:getDeliveryCapabilities").toObject().value(s("push")).toBool());
    // The push capability follows the caller's own devices, so the owner's registration does not
    // turn it on for the viewer.
    EXPECT_FALSE(query("notifications:getDeliveryCapabilities", {}, s("viewer1")).toObject().value(s("push")).toBool());
    // Unregistering a device the caller does not hold is accepted but removes nothing, as the
    // count below shows.
    ASSERT_TRUE(mutate("pushNotifications:unregisterDevice", {{s("deviceId"), s("dev-1")}}, s("viewer1")));
    EXPECT_EQ(backend->store().documents(s("pushDevices")).size(), 1) << "only the caller's own registration goes";
    ASSERT_TRUE(mutate("pushNotifications:unregisterDevice", {{s("deviceId"), s("dev-1")}}));
    EXPECT_TRUE(backend->store().documents(s("pushDevices")).isEmpty());
    // Uses the same device data that worked for the owner, so the user is the only difference.
    EXPECT_FALSE(mutate("pushNotifications:registerDevice", device, s("stranger"))) << "no household, no registration";
}

} // namespace
} // namespace fenlark::localbackend
