// The notification store over the facade on a fake client: its binding to a scope, the three
// live subscriptions, the inbox retry, the push follow-up of preferences, and the inbox,
// preference, quiet-hour and permission operations with their argument maps and failure texts.
#include "NotificationHarness.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::notifications::testing {
namespace {

using Status = NotificationAuthorizationStatus;

// Parses the JSON argument text of a recorded call. The expectation is not fatal: a missing call
// marks the test failed and yields an empty object, so the caller goes on comparing without
// reading an empty optional.
QJsonObject argsOf(const std::optional<backend::testing::FakeBackendClient::Request> &call)
{
    EXPECT_TRUE(call);
    return call ? QJsonDocument::fromJson(QByteArray::fromStdString(call->args)).object() : QJsonObject();
}

// Gives the position of the first request with this name, or the number of requests when there is
// none. A missing request therefore sorts after the present ones, and an order check only means
// something once both requests are known to exist.
std::size_t indexOf(const backend::testing::StoreHarness &s, const std::string &name)
{
    const auto all = s.h.client->requests();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name)
            return i;
    return all.size();
}

TEST(NotificationStore, BindsOnceToAScopeAndFollowsItsThreeFeeds)
{
    NotificationHarness n;
    // Two ids carry the fenlark.notification. prefix and one does not, so the removal check below
    // can tell a filtered removal from one that clears everything.
    n.center.pending = {QStringLiteral("fenlark.notification.a"), QStringLiteral("other.b"), QStringLiteral("fenlark.notification.c")};
    n.configure();
    EXPECT_EQ(n.s.queries(kPreferencesQuery), 1u);
    EXPECT_EQ(n.s.queries(kInboxQuery), 1u);
    EXPECT_EQ(n.s.queries(kChannelsQuery), 1u);
    // The counts above have shown each query to be present, so neither index is the not-found
    // value here. The subscriptions must go out as preferences, inbox, channels.
    EXPECT_LT(indexOf(n.s, kPreferencesQuery), indexOf(n.s, kInboxQuery));
    EXPECT_LT(indexOf(n.s, kInboxQuery), indexOf(n.s, kChannelsQuery));
    EXPECT_EQ(n.s.h.live(kInboxQuery)->args, R"({"limit":100})");
    // One removal call carries both ids, in their pending order. The size is asserted first
    // because the next line reads element 0.
    ASSERT_EQ(n.center.removals.size(), 1u);
    EXPECT_EQ(n.center.removals[0], QStringList({QStringLiteral("fenlark.notification.a"), QStringLiteral("fenlark.notification.c")}));
    EXPECT_EQ(n.center.delegate(), &n.delegate);
    EXPECT_TRUE(n.push.scope().isComplete());

    EXPECT_FALSE(n.store.hasLoadedInbox());
    n.sendInbox("");
    EXPECT_TRUE(n.store.hasLoadedInbox()) << "an empty list counts as loaded";
    // Item a has no read time, b was read at 0 and c at 5. Only a is unread, so the presence of a
    // read time decides, not whether it is above zero.
    n.sendInbox(itemJson("a", 3000) + "," + itemJson("b", 2000, 0) + "," + itemJson("c", 1000, 5));
    EXPECT_EQ(n.store.inboxCount(), 3);
    EXPECT_EQ(n.store.unreadCount(), 1) << "a read time of 0 is read";
    n.s.send(kChannelsQuery, R"({"email":true,"browser":false,"push":false})");
    ASSERT_TRUE(n.store.deliveryCapabilities());
    EXPECT_TRUE(n.store.deliveryCapabilities()->email);

    // Binding again with equal arguments must be a complete no-op: the generation stays, no second
    // inbox query goes out, the three items remain and pending notifications are not removed a
    // second time.
    const auto generation = n.store.scopeGeneration();
    n.configure();
    EXPECT_EQ(n.store.scopeGeneration(), generation) << "the same facade and scope change nothing";
    EXPECT_EQ(n.s.queries(kInboxQuery), 1u);
    EXPECT_EQ(n.store.inboxCount(), 3);
    EXPECT_EQ(n.center.removals.size(), 1u);
}

