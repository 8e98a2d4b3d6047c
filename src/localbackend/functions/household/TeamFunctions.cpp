/*
 * Answers the app's team calls out of the local store: one query builds the picture of the
 * household, and the write actions invite, revoke, change a role or remove. registerTeamFunctions
 * ties the call names to the handlers, which share no state but the store reached through the
 * CallContext. Roles have two spellings: memberships hold plain words such as "admin", while
 * invitations hold the role key just as the app sent it. roleKey and storedRole translate between
 * them, and mixing them up would store a role the checks here don't know. Expected refusals go
 * back as FunctionFailure values with a code and a text.
 */
#include "localbackend/functions/household/TeamFunctions.h"

#include "localbackend/store/TableNames.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

const QString kPending = u"pending"_s;
const QString kAdminKey = u"org:admin"_s;
const QString kMemberKey = u"org:member"_s;

constexpr int kDefaultMemberLimit = 10;
// Serves twice: as the highest "memberLimit" a household may set and as the cap on the members
// read at once, so a household within its limit is listed whole.
constexpr int kMostMemberLimit = 1000;
constexpr int kMostPendingInvitations = 20;
// The LL makes the product 64-bit: 30 days are 2,592,000,000 ms, more than a 32-bit int holds.
constexpr qint64 kInvitationLifetimeMs = 30LL * 24 * 60 * 60 * 1000;
// The INVALID_EMAIL text in createInvitation spells this number out, so the two change together.
constexpr qsizetype kLongestAddress = 254;
constexpr qsizetype kLongestOrigin = 2048;
// Longer than any id this backend hands out.
constexpr qsizetype kLongestId = 128;

FunctionFailure cannotManage()
{
    return FunctionFailure::refusal(u"MANAGERS_ONLY"_s, u"Only the household's owner and admins can manage its members."_s);
}

FunctionFailure unknownMember()
{
    return FunctionFailure::refusal(u"NOT_FOUND"_s, u"This person is not a member of your household."_s);
}

FunctionFailure invalidRole() { return FunctionFailure::refusal(u"INVALID_ROLE"_s, u"Choose the Admin or the Member role."_s); }

bool canManageMembers(const CallContext &ctx)
{
    return ctx.role == u"owner"_s || ctx.role == u"admin"_s;
}

// The owner gets the admin key too, so callers send ownership as a separate flag. A role that is
// none of the three known words comes out as viewer, never as one with more rights.
QString roleKey(const QString &role)
{
    if (role == u"owner"_s || role == u"admin"_s)
        return kAdminKey;
    if (role == u"member"_s)
        return kMemberKey;
    return u"org:viewer"_s;
}

// The stored role a role key gives; none for any key but the two that can be given.
std::optional<QString> storedRole(const QString &key)
{
    if (key == kAdminKey)
        return u"admin"_s;
    if (key == kMemberKey)
        return u"member"_s;
    return std::nullopt;
}

// The stored status alone is not enough, since nothing rewrites it at the moment the time runs
// out. An invitation whose expiresAt equals nowMs has ended, and one without expiresAt reads as 0
// and so counts as ended too.
bool isPending(const QJsonObject &invitation, qint64 nowMs)
{
    return invitation.value(u"status"_s).toString() == kPending && invitation.value(u"expiresAt"_s).toDouble() > double(nowMs);
}

// Narrows by stored status in the store, then by time here. It writes nothing, so the overview
// query can use it; marking the late ones is left to expireOldInvitations.
QList<QJsonObject> pendingInvitations(const CallContext &ctx)
{
    const qint64 nowMs = ctx.now();
    QList<QJsonObject> out;
    for (auto &invitation : ctx.db.select(ctx.inHousehold(kInvitations).where(DocumentKey::Status, kPending)))
        if (isPending(invitation, nowMs))
            out.append(std::move(invitation));
    return out;
}

