// The write-access flag over the facade on a fake client: false until a reply says otherwise,
// one change per new value, one subscription per store, a broken reply that ends it for good,
// a later page that reads the shared snapshot at once, and a new session that starts over; and
// the flag as the registration hands it to the window shell.
#include "../../backend/facade/StoreHarness.h"
#include "support/FakeTimers.h"

#include "features/household/records/HouseholdAccessSnapshot.h"
#include "features/household/HouseholdFeature.h"
#include "features/household/store/OrganizationWriteAccessStore.h"
#include "shell/FeatureRegistry.h"
#include "shell/WriteAccess.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::household {
namespace {

const char *kOverview = "team:getTeamOverview";

std::string overview(bool canWrite)
{
    // The full reply carries more than the record reads.
    return std::string(R"({"organization":{"id":"o1","name":"Home","canWrite":)") + (canWrite ? "true" : "false")
         + R"(,"canManageMembers":false},"members":[{"clerkUserId":"u1","role":"org:viewer","isOwner":false,"name":"Robin"}],)"
           R"("invitations":[],"memberLimit":6})";
}

class WriteAccessTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    OrganizationWriteAccessStore store;
};

TEST_F(WriteAccessTest, FollowsCanWriteWithOneChangePerNewValue)
{
    QSignalSpy changes(&store, &HouseholdAccess::changed);
    store.start(*h.facade);
    store.start(*h.facade);
    pump();
    EXPECT_FALSE(store.isReadOnly()) << "editing is offered until a reply says otherwise";
    EXPECT_EQ(queries(kOverview), 1u);

    send(kOverview, overview(false));
    EXPECT_TRUE(store.isReadOnly());
    send(kOverview, overview(false));
    EXPECT_EQ(changes.count(), 1);
    send(kOverview, overview(true));
    EXPECT_FALSE(store.isReadOnly());
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(WriteAccessTest, ABrokenReplyEndsTheFeedAndKeepsTheFlag)
{
    store.start(*h.facade);
    pump();
    send(kOverview, overview(false));
    send(kOverview, R"({"organization":{"id":"o1"},"members":[]})");
    EXPECT_TRUE(store.isReadOnly());
    store.start(*h.facade);
    pump();
    EXPECT_EQ(queries(kOverview), 1u) << "this store does not subscribe again";
}

TEST_F(WriteAccessTest, APageOpenedLaterReadsTheSharedSnapshotFirst)
{
    store.start(*h.facade);
    pump();
    send(kOverview, overview(false));

    OrganizationWriteAccessStore later;
    later.start(*h.facade);
    pump();
    EXPECT_TRUE(later.isReadOnly());
    ASSERT_TRUE(h.cache().cachedValue<HouseholdAccessSnapshot>(OrganizationWriteAccessStore::kSnapshotKey));
}

TEST_F(WriteAccessTest, ANewSessionDropsWhatTheLastOneSaidAndSubscribesAgain)
{
    store.bind(h.facade.get());
    pump();
    send(kOverview, overview(false));
    ASSERT_TRUE(store.isReadOnly());
    ASSERT_EQ(store.members().size(), 1u);
    EXPECT_EQ(store.members().front(), (HouseholdAccess::Member{"u1", "org:viewer", false, std::string("Robin")}));

    QSignalSpy changes(&store, &HouseholdAccess::changed);
    store.bind(nullptr);
    EXPECT_FALSE(store.isReadOnly()) << "signed out, nothing is known";
    EXPECT_TRUE(store.members().empty());
    EXPECT_EQ(changes.count(), 1);

    store.bind(h.facade.get());
    pump();
    EXPECT_EQ(queries(kOverview), 2u);
}

// A feed that fails on the way subscribes again after 2, 4, … 60 s, counting from the start after a
// value; a refusal ends it; a new session drops the pending retry.
TEST_F(WriteAccessTest, AFailedFeedIsTriedAgainOnTheTimers)
{
    fenlark::testing::FakeTimers timers;
    OrganizationWriteAccessStore retrying(&timers);
    retrying.start(*h.facade);
    pump();
    send(kOverview, overview(false));
    std::vector<long long> waits;
    for (int i = 0; i < 7; ++i) {
        fail(kOverview, "connection lost");
        waits.push_back(timers.pendingSeconds().at(0));
        EXPECT_TRUE(retrying.isReadOnly()) << "the flag stays while it waits";
        ASSERT_EQ(timers.fire(), 1);
        pump();
    }
    EXPECT_EQ(waits, (std::vector<long long>{2, 4, 8, 16, 32, 60, 60}));
    EXPECT_EQ(queries(kOverview), 8u);

    send(kOverview, overview(true));
    EXPECT_FALSE(retrying.isReadOnly());
    fail(kOverview, "connection lost");
    EXPECT_EQ(timers.pendingSeconds(), (std::vector<long long>{2})) << "a value starts the count over";

    retrying.bind(h.facade.get());
    pump();
    EXPECT_TRUE(timers.pending().empty()) << "a new session drops the pending retry";
    h.live(kOverview)->fail(realtime::ClientError::functionError("Uncaught Error: no", R"({"code":"FORBIDDEN","message":"no"})"));
    pump();
    EXPECT_TRUE(timers.pending().empty()) << "a refusal is not tried again";
}

// The shell hears the flag of the one access object, and only when the flag itself changes.
TEST(HouseholdRegistration, TheShellReadsTheAccessObjectsFlag)
{
    shell::FeatureRegistry registry;
    registerHousehold(registry);
    auto *access = dynamic_cast<OrganizationWriteAccessStore *>(registry.provided().get<HouseholdAccess>());
    shell::WriteAccess *shellAccess = registry.provided().get<shell::WriteAccess>();
    ASSERT_TRUE(access);
    ASSERT_TRUE(shellAccess);
    EXPECT_FALSE(shellAccess->isReadOnly());
    QSignalSpy changes(shellAccess, &shell::WriteAccess::isReadOnlyChanged);

    HouseholdAccessSnapshot snapshot;
    access->applySnapshot(snapshot);
    EXPECT_TRUE(shellAccess->isReadOnly());
    snapshot.members.push_back(HouseholdMember{records::Text("u1"), records::Text("org:viewer"), false, std::nullopt, std::nullopt});
    access->applySnapshot(snapshot);
    EXPECT_EQ(changes.count(), 1) << "a new member alone is not the shell's concern";
    snapshot.organization.canWrite = true;
    access->applySnapshot(snapshot);
    EXPECT_FALSE(shellAccess->isReadOnly());
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
} // namespace fenlark::household
