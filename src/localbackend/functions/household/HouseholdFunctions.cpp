/*
 * Gives a signed-in person a household to work in and fills it with starter categories. A caller
 * without a household either takes over a waiting demo household or gets a new one, and becomes
 * its owner in both cases. Taking the demo over also brings a membership or an invitation in the
 * households marked for it. The markers in the household documents are the shared state: clearing
 * them is what keeps a second caller from claiming the same things. Categories come in a separate
 * call, which needs the household to exist.
 */
#include "localbackend/functions/household/HouseholdFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/assistant/AssistantRecords.h"
#include "localbackend/demo/DemoSeeds.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <tuple>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// ---- household bootstrap ----

constexpr qint64 kDemoInvitationLifetimeMs = 30LL * 24 * 60 * 60 * 1000;

// Whoever takes the demo household over also joins the demo's small second household and is
// invited to its third (DemoSeeds.h), each once.
void joinDemoNeighbours(CallContext &ctx)
{
    const QString userId = ctx.identity->userId;
    // Stays empty when the user document or its address is missing; the invitation branch below is
    // then skipped.
    const QString email = ctx.db.get(kUsers, userId).value_or(QJsonObject()).value(u"email"_s).toString();
    for (const auto &household : ctx.db.find(u"households"_s, [](const QJsonObject &h) {
             return h.contains(demo::kJoinsWithDemo) || h.contains(demo::kInvitesDemoClaimant);
         })) {
        const QString id = household.value(u"_id"_s).toString();
        // The marker's value is the role to give. A household that carries both markers is joined,
        // not invited to, because this branch is tried first.
        if (const QString role = household.value(demo::kJoinsWithDemo).toString(); !role.isEmpty()) {
            ctx.db.insert(kMembers, {{u"householdId"_s, id}, {u"userId"_s, userId}, {u"role"_s, role}});
        } else if (!email.isEmpty()) {
            // The inviter is the first membership the query returns, whatever its role, or null
            // when the household has no members.
            const auto owners = ctx.db.select(DocumentQuery::from(kMembers).inHousehold(id));
            // One reading of the clock serves all three times, so the invitation expires exactly
            // 2,592,000,000 ms after `createdAt`.
            const double at = double(ctx.now());
            ctx.db.insert(kInvitations, {{u"householdId"_s, id}, {u"email"_s, email.trimmed().toLower()},
                                         {u"role"_s, household.value(demo::kInvitesDemoClaimant).toString()},
                                         {u"status"_s, u"pending"_s}, {u"expiresAt"_s, at + double(kDemoInvitationLifetimeMs)},
                                         {u"invitedBy"_s, owners.isEmpty() ? QJsonValue() : owners.first().value(u"userId"_s)},
                                         {u"createdAt"_s, at}, {u"updatedAt"_s, at}});
        }
        // The search above goes by the presence of these keys, not their values, so joining just
        // once relies on the patch dropping a key that is set to null.
        ctx.db.patch(u"households"_s, id, {{demo::kJoinsWithDemo, QJsonValue::Null}, {demo::kInvitesDemoClaimant, QJsonValue::Null}});
    }
}

FunctionResult ensureUserHasOrganization(CallContext &ctx, const QJsonObject &args)
{
    // A caller who already has a household gets its id back and nothing is written, so the call
    // can be repeated at will.
    if (!ctx.householdId.isEmpty())
        return QJsonValue(ctx.householdId);
    const QString userId = ctx.identity->userId;
    // The demo household waits for the first person who sets up a household here.
    QString householdId;
    // A missing or null flag reads as false, so ordinary households don't match.
    const auto claimable = ctx.db.find(u"households"_s, [](const QJsonObject &h) { return h.value(u"claimable"_s).toBool(); });
    if (!claimable.isEmpty()) {
        householdId = claimable.first().value(u"_id"_s).toString();
        // Cleared as part of the claim: the next person without a household no longer finds this
        // one and gets a new one instead.
        ctx.db.patch(u"households"_s, householdId, {{u"claimable"_s, QJsonValue::Null}});
        assistant::handOverWaitingRecords(ctx.db, householdId, userId);
    } else {
        // "Sam " becomes "Sam's household"; a missing or blank name gives "My household".
        const QString name = args.value(u"userName"_s).toString().trimmed();
        householdId = ctx.db.insert(u"households"_s,
                                    {{u"name"_s, name.isEmpty() ? u"My household"_s : name + u"'s household"_s}});
        ctx.db.insert(u"householdSettings"_s, {{u"householdId"_s, householdId}, {u"accountChecksAutomatic"_s, false}});
    }
    // Both branches meet here: a claimed household and a new one each get the caller as owner.
    ctx.db.insert(u"members"_s, {{u"householdId"_s, householdId}, {u"userId"_s, userId}, {u"role"_s, u"owner"_s}});
    // After the claim, which stays the oldest membership: the household a session opens first.
    if (!claimable.isEmpty())
        joinDemoNeighbours(ctx);
    return QJsonValue(householdId);
}

