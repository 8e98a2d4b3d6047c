// The sign-in service's households over loopback, through the app's sign-in client: only the
// addressee accepts an invitation, and only while it is pending, unexpired and within the
// household's member limit; the session's active household is a membership, its tokens carry
// it, and the backend opens it only while the caller is still a member; a blocked account is
// refused everything but the sign-in service.
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"

#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/auth/TokenAuthority.h"
#include "platform/auth/AuthClient.h"
#include "platform/auth/SessionStore.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace fenlark::localbackend {
namespace {

using auth::AuthClient;
using fixture::LoopbackMember;
using fixture::s;

// Processes events while it polls, for up to 20 seconds, so the clients' replies can arrive during
// the wait.
bool waitForOrganization(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 20000); }

// Turns a call that reports through a callback into one that returns its result: start receives
// the callback, and the wait lasts until it has stored a value. T has to be written out, as in
// await<Done>, because it cannot be deduced from a lambda. The callback writes to a local
// variable, so the result must arrive before await returns.
template <class T>
T await(const std::function<void(std::function<void(T)>)> &start)
{
    std::optional<T> out;
    start([&](T value) { out = std::move(value); });
    EXPECT_TRUE(waitForOrganization([&] { return out.has_value(); }));
    return std::move(*out);
}

using Done = Expected<bool, QString>;

// Each test starts with three separate accounts and one household whose single member is the
// owner. Households, memberships and invitations are written straight into the store; accepting,
// activating and listing go through AuthClient, as in the app.
class OrganizationFunctionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LocalBackend::Options options;
        // Set before the backend is built, so that it and invite() go by the same clock.
        options.clock = clock;
        backend = std::make_unique<LocalBackend>(options);
        ASSERT_TRUE(backend->start());
        // The accounts come after start(), since signing up talks to the backend, and before the
        // household, whose first member row needs the owner's id.
        owner = signUp("owner@example.com");
        invitee = signUp("kai@example.com");
        outsider = signUp("ash@example.com");
        write([&] {
            household = db().insert(s("households"), {{s("name"), s("Ng household")}});
            db().insert(s("members"), {{s("householdId"), household}, {s("userId"), owner->user()->id}, {s("role"), s("owner")}});
        });
    }

    LocalDocumentStore &db() { return backend->store(); }
    // Changes to the store go through the server. Callers use ids assigned inside work right after
    // this returns, so work has to have run by then.
    void write(const std::function<void()> &work) { backend->server().write(work); }

    // Each account gets a session store of its own in memory, so the three clients do not share a
    // session. The checks are EXPECT because gtest's ASSERT macros need a function that returns
    // void.
    std::unique_ptr<AuthClient> signUp(const char *email)
    {
        auto client = std::make_unique<AuthClient>(
            auth::AuthConfiguration{s("pk_local"), s("fenlark-tests"), {}, backend->deploymentUrl()},
            std::make_shared<auth::MemorySessionStore>());
        // The client has to finish loading its session, here from an empty store, before it signs
        // up.
        client->load();
        EXPECT_TRUE(waitForOrganization([&] { return client->isLoaded(); }));
        const auto up = await<Expected<bool, auth::AuthFailure>>([&](auto done) {
            client->signUp(s(email), s("correct horse battery"), {}, {}, done);
        });
        EXPECT_TRUE(up);
        return client;
    }

    // Writes the row directly, so a test can create states such as an invitation that has already
    // run out. The default lasts 86,400,000 ms, which is 24 hours; -1000 puts the end one second
    // before the backend's present time.
    QString invite(const char *email, const char *role = "org:member", qint64 expiresInMs = 86'400'000)
    {
        const qint64 now = clock->nowMs();
        QString id;
        write([&] {
            id = db().insert(s("invitations"), {{s("householdId"), household},
                                                {s("email"), s(email)},
                                                {s("role"), s(role)},
                                                {s("status"), s("pending")},
                                                {s("expiresAt"), double(now + expiresInMs)},
                                                {s("invitedBy"), owner->user()->id},
                                                {s("createdAt"), double(now)}});
        });
        return id;
    }

    // On refusal the error is the sentence meant for the person, and the tests compare it word for
    // word.
    static Done accept(AuthClient &client, const QString &id)
    {
        return await<Done>([&](auto done) { client.acceptInvitation(id, done); });
    }
    // Needs a client that is signed in, because the session's id is part of the call.
    static Done activate(AuthClient &client, const QString &organizationId)
    {
        return await<Done>([&](auto done) { client.setActiveOrganization(client.session()->id, organizationId, done); });
    }
    // The default of 20 is the largest page that passes: 21 is refused in
    // PagesAndStatusesAreBounded. The same goes for 100 and 101 in memberships().
    static Expected<QList<auth::AuthInvitation>, QString> pending(AuthClient &client, int pageSize = 20)
    {
        return await<Expected<QList<auth::AuthInvitation>, QString>>(
            [&](auto done) { client.listInvitations(0, pageSize, s("pending"), done); });
    }
    static Expected<QList<auth::AuthMembership>, QString> memberships(AuthClient &client, int pageSize = 100)
    {
        return await<Expected<QList<auth::AuthMembership>, QString>>(
            [&](auto done) { client.listMemberships(0, pageSize, done); });
    }
    // Two things can be missing, a successful answer and a token inside it; both give an empty
    // string here, so a failure shows up where the token is used.
    static QString token(AuthClient &client)
    {
        const auto jwt = await<Expected<std::optional<QString>, QString>>(
            [&](auto done) { client.getToken(s("convex"), 10, true, done); });
        return jwt && *jwt ? **jwt : QString();
    }
    // Counts rows in the store whatever their role, so the fixture's household starts at 1, its
    // owner.
    int membersOf(const QString &householdId)
    {
        return int(db().count(DocumentQuery::from(s("members")).inHousehold(householdId)));
    }
    // Shows whether ensureUserHasCategories wrote anything: 0 after a refusal means that it did
    // not.
    int categoriesOf(const QString &householdId)
    {
        return int(db().count(DocumentQuery::from(s("categories")).inHousehold(householdId)));
    }

    // The backend's time: invitations run out by it.
    std::shared_ptr<fenlark::testing::ManualClock> clock = fenlark::testing::testClock(fenlark::testing::kRunning);
    // Declared before the clients, so these are destroyed first, while the backend they talk to
    // still exists.
    std::unique_ptr<LocalBackend> backend;
    std::unique_ptr<AuthClient> owner, invitee, outsider;
    QString household;
};

