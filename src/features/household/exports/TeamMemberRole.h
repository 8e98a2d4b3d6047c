#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace fenlark::household {

// The roles a member can be given, backed by the server's role keys; member first.
enum class TeamMemberRole { Member, Admin };

// "org:member", "org:admin".
std::string_view teamMemberRoleRawValue(TeamMemberRole role);
// "Member", "Admin": the word in messages.
QString teamMemberRoleLabel(TeamMemberRole role);
// None for any other key ("org:viewer" included).
std::optional<TeamMemberRole> teamMemberRoleFromRawValue(std::string_view raw);

} // namespace fenlark::household