FunctionResult ensureUserHasCategories(CallContext &ctx, const QJsonObject &)
{
    // Counted before the role is checked, so a viewer of a household that has categories gets null
    // and not a refusal.
    if (ctx.db.count(ctx.inHousehold(u"categories"_s)) > 0)
        return QJsonValue(QJsonValue::Null);
    if (!ctx.canWrite())
        return Unexpected(FunctionFailure::forbidden());
    const std::vector<std::tuple<QString, QString, QString>> defaults = {
        {u"Salary"_s, u"Income"_s, u"💼"_s}, {u"Rent"_s, u"Expense"_s, u"🏠"_s}, {u"Groceries"_s, u"Expense"_s, u"🛒"_s},
        {u"Dining Out"_s, u"Expense"_s, u"🍽️"_s}, {u"Utilities"_s, u"Expense"_s, u"💡"_s},
        {u"Uncategorized"_s, u"Expense"_s, u"❔"_s}};
    // The groups go in before the categories because each category stores the id of its group.
    const QString income = ctx.db.insert(u"categoryGroups"_s, {{u"householdId"_s, ctx.householdId}, {u"name"_s, u"Income"_s},
                                                              {u"type"_s, u"Income"_s}, {u"sortOrder"_s, 0.0},
                                                              {u"isDefault"_s, true}, {u"isActive"_s, true}});
    const QString spending = ctx.db.insert(u"categoryGroups"_s, {{u"householdId"_s, ctx.householdId}, {u"name"_s, u"Spending"_s},
                                                                {u"type"_s, u"Expense"_s}, {u"sortOrder"_s, 1.0},
                                                                {u"isDefault"_s, true}, {u"isActive"_s, true}});
    // The type text picks the group: "Income" sends Salary to the first, and the other five
    // defaults fall to Spending.
    for (const auto &[name, type, icon] : defaults)
        ctx.db.insert(u"categories"_s, {{u"householdId"_s, ctx.householdId}, {u"name"_s, name}, {u"type"_s, type},
                                        {u"isActive"_s, true}, {u"isDefault"_s, true},
                                        {u"categoryGroupId"_s, type == u"Income"_s ? income : spending}, {u"icon"_s, icon}});
    return QJsonValue(QJsonValue::Null);
}

// Answers null and stores nothing.
FunctionResult heartbeat(CallContext &, const QJsonObject &) { return QJsonValue(QJsonValue::Null); }

} // namespace

void registerHouseholdFunctions(FunctionTable &t)
{
    // Every signed-in person sets up, or joins, a household of their own.
    t.add(u"myFunctions:ensureUserHasOrganization"_s,
          callerMutation({{u"userName"_s, ArgKind::String, true, true}}, ensureUserHasOrganization));
    // Runs at every start, for viewers too: it writes only while the household has no
    // categories, and then only for a role that may write (checked in the body).
    t.add(u"myFunctions:ensureUserHasCategories"_s, memberMutation({}, ensureUserHasCategories));
    // The app names its platform ("macos"); the stand-in accepts and ignores it.
    t.add(u"activity:heartbeat"_s, callerMutation({{u"platform"_s, ArgKind::String, true}}, heartbeat));
}

} // namespace fenlark::localbackend