TEST(NotificationStore, AScopeWithoutHouseholdResetsAndSubscribesNothing)
{
    NotificationHarness n;
    n.configure();
    // Each feed first gets a value that differs from the reset state. Without that, the checks
    // after the second binding would pass on a store that had never loaded anything.
    n.s.send(kPreferencesQuery, preferencesJson(false, R"(,"quietHoursStart":22,"quietHoursEnd":7)"));
    n.sendInbox(itemJson("a", 1000));
    n.s.send(kChannelsQuery, R"({"email":true,"browser":true,"push":true})");
    ASSERT_TRUE(n.store.hasQuietHours());

    // A user without an organization makes the scope incomplete. The store must drop what it held
    // and cancel its feeds, and the inbox query count stays at 1 because nothing is subscribed for
    // such a scope.
    n.configure("user_1", nullptr);
    EXPECT_TRUE(n.store.inbox().empty());
    EXPECT_FALSE(n.store.hasLoadedInbox());
    EXPECT_EQ(n.store.preferences(), NotificationPreferences::defaults());
    EXPECT_FALSE(n.store.deliveryCapabilities());
    EXPECT_FALSE(n.s.h.live(kInboxQuery)) << "the old scope's feeds are cancelled";
    EXPECT_FALSE(n.s.h.live(kPreferencesQuery));
    EXPECT_EQ(n.s.queries(kInboxQuery), 1u);
}

TEST(NotificationStore, InboxFailuresRetryAfterGrowingDelaysUntilAValueArrives)
{
    NotificationHarness n;
    n.configure();
    n.sendInbox(itemJson("a", 1000));
    std::size_t subscriptions = 1;
    // The delay doubles from 5 to 40; the next doubling would be 80, but 60 is expected, and the
    // second 60 shows that the limit holds. Each pass fails the subscription that the pass before
    // it opened.
    for (const long long delay : {5, 10, 20, 40, 60, 60}) {
        n.s.fail(kInboxQuery);
        // The whole vector is compared, so exactly one timer may be pending. A timer left over
        // from an earlier failure would show up as a second entry.
        EXPECT_EQ(n.timers.pendingSeconds(), std::vector<long long>{delay});
        EXPECT_EQ(n.store.inboxCount(), 1) << "the last list stays on display";
        EXPECT_TRUE(n.store.hasLoadedInbox());
        n.timers.fire();
        n.s.pump();
        // The expected count is raised before it is compared: the first pass expects 2 queries and
        // the sixth expects 7, so each retry opens exactly one new subscription.
        EXPECT_EQ(n.s.queries(kInboxQuery), ++subscriptions);
    }
    // An empty list is enough to end the failure sequence. The attempt counter returns to 0, so
    // the next failure waits 5 seconds instead of 60.
    n.sendInbox("");
    EXPECT_EQ(n.store.inboxRetryAttempts(), 0);
    n.s.fail(kInboxQuery);
    EXPECT_EQ(n.timers.pendingSeconds(), std::vector<long long>{5}) << "a value starts the sequence again";
}

TEST(NotificationStore, ARetryOfAnEarlierScopeDoesNothing)
{
    NotificationHarness n;
    n.configure();
    n.s.fail(kInboxQuery);
    ASSERT_EQ(n.timers.pendingSeconds(), std::vector<long long>{5});
    // The household changes while the 5-second retry armed for org_1 is still outstanding.
    n.configure("user_1", "org_2");
    n.s.reply(kUnregister, "null"); // the old household's registration is withdrawn first
    const std::size_t before = n.s.queries(kInboxQuery);
    // One inbox query for each of the two scopes. If the old retry still acted when its time came,
    // the count at the end would be 3.
    EXPECT_EQ(before, 2u);
    n.timers.fire(std::chrono::seconds(5));
    n.s.pump();
    EXPECT_EQ(n.s.queries(kInboxQuery), before);
}

