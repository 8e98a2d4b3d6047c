// The authentication stand-in's households of a session: memberships, pending invitations,
// accepting one, and the session's active household.
#include "localbackend/auth/AuthFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/household/TeamFunctions.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace fenlark::localbackend {

namespace {

using namespace Qt::Literals::StringLiterals;

// Each of the four endpoint functions below gives this same answer when openSession returns
// nothing, before it looks at any other argument.
FunctionFailure organizationSessionInvalid()
{
    return FunctionFailure::refusal(u"SESSION_INVALID"_s, u"This session has ended. Sign in again."_s);
}

// The bound goes into the message, so pass the same number that was given to organizationPageOf:
// 100 for memberships, 20 for invitations. With 20 the user reads "a page of 1 to 20 entries".
FunctionFailure invalidPage(int largest)
{
    return FunctionFailure::refusal(u"INVALID_PAGE"_s,
                                    u"Ask for a page of 1 to %1 entries from a whole, non-negative offset."_s.arg(largest));
}

// offset and pageSize, whole numbers within bounds.
std::optional<std::pair<int, int>> organizationPageOf(const QJsonObject &args, int largest)
{
    // A missing or non-numeric value reads as -1, which is below the lowest permitted offset (0)
    // and page size (1), so the check below refuses it without a separate test.
    const double offset = args.value(u"offset"_s).toDouble(-1);
    const double size = args.value(u"pageSize"_s).toDouble(-1);
    // The range test comes before the casts to int, so neither cast can overflow. Comparing with
    // the floor refuses fractions: a pageSize of 2.5 is rejected rather than cut to 2.
    if (offset < 0 || offset > 1e6 || std::floor(offset) != offset || size < 1 || size > largest || std::floor(size) != size)
        return std::nullopt;
    return std::make_pair(int(offset), int(size));
}

// Oldest membership first. Paging works by offset over a list that is built anew on each call, so
// the order must not change between calls; a household joined later lands at the end and does not
// shift earlier pages. The stable sort keeps the store's order for equal creation times.
QList<QJsonObject> membershipsOf(const LocalDocumentStore &db, const QString &userId)
{
    QList<QJsonObject> out = db.select(DocumentQuery::from(u"members"_s).where(DocumentKey::Person, userId));
    std::stable_sort(out.begin(), out.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"_creationTime"_s).toDouble() < b.value(u"_creationTime"_s).toDouble();
    });
    return out;
}

// A household that no longer exists still gives an entry, with its id and an empty name, so one
// dangling row does not make a whole list fail. Callers that need the household to exist must
// check for it themselves, as acceptInvitation does.
QJsonObject organizationOf(const LocalDocumentStore &db, const QString &householdId)
{
    const auto household = db.get(u"households"_s, householdId);
    return {{u"id"_s, householdId}, {u"name"_s, household ? household->value(u"name"_s).toString() : QString()}};
}

// The role keys of the hosted service, as the team overview names them.
QString organizationRoleKey(const QString &role)
{
    // Owner and admin fall together here, so a caller cannot tell them apart from the key. A role
    // that is neither of these nor viewer, an empty one included, comes out as org:member, the key
    // without admin rights.
    if (role == u"owner"_s || role == u"admin"_s)
        return u"org:admin"_s;
    if (role == u"viewer"_s)
        return u"org:viewer"_s;
    return u"org:member"_s;
}

// totalCount is the length before cutting, so a client can tell whether more pages follow. With 25
// entries, offset 20 and size 10 the loop takes indexes 20 to 24: five entries and a totalCount of
// 25. An offset past the end gives empty data, not a failure.
QJsonObject paged(const QJsonArray &all, int offset, int size)
{
    QJsonArray data;
    for (int i = offset; i < all.size() && i < offset + size; ++i)
        data.append(all.at(i));
    return {{u"data"_s, data}, {u"totalCount"_s, all.size()}};
}

// Works on the user that openSession returned and takes no user id from the arguments, so a caller
// sees only the memberships of the session's own user.
FunctionResult listMemberships(CallContext &ctx, const QJsonObject &args)
{
    const auto open = openSession(ctx.db, args);
    if (!open)
        return Unexpected(organizationSessionInvalid());
    const auto page = organizationPageOf(args, 100);
    if (!page)
        return Unexpected(invalidPage(100));
    // The whole list is built before it is cut to a page, because totalCount needs all of it. The
    // "id" of an entry is the membership's; the household's id is inside "organization".
    QJsonArray all;
    for (const QJsonObject &m : membershipsOf(ctx.db, open->second.value(u"_id"_s).toString()))
        all.append(QJsonObject{{u"id"_s, m.value(u"_id"_s)},
                               {u"role"_s, organizationRoleKey(m.value(u"role"_s).toString())},
                               {u"organization"_s, organizationOf(ctx.db, m.value(u"householdId"_s).toString())}});
    return QJsonValue(paged(all, page->first, page->second));
}

