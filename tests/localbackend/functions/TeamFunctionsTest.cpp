// The embedded backend's team functions: the overview as each role reads it, read back through
// the app's record; the refusals and caps of the member actions; and, over loopback with each
// person on a client of their own, what an owner may do, and that a viewer and a neighbour
// change nothing.
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"

#include "backend/records/RecordCodec.h"
#include "features/household/exports/TeamOverview.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// Arguments shared by the invitations of both fixtures. The origin has the accepted form: https,
// no path and no trailing slash. The refusal table further down breaks each of these three in
// turn.
const QJsonObject kOrigin{{s("redirectOrigin"), s("https://fenlark.example")}};

// Copies kOrigin and adds to the copy, so the shared constant stays as it is. The address goes in
// exactly as given, neither trimmed nor lowercased, because some tests pass blanks and capitals to
// see what the backend makes of them.
QJsonObject invite(const QString &address, const QString &role = s("org:member"))
{
    QJsonObject args = kOrigin;
    args.insert(s("emailAddress"), address);
    args.insert(s("role"), role);
    return args;
}

// Joins message and code so that one search finds either. A success gives an empty string, so a
// check that the text contains a code also fails when the call went through unexpectedly.
QString errorText(const FunctionResult &result)
{
    return result ? QString() : result.error().message + QLatin1Char(' ') + result.error().code();
}

// Two households share one store: the demo household gains an admin here, and the other one gets
// an owner. Tests call the backend directly through act() and overview(), and look into the store
// for what the replies do not tell.
class TeamFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // This has to run first, since the lines below already use backend, demo and other.
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        // The store holds plain role names such as admin and owner, while the overview replies
        // with names such as org:admin. A test that writes rows itself must use the stored form.
        db.insert(s("members"), {{s("householdId"), demo}, {s("userId"), s("admin1")}, {s("role"), s("admin")}});
        db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
        partner = userWithAddress(s("partner@demo.fenlark"));
        demoViewer = userWithAddress(s("viewer@demo.fenlark"));
    }

    // Looks a person up by address because the demo's ids are not fixed in this class. An unknown
    // address gives an empty id, which is why the first test asserts both ids before it relies on
    // them.
    QString userWithAddress(const QString &address)
    {
        const auto users = backend->store().select(DocumentQuery::from(s("users")).where(DocumentKey::Person, address));
        return users.isEmpty() ? QString() : users.first().value(s("_id")).toString();
    }
    // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. After
    // a refusal the test is marked as failed and goes on with an empty object, so no error result
    // is dereferenced.
    QJsonObject overview(const QString &user = s("owner1"))
    {
        const auto result = call(FunctionKind::Query, "team:getTeamOverview", {}, user);
        EXPECT_TRUE(result) << errorText(result).toStdString();
        return result ? result->toObject() : QJsonObject();
    }
    // Hands back the result unchecked, so the same call serves tests that expect success and tests
    // that expect a refusal.
    FunctionResult act(const char *name, const QJsonObject &args, const QString &user = s("owner1"))
    {
        return call(FunctionKind::Action, name, args, user);
    }
    // Counts by the status stored in the row and over all households in the store. It does not
    // look at expiry times, so it may differ from the list an overview shows.
    int pendingCount() { return int(backend->store().count(DocumentQuery::from(s("invitations")).where(DocumentKey::Status, s("pending")))); }

    QString partner;    // the demo's partner, a member
    QString demoViewer; // the demo's viewer
};

// Searches the reply's members by user id. An empty object means the person is not listed, and
// tests use that to show that somebody was removed or belongs elsewhere.
QJsonObject memberIn(const QJsonObject &overview, const QString &userId)
{
    for (const auto &m : overview.value(s("members")).toArray())
        if (m.toObject().value(s("clerkUserId")).toString() == userId)
            return m.toObject();
    return {};
}

