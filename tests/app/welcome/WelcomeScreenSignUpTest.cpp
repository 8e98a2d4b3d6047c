// A new person creates an account and signs in again on the welcome screen, clicking through
// the page and the stand-in's sheet, against the embedded local backend.
#include "app/welcome/HostedSignInModifier.h"
#include "app/welcome/SignUpNameBackfill.h"
#include "app/welcome/StandInHostedAuthentication.h"
#include "support/QuickItemSearch.h"
#include "support/QuickViewEnvironment.h"
#include "support/StateWait.h"
#include "support/WindowLayout.h"

#include "SignedOutTest.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace fenlark;
using namespace fenlark::app;

namespace {

using fenlark::app::testing::waitFor;

// Puts the real welcome page in a window on top of the signed-out services, and lets tests work it
// by the object names of its items.
class WelcomeScreenSignUpTest : public fenlark::app::testing::SignedOutTest
{
protected:
    void SetUp() override
    {
        SignedOutTest::SetUp();
        // A failed assertion in the base SetUp() returns from that function alone. Without this
        // check the code below would use services that were never made.
        if (HasFatalFailure())
            return;
        // One engine for the program: the kit's singleton instances serve a single engine.
        QQmlEngine *engine = fenlark::testing::QuickViewEnvironment::get().engine;
        QQmlComponent component(engine, QUrl::fromLocalFile(QStringLiteral(WELCOME_HARNESS)));
        // Initial properties are set before the component is completed, so the page never runs
        // without its driver and services.
        QObject *created = component.createWithInitialProperties(
            {{QStringLiteral("driver"), QVariant::fromValue(&services->signInDriver())},
             {QStringLiteral("hostedSignIn"), QVariant::fromValue(&services->hostedSignIn())},
             {QStringLiteral("clerkLoaded"), client->isLoaded()}});
        // The error string carries the QML error, which a null object alone would not explain.
        ASSERT_TRUE(created) << component.errorString().toStdString();
        window.reset(qobject_cast<QQuickWindow *>(created));
        ASSERT_TRUE(window);
        // Clicks and grabbed images need a window that is really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Gives null for an item that isn't in the tree, which tests use to wait for a form to be
    // made. Finding an item doesn't mean it is visible, so that is asked separately.
    QQuickItem *item(const char *objectName) const
    {
        // Hidden ones too: the sheet's made-anew form also lives in the tree.
        return fenlark::testing::findItem(window->contentItem(), QString::fromLatin1(objectName));
    }

    // Returns nothing because the ASSERT macros can be used only in void functions.
    void click(const char *objectName)
    {
        QQuickItem *target = item(objectName);
        ASSERT_TRUE(target) << objectName;
        ASSERT_TRUE(target->isVisible()) << objectName;
        // The click is given in window coordinates, while the item's size is in its own, so the
        // centre has to be mapped first.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    void fill(const char *objectName, const QString &text)
    {
        QQuickItem *field = item(objectName);
        ASSERT_TRUE(field) << objectName;
        // Sets the whole text at once instead of sending keys, so the field doesn't need the
        // focus.
        field->setProperty("text", text);
    }

    // As a member of the derived class it is destroyed before the base's services and client,
    // which the page refers to.
    std::unique_ptr<QQuickWindow> window;
};

} // namespace

TEST_F(WelcomeScreenSignUpTest, ANewPersonCreatesAnAccountAndSignsInAgain)
{
    HostedSignInModifier &driver = services->signInDriver();
    QQuickItem *carousel = item("welcome-carousel");
    ASSERT_TRUE(carousel);
    EXPECT_TRUE(carousel->property("isActive").toBool());

    click("welcome-create-account");
    EXPECT_EQ(driver.mode(), AuthSheetMode::SignUp);
    EXPECT_FALSE(carousel->property("isActive").toBool()); // stands still behind the sheet
    // The form appears some time after the click, so the fields can't be filled straight away.
    ASSERT_TRUE(waitFor([&] { return item("hosted-sign-in-first-name") != nullptr; }));
    fill("hosted-sign-in-first-name", QStringLiteral("Robin"));
    // Typed with spaces around it; the account must end up with "Ng".
    fill("hosted-sign-in-last-name", QStringLiteral(" Ng "));
    fill("hosted-sign-in-email", QStringLiteral("robin@example.com"));
    fill("hosted-sign-in-password", QStringLiteral("correct horse battery"));
    click("hosted-sign-in-continue");

    ASSERT_TRUE(waitFor([&] { return client->user().has_value(); }));
    // Waited for separately, since the user can be signed in before the sheet has closed.
    ASSERT_TRUE(waitFor([&] { return driver.mode() == AuthSheetMode::None; }));
    EXPECT_FALSE(item("hosted-sign-in-sheet")->isVisible());
    EXPECT_FALSE(item("sign-in-failure-alert")->isVisible());
    EXPECT_TRUE(carousel->property("isActive").toBool());
    // Kept for the comparison at the end, because signing out takes the user away.
    const QString userId = client->user()->id;
    EXPECT_EQ(client->user()->firstName, QStringLiteral("Robin"));
    EXPECT_EQ(client->user()->lastName, QStringLiteral("Ng"));
    // The backfill also reacts to this sign-up and may still be waiting for a timer or an answer.
    // Signing out before it is idle would take away the user it is looking for.
    ASSERT_TRUE(waitFor([&] { return services->nameBackfill().isIdle(); }));

    client->signOut();
    click("welcome-sign-in");
    EXPECT_EQ(driver.mode(), AuthSheetMode::SignIn);
    ASSERT_TRUE(waitFor([&] { return item("hosted-sign-in-email") != nullptr; }));
    // The sign-up entry is still in the tree when signing in, so it is checked for being hidden
    // and not for being absent.
    EXPECT_FALSE(item("hosted-sign-in-first-name")->isVisible());
    fill("hosted-sign-in-email", QStringLiteral("robin@example.com"));
    fill("hosted-sign-in-password", QStringLiteral("correct horse battery"));
    click("hosted-sign-in-continue");
    ASSERT_TRUE(waitFor([&] { return client->user().has_value(); }));
    // The same id shows that the second pass signed in to the first account and didn't create
    // another.
    EXPECT_EQ(client->user()->id, userId);
    EXPECT_EQ(client->user()->firstName, QStringLiteral("Robin"));
}

TEST_F(WelcomeScreenSignUpTest, TheSheetSaysWhatIsMissingOrRefusedUnderItsEntryAndKeepsWhatWasTyped)
{
    click("welcome-sign-in");
    ASSERT_TRUE(waitFor([&] { return item("hosted-sign-in-email") != nullptr; }));
    // A missing item, a hidden one and an empty text all read as an empty string, so this can be
    // polled before the item exists.
    const auto errorOf = [&](const char *objectName) {
        QQuickItem *error = item(objectName);
        return error && error->isVisible() ? error->property("text").toString() : QString();
    };

    // Nothing typed: every missing entry says so, and nothing is sent.
    click("hosted-sign-in-continue");
    EXPECT_EQ(errorOf("hosted-sign-in-email-error"), QStringLiteral("Enter your e-mail address."));
    EXPECT_EQ(errorOf("hosted-sign-in-password-error"), QStringLiteral("Enter your password."));
    EXPECT_TRUE(item("hosted-sign-in-sheet")->isVisible());
    // Asked straight after the click, with no wait, so a request that had been started would still
    // show.
    EXPECT_FALSE(services->hostedSignIn().isBusy());
    // Drawn in both schemes, wide and at the smallest window, to be looked at.
    auto &theme = fenlark::testing::QuickViewEnvironment::get().theme;
    for (const char *scheme : {"light", "dark"})
        for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
            theme.setPreference(QString::fromLatin1(scheme));
            window->resize(size);
            // Layout first and then a frame: the grabbed image must show the new size and scheme,
            // not the ones before.
            ASSERT_TRUE(fenlark::testing::waitForLayout(*window));
            ASSERT_TRUE(fenlark::testing::waitForFrame(*window));
            // One file for each scheme and size, such as sign-in-missing-dark-960x640.png. save()
            // returns false when the file can't be written, which fails the test.
            EXPECT_TRUE(window->grabWindow().save(QStringLiteral(WELCOME_RENDER_DIR "/sign-in-missing-%1-%2x%3.png")
                                                      .arg(QLatin1String(scheme))
                                                      .arg(size.width())
                                                      .arg(size.height())));
        }
    // The theme belongs to the shared environment and outlives this test, so later tests would
    // otherwise start in the dark scheme.
    theme.setPreference(QStringLiteral("light"));
    // What is said under an entry goes once it is typed in.
    fill("hosted-sign-in-email", QStringLiteral("nobody@example.com"));
    // Typing clears the message of that one entry; the password is still empty and keeps its own.
    EXPECT_TRUE(errorOf("hosted-sign-in-email-error").isEmpty());
    EXPECT_FALSE(errorOf("hosted-sign-in-password-error").isEmpty());
    fill("hosted-sign-in-email", QString());

