/*
 * Follows a value through the cache: write puts it in memory at once and queues its file, and read
 * takes its answer from the file and hands it to a completion on the main thread. settle waits for
 * the queued jobs and then processes events, so a test that skips it sees the state in between.
 * Read outcomes are nested optionals, the outer one telling whether the completion ran and the
 * inner one whether it received a value. cachedValue looks at memory alone.
 */
#include "SnapshotTestSupport.h"

#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fenlark::snapshots::testing {
namespace {

using records::BudgetTransaction;
using records::TransactionSummary;
using Rows = std::vector<BudgetTransaction>;

class SnapshotWriteReadTest : public ::testing::Test
{
protected:
    // Without a prepared scope writes are ignored and reads deliver nothing, so each test starts
    // with one.
    SnapshotWriteReadTest() { harness.cache->prepare("user_1:org_1"); }

    OfflineSnapshotCache &cache() { return *harness.cache; }

    CacheHarness harness;
};

TEST_F(SnapshotWriteReadTest, AWriteIsInMemoryAtOnceAndItsFileHoldsTheBareCompactJson)
{
    const Rows rows = {transaction("t2", "2025-03-02"), transaction("t1", "2025-03-01")};
    cache().write(rows, "backend.transactionHistory");

    // Checked before settle, so the value cannot depend on the file job having run.
    EXPECT_EQ(cache().cachedValue<Rows>("backend.transactionHistory"), rows);
    harness.settle();
    // Comparing with the plain encoding shows that nothing is wrapped around the value. The rows
    // are deliberately not in date order, so sorting them would show as well.
    EXPECT_EQ(fileText(harness.path("backend.transactionHistory")), records::encode(rows).value());
}

TEST_F(SnapshotWriteReadTest, TheLastWriteOfAKeyWinsInMemoryAndOnDisk)
{
    cache().write(summary(1), "debt.summary");
    cache().write(summary(2), "debt.summary");
    harness.settle();

    EXPECT_EQ(cache().cachedValue<TransactionSummary>("debt.summary"), summary(2));
    EXPECT_EQ(fileText(harness.path("debt.summary")), records::encode(summary(2)).value());
}

TEST_F(SnapshotWriteReadTest, EmptyListsAndEmptyOptionalsAreStoredValues)
{
    cache().write(Rows{}, "recurring.series");
    cache().write(std::optional<Draft>(), "dashboard.budgetDraft");
    harness.settle();

    EXPECT_EQ(fileText(harness.path("recurring.series")), "[]");
    EXPECT_EQ(fileText(harness.path("dashboard.budgetDraft")), "null");
    // The outer optional says that memory has an entry, the inner one that this entry is an empty
    // draft. An empty outer optional would mean that nothing was stored.
    EXPECT_EQ(cache().cachedValue<std::optional<Draft>>("dashboard.budgetDraft"), std::optional<std::optional<Draft>>(std::optional<Draft>()));
    EXPECT_EQ(harness.readNow<Rows>("recurring.series"), delivered(Rows{}));

    // Empties memory, so the reads below can rest only on the file. The same null text is a value
    // for an optional draft but counts as missing for a plain record or a list.
    cache().resetState();
    EXPECT_EQ(harness.readNow<std::optional<Draft>>("dashboard.budgetDraft"), delivered(std::optional<Draft>()));
    EXPECT_EQ(harness.readNow<Draft>("dashboard.budgetDraft"), deliveredNothing<Draft>()) << "null is no record";
    EXPECT_EQ(harness.readNow<Rows>("dashboard.budgetDraft"), deliveredNothing<Rows>()) << "null is no list";
}

TEST_F(SnapshotWriteReadTest, MemoryAnswersOnlyForTheTypeThatWasWritten)
{
    // The type has to match exactly: not even an optional of the written type finds the entry. A
    // failed lookup leaves the entry alone, as the last line shows.
    cache().write(summary(1), "household.access");

    EXPECT_FALSE(cache().cachedValue<Rows>("household.access"));
    EXPECT_FALSE(cache().cachedValue<std::optional<TransactionSummary>>("household.access"));
    EXPECT_FALSE(cache().cachedValue<TransactionSummary>("team.overview"));
    EXPECT_EQ(cache().cachedValue<TransactionSummary>("household.access"), summary(1));
}

TEST_F(SnapshotWriteReadTest, AValueThatCannotBeEncodedKeepsThePreviousFileButIsInMemory)
{
    cache().write(summary(1), "debt.summary");
    // JSON has no NaN, so this summary has no encoding and the first write's file must remain.
    // Memory and disk then differ for this key.
    cache().write(summary(std::numeric_limits<double>::quiet_NaN()), "debt.summary");
    harness.settle();

    EXPECT_EQ(fileText(harness.path("debt.summary")), records::encode(summary(1)).value());
    const auto inMemory = cache().cachedValue<TransactionSummary>("debt.summary");
    ASSERT_TRUE(inMemory);
    // NaN is not equal to itself, so comparing whole summaries would fail even for the right
    // value.
    EXPECT_TRUE(std::isnan(inMemory->totalIncome));
}

TEST_F(SnapshotWriteReadTest, AReadWithoutAScopeAnswersNothingLaterOnTheMainThread)
{
    // Drops the scope the fixture prepared. The file is put there afterwards, so an answer of
    // nothing comes from the missing scope and not from a missing file.
    cache().clear();
    putFile(harness.path("debt.summary"), records::encode(summary(1)).value());
    bool called = false;
    // Starts with a value, so that a completion receiving nothing visibly changes it.
    std::optional<TransactionSummary> value = summary(0);
    cache().read<TransactionSummary>("debt.summary", [&](std::optional<TransactionSummary> v) {
        called = true;
        value = v;
    });
    EXPECT_FALSE(called) << "never from within the call";
    // Processing events is enough here, with no wait for queued file work.
    QCoreApplication::processEvents();
    EXPECT_TRUE(called);
    EXPECT_FALSE(value);
}

TEST_F(SnapshotWriteReadTest, AReadDeliversOnlyWhileNothingNewerHappenedToItsKey)
{
    // What happens between asking for a read of "debt.summary" (whose file holds 1) and its delivery.
    const struct
    {
        const char *name;
        std::function<void(OfflineSnapshotCache &)> meanwhile;
        // What the completion receives. It runs in every case; an outdated read gets nothing
        // instead of being dropped.
        std::optional<TransactionSummary> expected;
    } cases[] = {
        {"nothing", [](OfflineSnapshotCache &) {}, summary(1)},
        {"a write of another key", [](OfflineSnapshotCache &c) { c.write(summary(9), "debt.strategy"); }, summary(1)},
        {"a write of the same key", [](OfflineSnapshotCache &c) { c.write(summary(2), "debt.summary"); }, std::nullopt},
        {"a state reset", [](OfflineSnapshotCache &c) { c.resetState(); }, std::nullopt},
        {"a clear", [](OfflineSnapshotCache &c) { c.clear(); }, std::nullopt},
        {"a prepare for another scope", [](OfflineSnapshotCache &c) { c.prepare("user_2:org_1"); }, std::nullopt},
        {"a prepare for the same scope", [](OfflineSnapshotCache &c) { c.prepare("user_1:org_1"); }, summary(1)},
        {"a clear and as many writes as before",
         [](OfflineSnapshotCache &c) {
             // Afterwards the key has been written once, just as when the read was asked for. A
             // write count restarted by clear would look unchanged, so the count alone cannot tell
             // that this read is outdated.
             c.clear();
             c.prepare("user_1:org_1");
             c.write(summary(1), "debt.summary");
         },
         std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rows may leave another scope, another value or no scope at all, so each row
        // starts afresh.
        cache().clear();
        cache().prepare("user_1:org_1");
        cache().write(summary(1), "debt.summary");

        std::optional<std::optional<TransactionSummary>> outcome;
        cache().read<TransactionSummary>("debt.summary", [&](std::optional<TransactionSummary> v) { outcome = v; });
        // The file job finishes before the delivery reaches the main thread.
        harness.cache->newestSnapshotDateAfterQueuedWork();
        // The result is waiting but is not delivered until settle processes events, which puts
        // this step exactly between the two.
        c.meanwhile(cache());
        harness.settle();

        ASSERT_TRUE(outcome);
        EXPECT_EQ(*outcome, c.expected);
    }
}

TEST_F(SnapshotWriteReadTest, AReadAskedRightAfterAWriteFindsThatWrite)
{
    // Settled first, so the file already holds 1. A read overtaking the second write would then
    // deliver 1 instead of 2.
    cache().write(summary(1), "debt.summary");
    harness.settle();
    cache().write(summary(2), "debt.summary");
    EXPECT_EQ(harness.readNow<TransactionSummary>("debt.summary"), delivered(summary(2)));
}

TEST_F(SnapshotWriteReadTest, ReadsCompleteInTheOrderTheyWereAskedFor)
{
    // no.file is never written, so a read that finds nothing has to keep its place in the order
    // too.
    const std::vector<std::string> keys = {"backend.accounts", "backend.accountTrust", "backend.institutionLogos",
                                           "backend.categories", "backend.transactionSummary.2025-03", "no.file"};
    for (const std::string &key : keys) {
        if (key != "no.file")
            cache().write(summary(1), key);
    }
    // Must come before the reads, since a reset after asking would make them outdated.
    cache().resetState();
    std::vector<std::string> completed;
    for (const std::string &key : keys)
        cache().read<TransactionSummary>(key, [&completed, key](std::optional<TransactionSummary>) { completed.push_back(key); });
    harness.settle();
    EXPECT_EQ(completed, keys);
}

TEST_F(SnapshotWriteReadTest, ACompletionMayCallBackIntoTheCache)
{
    cache().write(summary(1), "debt.summary");
    harness.settle();
    cache().resetState();
    std::optional<TransactionSummary> seenInMemory;
    // The completion writes the key being delivered and looks it up again, which would hang if the
    // cache called it while holding a lock that cannot be taken twice.
    cache().read<TransactionSummary>("debt.summary", [&](std::optional<TransactionSummary> value) {
        cache().write(*value, "debt.summary");
        seenInMemory = cache().cachedValue<TransactionSummary>("debt.summary");
    });
    // Runs the delivery, and the completion's write with it, before the check.
    harness.settle();
    EXPECT_EQ(seenInMemory, summary(1));
}

TEST_F(SnapshotWriteReadTest, AReadValueIsNotPutIntoMemory)
{
    cache().write(summary(4), "debt.summary");
    cache().resetState();
    // Delivery leaves memory empty, so a caller who wants later lookups to succeed has to write
    // the value itself.
    EXPECT_EQ(harness.readNow<TransactionSummary>("debt.summary"), delivered(summary(4)));
    EXPECT_FALSE(cache().cachedValue<TransactionSummary>("debt.summary"));
}

TEST_F(SnapshotWriteReadTest, FilesThatDoNotDecodeAreMissingAndStayInPlace)
{
    // The malformed cases are derived from a valid encoding: half of it breaks off inside the
    // record, and a closing brace added to all of it leaves a complete record followed by excess
    // text.
    const std::string whole = records::encode(summary(1)).value();
    const struct
    {
        const char *name;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"not JSON", "\x01\x02garbage"},
        {"another shape", R"({"totalIncome":"lots"})"},
        {"a list", "[]"},
        {"trailing garbage", whole + "}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Written past the cache, so memory never holds a value for this key.
        putFile(harness.path("debt.summary"), c.content);
        EXPECT_EQ(harness.readNow<TransactionSummary>("debt.summary"), deliveredNothing<TransactionSummary>());
        // A failed decode must neither delete nor rewrite the file.
        EXPECT_EQ(fileText(harness.path("debt.summary")), c.content);
    }
    EXPECT_EQ(harness.readNow<TransactionSummary>("never.written"), deliveredNothing<TransactionSummary>());
}

TEST_F(SnapshotWriteReadTest, ACacheDestroyedWithQueuedWritesStillWritesThem)
{
    for (int i = 0; i < 20; ++i)
        cache().write(summary(i), "debt.summary");
    // Destroys the old cache with work still queued. There is no settle, so the last value, 19, is
    // on disk only if destruction waits for the queue to finish.
    harness.reopen();
    EXPECT_EQ(fileText(harness.path("debt.summary")), records::encode(summary(19)).value());
}

} // namespace
} // namespace fenlark::snapshots::testing