// These are the statuses a row can store. "expired" is absent because listInvitations works it out
// from the time, so it cannot be asked for as a filter.
bool isStatus(const QString &status)
{
    return status == u"pending"_s || status == u"accepted"_s || status == u"revoked"_s;
}

// Lists what was sent to the address of the session's user, whichever household sent it. The rows
// are found by e-mail address, not by user id, so invitations made before the account existed show
// up too.
FunctionResult listInvitations(CallContext &ctx, const QJsonObject &args)
{
    const auto open = openSession(ctx.db, args);
    if (!open)
        return Unexpected(organizationSessionInvalid());
    const auto page = organizationPageOf(args, 20);
    if (!page)
        return Unexpected(invalidPage(20));
    const QString status = args.value(u"status"_s).toString();
    // The filter is optional: leaving it out keeps every status. When the argument is present it
    // must be one of the three names, so a value that is not a string, which reads as empty, is
    // refused instead of being taken for "no filter".
    if (args.contains(u"status"_s) && !isStatus(status))
        return Unexpected(FunctionFailure::refusal(u"INVALID_STATUS"_s, u"Ask for pending, accepted or revoked invitations."_s));
    // The table holds addresses trimmed and in lower case, so the account's address must take the
    // same form or the lookup misses.
    const QString email = normalizedEmail(open->second.value(u"email"_s).toString());
    QList<QJsonObject> rows = ctx.db.select(DocumentQuery::from(u"invitations"_s).where(DocumentKey::Person, email));
    // Newest first, the reverse of the memberships, so a fresh invitation is on the first page.
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"createdAt"_s).toDouble() > b.value(u"createdAt"_s).toDouble();
    });
    QJsonArray all;
    for (const QJsonObject &row : rows) {
        QString rowStatus = row.value(u"status"_s).toString();
        // One past its expiry cannot be accepted any more; it is not offered as pending.
        if (rowStatus == u"pending"_s && row.value(u"expiresAt"_s).toDouble() <= double(ctx.now()))
            rowStatus = u"expired"_s;
        // The filter compares the worked-out status, not the stored one. A row stored as pending
        // with expiresAt 5000 is left out of a "pending" request from time 5000 on, and appears as
        // "expired" only when no filter is given.
        if (!status.isEmpty() && rowStatus != status)
            continue;
        // The role is passed on as stored, since invitations already hold the "org:" keys; the
        // members table holds plain names, which is why listMemberships translates them.
        all.append(QJsonObject{{u"id"_s, row.value(u"_id"_s)},
                               {u"emailAddress"_s, row.value(u"email"_s)},
                               {u"role"_s, row.value(u"role"_s)},
                               {u"status"_s, rowStatus},
                               {u"createdAt"_s, row.value(u"createdAt"_s)},
                               {u"organization"_s, organizationOf(ctx.db, row.value(u"householdId"_s).toString())}});
    }
    return QJsonValue(paged(all, page->first, page->second));
}