TEST_F(TeamFunctionsTest, EachRoleReadsTheOverviewAtTheBoundary)
{
    ASSERT_FALSE(partner.isEmpty());
    ASSERT_FALSE(demoViewer.isEmpty());
    struct Case
    {
        QString user;
        const char *role;
        bool owner, canWrite, canManage;
    };
    // The owner and an admin read the same role name, org:admin, and differ just in the owner
    // flag. A partner may write but not manage members, and a viewer may do neither.
    const std::vector<Case> cases = {
        {s("owner1"), "org:admin", true, true, true},
        {s("admin1"), "org:admin", false, true, true},
        {partner, "org:member", false, true, false},
        {s("viewer1"), "org:viewer", false, false, false},
    };
    for (const auto &c : cases) {
        const QJsonObject organization = overview(c.user).value(s("organization")).toObject();
        SCOPED_TRACE(c.role);
        EXPECT_EQ(organization.value(s("clerkOrgId")).toString(), demo);
        EXPECT_EQ(organization.value(s("currentUserRole")).toString(), s(c.role));
        EXPECT_EQ(organization.value(s("isCurrentUserOwner")).toBool(), c.owner);
        EXPECT_EQ(organization.value(s("canWrite")).toBool(), c.canWrite);
        EXPECT_EQ(organization.value(s("canManageMembers")).toBool(), c.canManage);
        EXPECT_EQ(organization.value(s("memberLimit")).toInt(), 10);
    }

    // An invitation has to exist before the overview is read, so that the decoding below also
    // meets an entry in the invitations list.
    ASSERT_TRUE(act("teamActions:createInvitation", invite(s("sam@example.com"))));
    const QJsonObject full = overview();
    EXPECT_EQ(memberIn(full, partner).value(s("name")).toString(), s("Jordan"));
    EXPECT_EQ(memberIn(full, partner).value(s("email")).toString(), s("partner@demo.fenlark"));
    EXPECT_EQ(memberIn(full, demoViewer).value(s("role")).toString(), s("org:viewer"));
    EXPECT_TRUE(memberIn(full, s("owner1")).value(s("isOwner")).toBool());
    EXPECT_TRUE(memberIn(full, s("neighbour1")).isEmpty()) << "another household's member";
    // The view points into a temporary string that lives until the end of this whole expression.
    // That covers the decode call, but the view must not be kept for later.
    const auto decoded = records::decode<household::TeamOverview>(
        std::string_view(QJsonDocument(full).toJson(QJsonDocument::Compact).toStdString()));
    ASSERT_TRUE(decoded) << "the app's record reads the reply";
    // The count includes admin1, whom SetUp added, and leaves out neighbour1, who belongs to the
    // other household.
    EXPECT_EQ(decoded->members.size(), 5u);
    ASSERT_EQ(decoded->invitations.size(), 1u);
    EXPECT_EQ(decoded->invitations[0].emailAddress, "sam@example.com");
    EXPECT_EQ(decoded->invitations[0].invitedByUserId, records::Text("owner1"));
    // Thirty days in milliseconds is 2,592,000,000, more than a 32-bit int can hold. Starting the
    // product with 30.0 makes it a double from the first step, so nothing overflows.
    EXPECT_EQ(*decoded->invitations[0].expiresAt - decoded->invitations[0].createdAt, 30.0 * 24 * 60 * 60 * 1000);

    // A person without a household gets an error here, not an overview with empty lists.
    const auto stranger = call(FunctionKind::Query, "team:getTeamOverview", {}, s("nobody"));
    EXPECT_TRUE(errorText(stranger).contains(s("NO_HOUSEHOLD"))) << "someone without a household";
}

