#pragma once

#include "features/household/exports/TeamInfoKind.h"
#include "features/household/exports/TeamMemberRole.h"
#include "features/household/exports/TeamOverview.h"

#include <QString>

#include <optional>
#include <string_view>

namespace fenlark::settings {

// What the household's members and invitations sections decide: labels, sentences, who gets
// which menu entries, and the invite section's case.
namespace teamtexts {

// The kind of the last action started from the sections: it titles the outcome's toast.
enum class Action { None, Invite, Revoke, Role, Remove };

// "Owner" for the owner whatever the key, else the key's label ("Admin", "Member", "Viewer"), else
// the key itself.
QString roleLabel(std::string_view roleKey, bool isOwner = false);
// The name, else the e-mail address (each only when not blank, as stored), else the user id.
QString memberDisplayName(const household::TeamMember &member);
// The display name, with " (You)" on the signed-in person's row.
QString memberTitle(const household::TeamMember &member, const std::optional<QString> &currentUserId);
bool isCurrentUser(const household::TeamMember &member, const std::optional<QString> &currentUserId);
// "You're an admin. Owners control the household, …"
QString roleSentence(const household::TeamOrganization &organization);
// Empty without an overview; "Syncing…" while syncing; else "1 member", "3 members".
QString membersTrailing(bool hasOverview, bool isSyncing, int memberCount);

// The manage menu of a member row: whether it is shown and which entries it offers.
struct MemberMenu
{
    bool shown = false;
    bool makeAdmin = false;
    bool makeMember = false;
    bool removeEnabled = false;
    bool operator==(const MemberMenu &) const = default;
};
MemberMenu memberMenu(const household::TeamMember &member, const household::TeamOrganization &organization, bool isLocked,
                      bool isCurrentUser);

// What the invite section shows.
enum class InviteCase { Full, MayInvite, Paused, AdminsOnly };
InviteCase inviteCase(const household::TeamOrganization &organization, bool isLocked, int memberCount, int pendingCount);
// "This household is limited to 6 members, and pending invitations count toward that. …"
QString limitMessage(double limit, int pendingCount);
// "<name> will immediately lose access to this household's shared budget and data."
QString removeMessage(const household::TeamMember &member);

// The address as it is sent: blanks and line breaks off both ends, lower case.
QString cleanedEmail(const QString &typed);
// Why an address is not sent; none when it goes to the store (any text holding "@").
std::optional<QString> inviteProblem(const QString &cleaned);
// Where nothing is mailed, the invitation waits in the app alone.
QString invitedMessage(const QString &cleaned, household::TeamMemberRole role, bool mailed = true);

// The toasts' titles; an information text after an invitation gets none (empty).
QString infoTitle(Action action, household::TeamInfoKind kind);
QString errorTitle(Action action);

} // namespace teamtexts
} // namespace fenlark::settings