TEST_F(OrganizationFunctionsTest, OnlyTheAddresseeAcceptsAndJoinsWithTheInvitationsRole)
{
    // A role other than the default, so that the membership can be seen to take it from the
    // invitation.
    const QString id = invite("kai@example.com", "org:admin");

    // Someone else sees no such invitation and cannot take it.
    ASSERT_TRUE(pending(*outsider));
    // Asserted as a successful answer first: an empty list shows that nothing is offered, while a
    // failed call would show nothing.
    EXPECT_TRUE(pending(*outsider)->isEmpty());
    EXPECT_EQ(accept(*outsider, id).error(), s("This invitation was not found."));
    // Still the owner alone; together with the pending status below, it shows that the refused
    // attempt changed neither table.
    EXPECT_EQ(membersOf(household), 1);
    EXPECT_EQ(db().get(s("invitations"), id)->value(s("status")).toString(), s("pending"));

    const auto offered = pending(*invitee);
    ASSERT_TRUE(offered);
    ASSERT_EQ(offered->size(), 1);
    EXPECT_EQ(offered->first().organizationId, household);
    EXPECT_EQ(offered->first().organizationName, s("Ng household"));

    ASSERT_TRUE(accept(*invitee, id));
    // Looks through the memberships of all households, so finding exactly one also shows that the
    // person was not added anywhere else.
    const auto joined = db().find(s("members"), [&](const QJsonObject &m) {
        return m.value(s("userId")).toString() == invitee->user()->id;
    });
    ASSERT_EQ(joined.size(), 1);
    EXPECT_EQ(joined.first().value(s("householdId")).toString(), household);
    // The store keeps the role without its prefix: "org:admin" in the invitation becomes "admin"
    // here, and the service's list gives "org:admin" again.
    EXPECT_EQ(joined.first().value(s("role")).toString(), s("admin"));
    // An invitation works once. The second attempt meets the changed status, and the list below
    // still holds one membership, not two.
    EXPECT_EQ(accept(*invitee, id).error(), s("This invitation was already accepted or revoked."));
    EXPECT_TRUE(pending(*invitee)->isEmpty());
    ASSERT_TRUE(memberships(*invitee));
    EXPECT_EQ(memberships(*invitee)->size(), 1);
    EXPECT_EQ(memberships(*invitee)->first().role, s("org:admin"));
}

