// The whole app as it runs, in its window (offscreen), on a local backend over loopback: the
// welcome screen once the sign-in client has loaded, a new person creating an account through
// the welcome page and the stand-in's sheet, the signed-in world with the facade's data, and
// sign-out back to the welcome screen. Each stage is rendered to a PNG in the build folder for
// looking at.
#include "app/AppRootController.h"
#include "app/BackendServices.h"
#include "app/FenlarkMacApp.h"
#include "backend/facade/FenlarkBackend.h"
#include "localbackend/LocalBackend.h"
#include "platform/auth/AuthClient.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using fenlark::app::FenlarkMacApp;

namespace {

bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 30000); }

// Items by objectName among those shown: a sheet's form made anew may still have its old copy
// in the tree.
QQuickItem *findItem(QQuickItem *root, QLatin1StringView objectName)
{
    if (!root->isVisible())
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    return nullptr;
}

class RunningAppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A backend of its own, so that the demo household waits for the new person and other
        // tests' app data stays untouched; the app reaches it as its configured deployment.
        fenlark::localbackend::LocalBackend::Options options;
        options.dataFolder = dir.path();
        server = std::make_unique<fenlark::localbackend::LocalBackend>(options);
        ASSERT_TRUE(server->start());
        qputenv("FENLARK_DEPLOYMENT_URL", server->deploymentUrl().toString().toUtf8());
        app = std::make_unique<FenlarkMacApp>();
        ASSERT_TRUE(app->start());
        ASSERT_FALSE(app->engine()->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(app->engine()->rootObjects().first());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    void TearDown() override
    {
        app.reset();
        server.reset();
        qunsetenv("FENLARK_DEPLOYMENT_URL");
    }

    QQuickItem *item(const char *objectName) const
    {
        return findItem(window->contentItem(), QLatin1StringView(objectName));
    }

    bool shown(const char *objectName) const { return item(objectName) != nullptr; }

    void click(const char *objectName)
    {
        QQuickItem *target = item(objectName);
        ASSERT_TRUE(target) << objectName;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

    void fill(const char *objectName, const QString &text)
    {
        QQuickItem *field = item(objectName);
        ASSERT_TRUE(field) << objectName;
        field->setProperty("text", text);
    }

    void render(const char *name)
    {
        const QImage image = window->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QDir(QStringLiteral(RENDER_OUT)).filePath(QLatin1String(name))));
    }

    QTemporaryDir dir;
    std::unique_ptr<fenlark::localbackend::LocalBackend> server;
    std::unique_ptr<FenlarkMacApp> app;
    QQuickWindow *window = nullptr;
};

TEST_F(RunningAppTest, ANewPersonSignsUpFromTheWelcomeScreenAndSignsOutAgain)
{
    // The splash goes by itself; the welcome page offers its actions once the client has loaded.
    ASSERT_TRUE(waitFor([&] { return !shown("launch-splash") && shown("welcome-create-account"); }));
    EXPECT_TRUE(app->root()->isAuthLoaded());
    EXPECT_FALSE(item("signed-in-world-content"));
    render("running-app-welcome.png");

    click("welcome-create-account");
    ASSERT_TRUE(waitFor([&] { return shown("hosted-sign-in-first-name"); }));
    fill("hosted-sign-in-first-name", QStringLiteral("Robin"));
    fill("hosted-sign-in-last-name", QStringLiteral("Ng"));
    fill("hosted-sign-in-email", QStringLiteral("robin@example.com"));
    fill("hosted-sign-in-password", QStringLiteral("correct horse battery"));
    render("running-app-sign-up-sheet.png");
    click("hosted-sign-in-continue");

    ASSERT_TRUE(waitFor([&] { return item("signed-in-world-content") != nullptr || shown("sign-in-failure-alert"); }));
    ASSERT_FALSE(shown("sign-in-failure-alert"))
        << item("sign-in-failure-message")->property("text").toString().toStdString();
    EXPECT_FALSE(item("welcome-create-account"));
    const fenlark::backend::FenlarkBackend &facade = app->services()->facade();
    ASSERT_TRUE(waitFor([&] { return !facade.accounts().empty() && facade.transactionSummary().transactionCount > 0; }));
    EXPECT_EQ(app->services()->auth().user()->firstName, QStringLiteral("Robin"));
    EXPECT_EQ(item("signed-in-world-content")->property("backend").value<QObject *>(), &facade);
    render("running-app-signed-in.png");

    // What the window shell's sign-out will call.
    ASSERT_TRUE(QMetaObject::invokeMethod(app->root(), "signOut"));
    ASSERT_TRUE(waitFor([&] { return shown("welcome-create-account"); }));
    EXPECT_FALSE(item("signed-in-world-content"));
    EXPECT_TRUE(facade.accounts().empty());
}

} // namespace
