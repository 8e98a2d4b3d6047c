#pragma once

#include <QJsonObject>

namespace fenlark::localbackend {

class FunctionTable;

// Table "invitations": householdId, email (normalised), role ("org:admin" or "org:member"),
// status ("pending", "accepted", "revoked"; "expired" once a later invitation of the household
// finds it past its time), expiresAt (ms; a pending invitation past it counts as expired),
// invitedBy (a user id), createdAt and updatedAt (ms), redirectOrigin.

// The most members and pending invitations a household may hold together: its own
// "memberLimit" when it has a sensible one, else the default.
int householdMemberLimit(const QJsonObject &household);

// The household's team: "team:getTeamOverview" (the household as the caller sees it, its
// members and pending invitations) and the actions "teamActions:*" (invite, revoke, change a
// role, remove, refresh), which only the owner and admins may run. Member roles stay "owner",
// "admin", "member" or "viewer" in the store and reach the app as role keys.
void registerTeamFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
