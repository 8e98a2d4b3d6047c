// The embedded backend's notification and push functions, called straight through its function
// table: the demo inbox, read and clear per member, the household and recipient checks, the
// preferences round trip and device registration.
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/demo/DemoSeeds.h"
#include "localbackend/functions/notifications/NotificationFunctions.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// Fixture for the tests that run on one prepared demo household. It plants two extra notices, one
// in another household and one addressed to a single member, so each test can tell what the caller
// should see from what must stay hidden. Tests go through query() and mutate(), which act as
// owner1 unless another user is named.
class NotificationFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // The base runs first, because the backend and the household ids used just below come from
        // it.
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        // No userId here: only the household keeps this notice away from the demo members. The
        // tiny occurredAt, one millisecond after the epoch, would sort it behind any notice of a
        // normal date.
        foreign = db.insert(s("notifications"), {{s("householdId"), other}, {s("kind"), s("other")}, {s("severity"), s("info")},
                                                 {s("title"), s("Theirs")}, {s("body"), s("x")}, {s("occurredAt"), 1}});
        // Same household as the owner, but with a userId, so it is the member and not the
        // household that decides who reads it. This is the one notice by which the viewer's inbox
        // (6) exceeds the owner's (5).
        forViewer = db.insert(s("notifications"), {{s("householdId"), demo}, {s("userId"), s("viewer1")}, {s("kind"), s("other")},
                                                   {s("severity"), s("info")}, {s("title"), s("Only the viewer's")},
                                                   {s("body"), s("x")}, {s("occurredAt"), 2}});
        db.insert(s("users"), {{s("email"), s("pat@example.com")}});
    }

    // A refused call is recorded as a failure with its message, yet the test goes on with a null
    // value, which toArray() and toObject() turn into an empty array or object. Tests that expect
    // a refusal must use call() or mutate() instead.
    QJsonValue query(const char *name, const QJsonObject &args = {}, const QString &user = s("owner1"))
    {
        auto result = call(FunctionKind::Query, name, args, user);
        EXPECT_TRUE(result) << name << ": " << (result ? "" : result.error().message.toStdString());
        return result ? *result : QJsonValue();
    }
    // Reports only whether the mutation was accepted and records no failure itself, so the same
    // helper serves both the calls that must succeed and those that must be refused.
    bool mutate(const char *name, const QJsonObject &args = {}, const QString &user = s("owner1"))
    {
        return bool(call(FunctionKind::Mutation, name, args, user));
    }
    // The limit of 100 is far above the handful of notices in these tests, so the sizes compared
    // are not cut short by it.
    QJsonArray inbox(const QString &user = s("owner1")) { return query("notifications:listInbox", {{s("limit"), 100}}, user).toArray(); }
    // Unread means the readAt key is absent; its value is not looked at.
    static int unread(const QJsonArray &items)
    {
        return int(std::count_if(items.begin(), items.end(), [](const QJsonValue &v) { return !v.toObject().contains(s("readAt")); }));
    }

    QString foreign, forViewer;
};