// The invitations table, shared with the team's functions that create and revoke them:
//   invitations { householdId, email (trimmed, lower case), role ("org:admin" | "org:member"),
//                 status ("pending" | "accepted" | "revoked"), expiresAt (ms since 1970),
//                 invitedBy (user id), createdAt (ms since 1970) }
// Only the account whose address the invitation names may accept it; the address is not
// verified and nothing is mailed.
FunctionResult acceptInvitation(CallContext &ctx, const QJsonObject &args)
{
    const auto open = openSession(ctx.db, args);
    if (!open)
        return Unexpected(organizationSessionInvalid());
    const QString userId = open->second.value(u"_id"_s).toString();
    const QString invitationId = args.value(u"invitationId"_s).toString();
    // An id of more than 64 characters is treated as unknown without asking the store.
    const auto invitation = invitationId.size() > 64 ? std::nullopt : ctx.db.get(u"invitations"_s, invitationId);
    // Someone else's invitation is as unknown as one that does not exist.
    const QString email = normalizedEmail(open->second.value(u"email"_s).toString());
    if (!invitation || invitation->value(u"email"_s).toString() != email)
        return Unexpected(FunctionFailure::refusal(u"NOT_FOUND"_s, u"This invitation was not found."_s));
    // Tested before the expiry, so a revoked invitation that is also past its time is reported as
    // no longer pending, not as expired.
    if (invitation->value(u"status"_s).toString() != u"pending"_s)
        return Unexpected(FunctionFailure::refusal(u"INVITATION_NOT_PENDING"_s,
                                                   u"This invitation was already accepted or revoked."_s));
    // The same boundary as in listInvitations: at exactly expiresAt it has already expired, so the
    // two agree on what can still be accepted.
    if (invitation->value(u"expiresAt"_s).toDouble() <= double(ctx.now()))
        return Unexpected(FunctionFailure::refusal(u"INVITATION_EXPIRED"_s,
                                                   u"This invitation has expired. Ask for a new one."_s));
    const QString householdId = invitation->value(u"householdId"_s).toString();
    // The household may be gone while its invitation remains. It has to be found here, before a
    // membership is written that would point to nothing and before the member limit is read from
    // it.
    const auto household = ctx.db.get(u"households"_s, householdId);
    if (!household)
        return Unexpected(FunctionFailure::refusal(u"NOT_FOUND"_s, u"This invitation was not found."_s));
    const QString role = invitation->value(u"role"_s).toString();
    // Only these two roles can be granted through an invitation. The test runs before the first
    // write, so a refusal changes nothing.
    if (role != u"org:admin"_s && role != u"org:member"_s)
        return Unexpected(FunctionFailure::refusal(u"INVALID_ROLE"_s, u"This invitation's role is not known."_s));
    const auto memberships = membershipsOf(ctx.db, userId);
    const bool isMember = std::any_of(memberships.cbegin(), memberships.cend(), [&](const QJsonObject &m) {
        return m.value(u"householdId"_s).toString() == householdId;
    });
    // Someone who already belongs to the household gets no second row and keeps their present
    // role, even if the invitation names another. The limit does not apply to them either, and the
    // invitation is still marked accepted below.
    if (!isMember) {
        // The same limit the team overview reports and invitations keep within.
        const int limit = householdMemberLimit(*household);
        // Counted before the insert, hence >=: with a limit of 5, four members leave room for one
        // more and five do not.
        if (ctx.db.count(DocumentQuery::from(u"members"_s).inHousehold(householdId)) >= limit)
            return Unexpected(FunctionFailure::refusal(u"MEMBER_LIMIT_REACHED"_s,
                                                       u"This household already has as many members as it can have."_s));
        // Stored without the "org:" prefix, as the members table expects; organizationRoleKey adds
        // it again when memberships are listed.
        ctx.db.insert(u"members"_s, {{u"householdId"_s, householdId},
                                     {u"userId"_s, userId},
                                     {u"role"_s, role == u"org:admin"_s ? u"admin"_s : u"member"_s}});
    }
    // Once the status is no longer pending, a second call with the same id ends at
    // INVITATION_NOT_PENDING.
    ctx.db.patch(u"invitations"_s, invitationId, {{u"status"_s, u"accepted"_s}, {u"acceptedAt"_s, double(ctx.now())}});
    return QJsonValue(QJsonObject{{u"id"_s, invitationId}, {u"status"_s, u"accepted"_s}, {u"organization"_s, organizationOf(ctx.db, householdId)}});
}

// Stores the choice on the session row, not on the user, so another session of the same user keeps
// its own active household.
FunctionResult setActiveOrganization(CallContext &ctx, const QJsonObject &args)
{
    const auto open = openSession(ctx.db, args);
    if (!open)
        return Unexpected(organizationSessionInvalid());
    const QString userId = open->second.value(u"_id"_s).toString();
    const QString organizationId = args.value(u"organizationId"_s).toString();
    const auto memberships = membershipsOf(ctx.db, userId);
    const bool isMember = std::any_of(memberships.cbegin(), memberships.cend(), [&](const QJsonObject &m) {
        return m.value(u"householdId"_s).toString() == organizationId;
    });
    // A household that does not exist gives the same answer as one the user is not in.
    if (!isMember)
        return Unexpected(FunctionFailure::refusal(u"NOT_FOUND"_s, u"You are not a member of this household."_s));
    // In the pair from openSession, first is the session and second is the user; the patch needs
    // the session's id.
    ctx.db.patch(u"authSessions"_s, open->first.value(u"_id"_s).toString(), {{u"activeOrganizationId"_s, organizationId}});
    return QJsonValue(QJsonObject{{u"lastActiveOrganizationId"_s, organizationId}});
}

} // namespace

// All four entries take sessionId and sessionSecret, because openSession reads them from the
// arguments on each call. An argument that a function reads has to be listed in its entry as well.
void registerOrganizationFunctions(FunctionTable &table)
{
    const ArgSpec sessionId{u"sessionId"_s, ArgKind::String};
    const ArgSpec sessionSecret{u"sessionSecret"_s, ArgKind::String};
    const ArgSpec offset{u"offset"_s, ArgKind::Number};
    const ArgSpec pageSize{u"pageSize"_s, ArgKind::Number};
    table.add(u"auth:listMemberships"_s, {FunctionKind::Action, false, {sessionId, sessionSecret, offset, pageSize}, listMemberships, Writes::CallerOwn});
    table.add(u"auth:listInvitations"_s,
              {FunctionKind::Action, false, {sessionId, sessionSecret, offset, pageSize, {u"status"_s, ArgKind::String, true}},
               listInvitations, Writes::CallerOwn});
    table.add(u"auth:acceptInvitation"_s,
              {FunctionKind::Action, false, {sessionId, sessionSecret, {u"invitationId"_s, ArgKind::String}}, acceptInvitation, Writes::CallerOwn});
    table.add(u"auth:setActiveOrganization"_s,
              {FunctionKind::Action, false, {sessionId, sessionSecret, {u"organizationId"_s, ArgKind::String}},
               setActiveOrganization, Writes::CallerOwn});
}

} // namespace fenlark::localbackend