TEST_F(OrganizationFunctionsTest, ExpiredOrFullInvitationsAreRefusedAndWriteNothing)
{
    // No need to move the clock: the row is written with an end that has already passed.
    const QString expired = invite("kai@example.com", "org:member", -1000);
    EXPECT_TRUE(pending(*invitee)->isEmpty()) << "an expired invitation is not offered";
    EXPECT_EQ(accept(*invitee, expired).error(), s("This invitation has expired. Ask for a new one."));

    // The owner already fills a limit of 1. It is set after the expired invitation was tried, so
    // that refusal cannot have come from the limit.
    write([&] { db().patch(s("households"), household, {{s("memberLimit"), 1}}); });
    const QString full = invite("kai@example.com");
    EXPECT_EQ(accept(*invitee, full).error(), s("This household already has as many members as it can have."));
    EXPECT_EQ(membersOf(household), 1);
    // A refusal for lack of room does not use the invitation up.
    EXPECT_EQ(db().get(s("invitations"), full)->value(s("status")).toString(), s("pending"));
}

TEST_F(OrganizationFunctionsTest, PagesAndStatusesAreBounded)
{
    // One step outside each end of the range: a page of memberships holds 1 to 100.
    EXPECT_FALSE(memberships(*owner, 101));
    EXPECT_FALSE(memberships(*owner, 0));
    EXPECT_FALSE(pending(*owner, 21));
    // Calls the client directly because pending() has its status fixed.
    const auto odd = await<Expected<QList<auth::AuthInvitation>, QString>>(
        [&](auto done) { owner->listInvitations(0, 20, s("everything"), done); });
    EXPECT_EQ(odd.error(), s("Ask for pending, accepted or revoked invitations."));
}

// The active household is one the session's user belongs to; the tokens carry it, and the
// backend opens it only while the caller is a member: a removed member has no household at
// once, not another one of theirs.
TEST_F(OrganizationFunctionsTest, TheActiveHouseholdIsAMembershipAndARemovedMemberFindsNone)
{
    EXPECT_EQ(activate(*outsider, household).error(), s("You are not a member of this household."));
    EXPECT_TRUE(outsider->session()->lastActiveOrganizationId.isEmpty());

    QString own;
    write([&] {
        // A second household that the invitee owns throughout. It gives the backend something to
        // fall back on after the removal, so NO_HOUSEHOLD below proves that it does not.
        own = db().insert(s("households"), {{s("name"), s("Kai's")}});
        db().insert(s("members"), {{s("householdId"), own}, {s("userId"), invitee->user()->id}, {s("role"), s("owner")}});
    });
    ASSERT_TRUE(accept(*invitee, invite("kai@example.com")));
    // Comes after accepting, as the outsider's refusal shows that a membership is needed, and
    // before token(), whose claim is to name this household.
    ASSERT_TRUE(activate(*invitee, household));
    EXPECT_EQ(invitee->session()->lastActiveOrganizationId, household);
    const QString jwt = token(*invitee);
    const auto claims = backend->tokens().verify(jwt.toLatin1(), s("convex"));
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->extra.value(s("org_id")).toString(), household);

    LoopbackMember member(backend->deploymentUrl(), jwt);
    ASSERT_TRUE(member.signIn());
    // The control: the same call on the same connection works while the membership exists, so the
    // later refusal comes from its removal. The outer value tells whether an answer came, the
    // inner one whether the call succeeded.
    const auto before = member.mutate("myFunctions:ensureUserHasCategories");
    ASSERT_TRUE(before);
    ASSERT_TRUE(*before) << before->error().message;

    write([&] {
        // Matches both the person and the household, so the membership in their own household
        // stays.
        for (const auto &m : db().find(s("members"), [&](const QJsonObject &m) {
                 return m.value(s("userId")).toString() == invitee->user()->id && m.value(s("householdId")).toString() == household;
             }))
            db().remove(s("members"), m.value(s("_id")).toString());
    });
    // The token was issued before the removal and still names the household, so the refusal shows
    // that membership is looked up at each call and not taken from the token.
    const auto after = member.mutate("myFunctions:ensureUserHasCategories");
    ASSERT_TRUE(after);
    ASSERT_FALSE(*after);
    EXPECT_EQ(LoopbackMember::refusalCode(after), QStringLiteral("NO_HOUSEHOLD"));
    // The session no longer names it either.
    ASSERT_TRUE(waitForOrganization([&] {
        // Asks again at each poll until the change shows. The session is tested for null before it
        // is read, since a reload may leave none.
        invitee->reloadSession();
        return invitee->session() && invitee->session()->lastActiveOrganizationId.isEmpty();
    }));
}

