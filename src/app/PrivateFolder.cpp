/*
 * Makes folders and files private to their owner and empties one folder into another, reporting
 * failure through the return value. Both ensure functions refuse links and entries of the wrong
 * kind, narrow what exists and create what is missing with its final permissions.
 */
#include "app/PrivateFolder.h"

#include "app/AppLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fenlark::app {

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kOwnerReadWrite = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

bool ensurePrivateFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists()) {
        // isDir() follows links, so without the link test setPermissions() would change the folder
        // a link points to.
        if (!info.isDir() || info.isSymLink())
            return false;
        return QFile::setPermissions(path, kOwnerOnly);
    }
    const QString parent = info.absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    // Created with its final permissions, so it is never open to others for a moment.
    return QDir().mkdir(path, kOwnerOnly);
}

bool ensurePrivateFile(const QString &path)
{
    const QFileInfo info(path);
    // exists() is false for a link whose target is gone, so the link test has to stand on its own.
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return false;
    if (info.exists())
        return QFile::setPermissions(path, kOwnerReadWrite);
    // Created with its final permissions; later atomic rewrites keep them.
    QFile file(path);
    // NewOnly makes the open fail if the file has appeared since the check, so existing contents
    // are not truncated.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerReadWrite))
        return false;
    file.close();
    return true;
}

bool moveFolderContents(const QString &from, const QString &into)
{
    const QFileInfo source(from);
    if (!source.exists())
        return true;
    if (!source.isDir() || source.isSymLink() || !QDir().mkpath(into))
        return false;
    QDir sourceDir(from);
    const QDir target(into);
    // One entry that cannot move does not end the loop: the others still move, and the source
    // folder stays.
    bool complete = true;
    const QStringList names = sourceDir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString destination = target.filePath(name);
        if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
            qCWarning(lcApp).noquote() << "left" << sourceDir.filePath(name) << "in place:" << destination << "exists";
            complete = false;
        } else if (!QDir().rename(sourceDir.filePath(name), destination)) {
            qCWarning(lcApp).noquote() << "could not move" << sourceDir.filePath(name) << "to" << destination;
            complete = false;
        }
    }
    // Only an emptied folder goes; rmdir refuses any other.
    return complete && QDir().rmdir(from);
}

} // namespace fenlark::app
