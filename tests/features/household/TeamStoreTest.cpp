// The team records through the codec, and the team store over the facade on a fake client: its
// overview subscription, its one-time refresh, and the texts and busy markers of its actions.
#include "../../backend/facade/StoreHarness.h"

#include "backend/records/RecordCodec.h"
#include "features/household/team/store/TeamStore.h"
#include "support/FakeHouseholdAccess.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::household {
namespace {

using realtime::ClientError;
using records::BackendConnectionState;

const char *kTeamOverview = "team:getTeamOverview";
const char *kRefreshMembers = "teamActions:refreshMembers";
const char *kRefreshInvitations = "teamActions:refreshInvitations";
// Comes back as redirectOrigin in the arguments of an invitation.
const char *kOrigin = "https://fenlark.example";

// The full reply, "canWrite" included, which the team reading ignores.
std::string overviewJson(bool canManage, const std::string &members = R"([{"clerkUserId":"u1","role":"org:admin","isOwner":true}])")
{
    // The flag for managing members decides whether the store starts its refresh, so the tests
    // switch it. Another member list makes the overview differ from the last one sent.
    return std::string(R"({"organization":{"clerkOrgId":"org_1","name":"Home","isPersonal":false,"currentUserRole":"org:admin",)")
        + R"("isCurrentUserOwner":true,"canManageMembers":)" + (canManage ? "true" : "false")
        + R"(,"canWrite":true,"memberLimit":10},"members":)" + members + R"(,"invitations":[]})";
}

// Sets the id and the role; the optional fields stay empty.
TeamMember member(const char *id)
{
    TeamMember m;
    m.clerkUserId = id;
    m.role = "org:member";
    return m;
}

TeamInvitation invitation(const char *id)
{
    TeamInvitation i;
    i.clerkInvitationId = id;
    i.emailAddress = "sam@example.com";
    i.role = "org:member";
    i.status = "pending";
    return i;
}

// A thrown sentence, as the backend's refusals carry it.
ClientError refusal(const std::string &code, const std::string &sentence)
{
    // With "MEMBER_LIMIT" and "Your household is full." the message reads "Uncaught Error:
    // MEMBER_LIMIT: Your household is full." and the data is the sentence alone as a JSON string.
    // The sentence is not escaped, so it must hold no quotes or backslashes.
    return ClientError::functionError("Uncaught Error: " + code + ": " + sentence, "\"" + sentence + "\"");
}

struct TeamBench
{
    TeamBench() : store({s.h.facade.get(), QString::fromLatin1(kOrigin)}) {}

    std::size_t calls(const std::string &name) const { return s.h.calls(name); }
    std::string args(const std::string &name) const { return s.h.call(name)->args; }
    void startWithOverview(bool canManage)
    {
        // The pump lets the subscription reach the client; only then is there a feed to send the
        // overview on.
        store.start();
        s.pump();
        s.send(kTeamOverview, overviewJson(canManage));
    }

    // Declared before the store, which takes the facade from it: built first and destroyed last.
    backend::testing::StoreHarness s;
    TeamStore store;
};

TEST(TeamRecords, TheOverviewDecodesWithoutOptionalsAndFailsWithoutInvitations)
{
    // The optional fields are left out, while "extra" and the two timestamps are there to show
    // that unknown keys do no harm.
    const auto full = records::decode<TeamOverview>(std::string_view(
        R"({"organization":{"clerkOrgId":"o","name":"Home","isPersonal":false,"currentUserRole":"org:viewer",
            "isCurrentUserOwner":false,"canManageMembers":false,"canWrite":false,"extra":1},
            "members":[{"clerkUserId":"u1","role":"org:admin","isOwner":true}],
            "invitations":[{"clerkInvitationId":"i1","emailAddress":"a@b.c","role":"org:member","status":"pending",
                            "createdAt":1,"updatedAt":2}]})"));
    ASSERT_TRUE(full);
    EXPECT_FALSE(full->organization.memberLimit);
    EXPECT_FALSE(full->members[0].name || full->members[0].email || full->members[0].imageUrl);
    EXPECT_FALSE(full->invitations[0].expiresAt || full->invitations[0].invitedByUserId);
    // Encoded and decoded again, the record must equal itself, with the missing optionals still
    // missing.
    const auto again = records::decode<TeamOverview>(std::string_view(records::encode(*full).value()));
    ASSERT_TRUE(again) << "the snapshot file reads back";
    EXPECT_EQ(*again, *full);

