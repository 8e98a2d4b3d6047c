/*
 * Checks, in temporary folders, the three helpers that keep the app's data private to its owner
 * and bring older data up a level. Folders and files are tested both when missing and when already
 * there with wider permissions, and links and the wrong kind of entry must be refused. The move is
 * run on a full source, a missing one and one with a name already taken.
 */
#include "app/PrivateFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using fenlark::app::ensurePrivateFile;
using fenlark::app::ensurePrivateFolder;
using fenlark::app::moveFolderContents;

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QFile::Permissions folderPermissions(const QString &path)
{
    // Qt adds the "user" bits beside the owner bits; only the owner and the others matter.
    return QFileInfo(path).permissions()
           & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
              | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

// Returns nothing because `ASSERT_TRUE` needs a void function; a failure leaves only this helper,
// not the calling test. The file closes on return, so its bytes can be read back straight away.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The marker text tells a file that can't be opened from one that is empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(PrivateFolder, CreatesOwnerOnlyAndNarrowsExisting)
{
    QTemporaryDir dir;
    // The two parents are missing as well, so the helper has to create the whole path.
    const QString fresh = dir.filePath(QStringLiteral("a/b/data"));
    ASSERT_TRUE(ensurePrivateFolder(fresh));
    EXPECT_EQ(folderPermissions(fresh), kOwnerOnly);

    const QString open = dir.filePath(QStringLiteral("open"));
    // Starts with access for the group and others, so that the next call has something to take
    // away.
    ASSERT_TRUE(QDir().mkdir(open, kOwnerOnly | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup));
    ASSERT_TRUE(ensurePrivateFolder(open));
    EXPECT_EQ(folderPermissions(open), kOwnerOnly);
}

TEST(PrivateFolder, RefusesFilesAndLinks)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(ensurePrivateFolder(file));

    const QString target = dir.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QDir().mkdir(target));
    const QString link = dir.filePath(QStringLiteral("link"));
    // The link leads to a real folder, so a refusal can only be about the link itself.
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_FALSE(ensurePrivateFolder(link));
}

TEST(PrivateFolder, PrivateFilesAreCreatedOrNarrowedToTheOwner)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh.conf"));
    ASSERT_TRUE(ensurePrivateFile(fresh));
    EXPECT_EQ(folderPermissions(fresh), QFile::ReadOwner | QFile::WriteOwner);

    const QString open = dir.filePath(QStringLiteral("open.conf"));
    writeFile(open, "kept");
    // Set explicitly, because the permissions of a newly written file depend on the process's
    // umask.
    ASSERT_TRUE(QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(ensurePrivateFile(open));
    EXPECT_EQ(folderPermissions(open), QFile::ReadOwner | QFile::WriteOwner);
    // Narrowing must not truncate or recreate the file.
    EXPECT_EQ(readFile(open), "kept");

    // The target was accepted just above, so here too it is the link that is refused.
    ASSERT_TRUE(QFile::link(open, dir.filePath(QStringLiteral("link.conf"))));
    EXPECT_FALSE(ensurePrivateFile(dir.filePath(QStringLiteral("link.conf"))));
    EXPECT_FALSE(ensurePrivateFile(dir.path()));
}

// An earlier version's data one level down moves up into the folder that holds it, as the app's
// start does; what would overwrite something stays behind, and a second start changes nothing.
TEST(PrivateFolder, AnOldNestedFolderMovesUpOnceWithoutOverwriting)
{
    QTemporaryDir dir;
    const QDir data(dir.path());
    const QString old = data.filePath(QStringLiteral("Fenlark"));
    ASSERT_TRUE(QDir().mkpath(old + QStringLiteral("/local-backend")));
    writeFile(old + QStringLiteral("/local-backend/fenlark.sqlite"), "ledger");
    writeFile(old + QStringLiteral("/.hidden"), "hidden");

    ASSERT_TRUE(moveFolderContents(old, data.path()));
    EXPECT_EQ(readFile(data.filePath(QStringLiteral("local-backend/fenlark.sqlite"))), "ledger");
    EXPECT_EQ(readFile(data.filePath(QStringLiteral(".hidden"))), "hidden");
    // The emptied source folder is removed as well.
    EXPECT_FALSE(QFileInfo::exists(old));
    // A missing source counts as success, which lets the move run at each start.
    ASSERT_TRUE(moveFolderContents(old, data.path())) << "nothing left to move";
    EXPECT_EQ(readFile(data.filePath(QStringLiteral("local-backend/fenlark.sqlite"))), "ledger");

    // A name taken at the new place: neither copy is lost.
    ASSERT_TRUE(QDir().mkpath(old));
    writeFile(old + QStringLiteral("/.hidden"), "older");
    writeFile(old + QStringLiteral("/notes"), "notes");
    // False reports that something stayed behind, but one taken name doesn't stop the rest:
    // `.hidden` remains in both places with its own bytes, while `notes` still moves up.
    EXPECT_FALSE(moveFolderContents(old, data.path()));
    EXPECT_EQ(readFile(data.filePath(QStringLiteral(".hidden"))), "hidden");
    EXPECT_EQ(readFile(old + QStringLiteral("/.hidden")), "older");
    EXPECT_EQ(readFile(data.filePath(QStringLiteral("notes"))), "notes");
}

} // namespace