TEST(NotificationStore, PreferencesDriveThePushServiceOnlyWhenTheyChange)
{
    NotificationHarness n;
    n.center.status = Status::Authorized;
    n.configure();
    // The spy is attached after the binding, so it counts only the signals that the values sent
    // below cause.
    QSignalSpy changed(&n.store, &NotificationStore::preferencesChanged);
    n.s.send(kPreferencesQuery, preferencesJson(true));
    EXPECT_TRUE(n.store.preferences().deviceNotificationsEnabled);
    EXPECT_TRUE(n.push.isEnabled());
    EXPECT_EQ(n.registrar.registrations, 1);
    n.s.send(kPreferencesQuery, preferencesJson(true));
    EXPECT_EQ(n.registrar.registrations, 1) << "an equal value is dropped";
    EXPECT_EQ(changed.count(), 1);

    // A local save puts the value in first; the feed's differing value still runs the follow-up.
    NotificationPreferences saved = n.store.preferences();
    // The feed then sends the same hours, 21 to 6, together with a time zone. The count is read
    // after both steps, so the save and the feed value together may add only one registration,
    // from 1 to 2.
    saved.quietHoursStart = 21;
    saved.quietHoursEnd = 6;
    n.store.updatePreferences(saved);
    n.s.send(kPreferencesQuery, preferencesJson(true, R"(,"quietHoursStart":21,"quietHoursEnd":6,"timeZone":"UTC")"));
    EXPECT_EQ(n.registrar.registrations, 2);

    n.center.status = Status::Ephemeral;
    // This value lacks the quiet hours of the one before it. The difference matters, because an
    // equal value would be dropped and the follow-up would never look at the new permission
    // status.
    n.s.send(kPreferencesQuery, preferencesJson(true));
    n.s.reply(kUnregister, "null");
    EXPECT_FALSE(n.push.isEnabled()) << "an ephemeral permission is no permission";
    EXPECT_EQ(n.store.authorizationStatus(), Status::Ephemeral);
}

// One row of the table below. The runner receives both the unread and the read item, so an action
// can pick the one it applies to, and the completion callback is handed in by the test.
struct InboxActionCase
{
    const char *name;
    std::function<void(NotificationStore &, const NotificationInboxItem &unread, const NotificationInboxItem &read, NotificationStore::Done)> run;
    const char *function;
    const char *notificationId; // nullptr: an empty map
    const char *failure;
};

TEST(NotificationStore, InboxActionsSendTheirCallAndReportFailures)
{
    const InboxActionCase cases[] = {
        {"markRead", [](auto &s, auto &u, auto &, auto d) { s.markRead(u, d); }, "notifications:markRead", "u1",
         "Could not mark this notification as read."},
        {"clearNotification", [](auto &s, auto &, auto &r, auto d) { s.clearNotification(r, d); },
         "notifications:clearNotification", "r1", "Could not clear this notification."},
        {"clearRead", [](auto &s, auto &, auto &, auto d) { s.clearRead(d); }, "notifications:clearRead", nullptr,
         "Could not clear read notifications."},
        {"markAllRead", [](auto &s, auto &, auto &, auto d) { s.markAllRead(d); }, "notifications:markAllRead", nullptr,
         "Could not mark notifications as read."},
    };
    for (const InboxActionCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case keeps call counts and the failure text of one action from
        // leaking into the next.
        NotificationHarness n;
        n.configure();
        n.sendInbox(itemJson("u1", 2000) + "," + itemJson("r1", 1000, 1500));
        // The items are copied out of the inbox, so they stay valid whatever the store does to its
        // list while the actions run.
        const NotificationInboxItem unread = n.store.inbox()[0], read = n.store.inbox()[1];
        int done = 0;
        c.run(n.store, unread, read, [&done] { ++done; });
        n.s.pump();
        ASSERT_EQ(n.s.h.calls(c.function), 1u);
        const QJsonObject args = argsOf(n.s.h.call(c.function));
        if (c.notificationId)
            EXPECT_EQ(args, QJsonObject({{QStringLiteral("notificationId"), QString::fromLatin1(c.notificationId)}}));
        else
            EXPECT_TRUE(args.isEmpty());
        EXPECT_EQ(done, 0) << "waits for the backend";
        n.s.refuse(c.function, "nope");
        EXPECT_EQ(done, 1);
        // The backend's own text, "nope", is not what the user sees; each action has its fixed
        // sentence. The callback runs after a failure too, so it says only that the action has
        // ended, not that it worked.
        EXPECT_EQ(n.store.preferenceErrorMessage(), c.failure);
        EXPECT_EQ(n.store.unreadCount(), 1) << "nothing changes locally";

        // A later action does not clear the text; a success leaves it too.
        c.run(n.store, unread, read, {});
        n.s.reply(c.function, "null");
        EXPECT_EQ(n.store.preferenceErrorMessage(), c.failure);
    }
}

TEST(NotificationStore, InboxActionsWithNothingToDoSendNothing)
{
    NotificationHarness n;
    n.configure();
    n.sendInbox(itemJson("r1", 1000, 1500));
    int done = 0;
    // r1 is already read, so there is nothing to mark, singly or all together. The list is then
    // replaced by a single unread item, which leaves clearRead nothing to clear.
    n.store.markRead(n.store.inbox()[0], [&done] { ++done; });
    n.store.markAllRead([&done] { ++done; });
    n.sendInbox(itemJson("u1", 1000));
    n.store.clearRead([&done] { ++done; });
    n.s.pump();
    // The callback still runs when no call is sent; a caller that waits for it before going on
    // would otherwise hang.
    EXPECT_EQ(done, 3);
    for (const char *function : {"notifications:markRead", "notifications:markAllRead", "notifications:clearRead"})
        EXPECT_EQ(n.s.h.calls(function), 0u) << function;
    EXPECT_FALSE(n.store.preferenceErrorMessage());
}