// The role the backend applies is the caller's role in the household the token names.
TEST_F(OrganizationFunctionsTest, AViewerOfTheActiveHouseholdMayNotWriteThere)
{
    // The same person is owner in one household and viewer in the other. If the backend took the
    // role from the wrong membership, the mutation would be allowed.
    QString own;
    write([&] {
        own = db().insert(s("households"), {{s("name"), s("Kai's")}});
        db().insert(s("members"), {{s("householdId"), own}, {s("userId"), invitee->user()->id}, {s("role"), s("owner")}});
        db().insert(s("members"), {{s("householdId"), household}, {s("userId"), invitee->user()->id}, {s("role"), s("viewer")}});
    });
    ASSERT_TRUE(activate(*invitee, household));
    // The token is fetched after activate(), so it names the household where the person is a
    // viewer.
    LoopbackMember viewer(backend->deploymentUrl(), token(*invitee));
    ASSERT_TRUE(viewer.signIn());
    const auto refused = viewer.mutate("myFunctions:ensureUserHasCategories");
    ASSERT_TRUE(refused);
    ASSERT_FALSE(*refused);
    EXPECT_EQ(LoopbackMember::refusalCode(refused), QStringLiteral("FORBIDDEN"));
    EXPECT_EQ(categoriesOf(household), 0);
    // Also rules out that the write was turned away from one household and landed in the other.
    EXPECT_EQ(categoriesOf(own), 0);
}

TEST_F(OrganizationFunctionsTest, ABlockedAccountKeepsOnlyTheSignInService)
{
    // An owner with an active household lacks neither role nor membership, so the block is the one
    // reason left for a refusal.
    ASSERT_TRUE(activate(*owner, household));
    LoopbackMember member(backend->deploymentUrl(), token(*owner));
    ASSERT_TRUE(member.signIn());
    // Set after the connection has signed in, so the test shows that a block reaches a token and a
    // connection that already exist.
    write([&] { db().patch(s("users"), owner->user()->id, {{s("blocked"), true}}); });

    const auto refused = member.mutate("myFunctions:ensureUserHasCategories");
    ASSERT_TRUE(refused);
    ASSERT_FALSE(*refused);
    EXPECT_EQ(LoopbackMember::refusalCode(refused), QStringLiteral("ACCOUNT_BLOCKED"));
    EXPECT_EQ(LoopbackMember::refusalSentence(refused), QStringLiteral("This account has been blocked."));
    // Reading is refused as well: an answer arrives, but it is an error.
    const auto query = member.query("users:getCurrentProfile");
    ASSERT_TRUE(query);
    EXPECT_FALSE(*query);
    EXPECT_EQ(categoriesOf(household), 0) << "nothing was written";

    EXPECT_TRUE(memberships(*owner)) << "the sign-in service still answers, to sign out";
}

} // namespace
} // namespace fenlark::localbackend
