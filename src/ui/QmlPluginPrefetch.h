#pragma once

#include <QStringList>

#include <thread>

namespace fenlark::ui {

// Loads the plugin libraries of the given Qt QML modules (by URI, from each module's qmldir
// under Qt's QML imports folder), then those of the given kinds of Qt plugins (a folder of Qt's
// plugins folder, as "imageformats"), on a thread of its own, so that the engine's loader
// thread and the window's find them loaded and relocated when they ask for them. A module
// without a qmldir or a plugin there is left to the engine. The libraries stay loaded, as Qt
// keeps its plugins loaded; destroying the prefetch waits for its thread.
class QmlPluginPrefetch
{
public:
    explicit QmlPluginPrefetch(QStringList uris, QStringList pluginKinds = {});
    ~QmlPluginPrefetch();
    QmlPluginPrefetch(const QmlPluginPrefetch &) = delete;
    QmlPluginPrefetch &operator=(const QmlPluginPrefetch &) = delete;

    // The plugin library files a module's qmldir names, in Qt's QML imports folder.
    static QStringList pluginFiles(const QString &uri);
    // The library files of a kind of Qt plugins, in Qt's plugins folder.
    static QStringList qtPluginFiles(const QString &kind);

private:
    std::thread m_thread;
};

} // namespace fenlark::ui