TEST_F(TeamFunctionsTest, ActionsRefuseBadValuesAndKeepTheirLimits)
{
    ASSERT_TRUE(act("teamActions:createInvitation", invite(s("sam@example.com"))));
    // A real id from the same household but from another table. The refusal therefore shows that
    // an id is looked up among invitations, not just anywhere in the store.
    const QString accountId = backend->store().select(DocumentQuery::from(s("accounts")).inHousehold(demo).take(1)).first()
                                  .value(s("_id")).toString();
    struct Case
    {
        const char *why;
        const char *function;
        QJsonObject args;
        QString user;
        const char *code;
    };
    // Inserting under an existing key replaces its value, so these arguments differ from a valid
    // invitation in the origin alone.
    const auto origin = [](const char *value) {
        QJsonObject args = invite(s("bo@example.com"));
        args.insert(s("redirectOrigin"), s(value));
        return args;
    };
    // Each row is meant to fail for one reason. The long address has 243 letters plus the 12
    // characters of @example.com, which makes 255. The member's address and the pending one are
    // written with blanks or capitals, so they match only if the backend trims and lowercases
    // before it compares. The owner's role and removal are tried by admin1, who may manage
    // members, so the refusal comes from the target and not from a missing right.
    const std::vector<Case> cases = {
        {"a 255-character address", "teamActions:createInvitation", invite(QString(243, u'a') + s("@example.com")), s("owner1"),
         "INVALID_EMAIL"},
        {"no at sign", "teamActions:createInvitation", invite(s("bo.example.com")), s("owner1"), "INVALID_EMAIL"},
        {"two at signs", "teamActions:createInvitation", invite(s("bo@x@example.com")), s("owner1"), "INVALID_EMAIL"},
        {"a blank inside", "teamActions:createInvitation", invite(s("bo @example.com")), s("owner1"), "INVALID_EMAIL"},
        {"the viewer role", "teamActions:createInvitation", invite(s("bo@example.com"), s("org:viewer")), s("owner1"), "INVALID_ROLE"},
        {"plain http", "teamActions:createInvitation", origin("http://fenlark.example"), s("owner1"), "INVALID_ORIGIN"},
        {"an origin with a path", "teamActions:createInvitation", origin("https://fenlark.example/join"), s("owner1"), "INVALID_ORIGIN"},
        {"a trailing slash", "teamActions:createInvitation", origin("https://fenlark.example/"), s("owner1"), "INVALID_ORIGIN"},
        {"a member's address", "teamActions:createInvitation", invite(s("  Partner@Demo.Fenlark ")), s("owner1"),
         "already_a_member_in_organization"},
        {"a pending address", "teamActions:createInvitation", invite(s("SAM@example.com")), s("owner1"), "ALREADY_INVITED"},
        {"the owner's role", "teamActions:changeMemberRole", {{s("clerkUserId"), s("owner1")}, {s("role"), s("org:member")}},
         s("admin1"), "OWNER_ROLE"},
        {"a role that cannot be given", "teamActions:changeMemberRole", {{s("clerkUserId"), partner}, {s("role"), s("owner")}},
         s("owner1"), "INVALID_ROLE"},
        {"removing the owner", "teamActions:removeMember", {{s("clerkUserId"), s("owner1")}}, s("admin1"), "OWNER_REMOVAL"},
        {"removing oneself", "teamActions:removeMember", {{s("clerkUserId"), s("admin1")}}, s("admin1"), "SELF_REMOVAL"},
        {"someone of no household", "teamActions:removeMember", {{s("clerkUserId"), s("nobody")}}, s("owner1"), "NOT_FOUND"},
        {"another table's id", "teamActions:revokeInvitation", {{s("invitationId"), accountId}}, s("owner1"), "NOT_FOUND"},
        {"a member without the right", "teamActions:refreshMembers", {}, partner, "MANAGERS_ONLY"},
    };
    for (const auto &c : cases) {
        const auto result = act(c.function, c.args, c.user);
        // Must be fatal: the lines below read the error, which a successful result does not have.
        ASSERT_FALSE(result) << c.why;
        EXPECT_EQ(result.error().code(), s(c.code)) << c.why << ": " << errorText(result).toStdString();
        // Besides the code, each refusal has to carry data with a message that is not empty, since
        // that is the sentence shown to a person.
        EXPECT_FALSE(result.error().data->toObject().value(s("message")).toString().isEmpty()) << c.why << ": a sentence for the person";
    }
    // After all the refusals the household is as it was: one invitation pending, the partner still
    // a member, and five people in the list.
    EXPECT_EQ(pendingCount(), 1);
    EXPECT_EQ(memberIn(overview(), partner).value(s("role")).toString(), s("org:member"));
    EXPECT_EQ(overview().value(s("members")).toArray().size(), 5);

    // Five members and five pending invitations fill the default limit of ten.
    for (int i = 1; i < 5; ++i)
        ASSERT_TRUE(act("teamActions:createInvitation", invite(s("guest%1@example.com").arg(i))));
    // Pending invitations count towards the member limit. Five members, the invitation to sam and
    // guests 1 to 4 make ten, so this one would be the eleventh place.
    const auto full = act("teamActions:createInvitation", invite(s("one-more@example.com")));
    EXPECT_TRUE(errorText(full).contains(s("MEMBER_LIMIT"))) << errorText(full).toStdString();

    // With room for more people, twenty pending invitations are the most.
    backend->store().patch(s("households"), demo, {{s("memberLimit"), 50}});
    // Guests 5 to 19 are fifteen more on top of the five pending, which makes twenty. Together
    // with five members that is 25 places, well below 50, so the member limit cannot be what
    // refuses the next one.
    for (int i = 5; i < 20; ++i)
        ASSERT_TRUE(act("teamActions:createInvitation", invite(s("guest%1@example.com").arg(i))));
    EXPECT_EQ(pendingCount(), 20);
    const auto twentyFirst = act("teamActions:createInvitation", invite(s("guest20@example.com")));
    EXPECT_TRUE(errorText(twentyFirst).contains(s("TOO_MANY_INVITATIONS"))) << errorText(twentyFirst).toStdString();
    EXPECT_EQ(pendingCount(), 20);
}

