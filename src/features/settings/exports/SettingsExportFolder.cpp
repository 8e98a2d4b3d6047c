/*
 * Names the app-local exports folder and makes a given folder owner-only.
 */
#include "SettingsExportFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace fenlark::settings {

QString settingsExportFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("exports"));
}

bool ensurePrivateFolder(const QString &path)
{
    // The link test is needed because mkpath accepts a link to an existing folder; an existing
    // plain folder passes.
    if (QFileInfo(path).isSymLink() || !QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace fenlark::settings