TEST(NotificationStore, SavingSendsEveryFlagTheDeviceZoneAndOnlyPresentQuietHours)
{
    NotificationHarness n;
    n.configure();
    NotificationPreferences value = NotificationPreferences::defaults();
    value.emailEnabled = true;
    value.budgetRisk = false;
    // The value names Tokyo, yet UTC is expected in the call: the device's zone is sent in place
    // of the stored one. The local value keeps Tokyo, as the comparison two lines down shows.
    value.timeZone = "Asia/Tokyo";
    n.store.updatePreferences(value);
    EXPECT_EQ(n.store.preferences(), value) << "shown at once, before the backend answers";
    n.s.pump();
    const QJsonObject args = argsOf(n.s.h.call("notifications:updatePreferences"));
    // The full object is compared, so an extra key fails as well. The defaults have no quiet
    // hours, and neither of their two keys may appear, not even as null.
    const QJsonObject expected{
        {QStringLiteral("inAppEnabled"), true},   {QStringLiteral("deviceNotificationsEnabled"), false},
        {QStringLiteral("emailEnabled"), true},   {QStringLiteral("upcomingBills"), true},
        {QStringLiteral("budgetRisk"), false},    {QStringLiteral("syncIssues"), true},
        {QStringLiteral("priceChanges"), true},   {QStringLiteral("householdClose"), true},
        {QStringLiteral("incomeAlerts"), true},   {QStringLiteral("timeZone"), QStringLiteral("UTC")},
    };
    EXPECT_EQ(args, expected);
    n.s.refuse("notifications:updatePreferences", "down");
    EXPECT_EQ(n.store.preferenceErrorMessage(), "Notification preferences could not be saved.");
    EXPECT_EQ(n.store.preferences(), value) << "the unsaved value stays";
}

