/*
 * Translates a role between its enum value, the server's key and the word shown to people.
 */
#include "features/household/exports/TeamMemberRole.h"

#include <QCoreApplication>

namespace fenlark::household {

std::string_view teamMemberRoleRawValue(TeamMemberRole role)
{
    return role == TeamMemberRole::Admin ? "org:admin" : "org:member";
}

QString teamMemberRoleLabel(TeamMemberRole role)
{
    return role == TeamMemberRole::Admin ? QCoreApplication::translate("TeamMemberRole", "Admin")
                                         : QCoreApplication::translate("TeamMemberRole", "Member");
}

std::optional<TeamMemberRole> teamMemberRoleFromRawValue(std::string_view raw)
{
    // Searches by way of the forward mapping, so the two directions cannot disagree: "org:admin"
    // fails on Member and matches Admin. A new role has to join this list too.
    for (const auto role : {TeamMemberRole::Member, TeamMemberRole::Admin})
        if (teamMemberRoleRawValue(role) == raw)
            return role;
    return std::nullopt;
}

} // namespace fenlark::household
