#include "app/PrivateFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using fenlark::app::ensurePrivateFolder;

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QFile::Permissions unixPermissions(const QString &path)
{
    // Qt adds the "user" bits beside the owner bits; only the owner and the others matter.
    return QFileInfo(path).permissions()
           & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
              | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

TEST(PrivateFolder, CreatesOwnerOnlyAndNarrowsExisting)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("a/b/data"));
    ASSERT_TRUE(ensurePrivateFolder(fresh));
    EXPECT_EQ(unixPermissions(fresh), kOwnerOnly);

    const QString open = dir.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkdir(open, kOwnerOnly | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup));
    ASSERT_TRUE(ensurePrivateFolder(open));
    EXPECT_EQ(unixPermissions(open), kOwnerOnly);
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
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_FALSE(ensurePrivateFolder(link));
}

} // namespace