TEST(NotificationStore, QuietHoursFillTheMissingBound)
{
    using Hour = std::optional<std::int64_t>;
    struct Case
    {
        const char *name;
        // This text is spliced in behind the other keys of the JSON object, hence the leading
        // comma in the non-empty cases.
        const char *stored; // the quiet-hour keys of the stored preferences
        std::function<void(NotificationStore &)> change;
        Hour start, end;
    };
    // A missing start becomes 22 and a missing end 7, but a stored bound goes before the default:
    // with 20 to 6 stored, a new start of 21 alone gives 21 to 6, not 21 to 7. Switching off drops
    // both bounds.
    const Case cases[] = {
        {"on with only a start", R"(,"quietHoursStart":23)", [](auto &s) { s.setQuietHoursEnabled(true); }, 23, 7},
        {"off", R"(,"quietHoursStart":23)", [](auto &s) { s.setQuietHoursEnabled(false); }, {}, {}},
        {"on with none", "", [](auto &s) { s.setQuietHoursEnabled(true); }, 22, 7},
        {"an end alone", "", [](auto &s) { s.setQuietHours({}, 6); }, 22, 6},
        {"a start over stored hours", R"(,"quietHoursStart":20,"quietHoursEnd":6)", [](auto &s) { s.setQuietHours(21, {}); }, 21, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NotificationHarness n;
        n.configure();
        n.s.send(kPreferencesQuery, preferencesJson(false, c.stored));
        c.change(n.store);
        n.s.pump();
        const QJsonObject args = argsOf(n.s.h.call("notifications:updatePreferences"));
        // Presence is checked apart from the value. A missing key reads as -1 below, the same
        // number that an absent expected hour turns into, so the value check alone would not tell
        // a missing key from a sent -1.
        EXPECT_EQ(args.contains(QStringLiteral("quietHoursStart")), c.start.has_value());
        EXPECT_EQ(args.contains(QStringLiteral("quietHoursEnd")), c.end.has_value());
        EXPECT_EQ(args.value(QStringLiteral("quietHoursStart")).toInt(-1), c.start.value_or(-1));
        EXPECT_EQ(args.value(QStringLiteral("quietHoursEnd")).toInt(-1), c.end.value_or(-1));
        EXPECT_EQ(n.store.preferences().quietHoursStart, c.start);
        EXPECT_EQ(n.store.preferences().quietHoursEnd, c.end);
    }
}

TEST(NotificationStore, TurningDeviceNotificationsOnAsksOnlyWhenNotAllowed)
{
    struct Case
    {
        const char *name;
        Status status;
        bool grants;
        std::optional<QString> requestError;
        int prompts;
        const char *failure; // nullptr: saved and push enabled
    };
    // The first two rows set grants to false, so a needless prompt would lead to a refusal. The
    // last row grants but also reports an error, which shows that the error wins. A denied status
    // still leads to one request.
    const Case cases[] = {
        {"authorized", Status::Authorized, false, {}, 0, nullptr},
        {"provisional", Status::Provisional, false, {}, 0, nullptr},
        {"granted on asking", Status::NotDetermined, true, {}, 1, nullptr},
        {"refused", Status::Denied, false, {}, 1, "Allow notifications in iPhone Settings to receive alerts on this device."},
        {"request failed", Status::NotDetermined, true, QStringLiteral("no service"), 1,
         "Notification permission could not be requested."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NotificationHarness n;
        n.center.status = c.status;
        n.center.grants = c.grants;
        n.center.requestError = c.requestError;
        n.configure();
        // The stored preference starts as off, so a later true can only come from the permission
        // request.
        n.s.send(kPreferencesQuery, preferencesJson(false));
        int done = 0;
        n.store.requestPermission(true, [&done] { ++done; });
        n.s.pump();
        EXPECT_EQ(n.center.prompts, c.prompts);
        if (c.failure) {
            // Without permission the callback runs with no backend call to wait for, and neither
            // the preference nor the push registration changes.
            EXPECT_EQ(done, 1);
            EXPECT_EQ(n.store.preferenceErrorMessage(), c.failure);
            EXPECT_EQ(n.s.h.calls("notifications:updatePreferences"), 0u);
            EXPECT_FALSE(n.store.preferences().deviceNotificationsEnabled);
            EXPECT_EQ(n.registrar.registrations, 0);
            continue;
        }
        EXPECT_TRUE(n.store.preferences().deviceNotificationsEnabled);
        EXPECT_TRUE(argsOf(n.s.h.call("notifications:updatePreferences")).value(QStringLiteral("deviceNotificationsEnabled")).toBool());
        // With permission the callback waits for the answer to the save, and the refusal counts as
        // that answer.
        EXPECT_EQ(done, 0);
        n.s.refuse("notifications:updatePreferences", "down");
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(n.push.isEnabled()) << "push is told even after a failed save";
        EXPECT_EQ(n.registrar.registrations, 1);
    }
}

TEST(NotificationStore, TurningDeviceNotificationsOffWithdrawsEvenWhenTheSaveFails)
{
    NotificationHarness n;
    n.center.status = Status::Authorized;
    n.configure();
    // Push is switched on through the feed and given a token, so that there is a live registration
    // to withdraw.
    n.s.send(kPreferencesQuery, preferencesJson(true));
    n.registrar.deliver(QByteArray(2, '\x0f'));
    n.s.pump();
    ASSERT_TRUE(n.push.isEnabled());
    // The list is filled only now, after the binding, so the removal checked at the end comes from
    // switching off. The id y lacks the prefix and must be left alone.
    n.center.pending = {QStringLiteral("fenlark.notification.x"), QStringLiteral("y")};
    int done = 0;
    n.store.requestPermission(false, [&done] { ++done; });
    n.s.pump();
    EXPECT_FALSE(n.store.preferences().deviceNotificationsEnabled);
    n.s.refuse("notifications:updatePreferences", "down");
    EXPECT_EQ(n.store.preferenceErrorMessage(), "Notification preferences could not be saved.");
    EXPECT_FALSE(n.push.isEnabled());
    EXPECT_EQ(argsOf(n.s.h.call(kUnregister)), QJsonObject({{QStringLiteral("deviceId"), QString::fromStdString(n.push.deviceId())}}));
    n.s.reply(kUnregister, "null");
    // Two calls were answered, a refused save and a withdrawal, but the callback has run only
    // once.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(n.registrar.unregistrations, 1);
    EXPECT_FALSE(n.push.deviceToken());
    EXPECT_EQ(n.center.removals.back(), QStringList{QStringLiteral("fenlark.notification.x")});
}

} // namespace
} // namespace fenlark::notifications::testing
