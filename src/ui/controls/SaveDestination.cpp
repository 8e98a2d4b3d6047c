/*
 * Suggests where a save starts and turns the dialog's answer into an absolute local path. pathOf()
 * first rejects what is not local, then undoes the dialog's prefixing, expands the home folder,
 * resolves relative names and finally appends a file name to a folder.
 */
#include "ui/controls/SaveDestination.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace fenlark::ui {

QString SaveDestination::suggestedFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The reported location can be empty or name a folder that does not exist, so both are
    // checked.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QUrl SaveDestination::suggestedFile(const QString &fileName)
{
    return QUrl::fromLocalFile(QDir(suggestedFolder()).filePath(fileName));
}

std::optional<QString> SaveDestination::pathOf(const QUrl &destination, const QString &fileName, const QString &baseFolder)
{
    QString path;
    if (destination.isLocalFile())
        path = destination.toLocalFile();
    else if (destination.scheme().isEmpty())
        path = destination.path(QUrl::FullyDecoded); // a name typed into the dialog comes without a scheme
    else
        return std::nullopt;
    if (path.isEmpty())
        return std::nullopt;
    // The dialog puts a typed name after its folder and a slash, so a typed path reads
    // "/folder//typed/path" or "/folder/~/typed".
    if (const qsizetype typed = path.lastIndexOf(QLatin1String("//")); typed > 0)
        path = path.mid(typed + 1);
    // For "/docs/~/a/b.txt" the match is at 5, and mid(7) leaves "/a/b.txt" to follow the home
    // folder.
    if (const qsizetype home = path.lastIndexOf(QLatin1String("/~/")); home >= 0)
        path = QDir::homePath() + path.mid(home + 2);
    else if (path == QLatin1String("~") || path.endsWith(QLatin1String("/~")))
        path = QDir::homePath();
    else if (path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    // An absolute path ignores baseFolder; "." and ".." parts are folded away here.
    path = QDir::cleanPath(QDir(baseFolder).absoluteFilePath(path));
    if (QFileInfo(path).isDir())
        path = QDir(path).filePath(fileName);
    return path;
}

QString SaveDestination::savedText(const QString &path)
{
    const QFileInfo file(path);
    // Both values go into one arg() call, so a "%2" inside a file name is not replaced.
    return tr("Saved “%1” in %2.").arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

QString SaveDestination::notLocalText()
{
    return tr("Choose a folder on this computer to save the file in.");
}

} // namespace fenlark::ui
