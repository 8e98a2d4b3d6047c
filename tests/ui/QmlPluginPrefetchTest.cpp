// The plugin prefetch: the libraries a Qt module's qmldir names are found in Qt's imports folder,
// those of a kind of Qt plugins in Qt's plugins folder, and loaded on the prefetch's thread;
// names that are no module or kind name reach no file.
#include "ui/QmlPluginPrefetch.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLibraryInfo>

#include <dlfcn.h>

namespace {

using fenlark::ui::QmlPluginPrefetch;

TEST(QmlPluginPrefetch, FindsTheLibrariesAModulesQmldirNamesAndNothingForOtherNames)
{
    const QString imports = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    struct Case
    {
        const char *uri;
        QStringList files;
    };
    // Each dot becomes a folder step, so QtQuick.Shapes is looked up in QtQuick/Shapes. The last
    // four rows must give an empty list: a module that does not exist, a slash where a dot
    // belongs, leading dots that would make empty path steps, and an empty name.
    const Case cases[] = {
        {"QtQuick.Shapes", {imports + QStringLiteral("/QtQuick/Shapes/libqmlshapesplugin.so")}},
        {"QtQml.WorkerScript", {imports + QStringLiteral("/QtQml/WorkerScript/libworkerscriptplugin.so")}},
        {"Fenlark.NoSuchModule", {}},
        {"QtQuick/Shapes", {}},
        {"..QtQuick.Shapes", {}},
        {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.uri);
        EXPECT_EQ(QmlPluginPrefetch::pluginFiles(QString::fromLatin1(c.uri)), c.files);
    }
}

TEST(QmlPluginPrefetch, FindsAKindsQtPluginsAndNothingOutsideThePluginsFolder)
{
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    const QStringList images = QmlPluginPrefetch::qtPluginFiles(QStringLiteral("imageformats"));
    EXPECT_TRUE(images.contains(plugins + QStringLiteral("/imageformats/libqsvg.so"))) << images.join(QLatin1Char(' ')).toStdString();
    // Which other image plugins are installed varies between machines, so the rest of the list is
    // held only to its folder and suffix.
    for (const QString &file : images)
        EXPECT_TRUE(file.startsWith(plugins + QStringLiteral("/imageformats/")) && file.endsWith(QStringLiteral(".so")))
            << file.toStdString();
    // Joined to the plugins path as they stand, the first three would step out of a kind's folder
    // or below it, and the empty name would mean the plugins folder itself.
    for (const char *kind : {"../imageformats", "image/formats", "imageformats/..", "", "noSuchKind"}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(QmlPluginPrefetch::qtPluginFiles(QString::fromLatin1(kind)).isEmpty());
    }
}

TEST(QmlPluginPrefetch, LeavesTheLibrariesLoaded)
{
    const QStringList files = QmlPluginPrefetch::pluginFiles(QStringLiteral("QtQuick.Shapes"));
    ASSERT_EQ(files.size(), 1);
    const QByteArray file = QFileInfo(files.first()).absoluteFilePath().toLocal8Bit();
    // RTLD_NOLOAD loads nothing and gives a handle only for a library already in the process. Such
    // a library would let the last check pass without the prefetch, hence the skip. A handle found
    // this way still counts as a reference, so it is closed.
    if (void *before = dlopen(file.constData(), RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(before);
        GTEST_SKIP() << "loaded before the prefetch, by another test in this process";
    }
    {
        // The block destroys the prefetch before the second probe, so the probe sees what outlasts
        // it. The unknown module stands first to show that it does not keep the next one from
        // loading.
        const QmlPluginPrefetch prefetch({QStringLiteral("Fenlark.NoSuchModule"), QStringLiteral("QtQuick.Shapes")});
    }
    void *loaded = dlopen(file.constData(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(loaded, nullptr);
    if (loaded)
        dlclose(loaded);
}

} // namespace
