/*
 * Checks how FeatureFlagsStore turns replies to the profile live query into its admin flag. The
 * tests bind a store to a FakeSessionBackend, push JSON or a failure into the subject kept under
 * the query's name, and read isAppAdmin right after, with no event loop in between. The order
 * matters: bind subscribes, and only values sent afterwards reach the store.
 */
#include "RootFakes.h"

#include "app/FeatureFlagsStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace fenlark;
using namespace fenlark::app;
using namespace fenlark::app::testing;

namespace {

struct ProfileCase
{
    const char *name;
    const char *json;
    bool admin;
};

void PrintTo(const ProfileCase &c, std::ostream *os) { *os << c.name; }

class ProfileReplies : public ::testing::TestWithParam<ProfileCase>
{
};

TEST_P(ProfileReplies, AdminWhenEitherFlagIsTrue)
{
    FakeSessionBackend backend;
    FeatureFlagsStore store;
    store.bind(&backend, QStringLiteral("u1"), QStringLiteral("o1"));
    // Raising the flag first separates a reply that clears it from one that is ignored: {} must
    // turn true into false, while WrongKind must leave true standing.
    backend.queries["users:getCurrentProfile"].send(std::string(R"({"isAdmin":true})"));
    ASSERT_TRUE(store.isAppAdmin());
    backend.queries["users:getCurrentProfile"].send(std::string(GetParam().json));
    EXPECT_EQ(store.isAppAdmin(), GetParam().admin);
}

INSTANTIATE_TEST_SUITE_P(
    Profile, ProfileReplies,
    ::testing::Values(ProfileCase{"Null", "null", false}, ProfileCase{"NoFlags", "{}", false},
                      ProfileCase{"NullFlags", R"({"isAdmin":null,"isSuperAdmin":null})", false},
                      ProfileCase{"SuperAdminOnly", R"({"isAdmin":false,"isSuperAdmin":true})", true},
                      ProfileCase{"Admin", R"({"isAdmin":true,"name":"x"})", true},
                      // An undecodable reply leaves the flag as it was.
                      ProfileCase{"WrongKind", R"({"isAdmin":"yes"})", true}),
    [](const ::testing::TestParamInfo<ProfileCase> &info) { return std::string(info.param.name); });

TEST(FeatureFlagsStore, NewScopeStartsFromDefaultAndSameScopeChangesNothing)
{
    FakeSessionBackend backend;
    FeatureFlagsStore store;
    store.bind(&backend, QStringLiteral("u1"), std::nullopt);
    backend.queries["users:getCurrentProfile"].send(std::string(R"({"isAdmin":true})"));
    ASSERT_TRUE(store.isAppAdmin());

    store.bind(&backend, QStringLiteral("u1"), std::nullopt);
    EXPECT_TRUE(store.isAppAdmin());
    // takeCalls empties the log, so this count covers both binds: 1 means the repeated scope did
    // not subscribe again.
    EXPECT_EQ(backend.takeCalls().count(QStringLiteral("liveQuery users:getCurrentProfile")), 1);

    // Going from no household to o2 with the same user is already a new scope, so the flag drops
    // before a reply arrives.
    store.bind(&backend, QStringLiteral("u1"), QStringLiteral("o2"));
    EXPECT_FALSE(store.isAppAdmin());
    EXPECT_EQ(backend.takeCalls(), QStringList{QStringLiteral("liveQuery users:getCurrentProfile")});

    // The old subscription is gone: its values no longer count.
    backend.queries["users:getCurrentProfile"].send(std::string(R"({"isAdmin":true})"));
    EXPECT_TRUE(store.isAppAdmin());
    // Without a user the flag goes off, and the value sent next must not raise it.
    store.bind(&backend, std::nullopt, std::nullopt);
    EXPECT_FALSE(store.isAppAdmin());
    backend.queries["users:getCurrentProfile"].send(std::string(R"({"isAdmin":true})"));
    EXPECT_FALSE(store.isAppAdmin());
}

TEST(FeatureFlagsStore, FailedQueryKeepsTheFlag)
{
    FakeSessionBackend backend;
    FeatureFlagsStore store;
    store.bind(&backend, QStringLiteral("u1"), std::nullopt);
    backend.queries["users:getCurrentProfile"].send(std::string(R"({"isSuperAdmin":true})"));
    // The failure travels through the same subject as the values, after isSuperAdmin alone has
    // raised the flag.
    backend.queries["users:getCurrentProfile"].send(
        rx::Completion<realtime::ClientError>::failure(realtime::ClientError::serverError("down")));
    EXPECT_TRUE(store.isAppAdmin());
}

} // namespace
