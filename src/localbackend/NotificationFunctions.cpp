/*
 * Serves a user's notification inbox, notification preferences and push device registrations out
 * of the local document store, and fills a demo household's inbox. Notifications are shared by a
 * household, while what one user has read or cleared lives in that user's own receipts; inboxOf
 * joins the two. Listing and bulk marking go through inboxOf, marking a single item through
 * visibleNotification, and both kinds of marking end in markReceipt. The caller's user and
 * household are taken from the call context, not from the arguments. registerNotificationFunctions
 * ties the handlers to their public names and argument specs.
 */
#include "localbackend/NotificationFunctions.h"

#include "localbackend/FunctionTable.h"
#include "localbackend/LocalDocumentStore.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

const QString kNotifications = u"notifications"_s;
const QString kReceipts = u"notificationReceipts"_s;
const QString kPreferences = u"notificationPreferences"_s;
const QString kDevices = u"pushDevices"_s;

// One list drives the argument spec, the writing and the reading of the flags. A flag added here
// also needs a default in getPreferences, or the reply lacks it until the user has saved
// preferences.
const QStringList kPreferenceFlags{u"inAppEnabled"_s,  u"deviceNotificationsEnabled"_s, u"emailEnabled"_s,
                                   u"upcomingBills"_s, u"budgetRisk"_s,                 u"syncIssues"_s,
                                   u"priceChanges"_s,  u"householdClose"_s,             u"incomeAlerts"_s};

FunctionFailure invalid(const QString &text) { return FunctionFailure::code(u"INVALID_ARGUMENT"_s, text); }

// Milliseconds since the epoch. A positive time in the context wins over the system clock, so all
// stamps of such a call agree; otherwise the clock is read at each use.
double nowOf(const CallContext &ctx)
{
    return ctx.nowMs > 0 ? double(ctx.nowMs) : double(QDateTime::currentMSecsSinceEpoch());
}

// Empty when the call carries no identity.
QString userOf(const CallContext &ctx) { return ctx.identity ? ctx.identity->userId : QString(); }

// Visible to the caller: in the caller's household and meant for all members or the caller.
bool isForCaller(const CallContext &ctx, const QJsonObject &n)
{
    // The empty check comes first because a document without a householdId also reads as an empty
    // string and would otherwise match a caller who has no household.
    if (ctx.householdId.isEmpty() || n.value(u"householdId"_s).toString() != ctx.householdId)
        return false;
    // A missing userId reads as an empty string, which stands for all members of the household.
    const QString recipient = n.value(u"userId"_s).toString();
    return recipient.isEmpty() || recipient == userOf(ctx);
}

// Selects the caller's receipts by user and compares the notification id in memory. inboxOf calls
// this for each visible notification, so its work grows with both counts.
std::optional<QJsonObject> receiptOf(const CallContext &ctx, const QString &notificationId)
{
    for (const QJsonObject &r : ctx.db.select(DocumentQuery::from(kReceipts).where(DocumentKey::Person, userOf(ctx))))
        if (r.value(u"notificationId"_s).toString() == notificationId)
            return r;
    return std::nullopt;
}

void markReceipt(CallContext &ctx, const QString &notificationId, const QString &field)
{
    // The first stamp wins: marking an item read at 10:00 and again at 11:00 keeps 10:00. Read and
    // cleared stamps share one receipt, so a later clear patches the receipt that reading created
    // instead of adding a second.
    if (auto receipt = receiptOf(ctx, notificationId)) {
        if (!receipt->contains(field))
            ctx.db.patch(kReceipts, receipt->value(u"_id"_s).toString(), {{field, nowOf(ctx)}});
        return;
    }
    ctx.db.insert(kReceipts, {{u"notificationId"_s, notificationId}, {u"userId"_s, userOf(ctx)}, {field, nowOf(ctx)}});
}

// A notification as one user sees it. An empty readAt means unread, and markInbox relies on
// exactly that to choose its entries.
struct InboxEntry
{
    QJsonObject notification;
    std::optional<double> readAt;
};

