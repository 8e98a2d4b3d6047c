/*
 * Checks when the cache keeps and when it wipes what is on disk and in memory. The scope is held
 * in the cache once prepare has run and in the settings across restarts; prepare wipes unless the
 * scope it is given matches the remembered one. clear drops values, files and scope together,
 * while resetState drops only the values in memory. The tests plant a file or write a snapshot,
 * move between these states, and then look at the folder, the settings and the cache.
 */
#include "SnapshotTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace fenlark::snapshots::testing {
namespace {

using records::TransactionSummary;

// Both names come from the cache class, so the tests fill the very entries that prepare looks up.
constexpr const char *scopeKey = OfflineSnapshotCache::scopeSettingsKey;
constexpr const char *ownerKey = OfflineSnapshotCache::legacyOwnerSettingsKey;

class SnapshotScopeTest : public ::testing::Test
{
protected:
    // A stray file standing for whatever an earlier scope left on disk.
    std::string putStray()
    {
        // The path comes from the cache, so a cache must exist when this is called. The tests look
        // only at whether the file is there, never at its content.
        const std::string path = harness.path("stray.from.before");
        putFile(path, "[]");
        return path;
    }
    bool exists(const std::string &path) const { return QFileInfo::exists(QString::fromStdString(path)); }
    // An entry that is not there gives an invalid QVariant, whose toString is empty; the table
    // test relies on this for its absent entries.
    QVariant stored(const char *key) const { return harness.settings->value(QLatin1String(key)); }

