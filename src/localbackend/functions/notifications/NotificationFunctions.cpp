/*
 * Answers the notification calls of the app: a member's inbox, preferences, delivery channels and
 * push devices. A notification is stored once for its household, while what one member did with it
 * lives in that member's own receipt. The inbox is the join of the two: inboxOf filters the
 * notices by isForCaller, drops those the caller cleared and works out when each was read. Listing
 * and the bulk actions start from that join, while the single actions look up one notice and apply
 * the same visibility test. The registration at the end binds the handlers to their names and
 * argument specs.
 */
#include "localbackend/functions/notifications/NotificationFunctions.h"

#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/DocumentQuery.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/recurring/RecurringFunctions.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>
#include <QMap>
#include <QSet>

#include <cmath>
#include <optional>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// On a notice told without some private accounts' data: those accounts. Who sees one of them
// has a notice of that kind of their own.
const QString kLeftOut = u"leftOutAccountIds"_s;

// This one list drives the argument spec, the storing and the reading of the switches. A flag
// added here also needs a default in getPreferences, or the answer lacks it until the member has
// saved preferences.
const QStringList kPreferenceFlags{u"inAppEnabled"_s,  u"deviceNotificationsEnabled"_s, u"emailEnabled"_s,
                                   u"upcomingBills"_s, u"budgetRisk"_s,                 u"syncIssues"_s,
                                   u"priceChanges"_s,  u"householdClose"_s,             u"incomeAlerts"_s};

FunctionFailure invalidNotification(const QString &text) { return FunctionFailure::refusal(u"INVALID_ARGUMENT"_s, text); }

// Empty when the call has no identity. Such a caller still sees notices meant for the whole
// household, but none addressed to a member.
QString notificationUser(const CallContext &ctx) { return ctx.identity ? ctx.identity->userId : QString(); }

// Visible to the caller: in the caller's household, meant for all members or the caller, and
// not told without an account the caller sees. A notice tied to an account the caller may not
// see never gets this far: the household's reads leave it out.
bool isForCaller(const CallContext &ctx, const QJsonObject &n)
{
    if (n.value(u"householdId"_s).toString() != ctx.householdId)
        return false;
    // An empty recipient means the notice is for all members.
    const QString recipient = n.value(u"userId"_s).toString();
    if (!recipient.isEmpty() && recipient != notificationUser(ctx))
        return false;
    // One visible account among those left out is enough to hide the notice. With accounts A and B
    // left out, a caller who sees B does not get it, and one who sees neither does. A notice
    // without the list passes, since none_of is true for an empty range.
    const QJsonArray leftOut = n.value(kLeftOut).toArray();
    const AccountAccess access(ctx);
    return std::none_of(leftOut.begin(), leftOut.end(), [&](const QJsonValue &id) { return access.account(id.toString()).has_value(); });
}

// Finds the caller's own receipt by reading that person's receipts and comparing the notification
// id. Nothing found means the caller has neither read nor cleared the notice through a receipt.
std::optional<QJsonObject> receiptOf(const CallContext &ctx, const QString &notificationId)
{
    for (const QJsonObject &r : ctx.db.select(DocumentQuery::from(kNotificationReceipts).where(DocumentKey::Person, notificationUser(ctx))))
        if (r.value(u"notificationId"_s).toString() == notificationId)
            return r;
    return std::nullopt;
}

// Stamps the current time under `field`, keeping one receipt per person and notice for both
// stamps. The first stamp stays: a notice read at 1000 and marked again at 2000 still says 1000.
// Clearing a notice that was read adds clearedAt beside readAt.
void markReceipt(CallContext &ctx, const QString &notificationId, const QString &field)
{
    if (auto receipt = receiptOf(ctx, notificationId)) {
        if (!receipt->contains(field))
            ctx.db.patch(kNotificationReceipts, receipt->value(u"_id"_s).toString(), {{field, double(ctx.now())}});
        // Return even when the stamp was already there; going on would insert a second receipt for
        // the same notice.
        return;
    }
    ctx.db.insert(kNotificationReceipts, {{u"notificationId"_s, notificationId}, {u"userId"_s, notificationUser(ctx)}, {field, double(ctx.now())}});
}