// The caller's inbox, newest first.
std::vector<InboxEntry> inboxOf(const CallContext &ctx)
{
    std::vector<InboxEntry> entries;
    for (const QJsonObject &n : ctx.householdDocs(kNotifications)) {
        if (!isForCaller(ctx, n))
            continue;
        const auto receipt = receiptOf(ctx, n.value(u"_id"_s).toString());
        // Clearing hides the item from this user only; the notification itself stays for the other
        // members.
        if (receipt && receipt->contains(u"clearedAt"_s))
            continue;
        std::optional<double> readAt;
        // A receipt's own time goes before the default. A receipt without readAt still falls
        // through to readByDefault.
        if (receipt && receipt->contains(u"readAt"_s))
            readAt = receipt->value(u"readAt"_s).toDouble();
        else if (n.value(u"readByDefault"_s).toBool())
            readAt = n.value(u"occurredAt"_s).toDouble(); // demo items that start out read
        entries.push_back({n, readAt});
    }
    // Entries with the same time keep the order the store gave them, so repeated listings agree. A
    // missing occurredAt counts as 0 and sorts last.
    std::stable_sort(entries.begin(), entries.end(), [](const InboxEntry &a, const InboxEntry &b) {
        return a.notification.value(u"occurredAt"_s).toDouble() > b.notification.value(u"occurredAt"_s).toDouble();
    });
    return entries;
}

// An unknown id and a notification meant for someone else give the same empty result, so markOne
// answers both with the same not-found.
std::optional<QJsonObject> visibleNotification(const CallContext &ctx, const QJsonObject &args)
{
    const auto n = ctx.owned(kNotifications, args.value(u"notificationId"_s).toString());
    if (!n || !isForCaller(ctx, *n))
        return std::nullopt;
    return n;
}

FunctionResult listInbox(CallContext &ctx, const QJsonObject &args)
{
    // No limit means 50. Otherwise 500 becomes 200 and -3 becomes 0, which lists nothing. A
    // fraction rounds up in effect: with 2.5 the loop stops once 3 items are out.
    const double limit = args.contains(u"limit"_s) ? std::clamp(args.value(u"limit"_s).toDouble(), 0.0, 200.0) : 50;
    QJsonArray out;
    for (const InboxEntry &entry : inboxOf(ctx)) {
        if (double(out.size()) >= limit)
            break;
        const QJsonObject &n = entry.notification;
        QJsonObject item{{u"_id"_s, n.value(u"_id"_s)},          {u"kind"_s, n.value(u"kind"_s)},
                         {u"severity"_s, n.value(u"severity"_s)}, {u"title"_s, n.value(u"title"_s)},
                         {u"body"_s, n.value(u"body"_s)},         {u"occurredAt"_s, n.value(u"occurredAt"_s)}};
        // Optional fields are left out of the item instead of being sent as null, so a reader can
        // test for the key.
        if (n.contains(u"deepLink"_s))
            item.insert(u"deepLink"_s, n.value(u"deepLink"_s));
        if (entry.readAt)
            item.insert(u"readAt"_s, *entry.readAt);
        out.append(item);
    }
    return QJsonValue(out);
}

