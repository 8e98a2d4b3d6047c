// The whole app started again on the same folder, as a desktop does: a Secret Service runs (a
// private session bus with an unlocked keyring), so the sign-in is remembered and each start
// opens straight on the signed-in window.
#include "app/AppConfig.h"
#include "app/AppRootController.h"
#include "app/BackendServices.h"
#include "app/FenlarkApp.h"
#include "platform/auth/AuthClient.h"
#include "platform/auth/KeychainSessionStore.h"
#include "shell/AuthenticatedShell.h"
#include "support/PrivateSecretService.h"
#include "support/QuickItemSearch.h"
#include "support/SettledClick.h"
#include "support/StateWait.h"
#include "support/ViewWarnings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QExposeEvent>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <utility>
#include <vector>

using fenlark::app::FenlarkApp;

namespace {

bool waitFor(const std::function<bool()> &condition) { return fenlark::testing::waitUntil(condition); }

// Holds back the windows' first frame, as a desktop that maps the window late does, until
// released: the window's exposure is kept and handed on then.
class FirstFrameHold : public QObject
{
public:
    FirstFrameHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~FirstFrameHold() override { release(); }

    void release()
    {
        if (!m_holding)
            return;
        m_holding = false;
        QCoreApplication::instance()->removeEventFilter(this);
        for (const QPointer<QWindow> &window : std::exchange(m_held, {}))
            if (window) {
                QExposeEvent exposed(QRegion(QRect(QPoint(), window->size())));
                QCoreApplication::sendEvent(window.data(), &exposed);
            }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_holding || event->type() != QEvent::Expose || !qobject_cast<QQuickWindow *>(watched))
            return false;
        m_held.emplace_back(qobject_cast<QWindow *>(watched));
        return true;
    }

private:
    bool m_holding = true;
    std::vector<QPointer<QWindow>> m_held;
};

class RelaunchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString missing;
        const fenlark::testsupport::PrivateSecretService &secrets = fenlark::testsupport::PrivateSecretService::forThisProcess(&missing);
        ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();
        // The keychain client finds the bus here; the app runs its own backend in this home.
        qputenv("DBUS_SESSION_BUS_ADDRESS", secrets.address().toUtf8());
        qunsetenv("FENLARK_DEPLOYMENT_URL");
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", home.path().toUtf8());
    }

    void TearDown() override { quit(); }

    // With `lateFirstFrame`, the keychain has answered before the window draws its first frame.
    void launch(bool lateFirstFrame = false)
    {
        std::optional<FirstFrameHold> hold;
        if (lateFirstFrame)
            hold.emplace();
        app = std::make_unique<FenlarkApp>();
        ASSERT_TRUE(app->start());
        if (hold) {
            ASSERT_TRUE(waitFor([&] { return app->services()->auth().isLoaded(); }));
            hold->release();
        }
        ASSERT_FALSE(app->engine()->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(app->engine()->rootObjects().first());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    void quit()
    {
        app.reset();
        window = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QQuickItem *item(const char *objectName) const
    {
        return fenlark::testing::findItem(window->contentItem(), QString::fromLatin1(objectName),
                                          fenlark::testing::ItemSearch::Shown);
    }
    bool shown(const char *objectName) const { return item(objectName) != nullptr; }

    void fill(const char *objectName, const QString &text)
    {
        QQuickItem *field = item(objectName);
        ASSERT_TRUE(field) << objectName;
        field->setProperty("text", text);
    }

    QTemporaryDir home;
    std::unique_ptr<FenlarkApp> app;
    QQuickWindow *window = nullptr;
};

TEST_F(RelaunchTest, ARememberedPersonFindsTheDashboardAtEveryStart)
{
    // Every start's views read that start's own design kit: nothing is logged.
    const fenlark::testing::ViewWarnings warnings;
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_TRUE(waitFor([&] { return !shown("launch-splash") && shown("welcome-create-account"); }));
    EXPECT_TRUE(app->services()->auth().remembersSession());
    ASSERT_TRUE(fenlark::testing::clickWhenSettled([&] { return item("welcome-create-account"); }));
    ASSERT_TRUE(waitFor([&] { return shown("hosted-sign-in-first-name"); }));
    fill("hosted-sign-in-first-name", QStringLiteral("Robin"));
    fill("hosted-sign-in-last-name", QStringLiteral("Ng"));
    fill("hosted-sign-in-email", QStringLiteral("robin@example.com"));
    fill("hosted-sign-in-password", QStringLiteral("correct horse battery"));
    ASSERT_TRUE(fenlark::testing::clickWhenSettled([&] { return item("hosted-sign-in-continue"); }));
    ASSERT_TRUE(waitFor([&] { return shown("dashboardContent"); }));
    // The keychain's write runs on after the sign-up; it has landed once another reader finds it.
    fenlark::auth::KeychainSessionStore reader(QString::fromLatin1(fenlark::app::AppConfig::kApplicationId)
                                               + QStringLiteral(".session"));
    ASSERT_TRUE(waitFor([&] {
        std::optional<std::optional<QString>> kept;
        reader.load([&](std::optional<QString> session) { kept = session; });
        return fenlark::testing::waitUntil([&] { return kept.has_value(); }) && kept->has_value();
    }));

    for (int start = 1; start <= 10; ++start) {
        quit();
        // The first frame before the keychain's answer and after it, in turn.
        ASSERT_NO_FATAL_FAILURE(launch(start % 2 == 0)) << "start " << start;
        ASSERT_TRUE(waitFor([&] { return shown("dashboardContent"); }))
            << "start " << start << ": signed in " << app->root()->isSignedIn() << ", shell "
            << (app->root()->shell() != nullptr) << ", gate screen " << app->root()->showsGateScreen();
        EXPECT_FALSE(shown("welcome-create-account")) << "start " << start;
        EXPECT_EQ(app->root()->shell()->accountName(), QStringLiteral("Robin Ng")) << "start " << start;
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
