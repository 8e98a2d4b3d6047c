// What the members and invitations sections decide, by tables: role labels and the role sentence,
// member titles, the manage menu's entries, the invite section's case with the member limit, and
// the toast titles by the last action.
#include "features/settings/household/rules/TeamTexts.h"

#include <gtest/gtest.h>

namespace fenlark::settings::teamtexts {
namespace {

using household::TeamMember;
using household::TeamOrganization;

// Name and email stay unset unless they are passed, which differs from passing an empty string;
// the tests use both. The owner flag is independent of the role key, so an owner can carry any
// role.
TeamMember member(const char *id, const char *role, bool owner = false, std::optional<const char *> name = std::nullopt,
                  std::optional<const char *> email = std::nullopt)
{
    TeamMember m;
    m.clerkUserId = records::Text(id);
    m.role = records::Text(role);
    m.isOwner = owner;
    if (name)
        m.name = records::Text(*name);
    if (email)
        m.email = records::Text(*email);
    return m;
}

// Without a limit argument the household has no member limit at all. The role and owner flag
// describe the signed-in user, while manages is set separately and does not follow from the role.
TeamOrganization organization(bool manages, std::optional<double> limit = std::nullopt, const char *role = "org:admin",
                              bool owner = false)
{
    TeamOrganization o;
    o.name = records::Text("Home");
    o.canManageMembers = manages;
    o.memberLimit = limit;
    o.currentUserRole = records::Text(role);
    o.isCurrentUserOwner = owner;
    return o;
}

TEST(TeamTextsTest, RoleLabelsTitlesAndTheRoleSentence)
{
    // The owner flag outranks the role key, so org:viewer with the flag reads "Owner". A key
    // without a label of its own, such as org:billing, is shown unchanged, and an empty key stays
    // empty.
    const struct
    {
        const char *key;
        bool owner;
        const char *label;
    } labels[] = {
        {"org:admin", false, "Admin"},
        {"org:member", false, "Member"},
        {"org:viewer", false, "Viewer"},
        {"org:billing", false, "org:billing"},
        {"", false, ""},
        {"org:member", true, "Owner"},
        {"org:viewer", true, "Owner"},
    };
    for (const auto &c : labels)
        EXPECT_EQ(roleLabel(c.key, c.owner), QString::fromUtf8(c.label)) << c.key << (c.owner ? " as owner" : "");

    const std::optional<QString> me = QStringLiteral("u1");
    // The title falls back from name to email to user id, and a value of nothing but whitespace
    // counts as missing: the name " \n" gives way to the email, and "" with " " ends at "u2".
    // "(You)" is added when the id equals the signed-in one.
    const struct
    {
        TeamMember member;
        const char *title;
    } titles[] = {
        {member("u2", "org:member", false, "Robin", "robin@example.com"), "Robin"},
        {member("u2", "org:member", false, " \n", "robin@example.com"), "robin@example.com"},
        {member("u2", "org:member", false, "", " "), "u2"},
        {member("u1", "org:admin", false, "Ada"), "Ada (You)"},
    };
    for (const auto &c : titles)
        EXPECT_EQ(memberTitle(c.member, me), QString::fromUtf8(c.title));
    EXPECT_EQ(memberTitle(member("u1", "org:admin", false, "Ada"), std::nullopt), QStringLiteral("Ada")) << "nobody signed in";

    // The second sentence is the same for each role, so only the opening varies in the checks
    // below.
    const QString rest = QStringLiteral(" Owners control the household, admins can invite and manage people, and members work with the shared budget.");
    // The role here is org:member, yet the sentence says owner: the flag is looked at before the
    // role.
    EXPECT_EQ(roleSentence(organization(true, {}, "org:member", true)), QStringLiteral("You're the owner.") + rest);
    EXPECT_EQ(roleSentence(organization(true, {}, "org:admin")), QStringLiteral("You're an admin.") + rest);
    EXPECT_EQ(roleSentence(organization(false, {}, "org:member")), QStringLiteral("You're a member.") + rest);
    EXPECT_EQ(roleSentence(organization(false, {}, "org:viewer")), QStringLiteral("You're a viewer.") + rest);

    // The first argument decides whether there is any text, the second puts "Syncing…" ahead of
    // the count, and only then does the number matter. Only exactly 1 takes the singular, so 0
    // reads "0 members".
    EXPECT_EQ(membersTrailing(false, false, 3), QString());
    EXPECT_EQ(membersTrailing(true, true, 3), QStringLiteral("Syncing…"));
    EXPECT_EQ(membersTrailing(true, false, 1), QStringLiteral("1 member"));
    EXPECT_EQ(membersTrailing(true, false, 0), QStringLiteral("0 members"));
    EXPECT_EQ(membersTrailing(true, false, 25), QStringLiteral("25 members"));

    // The message names the member by email when there is no name. With neither it says "This
    // member", unlike memberTitle, which would fall back to the id.
    EXPECT_EQ(removeMessage(member("u2", "org:member", false, std::nullopt, "robin@example.com")),
              QStringLiteral("robin@example.com will immediately lose access to this household's shared budget and data."));
    EXPECT_EQ(removeMessage(member("u2", "org:member")),
              QStringLiteral("This member will immediately lose access to this household's shared budget and data."));
}

TEST(TeamTextsTest, TheManageMenuOffersWhatTheMemberCanBecome)
{
    // Read the four menu flags by the rows. The first is on whenever the menu has anything. The
    // second is off for someone who is already an admin, the third for someone who is already a
    // member, and a role that is neither gets both. The fourth is off on one's own row. An owner's
    // row, a lock or a user who can't manage members leaves the whole menu at its defaults.
    const struct
    {
        const char *what;
        TeamMember member;
        bool manages;
        bool locked;
        bool self;
        MemberMenu menu;
    } cases[] = {
        {"an admin", member("u2", "org:admin"), true, false, false, {true, false, true, true}},
        {"a member", member("u2", "org:member"), true, false, false, {true, true, false, true}},
        {"another key", member("u2", "org:viewer"), true, false, false, {true, true, true, true}},
        {"one's own row", member("u1", "org:admin"), true, false, true, {true, false, true, false}},
        {"the owner", member("u0", "org:admin", true), true, false, false, {}},
        {"deletion scheduled", member("u2", "org:member"), true, true, false, {}},
        {"not an admin", member("u2", "org:member"), false, false, false, {}},
    };
    // Only the manage permission of the organization varies here; whether the row is one's own is
    // passed in, not worked out from the ids.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(memberMenu(c.member, organization(c.manages), c.locked, c.self), c.menu);
    }
}

TEST(TeamTextsTest, AHouseholdAtItsMemberLimitIsFull)
{
    // The cases are decided in order. A lock gives Paused even to someone who isn't an admin, then
    // a missing permission gives AdminsOnly even in a full household, and only then is the limit
    // weighed. Members and pending invitations are added, so 2 + 1 against a limit of 3 is full,
    // while 2 + 0 is not. An absent, zero or negative limit means unlimited.
    const struct
    {
        const char *what;
        bool manages;
        bool locked;
        std::optional<double> limit;
        int members;
        int pending;
        InviteCase expected;
    } cases[] = {
        {"at the limit", true, false, 3, 3, 0, InviteCase::Full},
        {"invitations count", true, false, 3, 2, 1, InviteCase::Full},
        {"over the limit", true, false, 3, 4, 0, InviteCase::Full},
        {"below it", true, false, 3, 2, 0, InviteCase::MayInvite},
        {"no limit", true, false, std::nullopt, 40, 0, InviteCase::MayInvite},
        {"a limit of zero", true, false, 0, 4, 0, InviteCase::MayInvite},
        {"a negative limit", true, false, -1, 4, 0, InviteCase::MayInvite},
        {"full but locked", true, true, 3, 3, 0, InviteCase::Paused},
        {"locked, not an admin", false, true, 3, 1, 0, InviteCase::Paused},
        {"not an admin", false, false, 3, 3, 0, InviteCase::AdminsOnly},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(inviteCase(organization(c.manages, c.limit), c.locked, c.members, c.pending), c.expected);
    }
    // The limit is a double and is cut to whole members, so 3.9 reads as 3. The clause about
    // pending invitations appears only when there are some, as in the second check with 2.
    EXPECT_EQ(limitMessage(3.9, 0), QStringLiteral("This household is limited to 3 members. Remove a member or revoke a pending invitation to invite someone else."));
    EXPECT_EQ(limitMessage(1, 2), QStringLiteral("This household is limited to 1 members, and pending invitations count toward that. Remove a member or revoke a pending invitation to invite someone else."));
}

TEST(TeamTextsTest, InviteChecksAndToastTitles)
{
    // Cleaning trims spaces and line breaks and lowers the case of the whole address, domain and
    // local part alike.
    EXPECT_EQ(cleanedEmail(QStringLiteral("  Robin@Example.COM \n")), QStringLiteral("robin@example.com"));
    // An empty address gets its own message, and past that the only local test is for an @. An
    // empty optional means there is no problem and the invitation may be sent.
    EXPECT_EQ(inviteProblem(QString()), QStringLiteral("Enter an email to send an invitation."));
    EXPECT_EQ(inviteProblem(QStringLiteral("robin")), QStringLiteral("Enter a valid email address."));
    EXPECT_EQ(inviteProblem(QStringLiteral("@")), std::nullopt) << "the store judges anything with an @";

    // The info title depends on the action and on the kind of answer: Revoke has one title for
    // Done and another when the invitation was already resolved. The error title depends on the
    // action alone, so both Revoke rows share it. An invitation that succeeds has an empty info
    // title.
    const struct
    {
        Action action;
        household::TeamInfoKind kind;
        const char *info;
        const char *error;
    } cases[] = {
        {Action::None, household::TeamInfoKind::Done, "Household", "Something went wrong"},
        {Action::Invite, household::TeamInfoKind::Done, "", "Invite failed"},
        {Action::Revoke, household::TeamInfoKind::Done, "Invitation revoked", "Revoke failed"},
        {Action::Revoke, household::TeamInfoKind::InvitationAlreadyResolved, "Invitation already resolved", "Revoke failed"},
        {Action::Role, household::TeamInfoKind::Done, "Role updated", "Role update failed"},
        {Action::Remove, household::TeamInfoKind::Done, "Member removed", "Remove failed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.info);
        EXPECT_EQ(infoTitle(c.action, c.kind), QString::fromUtf8(c.info));
        EXPECT_EQ(errorTitle(c.action), QString::fromUtf8(c.error));
    }
}

} // namespace
} // namespace fenlark::settings::teamtexts
