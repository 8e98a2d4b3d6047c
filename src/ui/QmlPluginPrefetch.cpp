/*
 * Turns module URIs and plugin kinds into library paths, then opens each library on a background
 * thread. The two static lookups only read folders and return an empty list for a malformed name
 * or a missing folder or qmldir. The thread works on its own copies of the lists and reports
 * nothing back, so the only later step is the join in the destructor.
 */
#include "ui/QmlPluginPrefetch.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>

#include <dlfcn.h>

namespace fenlark::ui {

QStringList QmlPluginPrefetch::pluginFiles(const QString &uri)
{
    // Module names only: never a path out of the imports folder.
    static const QRegularExpression moduleName(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)*$"));
    if (!moduleName.match(uri).hasMatch())
        return {};
    // Dots become folders: QtQuick.Controls is looked up in QtQuick/Controls under the imports
    // path.
    const QDir folder(QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QLatin1Char('/')
                      + QString(uri).replace(QLatin1Char('.'), QLatin1Char('/')));
    QFile qmldir(folder.filePath(QStringLiteral("qmldir")));
    if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // "plugin <name>" or "optional plugin <name>", as the engine reads them.
    static const QRegularExpression pluginLine(QStringLiteral("^(?:optional\\s+)?plugin\\s+([A-Za-z0-9_]+)\\s*$"));
    QStringList files;
    while (!qmldir.atEnd()) {
        const QRegularExpressionMatch match = pluginLine.match(QString::fromUtf8(qmldir.readLine()).trimmed());
        if (!match.hasMatch())
            continue;
        // The qmldir gives the bare name, so "plugin fooplugin" becomes libfooplugin.so beside it;
        // a name without such a file is dropped.
        const QString file = folder.filePath(QStringLiteral("lib") + match.captured(1) + QStringLiteral(".so"));
        if (QFile::exists(file))
            files.append(file);
    }
    return files;
}

QStringList QmlPluginPrefetch::qtPluginFiles(const QString &kind)
{
    // A folder name only: never a path out of the plugins folder.
    static const QRegularExpression kindName(QStringLiteral("^[a-z][a-z0-9_]*$"));
    if (!kindName.match(kind).hasMatch())
        return {};
    const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QLatin1Char('/') + kind);
    QStringList files;
    for (const QString &name : folder.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name))
        files.append(folder.filePath(name));
    return files;
}

// The lambda captures no `this`, only the moved lists, so it can start while the object is still
// being constructed.
QmlPluginPrefetch::QmlPluginPrefetch(QStringList uris, QStringList pluginKinds)
    : m_thread([uris = std::move(uris), kinds = std::move(pluginKinds)] {
        QStringList files;
        for (const QString &uri : uris)
            files += pluginFiles(uri);
        for (const QString &kind : kinds)
            files += qtPluginFiles(kind);
        // RTLD_NOW resolves the symbols here instead of at first call. A failed load is passed
        // over and the loop goes on.
        for (const QString &file : std::as_const(files))
            // Never closed: Qt loads the same library and keeps it.
            dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    })
{
}

QmlPluginPrefetch::~QmlPluginPrefetch()
{
    // Destroying a std::thread that is still joinable ends the program, so the join can't be left
    // out.
    m_thread.join();
}

} // namespace fenlark::ui