// The paycheck's notice names the account it landed in: renamed, the notice reads the new name.
TEST_F(NotificationFunctionsTest, ANoticeNamingAnAccountReadsItsNameAfterARename)
{
    // Queries the inbox again on each call, so the texts before and after the rename come from
    // separate reads. With no such notice the result is an empty object, whose body is an empty
    // string and fails the check that follows.
    const auto paycheck = [&] {
        for (const auto &value : inbox())
            if (value.toObject().value(s("kind")).toString() == s("income_arrived"))
                return value.toObject();
        return QJsonObject();
    };
    const QString before = paycheck().value(s("body")).toString();
    ASSERT_TRUE(before.contains(s(" landed in Everyday Checking."))) << before.toStdString();
    QString checking;
    for (const auto &a : backend->store().select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
        if (a.value(s("name")).toString() == s("Everyday Checking"))
            checking = a.value(s("_id")).toString();
    // Without this stop, a missing account would show up as a refused update and hide the real
    // cause.
    ASSERT_FALSE(checking.isEmpty());
    ASSERT_TRUE(mutate("accounts:updateAccount", {{s("accountId"), checking}, {s("name"), s("Joint Checking")},
                                                  {s("type"), s("Checking")}, {s("visibility"), s("shared")},
                                                  {s("issuer"), s("")}, {s("last4"), s("")}, {s("isActive"), true}}));
    const QString after = paycheck().value(s("body")).toString();
    // The ending is compared with its full stop, so a name that was only partly replaced would not
    // pass.
    EXPECT_TRUE(after.endsWith(s(" landed in Joint Checking."))) << after.toStdString();
    EXPECT_FALSE(after.contains(s("Everyday Checking")));
}

TEST_F(NotificationFunctionsTest, DemoInboxIsNewestFirstWithSeveralKindsAndLinks)
{
    const QJsonArray items = inbox();
    ASSERT_EQ(items.size(), 5);
    QSet<QString> kinds;
    // Starts at the largest double so that the first item always passes; from then on each time
    // must be no later than the one before it. Equal times are allowed.
    double previous = std::numeric_limits<double>::max();
    int withLinks = 0;
    for (const auto &value : items) {
        const QJsonObject item = value.toObject();
        for (const char *key : {"_id", "kind", "severity", "title", "body", "occurredAt"})
            EXPECT_TRUE(item.contains(s(key))) << key;
        // The household id is a stored field that must not travel to the client.
        EXPECT_FALSE(item.contains(s("householdId")));
        EXPECT_LE(item.value(s("occurredAt")).toDouble(), previous);
        previous = item.value(s("occurredAt")).toDouble();
        kinds.insert(item.value(s("kind")).toString());
        withLinks += item.contains(s("deepLink")) ? 1 : 0;
        EXPECT_NE(item.value(s("_id")).toString(), foreign);
        EXPECT_NE(item.value(s("_id")).toString(), forViewer) << "meant for another member";
    }
    // With exactly five items, five kinds means that no kind appears twice.
    EXPECT_GE(kinds.size(), 5);
    EXPECT_GE(withLinks, 4);
    EXPECT_EQ(unread(items), 3);
    EXPECT_EQ(query("notifications:listInbox", {{s("limit"), 2}}).toArray().size(), 2);
    // The five shared notices plus the one addressed to the viewer.
    EXPECT_EQ(inbox(s("viewer1")).size(), 6);
}

// The inbox's welcome is dated when the household was made, its newest notice, not in a past
// the household never had.
TEST_F(NotificationFunctionsTest, TheWelcomeIsAsNewAsTheHousehold)
{
    const QJsonArray items = inbox();
    ASSERT_FALSE(items.isEmpty());
    // The list is newest first, so being the first item is the same as being the newest.
    EXPECT_EQ(items.first().toObject().value(s("title")).toString(), s("Welcome to notifications"));
}

TEST_F(NotificationFunctionsTest, ReadAndClearAreEachMembersOwn)
{
    // The newest unread one (the welcome comes read).
    const auto byId = [](const QJsonArray &items, const QString &id) {
        for (const QJsonValue &item : items)
            if (item.toObject().value(s("_id")).toString() == id)
                return item.toObject();
        // An id that is not in the list gives an empty object, which also has no readAt. Callers
        // must therefore check that the notice is there before they conclude that it is unread.
        return QJsonObject();
    };
    QString first;
    // Newest first, so the first item without readAt is the newest unread one. The loop stops
    // there to keep it.
    for (const QJsonValue &item : inbox())
        if (!item.toObject().contains(s("readAt"))) {
            first = item.toObject().value(s("_id")).toString();
            break;
        }
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(mutate("notifications:markRead", {{s("notificationId"), first}}));
    EXPECT_TRUE(byId(inbox(), first).contains(s("readAt")));
    // Presence is asserted first: a notice missing from the viewer's inbox would otherwise pass
    // the next check as unread.
    ASSERT_FALSE(byId(inbox(s("viewer1")), first).isEmpty());
    EXPECT_FALSE(byId(inbox(s("viewer1")), first).contains(s("readAt"))) << "the other member's stays unread";

    // The rest of the test builds on this step: with everything read, clearing one notice leaves 5
    // - 1 = 4, and clearRead then takes those four as well.
    ASSERT_TRUE(mutate("notifications:markAllRead"));
    EXPECT_EQ(unread(inbox()), 0);
    ASSERT_TRUE(mutate("notifications:clearNotification", {{s("notificationId"), first}}));
    EXPECT_EQ(inbox().size(), 4);
    ASSERT_TRUE(mutate("notifications:clearRead"));
    EXPECT_TRUE(inbox().isEmpty());
    // The viewer still has all six after the owner has cleared everything, so clearing hides a
    // notice from one member and does not delete the shared row.
    EXPECT_EQ(inbox(s("viewer1")).size(), 6);
}

TEST_F(NotificationFunctionsTest, OtherHouseholdsAndMembersNotificationsAreOutOfReach)
{
    // Three different reasons to refuse the owner: a notice of another household, one addressed to
    // another member, and an id that does not exist.
    for (const QString &id : {foreign, forViewer, s("missing")}) {
        EXPECT_FALSE(mutate("notifications:markRead", {{s("notificationId"), id}})) << id.toStdString();
        EXPECT_FALSE(mutate("notifications:clearNotification", {{s("notificationId"), id}})) << id.toStdString();
    }
    // The id refused to the owner a moment ago works for the viewer, which shows that the refusal
    // came from who asked and not from the row.
    EXPECT_TRUE(mutate("notifications:markRead", {{s("notificationId"), forViewer}}, s("viewer1")));
    const auto strangers = call(FunctionKind::Query, "notifications:listInbox", {}, s("stranger"));
    // A call that succeeds yields an empty code here, so it fails the comparison without touching
    // error() on a good result.
    EXPECT_EQ(strangers ? QString() : strangers.error().code(), s("NO_HOUSEHOLD"));
}

TEST_F(NotificationFunctionsTest, PreferencesRoundTripAndRefuseOddQuietHours)
{
    const QJsonObject defaults = query("notifications:getPreferences").toObject();
    EXPECT_TRUE(defaults.value(s("inAppEnabled")).toBool());
    // Quiet hours that were never set are left out of the answer altogether, not sent as zero,
    // which would read as midnight.
    EXPECT_FALSE(defaults.contains(s("quietHoursStart")));

    // The saved answer is compared with this object as a whole, so it has to hold exactly the keys
    // that getPreferences returns. A new preference must be added here too. The hours 22 to 7 run
    // past midnight, so a start later than the end is valid.
    QJsonObject args{{s("inAppEnabled"), true},   {s("deviceNotificationsEnabled"), true}, {s("emailEnabled"), false},
                     {s("upcomingBills"), false}, {s("budgetRisk"), true},                 {s("syncIssues"), true},
                     {s("priceChanges"), true},   {s("householdClose"), true},             {s("incomeAlerts"), false},
                     {s("quietHoursStart"), 22},  {s("quietHoursEnd"), 7},                 {s("timeZone"), s("UTC")}};
    ASSERT_TRUE(mutate("notifications:updatePreferences", args));
    const QJsonObject saved = query("notifications:getPreferences").toObject();
    EXPECT_EQ(saved, args);
    // Preferences belong to the member: the owner's quiet hours do not appear in the viewer's.
    EXPECT_FALSE(query("notifications:getPreferences", {}, s("viewer1")).toObject().contains(s("quietHoursStart")));

    // Hours run from 0 to 23, so 24 and -1 lie one step outside on either side. The end stays at a
    // valid 7, which leaves the start as the only cause of the refusal.
    for (const auto &[start, end] : {std::pair{24, 7}, std::pair{-1, 7}}) {
        args[s("quietHoursStart")] = start;
        args[s("quietHoursEnd")] = end;
        EXPECT_FALSE(mutate("notifications:updatePreferences", args)) << start;
    }
    args.remove(s("quietHoursEnd"));
    // Puts back a valid start after the loop left -1 there, so that the missing end is all that is
    // wrong.
    args[s("quietHoursStart")] = 22;
    EXPECT_FALSE(mutate("notifications:updatePreferences", args)) << "one bound alone";
}

TEST_F(NotificationFunctionsTest, DevicesRegisterOncePerInstallation)
{
    const QJsonObject device{{s("deviceId"), s("dev-1")}, {s("token"), s("0c0d")}, {s("environment"), s("production")},
                             {s("bundleId"), s("app.fenlark.Fenlark")}};
    EXPECT_FALSE(query("notifications:getDeliveryCapabilities").toObject().value(s("push")).toBool());
    ASSERT_TRUE(mutate("pushNotifications:registerDevice", device));
    // Repeating the same registration succeeds but leaves one row, so a client may register again
    // without piling up devices.
    ASSERT_TRUE(mutate("pushNotifications:registerDevice", device));
    EXPECT_EQ(backend->store().documents(s("pushDevices")).size(), 1);
    EXPECT_TRUE(query("notifications:getDeliveryCapabilities").toObject().value(s("push")).toBool());
    // The push capability is answered for the caller, so the owner's device does not turn it on
    // for the viewer.
    EXPECT_FALSE(query("notifications:getDeliveryCapabilities", {}, s("viewer1")).toObject().value(s("push")).toBool());
    // Unregistering a device id that the caller does not hold is accepted and changes nothing; the
    // row count below shows that the owner's registration survives.
    ASSERT_TRUE(mutate("pushNotifications:unregisterDevice", {{s("deviceId"), s("dev-1")}}, s("viewer1")));
    EXPECT_EQ(backend->store().documents(s("pushDevices")).size(), 1) << "only the caller's own registration goes";
    ASSERT_TRUE(mutate("pushNotifications:unregisterDevice", {{s("deviceId"), s("dev-1")}}));
    EXPECT_TRUE(backend->store().documents(s("pushDevices")).isEmpty());
    EXPECT_FALSE(mutate("pushNotifications:registerDevice", device, s("stranger"))) << "no household, no registration";
}

// A notice told from a member's private account reaches that member alone, over the wire: the
// partner's paycheck and bill name their account to the partner only, the owner's own spending
// counts in the owner's budget notice only. Each member reads one notice of a kind, with the
// figures of their own budget page, and one not meant for them is not found by id.
TEST_F(NotificationFunctionsTest, PrivateAccountsNoticesAreTheirOwnersAlone)
{
    auto &db = backend->store();
    // Makes neighbour1 a member of the other household, so the same run can check that household's
    // inbox over the wire.
    db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
    const QString partnerId = db.select(DocumentQuery::from(s("users")).where(DocumentKey::Person, s("partner@demo.fenlark"))).first().value(s("_id")).toString();
    // Finds a row of the demo household by name and returns the first match, or an empty string if
    // there is none.
    const auto idNamed = [&](const char *table, const char *name) {
        for (const auto &d : db.select(DocumentQuery::from(s(table)).inHousehold(demo)))
            if (d.value(s("name")).toString() == s(name))
                return d.value(s("_id")).toString();
        return QString();
    };
    const QString theirs = idNamed("accounts", "Jordan's Checking"), mine = idNamed("accounts", "Personal Savings");
    // The order inside this write matters. The old notices go first, so that what the inboxes show
    // later comes from the new seeding alone; the private rows go in next; the seeding runs last,
    // when those rows are already in the store. The viewer's planted notice goes as well, while
    // the one in the other household stays.
    backend->server().write([&] {
        for (const auto &n : db.select(DocumentQuery::from(s("notifications")).inHousehold(demo)))
            db.remove(s("notifications"), n.value(s("_id")).toString());
        // Each row is dated 15 March 2025, the day the notices are seeded for, and carries its
        // month as a separate field that has to agree with the date.
        const auto row = [&](const QString &account, const char *type, double amount, const char *category, const char *text) {
            db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), account}, {s("date"), s("2025-03-15")},
                                          {s("month"), s("2025-03")}, {s("amount"), amount}, {s("type"), s(type)},
                                          {s("categoryId"), idNamed("categories", category)}, {s("description"), s(text)}});
        };
        // An amount unlikely to occur elsewhere, so that finding "7,777.77" in a notice points to
        // this paycheck.
        row(theirs, "Income", 7777.77, "Salary", "LIGHTHOUSE PAYROLL");
        // Expenses are negative. This one alone lifts the owner's Shopping spending to at least
        // 5000, the mark that the loop below tests for.
        row(mine, "Expense", -5000, "Shopping", "Harbor Antiques");
        // Due on the 15th, the very day the notices are seeded for.
        db.insert(s("recurringSeries"), {{s("householdId"), demo}, {s("name"), s("Lighthouse Storage")}, {s("accountId"), theirs},
                                         {s("amount"), 89.0}, {s("cadence"), s("monthly")}, {s("dayOfMonth"), 15}, {s("status"), s("confirmed")}});
        localbackend::demo::seedNotificationsDemo(db, demo, QDateTime(QDate(2025, 3, 15), QTime(12, 0)));
    });

    // Signs a user in on a connection of their own. The check is EXPECT because GoogleTest's
    // ASSERT macros can only be used in functions that return void, and this one returns the
    // member.
    const auto member = [&](const QString &user) {
        auto m = std::make_unique<fixture::LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        EXPECT_TRUE(m->signIn()) << user.toStdString();
        return m;
    };
    const auto owner = member(s("owner1")), viewer = member(s("viewer1")), partner = member(partnerId), neighbour = member(s("neighbour1"));
    // Both layers of the reply must hold before its value is read; otherwise the failure is
    // recorded and the inbox counts as empty.
    const auto inboxOf = [](fixture::LoopbackMember &who) {
        const auto reply = who.query("notifications:listInbox", {{s("limit"), 100}});
        EXPECT_TRUE(reply && *reply);
        return reply && *reply ? (*reply)->toArray() : QJsonArray();
    };
    // Captures the amount spent and the category name. The pattern is left open at the end because
    // the wording after "budget" varies with the days left.
    const QRegularExpression spent(s(R"(^You've spent \$([\d,.]+) of your \$[\d,.]+ (.+) budget)"));
    struct Reader {
        const char *name;
        fixture::LoopbackMember *who;
        bool isPartner, isOwner;
    };
    // Collects the ids in the partner's inbox; the owner's are taken out later to leave the
    // notices that are private to the partner.
    QSet<QString> partnersNotices;
    const QJsonArray ownersInbox = inboxOf(*owner);
    for (const Reader &r : {Reader{"owner", owner.get(), false, true}, Reader{"viewer", viewer.get(), false, false},
                            Reader{"partner", partner.get(), true, false}}) {
        SCOPED_TRACE(r.name);
        QString text;
        QSet<QString> kinds;
        // Stays at 0 unless the reader's budget notice is about Shopping, so a member warned about
        // another category, or about none, counts as not seeing the owner's spending.
        double shopping = 0;
        const QJsonArray items = r.isOwner ? ownersInbox : inboxOf(*r.who);
        for (const auto &item : items) {
            const QJsonObject n = item.toObject();
            // Titles and bodies are joined with line breaks, so a searched phrase cannot arise
            // from the end of one and the start of the next.
            text += n.value(s("title")).toString() + s("\n") + n.value(s("body")).toString() + s("\n");
            kinds.insert(n.value(s("kind")).toString());
            if (r.isPartner)
                partnersNotices.insert(n.value(s("_id")).toString());
            const QRegularExpressionMatch m = spent.match(n.value(s("body")).toString());
            if (n.value(s("kind")).toString() != s("budget_risk") || !m.hasMatch())
                continue;
            // The English locale accepts the comma between thousands: "5,000.00" is read as 5000.
            const double actual = QLocale(QLocale::English).toDouble(m.captured(1));
            if (m.captured(2) == s("Shopping"))
                shopping = actual;
            // Asked over the same member's connection, because the figures may differ between
            // members: the notice has to match the page its own reader would open.
            const auto breakdown = r.who->query("analytics:getCurrentMonthBudgetBreakdown", {{s("month"), s("2025-03")}});
            ASSERT_TRUE(breakdown && *breakdown);
            for (const auto &row : (*breakdown)->toArray()) {
                if (row.toObject().value(s("categoryName")).toString() == m.captured(2)) {
                    EXPECT_DOUBLE_EQ(actual, row.toObject().value(s("actual")).toDouble());
                }
            }
        }
        EXPECT_EQ(kinds.size(), items.size()) << "one notice of each kind";
        // Comparing with isPartner checks both directions at once: the partner must find each of
        // these texts, and the owner and the viewer must find none of them.
        for (const char *partners : {"Jordan's Checking", "7,777.77", "Lighthouse Storage"})
            EXPECT_EQ(text.contains(s(partners)), r.isPartner) << partners;
        EXPECT_EQ(shopping >= 5000, r.isOwner) << "the owner's own spending, in the owner's notice alone";
    }
    const QJsonArray next = inboxOf(*neighbour);
    ASSERT_EQ(next.size(), 1) << "their own household's notice alone";
    EXPECT_EQ(next.first().toObject().value(s("_id")).toString(), foreign);
    // What remains are notices that the partner can read and the owner cannot.
    for (const auto &item : ownersInbox)
        partnersNotices.remove(item.toObject().value(s("_id")).toString());
    // An empty set would let the loop below pass without checking a single id.
    ASSERT_FALSE(partnersNotices.isEmpty());
    for (const QString &id : std::as_const(partnersNotices))
        EXPECT_EQ(fixture::LoopbackMember::refusalCode(owner->mutate("notifications:markRead", {{s("notificationId"), id}})), s("NOT_FOUND"));
}

