/*
 * Checks the stream that shows a stored snapshot first and live values after it. A value in memory
 * arrives during the subscribe call; otherwise the disk is read, and the backend is asked when
 * that step is over. Live values go into the cache before the subscriber gets them, so a later
 * stream with the same key starts from the newest one. In the tests, settle() completes the disk
 * work and deliver() hands over what the fake client has sent, so a test that starts from disk
 * must settle before it uses the client's last request.
 */
#include "FacadeHarness.h"

#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

namespace fenlark::backend::testing {
namespace {

using records::TransactionSummary;
using snapshots::testing::Draft;
using snapshots::testing::fileText;
using snapshots::testing::putFile;
using snapshots::testing::summary;
using Summaries = std::vector<TransactionSummary>;

// The same text serves as a backend message and as the content of a snapshot file, which lets the
// tests compare files with it directly.
std::string json(const TransactionSummary &value)
{
    return records::encode(value).value();
}

class CachedLiveQueryTest : public ::testing::Test
{
protected:
    CachedLiveQueryTest() { h.facade->setConnectionState(BackendConnectionState::connected()); }

    rx::Publisher<TransactionSummary, ClientError> debtSummary()
    {
        return h.facade->cachedLiveQuery<TransactionSummary>("debts:getDebtSummary", {}, "debt.summary");
    }
    // A file left by an earlier run of the same scope.
    void putSnapshotFile(const TransactionSummary &value) { putFile(h.snapshots.path("debt.summary"), json(value)); }

