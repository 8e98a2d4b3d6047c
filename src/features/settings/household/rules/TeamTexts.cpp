/*
 * Turns the household's team data into the texts and choices that its members and invitations
 * sections show. The functions keep no state, so a result follows from the arguments and the
 * translation in use. roleLabel and memberDisplayName supply the words that roleSentence and
 * memberTitle build on, while memberMenu and inviteCase weigh rights, lock and counts. A typed
 * address goes through cleanedEmail first and then inviteProblem, which relies on that order.
 */
#include "features/settings/household/rules/TeamTexts.h"

#include "backend/records/QtText.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::settings::teamtexts {

namespace {

// Gives the free functions below a tr() whose translation context is "TeamTexts"; renaming the
// context would cut them off from their translations.
struct TeamTextsContext
{
    Q_DECLARE_TR_FUNCTIONS(TeamTexts)
};

// Trimming serves the test alone: callers go on to return the stored text with its blanks.
bool hasNonBlank(const std::optional<records::Text> &text)
{
    return text && !records::qstr(*text).trimmed().isEmpty();
}

} // namespace

QString roleLabel(std::string_view roleKey, bool isOwner)
{
    if (isOwner)
        return TeamTextsContext::tr("Owner");
    if (const auto role = household::teamMemberRoleFromRawValue(roleKey))
        return household::teamMemberRoleLabel(*role);
    // A viewer is no role an invitation offers, but the household has them.
    if (roleKey == "org:viewer")
        return TeamTextsContext::tr("Viewer");
    // A key with no label is shown as it is, so the row never loses its role because of an unknown
    // one.
    return records::qstr(roleKey);
}

QString memberDisplayName(const household::TeamMember &member)
{
    if (hasNonBlank(member.name))
        return records::qstr(*member.name);
    if (hasNonBlank(member.email))
        return records::qstr(*member.email);
    return records::qstr(member.clerkUserId);
}

// Without a signed-in user's id no member matches, so no row is marked as the person's own.
bool isCurrentUser(const household::TeamMember &member, const std::optional<QString> &currentUserId)
{
    return currentUserId && records::qstr(member.clerkUserId) == *currentUserId;
}

QString memberTitle(const household::TeamMember &member, const std::optional<QString> &currentUserId)
{
    const QString name = memberDisplayName(member);
    return isCurrentUser(member, currentUserId) ? TeamTextsContext::tr("%1 (You)").arg(name) : name;
}

QString roleSentence(const household::TeamOrganization &organization)
{
    // The owner flag is tested before the role key, so it decides whatever the key says.
    if (organization.isCurrentUserOwner)
        return TeamTextsContext::tr("You're the owner. Owners control the household, admins can invite and manage people, and members work with the shared budget.");
    const auto role = household::teamMemberRoleFromRawValue(organization.currentUserRole);
    if (role == household::TeamMemberRole::Admin)
        return TeamTextsContext::tr("You're an admin. Owners control the household, admins can invite and manage people, and members work with the shared budget.");
    // The label is lowered to fit mid-sentence: "org:viewer" gives "Viewer" and then "You're a
    // viewer."
    return TeamTextsContext::tr("You're a %1. Owners control the household, admins can invite and manage people, and members work with the shared budget.")
        .arg(roleLabel(organization.currentUserRole).toLower());
}

QString membersTrailing(bool hasOverview, bool isSyncing, int memberCount)
{
    // A missing overview wins over syncing, so nothing is shown until there is a count to speak
    // of.
    if (!hasOverview)
        return {};
    if (isSyncing)
        return TeamTextsContext::tr("Syncing…");
    // The count is passed as tr()'s number: it replaces %n and picks the plural form.
    return TeamTextsContext::tr("%n member(s)", nullptr, memberCount);
}

MemberMenu memberMenu(const household::TeamMember &member, const household::TeamOrganization &organization, bool isLocked,
                      bool isCurrentUser)
{
    if (!organization.canManageMembers || isLocked || member.isOwner)
        return {};
    // In the order shown, makeAdmin, makeMember, removeEnabled. Another person with "org:admin"
    // gives {true, false, true, true}; a role that is neither admin nor member is offered both
    // changes. On the person's own row the menu stays, with removal disabled.
    return {true, member.role.str() != "org:admin", member.role.str() != "org:member", !isCurrentUser};
}