// A notice with the caller's own reading time; an empty readAt means unread.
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
        // A cleared notice leaves this member's inbox only. The notice itself stays stored, as
        // other members may still have it.
        const auto receipt = receiptOf(ctx, n.value(u"_id"_s).toString());
        if (receipt && receipt->contains(u"clearedAt"_s))
            continue;
        // The receipt's time comes first, then the notice's own default. A receipt that lacks
        // readAt does not make a notice unread that counts as read by default.
        std::optional<double> readAt;
        if (receipt && receipt->contains(u"readAt"_s))
            readAt = receipt->value(u"readAt"_s).toDouble();
        else if (n.value(u"readByDefault"_s).toBool())
            readAt = n.value(u"occurredAt"_s).toDouble(); // demo items that start out read
        entries.push_back({n, readAt});
    }
    // Stable, so that notices of the same moment keep the order the store gave them.
    std::stable_sort(entries.begin(), entries.end(), [](const InboxEntry &a, const InboxEntry &b) {
        return a.notification.value(u"occurredAt"_s).toDouble() > b.notification.value(u"occurredAt"_s).toDouble();
    });
    return entries;
}

// Looks up the notice an action names and applies the same visibility rule as the inbox. A notice
// that does not exist and one meant for somebody else give the same empty result, so the caller
// can't tell them apart.
std::optional<QJsonObject> visibleNotification(const CallContext &ctx, const QJsonObject &args)
{
    const auto n = ctx.owned(kNotifications, args.value(u"notificationId"_s).toString());
    if (!n || !isForCaller(ctx, *n))
        return std::nullopt;
    return n;
}

// A notice written when an account had another name reads the name it has now.
QString withCurrentAccountName(const CallContext &ctx, const QJsonObject &n, const QString &text)
{
    // The name the text was written with. Without it there is nothing to search for, and the text
    // stays as it is.
    const QString then = n.value(u"namedAccountName"_s).toString();
    if (then.isEmpty())
        return text;
    // An account that is not found, or has no name, leaves `now` empty and the old wording in
    // place.
    const auto account = ctx.owned(u"accounts"_s, n.value(u"namedAccountId"_s).toString());
    const QString now = account ? account->value(u"name"_s).toString() : QString();
    // Every occurrence is replaced in a copy. With "Checking" then and "Joint" now, "Checking is
    // low" reads "Joint is low".
    return now.isEmpty() || now == then ? text : QString(text).replace(then, now);
}

// Answers the inbox newest first, cut to the limit. The cut comes after filtering and sorting, so
// cleared or hidden notices don't use up places.
FunctionResult listInbox(CallContext &ctx, const QJsonObject &args)
{
    // Absent means 50; otherwise the value is held between 0 and 200, so -3 gives an empty list
    // and 500 gives at most 200 entries.
    const double limit = args.contains(u"limit"_s) ? std::clamp(args.value(u"limit"_s).toDouble(), 0.0, 200.0) : 50;
    QJsonArray out;
    for (const InboxEntry &entry : inboxOf(ctx)) {
        if (double(out.size()) >= limit)
            break;
        const QJsonObject &n = entry.notification;
        QJsonObject item{{u"_id"_s, n.value(u"_id"_s)},          {u"kind"_s, n.value(u"kind"_s)},
                         {u"severity"_s, n.value(u"severity"_s)},
                         {u"title"_s, withCurrentAccountName(ctx, n, n.value(u"title"_s).toString())},
                         {u"body"_s, withCurrentAccountName(ctx, n, n.value(u"body"_s).toString())},
                         {u"occurredAt"_s, n.value(u"occurredAt"_s)}};
        // Optional fields are sent only when the notice has them, so a reader can tell absent from
        // empty.
        if (n.contains(u"deepLink"_s))
            item.insert(u"deepLink"_s, n.value(u"deepLink"_s));
        // A bill's or a month's notice carries what its body says; one stored before it did has
        // its body alone.
        if (QJsonObject bill = n.value(u"bill"_s).toObject(); !bill.isEmpty()) {
            // The old name itself is passed as the text, so the result is the account's present
            // name, or the old one if the account can't be found. A bill without a recorded name
            // keeps whatever it holds.
            if (const QString then = n.value(u"namedAccountName"_s).toString(); !then.isEmpty())
                bill.insert(u"accountName"_s, withCurrentAccountName(ctx, n, then));
            item.insert(u"bill"_s, bill);
        }
        if (n.contains(u"month"_s))
            item.insert(u"month"_s, n.value(u"month"_s));
        // Left out for an unread notice; the field's absence is what marks it unread.
        if (entry.readAt)
            item.insert(u"readAt"_s, *entry.readAt);
        out.append(item);
    }
    return QJsonValue(out);
}