// The demo household generated for `today`, asked at noon of that day by its owner.
struct DemoDay
{
    // The options are built from the argument, and backend is declared after today, so the members
    // are initialised in the order written here.
    explicit DemoDay(const QDate &day)
        : today(day)
        , backend(optionsFor(day))
    {
    }

    // Static because it runs while the object is still being constructed. It sets the backend's
    // clock to the given day, on which the demo's dates depend.
    static LocalBackend::Options optionsFor(const QDate &day)
    {
        LocalBackend::Options options;
        options.clock = fenlark::testing::clockAt(day, fenlark::testing::kRunning);
        return options;
    }

    // Call this before query(), and stop the test if it returns false. The member row is added
    // after the backend has started, since the household it names is read from the store; it is
    // what makes owner1 a member there.
    bool start()
    {
        if (!backend.start())
            return false;
        const QString household = backend.store().documents(s("households")).first().value(s("_id")).toString();
        backend.store().insert(s("members"), {{s("householdId"), household}, {s("userId"), s("owner1")}, {s("role"), s("owner")}});
        return true;
    }

    // Noon in UTC, the moment that query() hands to the functions as the current time.
    qint64 noon() const { return QDateTime(today, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch(); }

    // Calls the function table directly, with the arguments as compact JSON text and a new context
    // for each call. A refusal is recorded as a failure and gives a null value, so the test can
    // carry on.
    QJsonValue query(const char *name, const QJsonObject &args = {})
    {
        CallContext ctx{backend.store(), backend.tokens(), Identity{s("owner1"), 0}, {}, {}, noon()};
        auto result = backend.functions().call(FunctionKind::Query, s(name),
                                               QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString(), ctx);
        EXPECT_TRUE(result) << name;
        return result ? *result : QJsonValue();
    }

    QDate today;
    LocalBackend backend;
};

// A bill paid in its window is done for that window: on the day a demo bill is paid (and on a
// day after it), neither the upcoming list nor the bell offers it for this month again.
TEST(DemoNotificationStory, ABillPaidThisMonthIsNotUpcomingAgain)
{
    for (const QDate &today : {QDate(2025, 3, 18), QDate(2025, 3, 1), QDate(2025, 3, 3), QDate(2025, 3, 7), QDate(2025, 3, 19)}) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        DemoDay day(today);
        ASSERT_TRUE(day.start());
        LocalBackend &backend = day.backend;
        const auto query = [&](const char *name, const QJsonObject &args = {}) { return day.query(name, args); };
        // Written like the month field of the transactions, for example "2025-03", so the two can
        // be compared as text.
        const QString month = today.toString(s("yyyy-MM"));
        QSet<QString> paidSeries;
        QStringList paidNames;
        // A transaction that carries a recurringSeriesId is a payment of that bill. Ids are kept
        // for the upcoming list and descriptions for the notices, which are matched by title.
        for (const auto &t : backend.store().documents(s("transactions")))
            if (t.contains(s("recurringSeriesId")) && t.value(s("month")).toString() == month) {
                paidSeries.insert(t.value(s("recurringSeriesId")).toString());
                paidNames.append(t.value(s("description")).toString());
            }
        // With no paid bill in the month, the checks below would have nothing to compare and would
        // pass anyway.
        ASSERT_FALSE(paidSeries.isEmpty());
        for (const auto &value : query("insights:getUpcomingRecurring").toObject().value(s("items")).toArray()) {
            const QJsonObject item = value.toObject();
            if (paidSeries.contains(item.value(s("seriesId")).toString())) {
                // The first seven characters of an ISO date are its year and month. These are
                // padded with zeros, so text order is date order: "2025-04" is greater than
                // "2025-03" and passes, while a second due date in March fails.
                EXPECT_GT(item.value(s("dueDate")).toString().left(7), month) << item.value(s("displayName")).toString().toStdString();
            }
        }
        for (const auto &value : query("notifications:listInbox", {{s("limit"), 100}}).toArray()) {
            const QJsonObject item = value.toObject();
            if (item.value(s("kind")).toString() != s("upcoming_bill"))
                continue;
            // A bill's title starts with its name, as in "<name> due tomorrow", so a paid bill's
            // description must not open any of them.
            for (const QString &name : std::as_const(paidNames))
                EXPECT_FALSE(item.value(s("title")).toString().startsWith(name)) << item.value(s("title")).toString().toStdString();
        }
    }
}