InviteCase inviteCase(const household::TeamOrganization &organization, bool isLocked, int memberCount, int pendingCount)
{
    // A lock gives Paused with or without the right to manage; AdminsOnly is left for the unlocked
    // household.
    if (!organization.canManageMembers)
        return isLocked ? InviteCase::Paused : InviteCase::AdminsOnly;
    if (isLocked)
        return InviteCase::Paused;
    const std::optional<double> limit = organization.memberLimit;
    // Pending invitations take up places too: with a limit of 6, 4 members and 2 pending are Full,
    // while 4 and 1 may still invite. No limit, or one of zero or less, counts as unlimited.
    if (limit && *limit > 0 && *limit <= double(memberCount + pendingCount))
        return InviteCase::Full;
    return InviteCase::MayInvite;
}

QString limitMessage(double limit, int pendingCount)
{
    // The limit arrives as a double and is shown as a whole number with its fraction cut off: 6.9
    // reads as 6.
    const auto whole = static_cast<long long>(std::trunc(limit));
    return pendingCount > 0
               ? TeamTextsContext::tr("This household is limited to %1 members, and pending invitations count toward that. Remove a member or revoke a pending invitation to invite someone else.")
                     .arg(whole)
               : TeamTextsContext::tr("This household is limited to %1 members. Remove a member or revoke a pending invitation to invite someone else.")
                     .arg(whole);
}

// With neither name nor address the sentence speaks of "This member" and does not fall back to the
// user id.
QString removeMessage(const household::TeamMember &member)
{
    QString who;
    if (member.name && !member.name->empty())
        who = records::qstr(*member.name);
    else if (member.email && !member.email->empty())
        who = records::qstr(*member.email);
    else
        return TeamTextsContext::tr("This member will immediately lose access to this household's shared budget and data.");
    return TeamTextsContext::tr("%1 will immediately lose access to this household's shared budget and data.").arg(who);
}

QString cleanedEmail(const QString &typed)
{
    return typed.trimmed().toLower();
}

// Expects the result of cleanedEmail: an entry of blanks is then empty and gets the first message,
// not the one about a valid address.
std::optional<QString> inviteProblem(const QString &cleaned)
{
    if (cleaned.isEmpty())
        return TeamTextsContext::tr("Enter an email to send an invitation.");
    if (!cleaned.contains(QLatin1Char('@')))
        return TeamTextsContext::tr("Enter a valid email address.");
    return std::nullopt;
}

QString invitedMessage(const QString &cleaned, household::TeamMemberRole role, bool mailed)
{
    if (!mailed)
        return TeamTextsContext::tr("%1 was invited as %2. They'll find the invitation in the app when they sign in with that address.")
            .arg(cleaned, household::teamMemberRoleLabel(role));
    // Both texts go in with one arg() call, so a "%2" inside the address is not taken for a
    // placeholder.
    return TeamTextsContext::tr("%1 was invited as %2. If they already have a Fenlark account, they'll see it in-app next time they open the app — otherwise it's in their email.")
        .arg(cleaned, household::teamMemberRoleLabel(role));
}

// The kind matters for a revoke alone, where the invitation may have been resolved before the
// revoke reached it.
QString infoTitle(Action action, household::TeamInfoKind kind)
{
    switch (action) {
    case Action::None:
        return TeamTextsContext::tr("Household");
    case Action::Invite:
        return {};
    case Action::Revoke:
        return kind == household::TeamInfoKind::InvitationAlreadyResolved ? TeamTextsContext::tr("Invitation already resolved")
                                                                           : TeamTextsContext::tr("Invitation revoked");
    case Action::Role:
        return TeamTextsContext::tr("Role updated");
    case Action::Remove:
        return TeamTextsContext::tr("Member removed");
    }
    // The switch has no default, so compilers can warn when an Action is added without a title;
    // this return covers values outside the enum.
    return {};
}

QString errorTitle(Action action)
{
    switch (action) {
    case Action::None:
        return TeamTextsContext::tr("Something went wrong");
    case Action::Invite:
        return TeamTextsContext::tr("Invite failed");
    case Action::Revoke:
        return TeamTextsContext::tr("Revoke failed");
    case Action::Role:
        return TeamTextsContext::tr("Role update failed");
    case Action::Remove:
        return TeamTextsContext::tr("Remove failed");
    }
    return {};
}

} // namespace fenlark::settings::teamtexts