// Preferences belong to a person within one household, so a member of two households has a set in
// each. Empty means nothing was saved there yet.
std::optional<QJsonObject> storedPreferences(const CallContext &ctx)
{
    const auto found = ctx.db.select(ctx.inHousehold(kNotificationPreferences).where(DocumentKey::Person, notificationUser(ctx)));
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

// Starts from the defaults and lays the stored values over them. A flag the stored document lacks,
// such as one added after it was saved, keeps its default. Quiet hours and the time zone have no
// default and appear only when stored.
FunctionResult getPreferences(CallContext &ctx, const QJsonObject &)
{
    QJsonObject out{{u"inAppEnabled"_s, true},    {u"deviceNotificationsEnabled"_s, false}, {u"emailEnabled"_s, false},
                    {u"upcomingBills"_s, true},   {u"budgetRisk"_s, true},                  {u"syncIssues"_s, true},
                    {u"priceChanges"_s, true},    {u"householdClose"_s, true},              {u"incomeAlerts"_s, true}};
    if (const auto stored = storedPreferences(ctx)) {
        for (const QString &flag : kPreferenceFlags)
            if (stored->contains(flag))
                out.insert(flag, stored->value(flag));
        for (const QString &key : {u"quietHoursStart"_s, u"quietHoursEnd"_s, u"timeZone"_s})
            if (stored->contains(key))
                out.insert(key, stored->value(key));
    }
    return QJsonValue(out);
}

// Tells which channels can reach the caller at all, apart from whether the preferences switch them
// on. Email needs an address on the user, push at least one registered device; the browser channel
// is always reported as unavailable.
FunctionResult getDeliveryCapabilities(CallContext &ctx, const QJsonObject &)
{
    const auto user = ctx.db.get(u"users"_s, notificationUser(ctx));
    const bool hasEmail = user && !user->value(u"email"_s).toString().isEmpty();
    // Counted by person alone, so a device registered under another household counts too.
    const bool hasDevice = ctx.db.count(DocumentQuery::from(kPushDevices).where(DocumentKey::Person, notificationUser(ctx))) > 0;
    return QJsonValue(QJsonObject{{u"email"_s, hasEmail}, {u"browser"_s, false}, {u"push"_s, hasDevice}});
}

// Stamps `field` ("readAt", "clearedAt") on the caller's receipt of the named notification.
FunctionResult markOne(CallContext &ctx, const QJsonObject &args, const QString &field)
{
    // Checked before any receipt is written, so no receipt arises for a notice the caller can't
    // see.
    const auto n = visibleNotification(ctx, args);
    if (!n)
        return Unexpected(FunctionFailure::notFound());
    markReceipt(ctx, n->value(u"_id"_s).toString(), field);
    return QJsonValue(QJsonValue::Null);
}

// Stamps `field` on the caller's receipt of every inbox entry that is read (or unread).
FunctionResult markInbox(CallContext &ctx, bool whereRead, const QString &field)
{
    // inboxOf returns a finished list, so writing receipts inside the loop does not change what is
    // walked. Entries already cleared are not in it.
    for (const InboxEntry &entry : inboxOf(ctx))
        if (entry.readAt.has_value() == whereRead)
            markReceipt(ctx, entry.notification.value(u"_id"_s).toString(), field);
    return QJsonValue(QJsonValue::Null);
}

// The four actions differ only in which entries they pick and which stamp they set. Marking all
// read picks the unread ones; clearing picks the read ones, including those read by default, and
// leaves unread notices in the inbox.
FunctionResult markRead(CallContext &ctx, const QJsonObject &args) { return markOne(ctx, args, u"readAt"_s); }
FunctionResult clearNotification(CallContext &ctx, const QJsonObject &args) { return markOne(ctx, args, u"clearedAt"_s); }
FunctionResult markAllRead(CallContext &ctx, const QJsonObject &) { return markInbox(ctx, false, u"readAt"_s); }
FunctionResult clearRead(CallContext &ctx, const QJsonObject &) { return markInbox(ctx, true, u"clearedAt"_s); }

// Builds the whole document anew and replaces the stored one. Quiet hours that are not sent are
// therefore dropped, which is how a member turns them off. All refusals come before the write, so
// a refused call leaves the old preferences untouched.
FunctionResult updatePreferences(CallContext &ctx, const QJsonObject &args)
{
    QJsonObject doc{{u"userId"_s, notificationUser(ctx)}, {u"householdId"_s, ctx.householdId}};
    for (const QString &flag : kPreferenceFlags)
        doc.insert(flag, args.value(flag).toBool());
    for (const QString &key : {u"quietHoursStart"_s, u"quietHoursEnd"_s}) {
        if (!args.contains(key))
            continue;
        const double hour = args.value(key).toDouble();
        // Accepts 0 to 23. The cast drops the fraction, so 7.5 becomes 7, differs from the value
        // sent and is refused, as is 24.
        if (hour < 0 || hour > 23 || hour != double(int(hour)))
            return Unexpected(invalidNotification(u"Quiet hours are whole hours of the day."_s));
        doc.insert(key, int(hour));
    }
    // Quiet hours need both ends.
    if (doc.contains(u"quietHoursStart"_s) != doc.contains(u"quietHoursEnd"_s))
        return Unexpected(invalidNotification(u"Quiet hours need a start and an end."_s));
    doc.insert(u"timeZone"_s, args.value(u"timeZone"_s));
    if (const auto stored = storedPreferences(ctx))
        ctx.db.replace(kNotificationPreferences, stored->value(u"_id"_s).toString(), doc);
    else
        ctx.db.insert(kNotificationPreferences, doc);
    return QJsonValue(QJsonValue::Null);
}

// The caller's registrations of one installation, in whatever household they were made. The
// person's devices are read first and then narrowed by device id.
QList<QJsonObject> devicesOf(const CallContext &ctx, const QString &deviceId)
{
    auto devices = ctx.db.select(DocumentQuery::from(kPushDevices).where(DocumentKey::Person, notificationUser(ctx)));
    devices.removeIf([&](const QJsonObject &d) { return d.value(u"deviceId"_s).toString() != deviceId; });
    return devices;
}

FunctionResult registerDevice(CallContext &ctx, const QJsonObject &args)
{
    const QString deviceId = args.value(u"deviceId"_s).toString();
    const QString token = args.value(u"token"_s).toString();
    // Checked before the old registrations are removed, so a refused call keeps the working one.
    // Sizes are counted in UTF-16 units: 64 for the id and 512 for the token still pass.
    if (deviceId.isEmpty() || deviceId.size() > 64 || token.isEmpty() || token.size() > 512)
        return Unexpected(invalidNotification(u"Not a device registration."_s));
    // One registration per installation and user: the newest token, household and app win.
    for (const QJsonObject &old : devicesOf(ctx, deviceId))
        ctx.db.remove(kPushDevices, old.value(u"_id"_s).toString());
    // The old rows were matched without regard to household, so registering from another household
    // moves the device there instead of adding a second row.
    ctx.db.insert(kPushDevices, {{u"userId"_s, notificationUser(ctx)},
                             {u"householdId"_s, ctx.householdId},
                             {u"deviceId"_s, deviceId},
                             {u"token"_s, token},
                             {u"environment"_s, args.value(u"environment"_s)},
                             {u"bundleId"_s, args.value(u"bundleId"_s)},
                             {u"registeredAt"_s, double(ctx.now())}});
    return QJsonValue(QJsonValue::Null);
}

// Removes the caller's registrations of the device. An unknown device id removes nothing and still
// succeeds, so the call can be repeated.
FunctionResult unregisterDevice(CallContext &ctx, const QJsonObject &args)
{
    for (const QJsonObject &old : devicesOf(ctx, args.value(u"deviceId"_s).toString()))
        ctx.db.remove(kPushDevices, old.value(u"_id"_s).toString());
    return QJsonValue(QJsonValue::Null);
}

} // namespace

