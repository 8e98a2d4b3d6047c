#include "app/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>

namespace fenlark::app {

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

} // namespace

bool ensurePrivateFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists()) {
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

} // namespace fenlark::app