TEST_F(TeamFunctionsTest, AnExpiredInvitationIsNeitherListedNorRevoked)
{
    const auto created = act("teamActions:createInvitation", invite(s("sam@example.com")));
    ASSERT_TRUE(created);
    const QString id = created->toObject().value(s("invitationId")).toString();
    // Moves the expiry to one second after the start of 1970, in milliseconds. The stored status
    // is not touched, so what follows depends on the backend comparing the time.
    backend->store().patch(s("invitations"), id, {{s("expiresAt"), 1000.0}});
    EXPECT_TRUE(overview().value(s("invitations")).toArray().isEmpty());
    // Revoking an invitation that has run out succeeds and reports alreadyResolved, so a caller
    // need not treat it as an error.
    const auto revoked = act("teamActions:revokeInvitation", {{s("invitationId"), id}});
    ASSERT_TRUE(revoked);
    EXPECT_TRUE(revoked->toObject().value(s("alreadyResolved")).toBool());
    EXPECT_TRUE(act("teamActions:createInvitation", invite(s("sam@example.com")))) << "it no longer holds the address";
    // The old row is still in the store after the new invitation, now with the status expired. A
    // second invitation to the address does not replace it.
    EXPECT_EQ(backend->store().get(s("invitations"), id)->value(s("status")).toString(), s("expired"));
}

// Each person on a client of their own, over loopback.
class TeamLoopbackTest : public TeamFunctionsTest
{
protected:
    using Result = fixture::LoopbackMember::Result;

    // The order of this list fixes the indexes used by owner(), viewer() and outsider() below, so
    // the two must change together. A failed sign-in is fatal, and GoogleTest then skips the test
    // body, so those accessors are not reached with too few people.
    void SetUp() override
    {
        TeamFunctionsTest::SetUp();
        for (const auto &user : {s("owner1"), s("viewer1"), s("neighbour1")}) {
            people.push_back(std::make_unique<fixture::LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user));
            ASSERT_TRUE(people.back()->signIn());
        }
    }
    fixture::LoopbackMember &owner() { return *people[0]; }
    fixture::LoopbackMember &viewer() { return *people[1]; }
    fixture::LoopbackMember &outsider() { return *people[2]; }

    // Makes an asynchronous action look like a plain call: it sends the arguments as JSON text,
    // then waits until the callback has filled in the result. Without an answer the test is marked
    // as failed and an error result is returned, so callers can read it as they would a refusal.
    Result send(fixture::LoopbackMember &who, const char *name, const QJsonObject &args)
    {
        std::optional<Result> result;
        who.client->action(name, QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString(), &context,
                           [&](Expected<std::string, realtime::ClientError> r) {
                               result = r ? Result(QJsonDocument::fromJson(QByteArray::fromStdString(*r)).object())
                                          : Result(Unexpected(r.error()));
                           });
        EXPECT_TRUE(fixture::LoopbackMember::wait([&] { return result.has_value(); })) << name;
        return result.value_or(Result(Unexpected(realtime::ClientError::internalError("no answer"))));
    }
    // The counterpart of errorText for errors that came over the connection. It joins message and
    // data, so a test can find the refusal's code in either.
    static std::string said(const Result &result)
    {
        return result ? std::string() : result.error().message + " " + result.error().data;
    }

    QObject context; // where answers arrive
    // Declared after context, so it is destroyed before it: members go in reverse order, and the
    // clients are gone before the object that was passed along with their callbacks.
    std::vector<std::unique_ptr<fixture::LoopbackMember>> people;
};