    // The invitations list is what makes this one fail. "canWrite" is missing too, but the record
    // does not read it, and the member limit was missing above as well.
    EXPECT_FALSE(records::decode<TeamOverview>(std::string_view(
        R"({"organization":{"clerkOrgId":"o","name":"Home","isPersonal":false,"currentUserRole":"org:admin",
            "isCurrentUserOwner":true,"canManageMembers":true},"members":[]})")));
}

TEST(TeamRecords, RolesKnowTheirKeysAndLabels)
{
    EXPECT_EQ(teamMemberRoleRawValue(TeamMemberRole::Member), "org:member");
    EXPECT_EQ(teamMemberRoleRawValue(TeamMemberRole::Admin), "org:admin");
    EXPECT_EQ(teamMemberRoleLabel(TeamMemberRole::Admin), QStringLiteral("Admin"));
    EXPECT_EQ(teamMemberRoleFromRawValue("org:member"), TeamMemberRole::Member);
    // A viewer's role does occur in replies but has no value here, so a caller must be ready for
    // none.
    EXPECT_EQ(teamMemberRoleFromRawValue("org:viewer"), std::nullopt);
}

TEST(TeamStore, SubscribesWhenConnectedAndOnceWhileItRuns)
{
    TeamBench t;
    // start() before the connection is there only waits. The change to connected below sets off
    // the subscription without a second start().
    t.s.h.facade->setConnectionState(BackendConnectionState::connecting());
    t.store.start();
    t.s.pump();
    EXPECT_EQ(t.s.queries(kTeamOverview), 0u) << "not connected yet";
    t.s.h.facade->setConnectionState(BackendConnectionState::connected());
    t.s.pump();
    EXPECT_EQ(t.s.queries(kTeamOverview), 1u);
    EXPECT_TRUE(t.store.isLoading());
    t.store.start();
    t.s.h.facade->setConnectionState(BackendConnectionState::connected());
    t.s.pump();
    EXPECT_EQ(t.s.queries(kTeamOverview), 1u) << "a repeated state and a second start do nothing";

    t.s.send(kTeamOverview, overviewJson(false));
    ASSERT_TRUE(t.store.hasOverview());
    EXPECT_FALSE(t.store.isLoading());
    EXPECT_EQ(t.store.overview()->members.size(), 1u);
    EXPECT_TRUE(t.s.h.cache().cachedValue<TeamOverview>(TeamStore::kSnapshotKey)) << "written as the next snapshot";

    // A failure keeps the overview; only a new connected state subscribes again.
    t.s.fail(kTeamOverview, "Uncaught Error: Not now");
    // The error ends the feed but not what it brought: the overview stays on show beside the
    // message, which has lost its "Uncaught Error: " prefix.
    EXPECT_TRUE(t.store.hasOverview());
    EXPECT_EQ(t.store.loadError(), QStringLiteral("Not now"));
    EXPECT_FALSE(t.store.isOverviewSubscribed());
    // The state has to leave connected and come back, since a repeated connected state does
    // nothing. The new subscription also clears the old error.
    t.s.h.facade->setConnectionState(BackendConnectionState::connecting());
    t.s.h.facade->setConnectionState(BackendConnectionState::connected());
    t.s.pump();
    EXPECT_EQ(t.s.queries(kTeamOverview), 2u);
    EXPECT_FALSE(t.store.loadError());
    EXPECT_FALSE(t.store.isLoading()) << "an overview is known";
}

TEST(TeamStore, AResubscriptionRetiresTheOldFeedSilently)
{
    TeamBench t;
    t.startWithOverview(false);
    // Kept before the replacement, so the test can still fail the old feed afterwards.
    const auto old = t.s.h.live(kTeamOverview);
    ASSERT_TRUE(old);
    // Unlike start(), which does nothing while a feed runs, this replaces it.
    t.store.subscribeOverview();
    t.s.pump();
    old->fail(ClientError::serverError("late"));
    t.s.pump();
    EXPECT_FALSE(t.store.loadError()) << "the replaced feed's end is not handled";
    EXPECT_TRUE(t.store.isOverviewSubscribed());
    EXPECT_TRUE(t.store.hasOverview());
}

