#include "app/AppRootController.h"
#include "app/FenlarkApp.h"
#include "support/StateWait.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using fenlark::app::FenlarkApp;

namespace {

QFile::Permissions unixPermissions(const QString &path)
{
    // Qt adds the "user" bits beside the owner bits; only the owner and the others matter.
    return QFileInfo(path).permissions()
           & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
              | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

// The whole start-up once: no deployment configured, so the embedded backend serves on the
// loopback address from a data folder that only the owner can enter, one level below the user's
// data folder, where an earlier version's data (one level further down) has moved; the
// preferences file is the owner's alone; and the window loads.
TEST(CompositionRoot, StartsOnTheEmbeddedBackendInAPrivateFolder)
{
    // A home of its own: other runs' data (a newer database among them) stays out of the way.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("FENLARK_DEPLOYMENT_URL");
    const QDir dataRoot(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                            .filePath(QStringLiteral("Fenlark")));
    const QString marker = QStringLiteral("from-an-earlier-version");
    QFile::remove(dataRoot.filePath(marker));
    ASSERT_TRUE(QDir().mkpath(dataRoot.filePath(QStringLiteral("Fenlark"))));
    {
        QFile earlier(dataRoot.filePath(QStringLiteral("Fenlark/") + marker));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("kept");
    }

    FenlarkApp app({fenlark::testing::testClock(fenlark::testing::kRunning)});
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.deploymentUrl().host(), QStringLiteral("127.0.0.1"));
    EXPECT_GT(app.deploymentUrl().port(), 0);

    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_EQ(data, dataRoot.path());
    for (const QString &folder : {data, QDir(data).filePath(QStringLiteral("local-backend"))}) {
        const QFileInfo info(folder);
        EXPECT_TRUE(info.isDir()) << folder.toStdString();
        EXPECT_FALSE(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther))
            << folder.toStdString();
    }
    QFile moved(dataRoot.filePath(marker));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), "kept");
    EXPECT_FALSE(QFileInfo::exists(dataRoot.filePath(QStringLiteral("Fenlark/") + marker)));
    moved.remove();

    const QString preferences = QSettings().fileName();
    EXPECT_TRUE(preferences.endsWith(QStringLiteral("/Fenlark/Fenlark.conf"))) << preferences.toStdString();
    EXPECT_EQ(unixPermissions(preferences), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(unixPermissions(QFileInfo(preferences).absolutePath()),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What the window draws first is its launch splash: the root starts building a world (the
// remembered person's window, the welcome) only once that frame is out, so a relaunch never
// shows a black window while the signed-in world is made.
TEST(CompositionRoot, TheRootStartsOnceTheWindowHasDrawnItsSplash)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("FENLARK_DEPLOYMENT_URL");
    FenlarkApp app({fenlark::testing::testClock(fenlark::testing::kRunning)});
    ASSERT_TRUE(app.start());
    auto *window = qobject_cast<QQuickWindow *>(app.engine()->rootObjects().value(0));
    ASSERT_TRUE(window);
    EXPECT_FALSE(app.root()->isStarted()) << "nothing is built before the first frame";
    bool splashDrawn = false;
    QObject::connect(window, &QQuickWindow::afterRendering, window, [&] {
        if (!app.root()->isStarted())
            splashDrawn = true;
    }, Qt::DirectConnection);
    ASSERT_TRUE(fenlark::testing::waitUntil([&] { return app.root()->isStarted(); }));
    EXPECT_TRUE(splashDrawn);
}

} // namespace
