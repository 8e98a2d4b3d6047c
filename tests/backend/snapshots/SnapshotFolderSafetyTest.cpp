/*
 * Runs the cache against a real folder and checks modes, links, odd file types, foreign folders,
 * pruning and modification times. Most tests write through the cache, settle so that the queued
 * file jobs have run, and then look at the folder with direct system calls. The fixture prepares a
 * scope first, because writes without one are ignored; a test that reopens the cache has to
 * prepare again before it writes.
 */
#include "SnapshotTestSupport.h"

#include "backend/records/RecordCodec.h"
#include "backend/snapshots/SnapshotFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

namespace fenlark::snapshots::testing {
namespace {

using records::TransactionSummary;

// lstat reports a symbolic link itself and not its target. The mask drops the file type but keeps
// the set-id and sticky bits, so a stray one of those also breaks a comparison with 0700 or 0600.
// When lstat fails, the test is marked as failed and the result is 0.
mode_t permissions(const std::string &path)
{
    struct stat info = {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

std::vector<std::string> entries(const QString &folder)
{
    std::vector<std::string> names;
    // Hidden brings in dot files such as unfinished writes, and System brings in FIFOs and broken
    // links. Sorting by name lets callers compare with a literal list.
    const auto list = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : list)
        names.push_back(name.toStdString());
    return names;
}

void setModified(const std::string &path, std::time_t seconds)
{
    // The first entry is the access time and the second the modification time. Zero nanoseconds
    // make the later comparison with whole seconds exact.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

class SnapshotFolderSafetyTest : public ::testing::Test
{
protected:
    SnapshotFolderSafetyTest() { harness.cache->prepare("user_1:org_1"); }

    OfflineSnapshotCache &cache() { return *harness.cache; }
    std::string folder() const { return harness.folder().toStdString(); }

    CacheHarness harness;
};

TEST_F(SnapshotFolderSafetyTest, TheFolderIsOwnerOnlyAndSoAreTheFiles)
{
    // With a mask of 0 the system strips nothing from a requested mode, so owner-only results must
    // come from the cache itself. The clear and second prepare extend the check to the folder as
    // they leave it. The mask belongs to the whole process, so it is put back only after settle,
    // when the queued writes are done.
    const mode_t oldMask = ::umask(0);
    cache().write(summary(1), "debt.summary");
    harness.settle();
    cache().clear();
    cache().prepare("user_1:org_1");
    cache().write(summary(2), "debt.summary");
    harness.settle();
    ::umask(oldMask);

    EXPECT_EQ(permissions(folder()), 0700u);
    EXPECT_EQ(permissions(harness.path("debt.summary")), 0600u);
}

TEST_F(SnapshotFolderSafetyTest, AnOpenFolderOfTheUserIsClosedToOthers)
{
    ASSERT_EQ(::chmod(folder().c_str(), 0755), 0);
    // Constructing a cache on the existing folder has to be enough to tighten its mode; no prepare
    // or write follows.
    harness.reopen();
    EXPECT_EQ(permissions(folder()), 0700u);
}

TEST_F(SnapshotFolderSafetyTest, ParentsCreatedForTheFolderAreOwnerOnly)
{
    const QString nested = harness.dir.filePath(QStringLiteral("a/b/OfflineSnapshots"));
    // The constructor alone creates the folder and its missing parents, so the modes can be
    // checked without a prepare.
    OfflineSnapshotCache nestedCache(harness.settings, nested);
    EXPECT_EQ(permissions(harness.dir.filePath(QStringLiteral("a")).toStdString()), 0700u);
    EXPECT_EQ(permissions(nested.toStdString()), 0700u);
}

TEST_F(SnapshotFolderSafetyTest, WhatStandsInPlaceOfAFileIsMissingWithoutHanging)
{
    const std::string target = harness.path("elsewhere");
    // The link's target holds a valid snapshot on purpose. With a bad target, a read that followed
    // the link would also deliver nothing and the case would prove nothing.
    putFile(target, records::encode(summary(1)).value());
    const struct
    {
        const char *name;
        std::function<void(const std::string &)> make;
    } cases[] = {
        {"a folder", [](const std::string &p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }},
        {"a FIFO without a writer", [](const std::string &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a symbolic link to a good file", [&](const std::string &p) { ASSERT_EQ(::symlink(target.c_str(), p.c_str()), 0); }},
        {"a file above the size cap",
         [](const std::string &p) {
             putFile(p, "{}");
             // Extends the file to one byte above the cap without writing that many bytes.
             ASSERT_EQ(::truncate(p.c_str(), static_cast<off_t>(SnapshotFolder::maxFileBytes + 1)), 0);
         }},
    };
    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A key of its own for each case, odd.0 to odd.3, so nothing has to be removed between
        // cases.
        const std::string key = "odd." + std::to_string(index++);
        c.make(harness.path(key));
        // A blocking open of the FIFO would wait for a writer that never comes, so getting an
        // outcome here also shows that the read did not hang.
        EXPECT_EQ(harness.readNow<TransactionSummary>(key), deliveredNothing<TransactionSummary>());
    }
}

TEST_F(SnapshotFolderSafetyTest, AFailedWriteLeavesNoTemporaryFileBehind)
{
    // A folder stands where the file belongs, and the system does not replace a folder with a
    // file, so the write cannot be completed. The value still has to be in memory afterwards.
    ASSERT_EQ(::mkdir(harness.path("debt.summary").c_str(), 0700), 0);
    cache().write(summary(1), "debt.summary");
    harness.settle();
    EXPECT_EQ(entries(harness.folder()), std::vector<std::string>{"debt.summary.json"});
    EXPECT_EQ(cache().cachedValue<TransactionSummary>("debt.summary"), summary(1));
}

TEST_F(SnapshotFolderSafetyTest, AWriteReplacesALinkInsteadOfWritingThroughIt)
{
    const std::string outside = harness.dir.filePath(QStringLiteral("outside.json")).toStdString();
    putFile(outside, "keep");
    ASSERT_EQ(::symlink(outside.c_str(), harness.path("debt.summary").c_str()), 0);
    cache().write(summary(1), "debt.summary");
    harness.settle();
    // fileText follows links, so both checks are needed: had the link survived, the two paths
    // would show the same text.
    EXPECT_EQ(fileText(outside), "keep");
    EXPECT_EQ(fileText(harness.path("debt.summary")), records::encode(summary(1)).value());
}

TEST_F(SnapshotFolderSafetyTest, ClearRemovesLinksWithoutTouchingWhatTheyPointTo)
{
    const QString outsideFolder = harness.dir.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outsideFolder));
    const std::string outsideFile = (outsideFolder + QStringLiteral("/keep.json")).toStdString();
    putFile(outsideFile, "keep");
    // A link to a folder, which a removal that descends through links would empty. The nested
    // folder below is real and has to go together with its content.
    ASSERT_EQ(::symlink(outsideFolder.toStdString().c_str(), harness.path("linked").c_str()), 0);
    ASSERT_EQ(::mkdir((folder() + "/nested").c_str(), 0700), 0);
    putFile(folder() + "/nested/inner.json", "[]");

    // No settle follows, so the folder must already be empty when clear returns.
    cache().clear();

    EXPECT_TRUE(entries(harness.folder()).empty());
    EXPECT_EQ(fileText(outsideFile), "keep");
}

TEST_F(SnapshotFolderSafetyTest, AFolderThatIsNotTheUsersOwnIsRefused)
{
    const std::string outside = harness.dir.filePath(QStringLiteral("outside")).toStdString();
    const struct
    {
        const char *name;
        bool needsRoot;
        std::function<bool()> make;
    } cases[] = {
        {"a plain file", false, [&] { putFile(folder(), "x"); return true; }},
        {"a symbolic link to another folder", false,
         [&] { return ::mkdir(outside.c_str(), 0700) == 0 && ::symlink(outside.c_str(), folder().c_str()) == 0; }},
        {"a folder owned by someone else", true,
         [&] { return ::mkdir(folder().c_str(), 0700) == 0 && ::chown(folder().c_str(), 65534, 65534) == 0; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && ::geteuid() != 0)
            continue; // only root can hand a folder to someone else
        // The old cache goes first, since destroying it finishes its queued file work before the
        // folder is swapped. The removals below cover a real folder, then a file or link, then the
        // link's target; their results are ignored because a case leaves only some of these.
        // folder() does not use the cache, so it still works while there is none.
        harness.cache.reset();
        QDir(harness.folder()).removeRecursively();
        ::unlink(folder().c_str());
        ::rmdir(outside.c_str());
        // Has to come before reopen, so that the new cache finds the odd object already in place
        // when it is constructed.
        ASSERT_TRUE(c.make());
        harness.reopen();
        harness.cache->prepare("user_1:org_1");
        cache().write(summary(1), "debt.summary");
        harness.settle();

        EXPECT_EQ(cache().cachedValue<TransactionSummary>("debt.summary"), summary(1)) << "memory still serves";
        EXPECT_EQ(harness.readNow<TransactionSummary>("debt.summary"), deliveredNothing<TransactionSummary>());
        EXPECT_FALSE(cache().newestSnapshotDate());
        // Catches a write that went through the link into the other folder.
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(outside + "/debt.summary.json")));
    }
}

TEST_F(SnapshotFolderSafetyTest, AWriteOfANewerMonthOrDayPrunesOlderFilesOfItsFamily)
{
    // The last two keys must survive: backend.accounts has no date suffix, and
    // analytics.dashboardExtra only begins like analytics.dashboard but is a family of its own.
    const std::vector<std::string> keys = {
        "analytics.dashboard.2025-01", "analytics.dashboard.2025-02", "macAnalytics.trends.2025-03-14",
        "cashflow.month.2025-03.2025-03-14", "backend.accounts", "analytics.dashboardExtra.2024-01"};
    for (const std::string &key : keys)
        cache().write(summary(1), key);
    harness.settle();

    cache().write(summary(2), "analytics.dashboard.2025-03");
    cache().write(summary(2), "macAnalytics.trends.2025-03-15");
    cache().write(summary(2), "cashflow.month.2025-03.2025-03-15");
    harness.settle();
    // In cashflow.month the whole suffix is compared, so 2025-03.2025-03-15 replaces
    // 2025-03.2025-03-14 although the month is the same.
    EXPECT_EQ(entries(harness.folder()),
              (std::vector<std::string>{"analytics.dashboard.2025-03.json", "analytics.dashboardExtra.2024-01.json",
                                        "backend.accounts.json", "cashflow.month.2025-03.2025-03-15.json",
                                        "macAnalytics.trends.2025-03-15.json"}));

    // Looking at an older month keeps the newer one.
    cache().write(summary(3), "analytics.dashboard.2024-12");
    harness.settle();
    // Both files remain, so a family can hold more than one file after such a write.
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(harness.path("analytics.dashboard.2025-03"))));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(harness.path("analytics.dashboard.2024-12"))));
}