    CacheHarness harness;
};

TEST_F(SnapshotScopeTest, TheRememberedScopeDecidesWhetherPrepareWipes)
{
    const struct
    {
        const char *name;
        // Optional, so that a row can leave the entry out of the settings altogether instead of
        // storing an empty scope.
        std::optional<QString> rememberedScope;
        std::optional<QString> rememberedOwner;
        bool wipes;
    } cases[] = {
        {"nothing remembered", std::nullopt, std::nullopt, true},
        {"same scope remembered", QStringLiteral("user_1:org_1"), std::nullopt, false},
        {"another scope remembered", QStringLiteral("user_2:org_1"), std::nullopt, true},
        {"same scope under the older key", std::nullopt, QStringLiteral("user_1:org_1"), false},
        {"another scope under the older key", std::nullopt, QStringLiteral("user_1"), true},
        {"the current key wins over the older one", QStringLiteral("user_2:org_1"), QStringLiteral("user_1:org_1"), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous row stored, since a wipe leaves user_1:org_1 remembered and
        // would turn the next row into a match.
        harness.settings->clear();
        if (c.rememberedScope)
            harness.settings->setValue(QLatin1String(scopeKey), *c.rememberedScope);
        if (c.rememberedOwner)
            harness.settings->setValue(QLatin1String(ownerKey), *c.rememberedOwner);
        // The cache of the previous row already has user_1:org_1 prepared, and preparing it again
        // would do nothing. Only a new cache consults the settings.
        harness.reopen();
        const std::string stray = putStray();

        harness.cache->prepare("user_1:org_1");

        EXPECT_EQ(harness.cache->preparedScope(), "user_1:org_1");
        EXPECT_EQ(exists(stray), !c.wipes);
        if (c.wipes) {
            EXPECT_EQ(stored(scopeKey).toString(), QStringLiteral("user_1:org_1"));
            EXPECT_FALSE(harness.settings->contains(QLatin1String(ownerKey)));
            EXPECT_TRUE(QDir(harness.folder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        } else {
            // Without a wipe the settings stay as they were found: a match under the older key is
            // not copied to the current one, so the current key still reads as empty.
            EXPECT_EQ(stored(scopeKey).toString(), c.rememberedScope.value_or(QString()));
            EXPECT_EQ(stored(ownerKey).toString(), c.rememberedOwner.value_or(QString()));
        }
    }
}

TEST_F(SnapshotScopeTest, PreparingThePreparedScopeAgainTouchesNothing)
{
    harness.cache->prepare("user_1:org_1");
    // Settings changed behind the cache's back would wipe on a real scope change; here they are not read.
    harness.settings->setValue(QLatin1String(scopeKey), QStringLiteral("someone:else"));
    const std::string stray = putStray();

    // The scope is compared with the one held in the cache before the settings count, so the
    // foreign entry neither causes a wipe nor gets overwritten.
    harness.cache->prepare("user_1:org_1");

    EXPECT_TRUE(exists(stray));
    EXPECT_EQ(stored(scopeKey).toString(), QStringLiteral("someone:else"));
}

TEST_F(SnapshotScopeTest, AnotherScopeWipesMemoryAndEveryFileIncludingQueuedWrites)
{
    harness.cache->prepare("user_1:org_1");
    // Many writes in a row make it likely that some are still queued when the scope changes.
    for (int i = 0; i < 50; ++i)
        harness.cache->write(summary(i), "backend.transactionSummary.2025-03");
    harness.cache->write(std::vector{transaction("t1", "2025-03-02")}, "backend.transactionHistory");

    harness.cache->prepare("user_1:org_2");
    // Gives a write that outlived the scope change the chance to reach the disk, where the checks
    // below would find it.
    harness.settle();

    EXPECT_FALSE(harness.cache->cachedValue<TransactionSummary>("backend.transactionSummary.2025-03"));
    EXPECT_FALSE(exists(harness.path("backend.transactionSummary.2025-03")));
    EXPECT_FALSE(exists(harness.path("backend.transactionHistory")));
    EXPECT_EQ(stored(scopeKey).toString(), QStringLiteral("user_1:org_2"));
    // Revisions start again: a new read of the key is not judged against the old count.
    harness.cache->write(summary(7), "backend.transactionSummary.2025-03");
    EXPECT_EQ(harness.readNow<TransactionSummary>("backend.transactionSummary.2025-03"), delivered(summary(7)));
}

TEST_F(SnapshotScopeTest, ARestartWithTheSameScopeFindsTheFilesOfTheLastRun)
{
    harness.cache->prepare("user_1:org_1");
    harness.cache->write(summary(500), "backend.transactionSummary.2025-03");
    // No settle is needed before this, because destroying the old cache finishes its queued write.
    harness.reopen();

    EXPECT_EQ(harness.readNow<TransactionSummary>("backend.transactionSummary.2025-03"), deliveredNothing<TransactionSummary>())
        << "unscoped after a restart: nothing is read";
    harness.cache->prepare("user_1:org_1");
    // The prepare has matched the remembered scope and kept the file, but it does not load it: the
    // value comes only through a read.
    EXPECT_FALSE(harness.cache->cachedValue<TransactionSummary>("backend.transactionSummary.2025-03"));
    EXPECT_EQ(harness.readNow<TransactionSummary>("backend.transactionSummary.2025-03"), delivered(summary(500)));
}

TEST_F(SnapshotScopeTest, ClearLeavesNoScopeNoFileAndIgnoresWritesUntilTheNextPrepare)
{
    harness.cache->prepare("user_1:org_1");
    // Until the sign-out's clear, the settings tell a later start that someone is remembered.
    EXPECT_TRUE(OfflineSnapshotCache::remembersScope(*harness.settings));
    harness.cache->write(summary(1), "debt.summary");
    // The write before this may still be queued, yet the checks follow without a settle, so clear
    // has to deal with it before returning.
    harness.cache->clear();

    EXPECT_FALSE(harness.cache->preparedScope());
    EXPECT_FALSE(harness.settings->contains(QLatin1String(scopeKey)));
    EXPECT_FALSE(OfflineSnapshotCache::remembersScope(*harness.settings));
    EXPECT_FALSE(exists(harness.path("debt.summary")));
    // The folder itself stays, emptied, for the next scope.
    EXPECT_TRUE(QFileInfo(harness.folder()).isDir());

    harness.cache->write(summary(2), "debt.summary");
    harness.settle();
    EXPECT_FALSE(harness.cache->cachedValue<TransactionSummary>("debt.summary"));
    EXPECT_FALSE(exists(harness.path("debt.summary")));

    // A write ignored for want of a scope must not surface once a scope is there again.
    harness.cache->prepare("user_1:org_1");
    EXPECT_FALSE(harness.cache->cachedValue<TransactionSummary>("debt.summary"));
}

TEST_F(SnapshotScopeTest, ResetStateForgetsMemoryButKeepsScopeAndFiles)
{
    harness.cache->prepare("user_1:org_1");
    harness.cache->write(summary(3), "debt.summary");
    // Called right after the write without a settle: forgetting memory must not cancel the queued
    // file job, or the read below would find nothing.
    harness.cache->resetState();

    EXPECT_FALSE(harness.cache->cachedValue<TransactionSummary>("debt.summary"));
    EXPECT_EQ(harness.cache->preparedScope(), "user_1:org_1");
    EXPECT_EQ(harness.readNow<TransactionSummary>("debt.summary"), delivered(summary(3)));
}

TEST_F(SnapshotScopeTest, TheDefaultFolderIsInTheApplicationDataFolder)
{
    EXPECT_EQ(OfflineSnapshotCache::defaultFolder(),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/OfflineSnapshots"));
}

} // namespace
} // namespace fenlark::snapshots::testing