    FacadeHarness h;
};

TEST_F(CachedLiveQueryTest, AMemoryValueComesAtOnceThenTheLiveValues)
{
    h.cache().write(summary(1), "debt.summary");
    // The write must have reached the disk before the file is replaced, or it could land later and
    // overwrite the 99.
    h.settle();
    putSnapshotFile(summary(99)); // the disk is not read when memory has the key
    Recorder<TransactionSummary> recorder;
    auto token = recorder.subscribe(debtSummary());

    EXPECT_EQ(recorder.values, Summaries{summary(1)}) << "during the subscribe call";
    // With a value in memory there is no disk step to wait for, so the backend is asked within the
    // subscribe call.
    ASSERT_EQ(h.client->count(), 1u);
    h.client->last().send(json(summary(2)));
    h.deliver();
    h.settle();
    EXPECT_EQ(recorder.values, (Summaries{summary(1), summary(2)}));
    EXPECT_TRUE(recorder.open());
}

TEST_F(CachedLiveQueryTest, ADiskValueComesOnTheMainThreadBeforeTheBackendIsAsked)
{
    putSnapshotFile(summary(5));
    Recorder<TransactionSummary> recorder;
    auto token = recorder.subscribe(debtSummary());

    EXPECT_TRUE(recorder.values.empty());
    EXPECT_EQ(h.client->count(), 0u) << "no backend subscription before the snapshot step has finished";
    h.settle();
    // Settling delivers the disk value and then opens the backend subscription, so the snapshot
    // cannot arrive after a live value.
    EXPECT_EQ(recorder.values, Summaries{summary(5)});
    ASSERT_EQ(h.client->count(), 1u);

    h.client->last().send(json(summary(6)));
    h.deliver();
    EXPECT_EQ(recorder.values, (Summaries{summary(5), summary(6)}));
}

TEST_F(CachedLiveQueryTest, WithoutASnapshotTheFirstValueIsLive)
{
    Recorder<TransactionSummary> recorder;
    auto token = recorder.subscribe(debtSummary());
    h.settle();
    ASSERT_EQ(h.client->count(), 1u);
    h.client->last().send(json(summary(7)));
    h.deliver();
    EXPECT_EQ(recorder.values, Summaries{summary(7)});
}

TEST_F(CachedLiveQueryTest, EachLiveValueIsWrittenBackBeforeTheSubscriberSeesIt)
{
    // The cache is read inside the value handler, which fixes the order: if the write came after
    // the delivery, the first entry would be empty.
    std::vector<std::optional<TransactionSummary>> inMemoryWhenSeen;
    auto token = debtSummary().subscribe(
        [&](TransactionSummary) { inMemoryWhenSeen.push_back(h.cache().cachedValue<TransactionSummary>("debt.summary")); });
    h.settle();
    h.client->last().send(json(summary(8)));
    h.deliver();
    h.settle();
    EXPECT_EQ(inMemoryWhenSeen, (std::vector<std::optional<TransactionSummary>>{summary(8)}));
    EXPECT_EQ(fileText(h.snapshots.path("debt.summary")), json(summary(8)));

    // A value equal to the stored one is passed on and written again all the same.
    putFile(h.snapshots.path("debt.summary"), "stale");
    // The file now holds other text, so finding the summary there again shows that the second,
    // equal value was written and not skipped.
    h.client->last().send(json(summary(8)));
    h.deliver();
    h.settle();
    EXPECT_EQ(inMemoryWhenSeen.size(), 2u);
    EXPECT_EQ(fileText(h.snapshots.path("debt.summary")), json(summary(8)));
}

TEST_F(CachedLiveQueryTest, ASnapshotShownAgainIsNeverWrittenBack)
{
    putSnapshotFile(summary(5));
    auto token = debtSummary().subscribe([](TransactionSummary) {});
    h.settle();
    // A live value would have filled the memory entry. It stays empty here because a value read
    // from disk is passed on without a write.
    EXPECT_FALSE(h.cache().cachedValue<TransactionSummary>("debt.summary"));
}

TEST_F(CachedLiveQueryTest, ADiskReadOvertakenByAWriteOfItsKeyShowsNothing)
{
    putSnapshotFile(summary(5));
    Recorder<TransactionSummary> recorder;
    auto token = recorder.subscribe(debtSummary());
    // The read for 5 is already under way when 6 is written. The read is then out of date and 5 is
    // dropped, but 6 is not passed on either: this stream goes on to its own live value, 7.
    h.cache().write(summary(6), "debt.summary"); // another store's live value, while this read loads
    h.settle();
    EXPECT_TRUE(recorder.values.empty());
    ASSERT_EQ(h.client->count(), 1u);
    h.client->last().send(json(summary(7)));
    h.deliver();
    EXPECT_EQ(recorder.values, Summaries{summary(7)});
}

TEST_F(CachedLiveQueryTest, ADiskReadOfAnEarlierScopeShowsNothing)
{
    putSnapshotFile(summary(5));
    Recorder<TransactionSummary> recorder;
    auto token = recorder.subscribe(debtSummary());
    // The scope changes between the start of the read and its delivery, so the value belongs to
    // another household and must not be shown.
    h.cache().prepare("user_1:org_2");
    h.settle();
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_EQ(h.client->count(), 1u) << "the live part follows as usual";
}

TEST_F(CachedLiveQueryTest, WhileSignedOutOnlyTheSnapshotArrivesAndTheStreamStaysOpen)
{
    h.facade->setConnectionState(BackendConnectionState::signedOut());
    putSnapshotFile(summary(5));
    Recorder<TransactionSummary> recorder;
    auto token = recorder.subscribe(debtSummary());
    h.settle();
    EXPECT_EQ(recorder.values, Summaries{summary(5)});
    EXPECT_TRUE(recorder.open());
    EXPECT_EQ(h.client->count(), 0u);

    // The stream opened while signed out asks the backend as soon as the connection is up. It
    // needs no new subscribe call, and the snapshot is not shown a second time.
    h.facade->setConnectionState(BackendConnectionState::connected());
    h.client->last().send(json(summary(6)));
    h.deliver();
    EXPECT_EQ(recorder.values, (Summaries{summary(5), summary(6)}));
}

TEST_F(CachedLiveQueryTest, AfterAFailureANewStreamStartsWithTheLastLiveValue)
{
    putSnapshotFile(summary(5));
    Recorder<TransactionSummary> recorder;
    auto token = recorder.subscribe(debtSummary());
    h.settle();
    // The value and the failure are both queued before one delivery. The value must come out first
    // and be stored, since the failure ends the stream.
    h.client->last().send(json(summary(6)));
    h.client->last().fail(ClientError::serverError("Uncaught Error: boom"));
    h.deliver();
    EXPECT_EQ(recorder.values, (Summaries{summary(5), summary(6)}));
    ASSERT_TRUE(recorder.failure());

    Recorder<TransactionSummary> again;
    auto retry = again.subscribe(debtSummary());
    // The new stream finds 6 in memory during the subscribe call and does not go back to the 5
    // that the file held at the start.
    EXPECT_EQ(again.values, Summaries{summary(6)});
}

// The value type is itself an optional, so the cache has to tell "nothing stored" from "an empty
// value is stored". The test follows the second case from the backend through memory to disk.
TEST_F(CachedLiveQueryTest, AnEmptyOptionalIsAPresentSnapshot)
{
    const auto draft = [&] {
        return h.facade->cachedLiveQuery<std::optional<Draft>>("budgetDerivation:getBudgetDraft", {}, "dashboard.budgetDraft");
    };
    Recorder<std::optional<Draft>> first;
    auto token = first.subscribe(draft());
    h.settle();
    h.client->last().send("null");
    h.deliver();
    EXPECT_EQ(first.values, (std::vector<std::optional<Draft>>{std::nullopt}));

    Recorder<std::optional<Draft>> fromMemory;
    auto second = fromMemory.subscribe(draft());
    EXPECT_EQ(fromMemory.values, (std::vector<std::optional<Draft>>{std::nullopt}));

    // This empties the memory but leaves the files, so the third stream has to read the stored
    // null from disk.
    h.cache().resetState();
    h.settle();
    Recorder<std::optional<Draft>> fromDisk;
    auto third = fromDisk.subscribe(draft());
    h.settle();
    EXPECT_EQ(fromDisk.values, (std::vector<std::optional<Draft>>{std::nullopt}));
}

TEST_F(CachedLiveQueryTest, StoresSharingAKeyShareItsSnapshot)
{
    const auto access = [&] { return h.facade->cachedLiveQuery<TransactionSummary>("team:getTeamOverview", {}, "household.access"); };
    // Two separate subscriptions use one key. The second gets 3 at once, written by the first,
    // without an answer to a request of its own.
    auto writer = access().subscribe([](TransactionSummary) {});
    h.settle();
    h.client->last().send(json(summary(3)));
    h.deliver();

    Recorder<TransactionSummary> other;
    auto token = other.subscribe(access());
    EXPECT_EQ(other.values, Summaries{summary(3)});
}

TEST_F(CachedLiveQueryTest, AfterAClearNoSnapshotIsShownUntilANewLiveValue)
{
    h.cache().write(summary(1), "debt.summary");
    // Unlike resetState, clear removes the files too: with the same scope prepared again, neither
    // memory nor disk yields the 1.
    h.cache().clear();
    h.cache().prepare("user_1:org_1");
    Recorder<TransactionSummary> recorder;
    auto token = recorder.subscribe(debtSummary());
    h.settle();
    EXPECT_TRUE(recorder.values.empty());
}

TEST_F(CachedLiveQueryTest, CancellingDuringTheDiskReadEndsItQuietly)
{
    putSnapshotFile(summary(5));
    Recorder<TransactionSummary> recorder;
    auto token = recorder.subscribe(debtSummary());
    // The cancel falls between the start of the read and its result. It has to stop both the
    // snapshot and the backend request that would follow.
    token.cancel();
    h.settle();
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_EQ(h.client->count(), 0u);
}

} // namespace
} // namespace fenlark::backend::testing
