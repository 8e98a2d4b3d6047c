/*
 * Replaces whole files through QSaveFile, which writes to a temporary file and puts it in place on
 * commit(); returning earlier discards it and leaves the old file.
 */
#include "features/support/store/PrivateFiles.h"

#include "features/settings/exports/SettingsExportFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace fenlark::support {

bool writePrivateFile(const QString &path, const QByteArray &bytes)
{
    if (!settings::ensurePrivateFolder(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Narrowed before the bytes are written, so the content is not readable by others meanwhile.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

bool replaceFileWith(const QString &destination, const QString &source)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // readAll() can return part of a file, so the error is checked too.
    if (in.error() != QFileDevice::NoError || out.write(bytes) != bytes.size())
        return false;
    return out.commit();
}

} // namespace fenlark::support