// Preferences belong to a user within a household: the same user can hold different ones in
// another household.
std::optional<QJsonObject> storedPreferences(const CallContext &ctx)
{
    const auto found = ctx.db.select(ctx.inHousehold(kPreferences).where(DocumentKey::Person, userOf(ctx)));
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

FunctionResult getPreferences(CallContext &ctx, const QJsonObject &)
{
    // Defaults for a user who has saved nothing. Stored values are laid over them key by key, so a
    // flag missing from the stored document keeps its default.
    QJsonObject out{{u"inAppEnabled"_s, true},    {u"deviceNotificationsEnabled"_s, false}, {u"emailEnabled"_s, false},
                    {u"upcomingBills"_s, true},   {u"budgetRisk"_s, true},                  {u"syncIssues"_s, true},
                    {u"priceChanges"_s, true},    {u"householdClose"_s, true},              {u"incomeAlerts"_s, true}};
    if (const auto stored = storedPreferences(ctx)) {
        for (const QString &flag : kPreferenceFlags)
            if (stored->contains(flag))
                out.insert(flag, stored->value(flag));
        // These have no defaults; the reply carries them only once they are stored.
        for (const QString &key : {u"quietHoursStart"_s, u"quietHoursEnd"_s, u"timeZone"_s})
            if (stored->contains(key))
                out.insert(key, stored->value(key));
    }
    return QJsonValue(out);
}

FunctionResult getDeliveryCapabilities(CallContext &ctx, const QJsonObject &)
{
    const auto user = ctx.db.get(u"users"_s, userOf(ctx));
    // A caller without a user document, or with an empty address, cannot be reached by e-mail.
    const bool hasEmail = user && !user->value(u"email"_s).toString().isEmpty();
    // Counts the user's devices whatever household they were registered under.
    const bool hasDevice = ctx.db.count(DocumentQuery::from(kDevices).where(DocumentKey::Person, userOf(ctx))) > 0;
    return QJsonValue(QJsonObject{{u"email"_s, hasEmail}, {u"browser"_s, false}, {u"push"_s, hasDevice}});
}

// Stamps `field` ("readAt", "clearedAt") on the caller's receipt of the named notification.
FunctionResult markOne(CallContext &ctx, const QJsonObject &args, const QString &field)
{
    // The visibility check must come before the write, since markReceipt stamps whatever id it is
    // given.
    const auto n = visibleNotification(ctx, args);
    if (!n)
        return Unexpected(FunctionFailure::notFound());
    markReceipt(ctx, n->value(u"_id"_s).toString(), field);
    return QJsonValue(QJsonValue::Null);
}

// Stamps `field` on the caller's receipt of every inbox entry that is read (or unread).
FunctionResult markInbox(CallContext &ctx, bool whereRead, const QString &field)
{
    // inboxOf returns a finished list, so the receipts written in the loop do not disturb it.
    // Entries already cleared are not in that list and keep their stamps.
    for (const InboxEntry &entry : inboxOf(ctx))
        if (entry.readAt.has_value() == whereRead)
            markReceipt(ctx, entry.notification.value(u"_id"_s).toString(), field);
    return QJsonValue(QJsonValue::Null);
}

FunctionResult markRead(CallContext &ctx, const QJsonObject &args) { return markOne(ctx, args, u"readAt"_s); }
FunctionResult clearNotification(CallContext &ctx, const QJsonObject &args) { return markOne(ctx, args, u"clearedAt"_s); }
FunctionResult markAllRead(CallContext &ctx, const QJsonObject &) { return markInbox(ctx, false, u"readAt"_s); }
// Takes items that are read by default too: such an item has no receipt yet, so it gets one
// holding only clearedAt, which is enough for inboxOf to drop it.
FunctionResult clearRead(CallContext &ctx, const QJsonObject &) { return markInbox(ctx, true, u"clearedAt"_s); }

FunctionResult updatePreferences(CallContext &ctx, const QJsonObject &args)
{
    if (ctx.householdId.isEmpty())
        return Unexpected(FunctionFailure::notFound());
    // Built in full on each update instead of being merged with the stored document. Quiet hours
    // left out of the arguments are therefore not carried over, which is how a user turns them
    // off.
    QJsonObject doc{{u"userId"_s, userOf(ctx)}, {u"householdId"_s, ctx.householdId}};
    for (const QString &flag : kPreferenceFlags)
        doc.insert(flag, args.value(flag).toBool());
    for (const QString &key : {u"quietHoursStart"_s, u"quietHoursEnd"_s}) {
        if (!args.contains(key))
            continue;
        // 0 to 23 are accepted: 22 passes, 22.5 fails because int(22.5) is 22, and 24 is out of
        // range. The range is tested first, so the conversion to int only sees small numbers.
        const double hour = args.value(key).toDouble();
        if (hour < 0 || hour > 23 || hour != double(int(hour)))
            return Unexpected(invalid(u"Quiet hours are whole hours of the day."_s));
        doc.insert(key, int(hour));
    }
    // Quiet hours need both ends.
    if (doc.contains(u"quietHoursStart"_s) != doc.contains(u"quietHoursEnd"_s))
        return Unexpected(invalid(u"Quiet hours need a start and an end."_s));
    doc.insert(u"timeZone"_s, args.value(u"timeZone"_s));
    // Replacing the stored document keeps it at one per user and household, which
    // storedPreferences counts on when it takes the first match.
    if (const auto stored = storedPreferences(ctx))
        ctx.db.replace(kPreferences, stored->value(u"_id"_s).toString(), doc);
    else
        ctx.db.insert(kPreferences, doc);
    return QJsonValue(QJsonValue::Null);
}

// Looks only among the caller's own registrations, so the same device registered by another user
// is neither returned nor removed through this.
QList<QJsonObject> devicesOf(const CallContext &ctx, const QString &deviceId)
{
    auto devices = ctx.db.select(DocumentQuery::from(kDevices).where(DocumentKey::Person, userOf(ctx)));
    devices.removeIf([&](const QJsonObject &d) { return d.value(u"deviceId"_s).toString() != deviceId; });
    return devices;
}

FunctionResult registerDevice(CallContext &ctx, const QJsonObject &args)
{
    if (ctx.householdId.isEmpty())
        return Unexpected(FunctionFailure::notFound());
    const QString deviceId = args.value(u"deviceId"_s).toString();
    const QString token = args.value(u"token"_s).toString();
    // The upper bounds are inclusive: a device id of 64 UTF-16 units passes and one of 65 is
    // refused. The check comes before the removal below, so a bad request leaves the old
    // registration in place.
    if (deviceId.isEmpty() || deviceId.size() > 64 || token.isEmpty() || token.size() > 512)
        return Unexpected(invalid(u"Not a device registration."_s));
    // One registration per installation and user: the newest token, household and app win.
    for (const QJsonObject &old : devicesOf(ctx, deviceId))
        ctx.db.remove(kDevices, old.value(u"_id"_s).toString());
    ctx.db.insert(kDevices, {{u"userId"_s, userOf(ctx)},
                             {u"householdId"_s, ctx.householdId},
                             {u"deviceId"_s, deviceId},
                             {u"token"_s, token},
                             {u"environment"_s, args.value(u"environment"_s)},
                             {u"bundleId"_s, args.value(u"bundleId"_s)},
                             {u"registeredAt"_s, nowOf(ctx)}});
    return QJsonValue(QJsonValue::Null);
}

FunctionResult unregisterDevice(CallContext &ctx, const QJsonObject &args)
{
    // With no match the loop does nothing and the call still succeeds, so unregistering twice is
    // harmless. No household is needed, as devices are found by user.
    for (const QJsonObject &old : devicesOf(ctx, args.value(u"deviceId"_s).toString()))
        ctx.db.remove(kDevices, old.value(u"_id"_s).toString());
    return QJsonValue(QJsonValue::Null);
}

} // namespace

