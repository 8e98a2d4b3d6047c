// The snapshot files under faults: the app killed (-9) in the middle of a write, and the folder
// removed while the app runs.
#include "SnapshotTestSupport.h"

#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

#include <QDir>

#include <sys/stat.h>

#include <csignal>

namespace fenlark::snapshots::testing {
namespace {

using records::TransactionSummary;

QStringList everyEntry(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(SnapshotFaultsTest, AKillInTheMiddleOfAWriteTearsNoFileAndTheNextStartLeavesNoneOfItBehind)
{
    // The process that is killed runs this test again from the start, in a process of its own:
    // it finds the folder through the environment.
    const char *variable = "FENLARK_SNAPSHOT_KILL_FOLDER";
    QTemporaryDir dir;
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, dir.path().toUtf8());
    const QString base = qEnvironmentVariable(variable);
    const QString folder = base + QStringLiteral("/OfflineSnapshots");
    const auto settings = [&] { return std::make_shared<QSettings>(base + QStringLiteral("/settings.ini"), QSettings::IniFormat); };

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            OfflineSnapshotCache cache(settings(), folder);
            cache.prepare("user_1:org_1");
            cache.write(summary(1), "backend.transactionSummary.2025-03");
            cache.newestSnapshotDateAfterQueuedWork();
            // The next write's bytes are on disk, not yet in place: the app dies there.
            cache.setBeforeReplaceHook([] { std::raise(SIGKILL); });
            cache.write(summary(2), "backend.transactionSummary.2025-03");
            cache.newestSnapshotDateAfterQueuedWork();
        },
        ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(everyEntry(folder).join(QLatin1Char(' ')).contains(QLatin1String(".snapshot-")))
        << "the kill left the unfinished write";

    // The next start: the last finished write is there whole, the unfinished one is gone.
    OfflineSnapshotCache cache(settings(), folder);
    EXPECT_EQ(everyEntry(folder), QStringList{QStringLiteral("backend.transactionSummary.2025-03.json")});
    cache.prepare("user_1:org_1");
    std::optional<std::optional<TransactionSummary>> read;
    cache.read<TransactionSummary>("backend.transactionSummary.2025-03",
                                   [&](std::optional<TransactionSummary> value) { read = std::move(value); });
    cache.newestSnapshotDateAfterQueuedWork();
    QCoreApplication::processEvents();
    EXPECT_EQ(read, delivered(summary(1)));
    qunsetenv(variable);
}

TEST(SnapshotFaultsTest, AFolderRemovedWhileRunningIsMadeAgainOwnerOnlyByTheNextWrite)
{
    CacheHarness harness;
    harness.cache->prepare("user_1:org_1");
    harness.cache->write(summary(1), "debt.summary");
    harness.settle();
    ASSERT_TRUE(QDir(harness.folder()).removeRecursively());

    harness.cache->write(summary(2), "debt.summary");
    harness.settle();
    EXPECT_EQ(fileText(harness.path("debt.summary")), records::encode(summary(2)).value());
    struct stat info = {};
    ASSERT_EQ(::stat(harness.folder().toStdString().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(harness.readNow<TransactionSummary>("debt.summary"), delivered(summary(2)));
}

} // namespace
} // namespace fenlark::snapshots::testing