    // A refusal stays on the sheet, under the entry it concerns, with the entries as typed.
    fill("hosted-sign-in-email", QStringLiteral("nobody@example.com"));
    fill("hosted-sign-in-password", QStringLiteral("wrong horse battery"));
    click("hosted-sign-in-continue");
    ASSERT_TRUE(waitFor([&] { return !errorOf("hosted-sign-in-password-error").isEmpty(); }));
    // The wording is compared too, since the wait above would also end on the earlier "Enter your
    // password." message.
    EXPECT_EQ(errorOf("hosted-sign-in-password-error"), QStringLiteral("The e-mail address or password is not right."));
    EXPECT_TRUE(errorOf("hosted-sign-in-email-error").isEmpty());
    EXPECT_TRUE(errorOf("hosted-sign-in-form-error").isEmpty());
    EXPECT_TRUE(item("hosted-sign-in-sheet")->isVisible());
    EXPECT_EQ(item("hosted-sign-in-email")->property("text").toString(), QStringLiteral("nobody@example.com"));
    EXPECT_EQ(item("hosted-sign-in-password")->property("text").toString(), QStringLiteral("wrong horse battery"));
    // A refusal doesn't end the request: the mode stays at SignIn, so the person can correct the
    // entries and try again, and the separate failure alert stays closed.
    EXPECT_EQ(services->signInDriver().mode(), AuthSheetMode::SignIn);
    EXPECT_FALSE(item("sign-in-failure-alert")->isVisible());

    // The password can be shown as typed.
    // TextInput's echo modes.
    constexpr int normal = 0;
    constexpr int password = 2;
    // Hidden is the starting state, checked first so that the click below is known to have changed
    // it.
    EXPECT_EQ(item("hosted-sign-in-password")->property("echoMode").toInt(), password);
    click("hosted-sign-in-password-reveal");
    EXPECT_EQ(item("hosted-sign-in-password")->property("echoMode").toInt(), normal);
}