TEST_F(SnapshotFolderSafetyTest, TheNewestSnapshotDateIsTheLatestModificationInTheFolder)
{
    EXPECT_FALSE(cache().newestSnapshotDate()) << "empty folder";

    cache().write(summary(1), "debt.summary");
    cache().write(summary(1), "debt.debts");
    harness.settle();
    putFile(folder() + "/not-a-snapshot.txt", "x");
    // The times are set by hand because files written in quick succession may carry nearly equal
    // ones. The text file starts as the oldest, so the answer is the later snapshot,
    // 1'700'000'500.
    setModified(harness.path("debt.summary"), 1'700'000'000);
    setModified(harness.path("debt.debts"), 1'700'000'500);
    setModified(folder() + "/not-a-snapshot.txt", 1'600'000'000);
    EXPECT_EQ(cache().newestSnapshotDate(), QDateTime::fromSecsSinceEpoch(1'700'000'500, QTimeZone::utc()));

    // Now the text file is the newest and decides the answer, which shows that files are not
    // filtered by name.
    setModified(folder() + "/not-a-snapshot.txt", 1'800'000'000);
    EXPECT_EQ(cache().newestSnapshotDateAfterQueuedWork(), QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc()));

    QDir(harness.folder()).removeRecursively();
    EXPECT_FALSE(cache().newestSnapshotDate()) << "folder removed from outside";
}

} // namespace
} // namespace fenlark::snapshots::testing