// The demo's notifications tell the household's own story: on any day, the figures and days they
// quote are the ones the pages' queries give for that day.
TEST(DemoNotificationStory, FiguresAndDaysAreThoseThePagesShowThatDay)
{
    const auto number = [](const QString &text) { return QLocale(QLocale::English).toDouble(text); };
    // The days cover different places in a month: the middle, the first week, two days before the
    // end of a 30-day month, and the last day of a 31-day month, when the budget notice uses its
    // other wording.
    for (const QDate &today : {QDate(2025, 3, 15), QDate(2025, 3, 6), QDate(2024, 11, 28), QDate(2025, 7, 31)}) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        DemoDay day(today);
        ASSERT_TRUE(day.start());
        LocalBackend &backend = day.backend;
        const auto query = [&](const char *name, const QJsonObject &args = {}) { return day.query(name, args); };
        // Holds one notice per kind; a second of the same kind would replace the first. The checks
        // below look each notice up by its kind.
        QHash<QString, QJsonObject> byKind;
        for (const auto &item : query("notifications:listInbox", {{s("limit"), 100}}).toArray())
            byKind.insert(item.toObject().value(s("kind")).toString(), item.toObject());
        EXPECT_FALSE(byKind.contains(s("sync_issue"))) << "the demo's links are healthy";

        // The budget at risk: the category page's breakdown for this month.
        const QJsonArray breakdown =
            query("analytics:getCurrentMonthBudgetBreakdown", {{s("month"), today.toString(s("yyyy-MM"))}}).toArray();
        // Bills paid as planned put no budget at risk.
        QSet<QString> bills;
        for (const auto &load : query("recurring:getCategoryRecurringLoad").toArray())
            bills.insert(load.toObject().value(s("categoryId")).toString());
        double highest = 0;
        // Rows without a budget are passed over, as are categories that carry recurring bills. The
        // largest share among the others decides whether there should be a notice at all.
        for (const auto &row : breakdown)
            if (row.toObject().value(s("budgeted")).toDouble() > 0 && !bills.contains(row.toObject().value(s("categoryId")).toString()))
                highest = std::max(highest, row.toObject().value(s("percentUsed")).toDouble());
        // Tested in both directions: at 80 percent or more the notice must exist, and at 79.9 it
        // must not.
        ASSERT_EQ(byKind.contains(s("budget_risk")), highest >= 80) << highest;
        if (byKind.contains(s("budget_risk"))) {
            // Four groups: spent, budgeted, category and days left. On the last day of the month
            // the second wording matches and the fourth group stays empty.
            const QRegularExpressionMatch m =
                QRegularExpression(s(R"(^You've spent \$([\d,.]+) of your \$([\d,.]+) (.+) budget (?:with (\d+) days? left in the month|and the month ends today)\.$)"))
                    .match(byKind[s("budget_risk")].value(s("body")).toString());
            ASSERT_TRUE(m.hasMatch()) << byKind[s("budget_risk")].value(s("body")).toString().toStdString();
            const auto row = std::find_if(breakdown.begin(), breakdown.end(), [&](const QJsonValue &r) {
                return r.toObject().value(s("categoryName")).toString() == m.captured(3);
            });
            ASSERT_NE(row, breakdown.end());
            EXPECT_DOUBLE_EQ(number(m.captured(1)), row->toObject().value(s("actual")).toDouble());
            EXPECT_DOUBLE_EQ(number(m.captured(2)), row->toObject().value(s("budgeted")).toDouble());
            // The notice has to be about the category with the highest share, not just any that is
            // past the threshold.
            EXPECT_DOUBLE_EQ(row->toObject().value(s("percentUsed")).toDouble(), highest);
            // On 28 November this is 30 - 28 = 2. On 31 July it is 0, which is also what toInt()
            // gives for the empty group.
            EXPECT_EQ(m.captured(4).toInt(), today.daysInMonth() - today.day()) << "none captured on the month's last day";
            // Exactly 100 percent is not yet over budget.
            EXPECT_EQ(byKind[s("budget_risk")].value(s("title")).toString().endsWith(s("over budget")), highest > 100);
        }

        // The next bill: the upcoming list's soonest item that is still to come.
        const QJsonArray upcoming = query("insights:getUpcomingRecurring").toObject().value(s("items")).toArray();
        // Takes the first item that fits, which is the soonest only because the list comes in
        // order of due date. Overdue items are skipped, and the window includes both ends: on 15
        // March it runs from the 15th to the 22nd.
        std::optional<QJsonObject> next;
        for (const auto &item : upcoming) {
            const QDate due = QDate::fromString(item.toObject().value(s("dueDate")).toString(), Qt::ISODate);
            if (!item.toObject().value(s("overdue")).toBool() && due >= today && today.daysTo(due) <= 7) {
                next = item.toObject();
                break;
            }
        }
        ASSERT_EQ(byKind.contains(s("upcoming_bill")), next.has_value());
        if (next) {
            const QDate due = QDate::fromString(next->value(s("dueDate")).toString(), Qt::ISODate);
            const QJsonObject bill = byKind[s("upcoming_bill")];
            const QString name = next->value(s("displayName")).toString();
            // Picks the title's wording: 0 gives "due today", 1 "due tomorrow", and 3 "due in 3
            // days".
            const qint64 days = today.daysTo(due);
            EXPECT_EQ(bill.value(s("title")).toString(),
                      name + (days == 0 ? s(" due today") : days == 1 ? s(" due tomorrow") : s(" due in %1 days").arg(days)));
            // The account part is optional. If it is absent, the third group is empty, which
            // equals the empty string read from an item that has no accountName.
            const QRegularExpressionMatch m = QRegularExpression(s(R"(^(.+) will take \$([\d,.]+)(?: from (.+))? on (\w+), (\w+) (\d+)\.$)"))
                                                  .match(bill.value(s("body")).toString());
            ASSERT_TRUE(m.hasMatch()) << bill.value(s("body")).toString().toStdString();
            EXPECT_EQ(m.captured(1), name);
            EXPECT_DOUBLE_EQ(number(m.captured(2)), next->value(s("amount")).toDouble());
            EXPECT_EQ(m.captured(3), next->value(s("accountName")).toString());
            EXPECT_EQ(m.captured(4), QLocale(QLocale::English).dayName(due.dayOfWeek()));
            EXPECT_EQ(m.captured(5), QLocale(QLocale::English).monthName(due.month()));
            EXPECT_EQ(m.captured(6).toInt(), due.day());
            // What the body says, as fields the app words it from.
            const QJsonObject fields = bill.value(s("bill")).toObject();
            EXPECT_EQ(fields.value(s("name")).toString(), name);
            EXPECT_DOUBLE_EQ(fields.value(s("amount")).toDouble(), next->value(s("amount")).toDouble());
            EXPECT_EQ(fields.value(s("dueDay")).toString(), due.toString(Qt::ISODate));
            EXPECT_EQ(fields.value(s("accountName")).toString(), next->value(s("accountName")).toString());
        }

        // The paycheck: the newest salary on the transactions page, in its account.
        const QJsonObject paid = byKind.value(s("income_arrived"));
        ASSERT_FALSE(paid.isEmpty());
        // Begins empty, so its date is an empty string and any dated paycheck is later. ISO dates
        // compare correctly as text, and paychecks dated after today are left out because they
        // have not arrived yet.
        QJsonObject newest;
        for (const auto &t : backend.store().documents(s("transactions")))
            if (t.value(s("description")).toString() == s("ACME CORP PAYROLL") && t.value(s("date")).toString() <= today.toString(Qt::ISODate)
                && t.value(s("date")).toString() > newest.value(s("date")).toString())
                newest = t;
        const QRegularExpressionMatch m = QRegularExpression(s(R"(^\$([\d,.]+) landed in (.+)\.$)")).match(paid.value(s("body")).toString());
        ASSERT_TRUE(m.hasMatch()) << paid.value(s("body")).toString().toStdString();
        EXPECT_DOUBLE_EQ(number(m.captured(1)), newest.value(s("amount")).toDouble());
        QString account;
        // The name is taken from the accounts query and matched by id, so the notice must use the
        // name that the accounts page shows.
        for (const auto &a : query("accounts:getAccounts").toArray())
            if (a.toObject().value(s("_id")) == newest.value(s("accountId")))
                account = a.toObject().value(s("name")).toString();
        EXPECT_EQ(m.captured(2), account);
        EXPECT_EQ(paid.value(s("deepLink")).toString(), s("/transactions?transaction=") + newest.value(s("_id")).toString())
            << "its link opens the deposit";
        // A notice must not be dated later than the moment the inbox is read, even when the
        // paycheck came that same day.
        EXPECT_LE(paid.value(s("occurredAt")).toDouble(), double(day.noon()));
        // The time is turned back into a date in UTC, the zone that noon() uses; another zone
        // could move it to a neighbouring day.
        EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(qint64(paid.value(s("occurredAt")).toDouble()), Qt::UTC).date().toString(Qt::ISODate),
                  newest.value(s("date")).toString());

        // Last month by its name, and by its key for the app to name.
        EXPECT_TRUE(byKind.value(s("household_close")).value(s("body")).toString().contains(
            QLocale(QLocale::English).monthName(today.addMonths(-1).month()) + s("'s spending")));
        // addMonths() shortens the day where the earlier month has fewer: 31 July gives 30 June
        // and so "2025-06", where going back 31 days or fewer could stay in July or miss the
        // month.
        EXPECT_EQ(byKind.value(s("household_close")).value(s("month")).toString(), today.addMonths(-1).toString(s("yyyy-MM")));
    }
}

} // namespace
} // namespace fenlark::localbackend