TEST_F(TeamLoopbackTest, AViewerAndANeighbourChangeNothing)
{
    // Gives the viewer and the neighbour a real invitation to try to revoke. With an invented id,
    // NOT_FOUND would prove nothing about households.
    const auto created = send(owner(), "teamActions:createInvitation", invite(s("sam@example.com")));
    ASSERT_TRUE(created) << said(created);
    const QString invitation = created->toObject().value(s("invitationId")).toString();
    // Taken after the invitation and before the attempts, so the comparison at the end covers
    // members, roles and invitations at once.
    const QJsonObject before = overview();

    struct Case
    {
        fixture::LoopbackMember *who;
        const char *name;
        QJsonObject args;
        const char *code;
    };
    // The viewer is refused for the role, even when the target is the viewer's own membership. The
    // neighbour is an owner, but of the other household, so the role would allow these actions;
    // the answer is NOT_FOUND because the targets are not in the neighbour's household.
    const std::vector<Case> cases = {
        {&viewer(), "teamActions:createInvitation", invite(s("bo@example.com")), "FORBIDDEN"},
        {&viewer(), "teamActions:revokeInvitation", {{s("invitationId"), invitation}}, "FORBIDDEN"},
        {&viewer(), "teamActions:changeMemberRole", {{s("clerkUserId"), partner}, {s("role"), s("org:admin")}}, "FORBIDDEN"},
        {&viewer(), "teamActions:changeMemberRole", {{s("clerkUserId"), s("viewer1")}, {s("role"), s("org:admin")}}, "FORBIDDEN"},
        {&viewer(), "teamActions:removeMember", {{s("clerkUserId"), partner}}, "FORBIDDEN"},
        {&viewer(), "teamActions:refreshMembers", {}, "FORBIDDEN"},
        {&viewer(), "teamActions:refreshInvitations", {}, "FORBIDDEN"},
        {&outsider(), "teamActions:revokeInvitation", {{s("invitationId"), invitation}}, "NOT_FOUND"},
        {&outsider(), "teamActions:changeMemberRole", {{s("clerkUserId"), partner}, {s("role"), s("org:admin")}}, "NOT_FOUND"},
        {&outsider(), "teamActions:removeMember", {{s("clerkUserId"), s("owner1")}}, "NOT_FOUND"},
    };
    for (const auto &c : cases) {
        const auto result = send(*c.who, c.name, c.args);
        ASSERT_FALSE(result) << c.name;
        EXPECT_NE(said(result).find(c.code), std::string::npos) << c.name << ": " << said(result);
    }
    EXPECT_EQ(overview(), before) << "nothing changed";

    const auto seen = outsider().query("team:getTeamOverview");
    // Two levels are checked: first that an answer came at all, then that it was not an error.
    ASSERT_TRUE(seen && *seen);
    const QJsonObject theirs = (*seen)->toObject();
    EXPECT_EQ(theirs.value(s("organization")).toObject().value(s("clerkOrgId")).toString(), other);
    EXPECT_EQ(theirs.value(s("members")).toArray().size(), 1) << "their own household only";
    EXPECT_TRUE(theirs.value(s("invitations")).toArray().isEmpty());
}