TEST(TeamStore, SyncsMembersThenInvitationsOncePerStore)
{
    TeamBench t;
    t.startWithOverview(false);
    EXPECT_EQ(t.calls(kRefreshMembers), 0u) << "no right to manage, no sync";

    // The first overview that grants the right to manage sets off the refresh, even though it is
    // not the first overview to arrive.
    t.s.send(kTeamOverview, overviewJson(true));
    EXPECT_TRUE(t.store.isSyncing());
    EXPECT_EQ(t.calls(kRefreshMembers), 1u);
    EXPECT_EQ(t.calls(kRefreshInvitations), 0u) << "members first";
    // The two refreshes run one after the other, and the second follows whatever the first came
    // to. The store counts as syncing until both are over.
    t.s.refuse(kRefreshMembers, "down");
    EXPECT_EQ(t.calls(kRefreshInvitations), 1u) << "a failed members refresh goes on";
    t.s.reply(kRefreshInvitations, R"({"success":true})");
    EXPECT_FALSE(t.store.isSyncing());

    // Neither a changed overview, nor a new subscription, nor an overview on that one starts the
    // refresh again.
    t.s.send(kTeamOverview, overviewJson(true, "[]"));
    t.store.subscribeOverview();
    t.s.pump();
    t.s.send(kTeamOverview, overviewJson(true));
    EXPECT_EQ(t.calls(kRefreshMembers), 1u) << "once per store";

    // What was done once is remembered in the store and not in the facade they share. No overview
    // is sent to this one, so the cached one is enough to start its refresh.
    TeamStore second({t.s.h.facade.get(), QString::fromLatin1(kOrigin)});
    second.subscribeOverview();
    t.s.pump();
    EXPECT_EQ(t.calls(kRefreshMembers), 2u) << "a new store syncs again, from the cached overview";
}

TEST(TeamStore, ACachedOverviewSyncsOnceConnected)
{
    TeamBench t;
    t.s.h.facade->setConnectionState(BackendConnectionState::connecting());
    // Put in the cache before the store subscribes, so the overview is known, and with it the
    // right to manage, while the connection is still missing.
    t.s.h.cache().write(*records::decode<TeamOverview>(std::string_view(overviewJson(true))), TeamStore::kSnapshotKey);
    t.s.h.settle();
    t.store.subscribeOverview();
    t.s.pump();
    ASSERT_TRUE(t.store.hasOverview());
    EXPECT_EQ(t.calls(kRefreshMembers), 0u) << "waits for the connection";
    // The store had put the refresh off and must make up for it now, with no new overview to
    // remind it.
    t.s.h.facade->setConnectionState(BackendConnectionState::connected());
    t.s.pump();
    EXPECT_EQ(t.calls(kRefreshMembers), 1u);
}