void registerNotificationFunctions(FunctionTable &t)
{
    const ArgSpec notificationId{u"notificationId"_s, ArgKind::String};
    const ArgSpec deviceId{u"deviceId"_s, ArgKind::String};
    std::vector<ArgSpec> preferenceArgs;
    // Taking the flags from the shared list keeps the declared arguments in step with what
    // updatePreferences reads.
    for (const QString &flag : kPreferenceFlags)
        preferenceArgs.push_back({flag, ArgKind::Boolean});
    preferenceArgs.push_back({u"quietHoursStart"_s, ArgKind::Number, true});
    preferenceArgs.push_back({u"quietHoursEnd"_s, ArgKind::Number, true});
    preferenceArgs.push_back({u"timeZone"_s, ArgKind::String});
    // Handlers that only read are registered as queries, those that write to the store as
    // mutations.
    t.add(u"notifications:getPreferences"_s, query({}, getPreferences));
    t.add(u"notifications:getDeliveryCapabilities"_s, query({}, getDeliveryCapabilities));
    t.add(u"notifications:listInbox"_s, query({{u"limit"_s, ArgKind::Number, true}}, listInbox));
    t.add(u"notifications:markRead"_s, mutation({notificationId}, markRead));
    t.add(u"notifications:clearNotification"_s, mutation({notificationId}, clearNotification));
    t.add(u"notifications:markAllRead"_s, mutation({}, markAllRead));
    t.add(u"notifications:clearRead"_s, mutation({}, clearRead));
    // The argument list is moved away here and must not be used further down.
    t.add(u"notifications:updatePreferences"_s, mutation(std::move(preferenceArgs), updatePreferences));
    t.add(u"pushNotifications:registerDevice"_s,
          mutation({deviceId, {u"token"_s, ArgKind::String}, {u"environment"_s, ArgKind::String}, {u"bundleId"_s, ArgKind::String}},
                   registerDevice));
    t.add(u"pushNotifications:unregisterDevice"_s, mutation({deviceId}, unregisterDevice));
}

void seedNotificationsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    // Anchored to the present when the demo is today's, so the inbox reads naturally.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Both sides are UTC dates. At 02:00 UTC on the 5th, a `today` of the 4th is not the current
    // UTC day, so the items are placed relative to noon on the 4th.
    const QDateTime anchor = today == now.date() ? now : QDateTime(today, QTime(12, 0), Qt::UTC);
    // One demo notification. Its time is an offset back from the anchor, so the table holds for
    // any date.
    struct Seed
    {
        const char *kind;
        const char *severity;
        const char *title;
        const char *body;
        const char *deepLink; // none: nullptr
        qint64 minutesAgo;
        bool read;
    };
    // Listed newest first, the three youngest unread and the three oldest read, so the demo shows
    // both states.
    const Seed seeds[] = {
        {"upcoming_bill", "warning", "Electricity bill due in 3 days",
         "Northern Power will take $142.60 on Friday. Your checking balance covers it.", "/recurring", 25, false},
        {"budget_risk", "critical", "Dining out is over budget",
         "You've spent $412 of your $350 dining budget with 9 days left in the month.", "/categories", 3 * 60, false},
        {"income_arrived", "info", "Paycheck arrived", "$3,240.00 from Acme Corp landed in Everyday Checking.",
         "/transactions", 26 * 60, false},
        {"sync_issue", "warning", "Savings account needs attention",
         "We couldn't refresh High-Yield Savings. Reconnect it to keep balances current.", "/accounts", 2 * 24 * 60, true},
        {"household_close", "info", "Last month is ready to close",
         "Review November's spending and close the month with your household.", "/review", 6 * 24 * 60, true},
        {"other", "info", "Welcome to notifications",
         "Budget alerts, bill reminders and bank issues will show up here.", nullptr, 12 * 24 * 60, true},
    };
    for (const Seed &s : seeds) {
        // addSecs takes seconds: 25 minutes ago is -1500, which turns an anchor of 12:00 into
        // 11:35.
        const double occurredAt = double(anchor.addSecs(-s.minutesAgo * 60).toMSecsSinceEpoch());
        // No userId is set, so isForCaller shows these items to all members of the household.
        QJsonObject doc{{u"householdId"_s, householdId},          {u"kind"_s, QString::fromLatin1(s.kind)},
                        {u"severity"_s, QString::fromLatin1(s.severity)}, {u"title"_s, QString::fromUtf8(s.title)},
                        {u"body"_s, QString::fromUtf8(s.body)},      {u"occurredAt"_s, occurredAt}};
        if (s.deepLink)
            doc.insert(u"deepLink"_s, QString::fromLatin1(s.deepLink));
        // Read state normally sits in a user's receipt, but no user is known here. The flag on the
        // notification makes inboxOf treat it as read at the time it occurred.
        if (s.read)
            doc.insert(u"readByDefault"_s, true);
        // Nothing looks for earlier demo items, so a second call for the same household adds all
        // six again.
        db.insert(kNotifications, doc);
    }
}

} // namespace fenlark::localbackend
