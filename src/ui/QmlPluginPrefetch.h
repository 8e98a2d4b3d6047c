#pragma once

#include <QStringList>

#include <thread>

namespace fenlark::ui {

// Loads the plugin libraries of the given Qt QML modules (by URI, from each module's qmldir
// under Qt's QML imports folder) on a thread of its own, so that the engine's loader thread
// finds them loaded and relocated when it imports the modules. A module without a qmldir or a
// plugin there is left to the engine. The libraries stay loaded, as the engine keeps its
// plugins loaded; destroying the prefetch waits for its thread.
class QmlPluginPrefetch
{
public:
    explicit QmlPluginPrefetch(QStringList uris);
    ~QmlPluginPrefetch();
    QmlPluginPrefetch(const QmlPluginPrefetch &) = delete;
    QmlPluginPrefetch &operator=(const QmlPluginPrefetch &) = delete;

    // The plugin library files a module's qmldir names, in Qt's QML imports folder.
    static QStringList pluginFiles(const QString &uri);

private:
    std::thread m_thread;
};

} // namespace fenlark::ui
