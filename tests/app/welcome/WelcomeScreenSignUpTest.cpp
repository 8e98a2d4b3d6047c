// A new person creates an account and signs in again on the welcome screen, clicking through
// the page and the stand-in's sheet, against the embedded local backend.
#include "app/welcome/MacHostedSignInModifier.h"
#include "app/welcome/SignUpNameBackfill.h"
#include "app/welcome/SignedOutServices.h"
#include "app/welcome/StandInHostedAuthentication.h"
#include "localbackend/LocalBackend.h"
#include "platform/auth/AuthClient.h"
#include "platform/auth/SessionStore.h"
#include "platform/realtime/QtTimerSource.h"
#include "ui/BrandFontLoader.h"
#include "ui/PaletteSystemAppearance.h"
#include "ui/Theme.h"
#include "ui/UiQml.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace fenlark;
using namespace fenlark::app;

namespace {

bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 15000); }

// The design kit's singletons are process-wide: made once for this program.
ui::Theme &theme()
{
    static ui::BrandFontLoader fonts;
    static ui::PaletteSystemAppearance appearance;
    static ui::Theme theme(appearance);
    static const bool registered = [] {
        fonts.load();
        ui::registerUiSingletons(theme);
        return true;
    }();
    Q_UNUSED(registered);
    return theme;
}

// Items by objectName along the visual tree, where the sheet's made-anew form also lives.
QQuickItem *findItem(QQuickItem *root, QLatin1StringView objectName)
{
    if (root->objectName() == objectName)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    return nullptr;
}

class WelcomeScreenSignUpTest : public ::testing::Test
{
protected:
    // One engine for the program: the kit's singleton instances serve a single engine.
    static void SetUpTestSuite()
    {
        theme();
        engine = new QQmlEngine;
        ui::prepareEngine(*engine);
    }
    static void TearDownTestSuite()
    {
        delete engine;
        engine = nullptr;
    }

    void SetUp() override
    {
        backend = std::make_unique<localbackend::LocalBackend>(localbackend::LocalBackend::Options{});
        ASSERT_TRUE(backend->start());
        client = std::make_unique<auth::AuthClient>(
            auth::AuthConfiguration{QStringLiteral("pk_local"), QStringLiteral("fenlark-tests"), {}, backend->deploymentUrl()},
            std::make_shared<auth::MemorySessionStore>());
        client->load();
        ASSERT_TRUE(waitFor([&] { return client->isLoaded(); }));
        services = std::make_unique<SignedOutServices>(*client, timers);

        QQmlComponent component(engine, QUrl::fromLocalFile(QStringLiteral(WELCOME_HARNESS)));
        QObject *created = component.createWithInitialProperties(
            {{QStringLiteral("driver"), QVariant::fromValue(&services->signInDriver())},
             {QStringLiteral("hostedSignIn"), QVariant::fromValue(&services->hostedSignIn())},
             {QStringLiteral("clerkLoaded"), client->isLoaded()}});
        ASSERT_TRUE(created) << component.errorString().toStdString();
        window.reset(qobject_cast<QQuickWindow *>(created));
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QQuickItem *item(const char *objectName) const
    {
        return findItem(window->contentItem(), QLatin1StringView(objectName));
    }

    void click(const char *objectName)
    {
        QQuickItem *target = item(objectName);
        ASSERT_TRUE(target) << objectName;
        ASSERT_TRUE(target->isVisible()) << objectName;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    void fill(const char *objectName, const QString &text)
    {
        QQuickItem *field = item(objectName);
        ASSERT_TRUE(field) << objectName;
        field->setProperty("text", text);
    }

    std::unique_ptr<localbackend::LocalBackend> backend;
    std::unique_ptr<auth::AuthClient> client;
    realtime::QtTimerSource timers;
    std::unique_ptr<SignedOutServices> services;
    std::unique_ptr<QQuickWindow> window;
    static inline QQmlEngine *engine = nullptr;
};

} // namespace

TEST_F(WelcomeScreenSignUpTest, ANewPersonCreatesAnAccountAndSignsInAgain)
{
    MacHostedSignInModifier &driver = services->signInDriver();
    QQuickItem *carousel = item("welcome-carousel");
    ASSERT_TRUE(carousel);
    EXPECT_TRUE(carousel->property("isActive").toBool());

    click("welcome-create-account");
    EXPECT_EQ(driver.mode(), AuthSheetMode::SignUp);
    EXPECT_FALSE(carousel->property("isActive").toBool()); // stands still behind the sheet
    ASSERT_TRUE(waitFor([&] { return item("hosted-sign-in-first-name") != nullptr; }));
    fill("hosted-sign-in-first-name", QStringLiteral("Robin"));
    fill("hosted-sign-in-last-name", QStringLiteral(" Ng "));
    fill("hosted-sign-in-email", QStringLiteral("robin@example.com"));
    fill("hosted-sign-in-password", QStringLiteral("correct horse battery"));
    click("hosted-sign-in-continue");

    ASSERT_TRUE(waitFor([&] { return client->user().has_value(); }));
    ASSERT_TRUE(waitFor([&] { return driver.mode() == AuthSheetMode::None; }));
    EXPECT_FALSE(item("hosted-sign-in-sheet")->isVisible());
    EXPECT_FALSE(item("sign-in-failure-alert")->isVisible());
    EXPECT_TRUE(carousel->property("isActive").toBool());
    const QString userId = client->user()->id;
    EXPECT_EQ(client->user()->firstName, QStringLiteral("Robin"));
    EXPECT_EQ(client->user()->lastName, QStringLiteral("Ng"));
    ASSERT_TRUE(waitFor([&] { return services->nameBackfill().isIdle(); }));

    client->signOut();
    click("welcome-sign-in");
    EXPECT_EQ(driver.mode(), AuthSheetMode::SignIn);
    ASSERT_TRUE(waitFor([&] { return item("hosted-sign-in-email") != nullptr; }));
    EXPECT_FALSE(item("hosted-sign-in-first-name")->isVisible());
    fill("hosted-sign-in-email", QStringLiteral("robin@example.com"));
    fill("hosted-sign-in-password", QStringLiteral("correct horse battery"));
    click("hosted-sign-in-continue");
    ASSERT_TRUE(waitFor([&] { return client->user().has_value(); }));
    EXPECT_EQ(client->user()->id, userId);
    EXPECT_EQ(client->user()->firstName, QStringLiteral("Robin"));
}

TEST_F(WelcomeScreenSignUpTest, AWrongPasswordShowsTheAlertUntilDismissed)
{
    click("welcome-sign-in");
    ASSERT_TRUE(waitFor([&] { return item("hosted-sign-in-email") != nullptr; }));
    fill("hosted-sign-in-email", QStringLiteral("nobody@example.com"));
    fill("hosted-sign-in-password", QStringLiteral("wrong horse battery"));
    click("hosted-sign-in-continue");

    QQuickItem *alert = item("sign-in-failure-alert");
    ASSERT_TRUE(waitFor([&] { return alert->isVisible(); }));
    EXPECT_EQ(item("sign-in-failure-message")->property("text").toString(),
              QStringLiteral("The e-mail address or password is not right. Check your connection and try again."));
    EXPECT_EQ(services->signInDriver().mode(), AuthSheetMode::None);
    click("sign-in-failure-ok");
    EXPECT_FALSE(alert->isVisible());
    EXPECT_FALSE(services->signInDriver().showsFailure());
}