TEST(TeamStore, InvitationsSendTheCleanAddressAndSayWhatHappened)
{
    TeamBench t;
    std::vector<bool> outcomes;
    const auto record = [&](bool sent) { outcomes.push_back(sent); };

    // Blank once cleaned, so it is refused on the spot: the callback gets false, nothing is sent
    // and the inviting marker is not set.
    t.store.createInvitation(QStringLiteral(" \n "), TeamMemberRole::Member, record);
    EXPECT_EQ(t.store.actionError(), QString::fromUtf8(TeamStore::kEnterEmail));
    EXPECT_EQ(t.calls("teamActions:createInvitation"), 0u);
    EXPECT_FALSE(t.store.isInviting());

    t.store.createInvitation(QStringLiteral("  Sam@Example.COM \n"), TeamMemberRole::Admin, record);
    EXPECT_TRUE(t.store.isInviting());
    EXPECT_EQ(t.args("teamActions:createInvitation"),
              R"({"emailAddress":"sam@example.com","role":"org:admin","redirectOrigin":"https://fenlark.example"})");
    t.s.reply("teamActions:createInvitation", R"({"invitationId":"inv_1"})");
    EXPECT_EQ(t.store.infoMessage(), QStringLiteral("sam@example.com was invited as Admin."));
    EXPECT_TRUE(t.store.isInviting()) << "until the invitations are refreshed";
    EXPECT_TRUE(t.store.isSyncing());
    // The invitation itself was made, so a failed refresh only ends the busy markers and shows no
    // error.
    t.s.refuse(kRefreshInvitations, "ignored");
    EXPECT_FALSE(t.store.isInviting());
    EXPECT_FALSE(t.store.isSyncing());

    t.store.createInvitation(QStringLiteral("ada@example.com"), TeamMemberRole::Member, record);
    // Only the code says that the person is a member; the sentence does not have the words
    // "already a member". The store then refreshes the members and shows its own text instead of
    // the backend's sentence.
    t.s.h.call("teamActions:createInvitation")
        ->fail(refusal("ALREADY_A_MEMBER_IN_ORGANIZATION", "That person is in this household already."));
    t.s.pump();
    EXPECT_EQ(t.calls(kRefreshMembers), 1u);
    EXPECT_TRUE(t.store.isInviting()) << "until the members are refreshed";
    t.s.refuse(kRefreshMembers, "ignored");
    EXPECT_EQ(t.store.actionError(), QString::fromUtf8(TeamStore::kAlreadyMember));
    EXPECT_FALSE(t.store.isInviting());

    t.store.createInvitation(QStringLiteral("bo@example.com"), TeamMemberRole::Member, record);
    // Any other refusal, such as this one, is shown in the backend's own words.
    t.s.h.call("teamActions:createInvitation")->fail(refusal("MEMBER_LIMIT", "Your household is full."));
    t.s.pump();
    EXPECT_EQ(t.store.actionError(), QStringLiteral("Your household is full."));

    t.store.createInvitation(QStringLiteral("cy@example.com"), TeamMemberRole::Member, record);
    // The call succeeds but the reply lacks "invitationId", and that counts as a failed
    // invitation.
    t.s.reply("teamActions:createInvitation", R"({"id":"unreadable"})");
    EXPECT_EQ(t.store.actionError(), QString::fromUtf8(TeamStore::kInviteFailed)) << "a reply that does not decode";
    // One outcome per call, in order: blank address, sent, already a member, household full,
    // unreadable reply.
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(t.store.infoMessage(), QStringLiteral("sam@example.com was invited as Admin.")) << "a failure keeps it";
}

// The member actions go through the household's gate: a viewer's send nothing and say why.
TEST(TeamStore, AViewersActionsAreRefusedUnsent)
{
    backend::testing::StoreHarness s;
    // True makes this household read-only. The store is built here without the bench, because it
    // needs the write gate as a third argument.
    fenlark::testing::FakeHouseholdAccess access(true);
    TeamStore store({s.h.facade.get(), QString::fromLatin1(kOrigin), household::HouseholdWrites(&access)});
    std::vector<bool> outcomes;
    store.createInvitation(QStringLiteral("sam@example.com"), TeamMemberRole::Member, [&](bool sent) { outcomes.push_back(sent); });
    store.removeMember(member("user_2"));
    s.pump();
    EXPECT_EQ(s.h.calls("teamActions:createInvitation") + s.h.calls("teamActions:removeMember"), 0u);
    // The callback still runs, with false, so a caller waiting for it is not left hanging.
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(store.isInviting());
    ASSERT_TRUE(store.actionError());
    EXPECT_FALSE(store.actionError()->isEmpty());
}

TEST(TeamStore, AlreadyMemberIsFoundInTheCodeOrTheSentenceInAnyCase)
{
    EXPECT_TRUE(TeamStore::isAlreadyMemberError(ClientError::serverError("Already_Member")));
    EXPECT_TRUE(TeamStore::isAlreadyMemberError(refusal("already_a_member_in_organization", "This person is already a member of your budget.")));
    // The message says nothing here; the sentence in the data has to be enough. The first line
    // above has only a code, in mixed case, and the last one shows that the word "member" alone
    // does not match.
    EXPECT_TRUE(TeamStore::isAlreadyMemberError(ClientError::functionError("x", "\"is already a member of the organization\"")));
    EXPECT_FALSE(TeamStore::isAlreadyMemberError(ClientError::serverError("member limit reached")));
}

TEST(TeamStore, MemberActionsTakeOnlyASuccessAsSuccess)
{
    enum class Action { Revoke, ChangeRole, Remove };
    struct Case
    {
        const char *why;
        Action action;
        std::optional<std::string> reply; // none: the call fails with the refusal below
        std::optional<QString> info;
        std::optional<QString> error;
        bool refreshes;
        // Done is the kind for failures too. The one other kind marks an invitation that was
        // already resolved.
        TeamInfoKind kind = TeamInfoKind::Done;
    };
    const QString refused = QStringLiteral("Only admins can manage members.");
    // "alreadyResolved" is read before "success": with false and true the revocation still ends in
    // an information text and a refresh. Only the two rows in which the invitation is gone refresh
    // the list; changes to members do not ask for one.
    const std::vector<Case> cases = {
        {"revoked", Action::Revoke, R"({"success":true,"alreadyResolved":false})", QString::fromUtf8(TeamStore::kRevoked), {}, true},
        {"already resolved, whatever success says", Action::Revoke, R"({"success":false,"alreadyResolved":true})",
         QString::fromUtf8(TeamStore::kAlreadyResolved), {}, true, TeamInfoKind::InvitationAlreadyResolved},
        {"revocation not done", Action::Revoke, R"({"success":false,"alreadyResolved":false})", {},
         QString::fromUtf8(TeamStore::kRevokeFailed), false},
        {"revocation refused", Action::Revoke, std::nullopt, {}, refused, false},
        {"role changed", Action::ChangeRole, R"({"success":true})", QString::fromUtf8(TeamStore::kRoleUpdated), {}, false},
        {"role not changed", Action::ChangeRole, R"({"success":false})", {}, QString::fromUtf8(TeamStore::kRoleFailed), false},
        {"role change refused", Action::ChangeRole, std::nullopt, {}, refused, false},
        {"removed", Action::Remove, R"({"success":true})", QString::fromUtf8(TeamStore::kRemoved), {}, false},
        {"not removed", Action::Remove, R"({"success":false})", {}, QString::fromUtf8(TeamStore::kRemoveFailed), false},
        {"removal unreadable", Action::Remove, R"({})", {}, QString::fromUtf8(TeamStore::kRemoveFailed), false},
    };
    for (const auto &c : cases) {
        // A new bench per case, since messages and call counts stay with a store and its client
        // and would leak into the next case.
        TeamBench t;
        const char *name = c.action == Action::Revoke       ? "teamActions:revokeInvitation"
                         : c.action == Action::ChangeRole ? "teamActions:changeMemberRole"
                                                          : "teamActions:removeMember";
        if (c.action == Action::Revoke)
            t.store.revokeInvitation(invitation("inv_1"));
        else if (c.action == Action::ChangeRole)
            t.store.changeMemberRole(member("u2"), TeamMemberRole::Admin);
        else
            t.store.removeMember(member("u2"));
        // A revocation marks the invitation and the other two mark the member, so either marker
        // will do here. It must be set before the reply comes.
        EXPECT_TRUE(t.store.busyInvitationId() || t.store.busyMemberId()) << c.why;
        if (c.reply)
            t.s.reply(name, *c.reply);
        else {
            t.s.h.call(name)->fail(refusal("FORBIDDEN", refused.toStdString()));
            t.s.pump();
        }
        EXPECT_EQ(t.store.infoMessage(), c.info) << c.why;
        EXPECT_EQ(t.store.infoKind(), c.kind) << c.why;
        EXPECT_EQ(t.store.actionError(), c.error) << c.why;
        EXPECT_EQ(t.calls(kRefreshInvitations), c.refreshes ? 1u : 0u) << c.why;
        if (c.refreshes) {
            // The marker outlasts the reply and goes only when the list has been read again.
            EXPECT_EQ(t.store.busyInvitationId(), QStringLiteral("inv_1")) << c.why << ": busy through the refresh";
            t.s.reply(kRefreshInvitations, R"({"success":true})");
        }
        EXPECT_FALSE(t.store.busyInvitationId() || t.store.busyMemberId()) << c.why;
    }
}

TEST(TeamStore, ActionsSendTheirArgumentsAndEndWithTheStore)
{
    TeamBench t;
    t.store.changeMemberRole(member("u2"), TeamMemberRole::Member);
    EXPECT_EQ(t.args("teamActions:changeMemberRole"), R"({"clerkUserId":"u2","role":"org:member"})");
    t.store.removeMember(member("u3"));
    EXPECT_EQ(t.args("teamActions:removeMember"), R"({"clerkUserId":"u3"})");
    // There is one marker for all member actions, so the removal of u3 takes the place of u2,
    // whose role change is still unanswered.
    EXPECT_EQ(t.store.busyMemberId(), QStringLiteral("u3")) << "the later action's id";
    t.store.revokeInvitation(invitation("inv_9"));
    EXPECT_EQ(t.args("teamActions:revokeInvitation"), R"({"invitationId":"inv_9"})");

    // Made with new so the test can end it while its call is still open.
    auto *store = new TeamStore({t.s.h.facade.get(), {}});
    store->removeMember(member("u4"));
    delete store;
    // Nothing can be checked on a deleted store. An answer that still reached it would use freed
    // memory, so the test passes by getting through this line.
    t.s.reply("teamActions:removeMember", R"({"success":true})");
    SUCCEED() << "an answer after the store went touches nothing";
}

} // namespace
} // namespace fenlark::household