// Binds each public name to its handler together with the arguments the handler reads.
void registerNotificationFunctions(FunctionTable &t)
{
    const ArgSpec notificationId{u"notificationId"_s, ArgKind::String};
    const ArgSpec deviceId{u"deviceId"_s, ArgKind::String};
    std::vector<ArgSpec> preferenceArgs;
    for (const QString &flag : kPreferenceFlags)
        preferenceArgs.push_back({flag, ArgKind::Boolean});
    // The trailing `true` marks an argument that may be left out; updatePreferences asks with
    // contains whether each end was sent.
    preferenceArgs.push_back({u"quietHoursStart"_s, ArgKind::Number, true});
    preferenceArgs.push_back({u"quietHoursEnd"_s, ArgKind::Number, true});
    preferenceArgs.push_back({u"timeZone"_s, ArgKind::String});
    t.add(u"notifications:getPreferences"_s, query({}, getPreferences));
    t.add(u"notifications:getDeliveryCapabilities"_s, callerQuery({}, getDeliveryCapabilities));
    t.add(u"notifications:listInbox"_s, query({{u"limit"_s, ArgKind::Number, true}}, listInbox));
    t.add(u"notifications:markRead"_s, memberMutation({notificationId}, markRead));
    t.add(u"notifications:clearNotification"_s, memberMutation({notificationId}, clearNotification));
    t.add(u"notifications:markAllRead"_s, memberMutation({}, markAllRead));
    t.add(u"notifications:clearRead"_s, memberMutation({}, clearRead));
    // The list is moved away here, so it must not be used after this call.
    t.add(u"notifications:updatePreferences"_s, memberMutation(std::move(preferenceArgs), updatePreferences));
    t.add(u"pushNotifications:registerDevice"_s,
          memberMutation({deviceId, {u"token"_s, ArgKind::String}, {u"environment"_s, ArgKind::String}, {u"bundleId"_s, ArgKind::String}},
                   registerDevice));
    t.add(u"pushNotifications:unregisterDevice"_s, callerMutation({deviceId}, unregisterDevice));
}

} // namespace fenlark::localbackend
