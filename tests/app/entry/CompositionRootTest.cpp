#include "app/FenlarkMacApp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using fenlark::app::FenlarkMacApp;

namespace {

// The whole start-up once: no deployment configured, so the embedded backend serves on the
// loopback address from a data folder that only the owner can enter, and the window loads.
TEST(CompositionRoot, StartsOnTheEmbeddedBackendInAPrivateFolder)
{
    qunsetenv("FENLARK_DEPLOYMENT_URL");
    FenlarkMacApp app;
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.deploymentUrl().host(), QStringLiteral("127.0.0.1"));
    EXPECT_GT(app.deploymentUrl().port(), 0);

    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    for (const QString &folder : {data, QDir(data).filePath(QStringLiteral("local-backend"))}) {
        const QFileInfo info(folder);
        EXPECT_TRUE(info.isDir()) << folder.toStdString();
        EXPECT_FALSE(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther))
            << folder.toStdString();
    }
}

} // namespace