QList<QJsonObject> householdMembers(const CallContext &ctx)
{
    return ctx.db.select(ctx.inHousehold(kMembers).take(kMostMemberLimit));
}

// Pending invitations past their time are marked expired, so that the pending ones stay few.
void expireOldInvitations(CallContext &ctx)
{
    const qint64 nowMs = ctx.now();
    for (const auto &invitation : ctx.db.select(ctx.inHousehold(kInvitations).where(DocumentKey::Status, kPending)))
        if (!isPending(invitation, nowMs))
            ctx.db.patch(kInvitations, invitation.value(u"_id"_s).toString(),
                         {{u"status"_s, u"expired"_s}, {u"updatedAt"_s, double(nowMs)}});
}

// The caller's household's membership of `userId`.
std::optional<QJsonObject> teamMembershipOf(const CallContext &ctx, const QString &userId)
{
    // A missing argument arrives here as an empty string, so it ends as "no such member" without a
    // lookup, as does an overlong id.
    if (userId.isEmpty() || userId.size() > kLongestId)
        return std::nullopt;
    const auto found = ctx.db.select(ctx.inHousehold(kMembers).where(DocumentKey::Person, userId).take(1));
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

// Prefers the user's full name and falls back to first and last name. The outer trim drops the
// joining space when one of the two is missing, and leaves an empty string when both are;
// memberJson then sends no name.
QString displayName(const QJsonObject &user)
{
    const QString own = user.value(u"name"_s).toString().trimmed();
    if (!own.isEmpty())
        return own;
    return (user.value(u"firstName"_s).toString().trimmed() + u' ' + user.value(u"lastName"_s).toString().trimmed()).trimmed();
}

// An address with something on both sides of one "@" and no blank or control character.
bool isAddress(const QString &address)
{
    if (address.isEmpty() || address.size() > kLongestAddress)
        return false;
    const qsizetype at = address.indexOf(u'@');
    // A position below 1 covers both no "@" (-1) and one at the start (0). In "a@@b" the first is
    // at 1 and the last at 2, so it is refused; "a@b" passes with 1 and 1.
    if (at < 1 || at != address.lastIndexOf(u'@') || at == address.size() - 1)
        return false;
    return std::none_of(address.begin(), address.end(), [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
}

// "https://host" or "https://host:port": nothing after the host, no trailing slash.
bool isHttpsOrigin(const QString &origin)
{
    if (origin.isEmpty() || origin.size() > kLongestOrigin)
        return false;
    const QUrl url(origin, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https"_s || url.host().isEmpty() || !url.userInfo().isEmpty() || !url.path().isEmpty()
        || url.hasQuery() || url.hasFragment())
        return false;
    // Refuses any spelling QUrl would write differently, such as capitals in the host, which it
    // lowers. The origin that gets stored is therefore in QUrl's own form.
    return url.toString() == origin;
}

// A membership whose user record is gone still yields an entry, with only the id, role and owner
// flag. Name, address and picture are left out when absent instead of being sent empty.
QJsonObject memberJson(const CallContext &ctx, const QJsonObject &membership)
{
    const QString userId = membership.value(u"userId"_s).toString();
    const QString role = membership.value(u"role"_s).toString();
    QJsonObject out{{u"clerkUserId"_s, userId}, {u"role"_s, roleKey(role)}, {u"isOwner"_s, role == u"owner"_s}};
    if (const auto user = ctx.db.get(kUsers, userId)) {
        if (const QString name = displayName(*user); !name.isEmpty())
            out.insert(u"name"_s, name);
        if (user->value(u"email"_s).isString())
            out.insert(u"email"_s, user->value(u"email"_s));
        // The picture the member chose in the app, else the sign-in service's.
        for (const QString &key : {u"profilePictureUrl"_s, u"imageUrl"_s})
            if (const QString url = user->value(key).toString(); !url.trimmed().isEmpty()) {
                // Either source goes out under this one key. The blank test trims, but the value
                // is sent as stored.
                out.insert(u"imageUrl"_s, url);
                break;
            }
    }
    return out;
}

// The role needs no roleKey here, because createInvitation stored the key itself. The inviter and
// the end time are left out when the record has none of the right type.
QJsonObject invitationJson(const QJsonObject &invitation)
{
    QJsonObject out{{u"clerkInvitationId"_s, invitation.value(u"_id"_s)},
                    {u"emailAddress"_s, invitation.value(u"email"_s)},
                    {u"role"_s, invitation.value(u"role"_s)},
                    {u"status"_s, invitation.value(u"status"_s)},
                    {u"createdAt"_s, invitation.value(u"createdAt"_s).toDouble()},
                    {u"updatedAt"_s, invitation.value(u"updatedAt"_s).toDouble()}};
    if (invitation.value(u"invitedBy"_s).isString())
        out.insert(u"invitedByUserId"_s, invitation.value(u"invitedBy"_s));
    if (invitation.value(u"expiresAt"_s).isDouble())
        out.insert(u"expiresAt"_s, invitation.value(u"expiresAt"_s));
    return out;
}

int memberLimitOf(const CallContext &ctx)
{
    return householdMemberLimit(ctx.db.get(u"households"_s, ctx.householdId).value_or(QJsonObject()));
}

FunctionResult getTeamOverview(CallContext &ctx, const QJsonObject &)
{
    // Read once for both the name and the limit. Without a household record the name is empty and
    // the limit is the default of 10.
    const auto household = ctx.db.get(u"households"_s, ctx.householdId).value_or(QJsonObject());
    QJsonArray members;
    for (const auto &membership : householdMembers(ctx))
        members.append(memberJson(ctx, membership));
    QJsonArray invitations;
    // Invitations past their time are missing from the list even while their stored status is
    // still "pending".
    for (const auto &invitation : pendingInvitations(ctx))
        invitations.append(invitationJson(invitation));
    const QJsonObject organization{{u"clerkOrgId"_s, ctx.householdId},
                                   {u"name"_s, household.value(u"name"_s).toString()},
                                   {u"isPersonal"_s, false},
                                   {u"currentUserRole"_s, roleKey(ctx.role)},
                                   {u"isCurrentUserOwner"_s, ctx.role == u"owner"_s},
                                   {u"canManageMembers"_s, canManageMembers(ctx)},
                                   {u"canWrite"_s, ctx.canWrite()},
                                   {u"memberLimit"_s, householdMemberLimit(household)}};
    return QJsonValue(QJsonObject{{u"organization"_s, organization}, {u"members"_s, members}, {u"invitations"_s, invitations}});
}

// Checks run from the caller's rights through the arguments to the store, and the insert comes
// last. The refusals for an existing member and for an open invitation come before the two limits,
// so the inviter learns the more exact reason.
FunctionResult createInvitation(CallContext &ctx, const QJsonObject &args)
{
    if (!canManageMembers(ctx))
        return Unexpected(cannotManage());
    // Trimmed and lowered before any use, because the address is compared with stored ones by
    // plain equality below.
    const QString address = args.value(u"emailAddress"_s).toString().trimmed().toLower();
    if (!isAddress(address))
        return Unexpected(FunctionFailure::refusal(u"INVALID_EMAIL"_s, u"Enter a valid e-mail address of at most 254 characters."_s));
    const QString role = args.value(u"role"_s).toString();
    // storedRole only tests the key here; the key itself is what the invitation stores.
    if (!storedRole(role))
        return Unexpected(invalidRole());
    const QString origin = args.value(u"redirectOrigin"_s).toString();
    if (!isHttpsOrigin(origin))
        return Unexpected(FunctionFailure::refusal(u"INVALID_ORIGIN"_s, u"The invitation link must be an https address without a path."_s));
    // For users DocumentKey::Person is matched with the address, while for memberships it is
    // matched with the user id. More than one user may come back for an address, and one of them
    // being in this household is enough to refuse.
    for (const auto &user : ctx.db.select(DocumentQuery::from(kUsers).where(DocumentKey::Person, address)))
        if (teamMembershipOf(ctx, user.value(u"_id"_s).toString()))
            return Unexpected(FunctionFailure::refusal(u"already_a_member_in_organization"_s, u"This person is already a member of your budget."_s));
    // The counts below would be the same without this, as pendingInvitations checks the time
    // itself; it brings the stored statuses up to date.
    expireOldInvitations(ctx);
    const auto pending = pendingInvitations(ctx);
    if (std::any_of(pending.begin(), pending.end(), [&](const QJsonObject &i) { return i.value(u"email"_s).toString() == address; }))
        return Unexpected(FunctionFailure::refusal(u"ALREADY_INVITED"_s, u"This address has a pending invitation already."_s));
    if (pending.size() >= kMostPendingInvitations)
        return Unexpected(FunctionFailure::refusal(u"TOO_MANY_INVITATIONS"_s,
                                  u"A household can have at most %1 pending invitations."_s.arg(kMostPendingInvitations)));
    const int limit = memberLimitOf(ctx);
    // Open invitations take up places, so that accepting them doesn't push the household past its
    // limit. With a limit of 10, 7 members and 3 invitations are refused another, while 7 and 2
    // may send one more.
    if (ctx.db.count(ctx.inHousehold(kMembers)) + pending.size() >= limit)
        return Unexpected(FunctionFailure::refusal(u"MEMBER_LIMIT"_s,
                                  u"Your household is full: members and pending invitations together reach its limit of %1."_s.arg(limit)));
    // One reading of the clock for all three times, so expiresAt is exactly the lifetime after
    // createdAt.
    const double at = double(ctx.now());
    const QString id = ctx.db.insert(kInvitations, {{u"householdId"_s, ctx.householdId},
                                                    {u"email"_s, address},
                                                    {u"role"_s, role},
                                                    {u"status"_s, kPending},
                                                    {u"expiresAt"_s, at + double(kInvitationLifetimeMs)},
                                                    {u"invitedBy"_s, ctx.identity->userId},
                                                    {u"createdAt"_s, at},
                                                    {u"updatedAt"_s, at},
                                                    {u"redirectOrigin"_s, origin}});
    return QJsonValue(QJsonObject{{u"invitationId"_s, id}});
}

FunctionResult revokeInvitation(CallContext &ctx, const QJsonObject &args)
{
    const QString id = args.value(u"invitationId"_s).toString();
    const auto invitation = id.size() <= kLongestId ? ctx.owned(kInvitations, id) : std::nullopt;
    if (!invitation)
        return Unexpected(FunctionFailure::refusal(u"NOT_FOUND"_s, u"This invitation was not found."_s));
    // Comes after the lookup, so a member without rights gets NOT_FOUND for an unknown id and
    // MANAGERS_ONLY for a known one. changeMemberRole and removeMember keep the same order.
    if (!canManageMembers(ctx))
        return Unexpected(cannotManage());
    // Revoking twice, or after the invitation was accepted or ran out, is a success that changes
    // nothing; the flag tells the app so. One that ran out keeps its stored "pending" until
    // createInvitation next marks it.
    if (!isPending(*invitation, ctx.now()))
        return QJsonValue(QJsonObject{{u"success"_s, true}, {u"alreadyResolved"_s, true}});
    ctx.db.patch(kInvitations, id, {{u"status"_s, u"revoked"_s}, {u"updatedAt"_s, double(ctx.now())}});
    return QJsonValue(QJsonObject{{u"success"_s, true}, {u"alreadyResolved"_s, false}});
}

FunctionResult changeMemberRole(CallContext &ctx, const QJsonObject &args)
{
    const auto membership = teamMembershipOf(ctx, args.value(u"clerkUserId"_s).toString());
    if (!membership)
        return Unexpected(unknownMember());
    if (!canManageMembers(ctx))
        return Unexpected(cannotManage());
    // Turns "org:admin" into the "admin" that memberships hold. As only two keys translate, this
    // call can raise a viewer to member but can't make anyone a viewer or an owner.
    const auto role = storedRole(args.value(u"role"_s).toString());
    if (!role)
        return Unexpected(invalidRole());
    if (membership->value(u"role"_s).toString() == u"owner"_s)
        return Unexpected(FunctionFailure::refusal(u"OWNER_ROLE"_s, u"The owner's role cannot be changed."_s));
    ctx.db.patch(kMembers, membership->value(u"_id"_s).toString(), {{u"role"_s, *role}});
    return QJsonValue(QJsonObject{{u"success"_s, true}});
}

FunctionResult removeMember(CallContext &ctx, const QJsonObject &args)
{
    const auto membership = teamMembershipOf(ctx, args.value(u"clerkUserId"_s).toString());
    if (!membership)
        return Unexpected(unknownMember());
    if (!canManageMembers(ctx))
        return Unexpected(cannotManage());
    if (membership->value(u"role"_s).toString() == u"owner"_s)
        return Unexpected(FunctionFailure::refusal(u"OWNER_REMOVAL"_s, u"The owner cannot be removed from the household."_s));
    // The owner was refused above, so this meets only admins naming themselves. It needs
    // ctx.identity to be set, as createInvitation does.
    if (membership->value(u"userId"_s).toString() == ctx.identity->userId)
        return Unexpected(FunctionFailure::refusal(u"SELF_REMOVAL"_s, u"You cannot remove yourself from the household."_s));
    ctx.db.remove(kMembers, membership->value(u"_id"_s).toString());
    return QJsonValue(QJsonObject{{u"success"_s, true}});
}

// Members and invitations live here, so there is nothing to fetch; the rights are checked all
// the same.
FunctionResult refresh(CallContext &ctx, const QJsonObject &)
{
    if (!canManageMembers(ctx))
        return Unexpected(cannotManage());
    return QJsonValue(QJsonObject{{u"success"_s, true}});
}

} // namespace

int householdMemberLimit(const QJsonObject &household)
{
    const QJsonValue own = household.value(u"memberLimit"_s);
    // The range is tested before the conversion, which keeps int() within what it can hold. 12.7
    // gives 12, while 0.5 and 1001 both give the default of 10 and are not moved to the nearest
    // bound.
    if (own.isDouble() && own.toDouble() >= 1 && own.toDouble() <= kMostMemberLimit)
        return int(own.toDouble());
    return kDefaultMemberLimit;
}

// The handlers sit in the unnamed namespace, so this table is the way to them from outside. The
// argument names listed here must match those the handlers read: a key that differs would reach
// them as an empty string.
void registerTeamFunctions(FunctionTable &t)
{
    t.add(u"team:getTeamOverview"_s, query({}, getTeamOverview));
    t.add(u"teamActions:createInvitation"_s,
          writeAction({{u"emailAddress"_s, ArgKind::String}, {u"role"_s, ArgKind::String}, {u"redirectOrigin"_s, ArgKind::String}},
                 createInvitation));
    t.add(u"teamActions:revokeInvitation"_s, writeAction({{u"invitationId"_s, ArgKind::String}}, revokeInvitation));
    t.add(u"teamActions:changeMemberRole"_s,
          writeAction({{u"clerkUserId"_s, ArgKind::String}, {u"role"_s, ArgKind::String}}, changeMemberRole));
    t.add(u"teamActions:removeMember"_s, writeAction({{u"clerkUserId"_s, ArgKind::String}}, removeMember));
    t.add(u"teamActions:refreshMembers"_s, writeAction({}, refresh));
    t.add(u"teamActions:refreshInvitations"_s, writeAction({}, refresh));
}

} // namespace fenlark::localbackend