TEST_F(TeamLoopbackTest, AnOwnerInvitesRevokesChangesAndRemovesLive)
{
    // Collects each overview the subscription delivers, in order of arrival, so the last entry is
    // the current state.
    std::vector<QJsonObject> seen;
    const auto decode = [](std::string_view json) -> Expected<QJsonObject, std::string> {
        return QJsonDocument::fromJson(QByteArray(json.data(), qsizetype(json.size()))).object();
    };
    auto live = owner().client->subscribe<QJsonObject>("team:getTeamOverview", "{}", decode, &context,
                                                       [&](Expected<QJsonObject, realtime::ClientError> v) {
                                                           // Errors are not recorded. If the subscription
                                                           // fails, the test notices because a wait below ends
                                                           // without its condition being met.
                                                           if (v)
                                                               seen.push_back(*v);
                                                       });
    // At least one overview must be there before latest() is called, because back() on an empty
    // vector is undefined.
    ASSERT_TRUE(fixture::LoopbackMember::wait([&] { return !seen.empty(); }));
    // Returns a copy. New overviews may arrive while a test waits, and the growing vector could
    // move its elements and leave a reference dangling.
    const auto latest = [&] { return seen.back(); };
    // Checks the condition against the newest overview each time it is asked. The action's answer
    // and the new overview arrive separately, so a test has to wait here before it reads latest().
    const auto waitUntil = [&](const std::function<bool(const QJsonObject &)> &condition) {
        return fixture::LoopbackMember::wait([&] { return condition(latest()); });
    };

    const auto created = send(owner(), "teamActions:createInvitation", invite(s(" Sam@Example.com"), s("org:admin")));
    ASSERT_TRUE(created) << said(created);
    ASSERT_TRUE(waitUntil([](const QJsonObject &o) { return o.value(s("invitations")).toArray().size() == 1; }));
    const QJsonObject invitation = latest().value(s("invitations")).toArray().first().toObject();
    // The address was sent with a leading blank and capitals, and comes back trimmed and in lower
    // case.
    EXPECT_EQ(invitation.value(s("emailAddress")).toString(), s("sam@example.com"));
    EXPECT_EQ(invitation.value(s("role")).toString(), s("org:admin"));
    // The id the action returns is the same one the overview lists, so either can be used to
    // revoke the invitation.
    EXPECT_EQ(invitation.value(s("clerkInvitationId")).toString(), created->toObject().value(s("invitationId")).toString());

    const QJsonObject revokeArgs{{s("invitationId"), invitation.value(s("clerkInvitationId"))}};
    const auto revoked = send(owner(), "teamActions:revokeInvitation", revokeArgs);
    ASSERT_TRUE(revoked) << said(revoked);
    EXPECT_EQ(revoked->toObject(), (QJsonObject{{s("success"), true}, {s("alreadyResolved"), false}}));
    ASSERT_TRUE(waitUntil([](const QJsonObject &o) { return o.value(s("invitations")).toArray().isEmpty(); }));
    // Revoking twice is not an error. The first call answers alreadyResolved false, the second one
    // true.
    const auto again = send(owner(), "teamActions:revokeInvitation", revokeArgs);
    ASSERT_TRUE(again) << said(again);
    EXPECT_TRUE(again->toObject().value(s("alreadyResolved")).toBool());

    const auto promoted = send(owner(), "teamActions:changeMemberRole", {{s("clerkUserId"), partner}, {s("role"), s("org:admin")}});
    ASSERT_TRUE(promoted) << said(promoted);
    EXPECT_TRUE(promoted->toObject().value(s("success")).toBool());
    ASSERT_TRUE(waitUntil([&](const QJsonObject &o) { return memberIn(o, partner).value(s("role")) == s("org:admin"); }));

    const auto removed = send(owner(), "teamActions:removeMember", {{s("clerkUserId"), partner}});
    ASSERT_TRUE(removed) << said(removed);
    ASSERT_TRUE(waitUntil([&](const QJsonObject &o) { return memberIn(o, partner).isEmpty(); }));
    // The owner may use the same two refresh actions that refuse the viewer in the test above.
    EXPECT_TRUE(send(owner(), "teamActions:refreshMembers", {}));
    EXPECT_TRUE(send(owner(), "teamActions:refreshInvitations", {}));
}

} // namespace
} // namespace fenlark::localbackend
