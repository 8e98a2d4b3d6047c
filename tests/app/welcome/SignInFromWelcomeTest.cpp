// Signing up and in the way the welcome screen does it, against the embedded local backend:
// the screen's buttons set the driver's mode, the person fills in the stand-in's sheet.
#include "app/welcome/AuthClientSignUpNames.h"
#include "app/welcome/HostedSignInModifier.h"
#include "app/welcome/SignUpNameBackfill.h"
#include "app/welcome/StandInHostedAuthentication.h"
#include "localbackend/store/LocalDocumentStore.h"

#include "LogCapture.h"
#include "SignedOutTest.h"

#include <gtest/gtest.h>

using namespace fenlark;
using namespace fenlark::app;

namespace {

using fenlark::app::testing::waitFor;

const QString kWelcomePassword = QStringLiteral("correct horse battery");

// Adds the steps of a whole flow to the signed-out fixture. An ASSERT that fails inside runFlow
// ends only runFlow, not the test that called it, so the tests check the user again afterwards.
class SignInFromWelcomeTest : public fenlark::app::testing::SignedOutTest
{
protected:
    // What the welcome screen's button and the person at the sheet do.
    void runFlow(AuthSheetMode mode, const QString &email, const QString &password, const QString &first = {},
                 const QString &last = {})
    {
        HostedSignInModifier &driver = services->signInDriver();
        StandInHostedAuthentication &sheet = services->hostedSignIn();
        driver.setMode(mode);
        // The sheet is up as soon as setMode() returns, with no waiting.
        ASSERT_TRUE(sheet.isPresented());
        EXPECT_EQ(sheet.isSignUp(), mode == AuthSheetMode::SignUp);
        sheet.submit(email, password, first, last);
        // The request is still under way when submit() returns, which is why the end has to be
        // waited for.
        EXPECT_TRUE(sheet.isBusy());
        // The mode goes back to None after any outcome, so this shows only that the flow has
        // ended. Callers look at showsFailure() and the client's user to learn how.
        ASSERT_TRUE(waitFor([&] { return driver.mode() == AuthSheetMode::None; }));
        EXPECT_FALSE(sheet.isPresented());
    }

    QJsonObject storedUser(const QString &id) const
    {
        // A user who is not stored reads as an empty object, so a comparison of names fails
        // plainly instead of reading an empty optional.
        return backend->store().get(QStringLiteral("users"), id).value_or(QJsonObject());
    }
};

} // namespace

TEST_F(SignInFromWelcomeTest, ANewPersonCreatesAnAccountWithTheirNameAndSignsInAgain)
{
    // Created before the flow starts, because the lines checked below are logged while the account
    // is being made.
    LogCapture log("fenlark.signup-name");
    HostedSignInModifier &driver = services->signInDriver();

    runFlow(AuthSheetMode::SignUp, QStringLiteral("robin@example.com"), kWelcomePassword, QStringLiteral(" Robin "),
            QStringLiteral("Ng"));
    EXPECT_FALSE(driver.showsFailure());
    ASSERT_TRUE(client->user());
    // Copied now, as signing out leaves the client without a user, and compared after the second
    // sign-in.
    const QString userId = client->user()->id;
    // Typed as " Robin ", kept without the spaces around it.
    EXPECT_EQ(client->user()->firstName, QStringLiteral("Robin"));
    EXPECT_EQ(client->user()->lastName, QStringLiteral("Ng"));
    EXPECT_EQ(storedUser(userId).value(QStringLiteral("firstName")).toString(), QStringLiteral("Robin"));
    // The service kept the names itself, so the backfill found nothing to do for this user.
    ASSERT_TRUE(waitFor([&] { return services->nameBackfill().isIdle() && log.texts().size() == 2; }));
    // Only the end of the line is compared; what comes before it is not fixed by this test.
    EXPECT_TRUE(log.texts().at(0).endsWith(QStringLiteral("completed; carries name: first=true last=true")));
    EXPECT_EQ(log.texts().at(1), QStringLiteral("user already has a name; no backfill needed"));

    client->signOut();
    ASSERT_FALSE(client->user());
    // The capital R is deliberate: the address must find the same account whatever its case, which
    // the comparison of ids confirms.
    runFlow(AuthSheetMode::SignIn, QStringLiteral("Robin@example.com"), kWelcomePassword);
    EXPECT_FALSE(driver.showsFailure());
    ASSERT_TRUE(client->user());
    EXPECT_EQ(client->user()->id, userId);
    EXPECT_EQ(client->user()->firstName, QStringLiteral("Robin"));
}

TEST_F(SignInFromWelcomeTest, ARefusedSignInStaysOnTheSheetAndClosingItIsNoFailure)
{
    HostedSignInModifier &driver = services->signInDriver();
    StandInHostedAuthentication &sheet = services->hostedSignIn();
    driver.setMode(AuthSheetMode::SignIn);
    sheet.submit(QStringLiteral("nobody@example.com"), kWelcomePassword);
    // A refusal leaves the mode at SignIn, so waiting for the mode, as runFlow does, would never
    // end. The sentence under the password is the sign that the answer has come.
    ASSERT_TRUE(waitFor([&] { return !sheet.form()->passwordError().isEmpty(); }));
    EXPECT_EQ(sheet.form()->passwordError(), QStringLiteral("The e-mail address or password is not right."));
    EXPECT_FALSE(client->user());
    EXPECT_TRUE(sheet.isPresented());
    EXPECT_EQ(driver.mode(), AuthSheetMode::SignIn);
    EXPECT_FALSE(driver.showsFailure());

    // Sent again, the old sentence goes while the request runs.
    sheet.submit(QStringLiteral("nobody@example.com"), kWelcomePassword);
    EXPECT_TRUE(sheet.isBusy());
    EXPECT_FALSE(sheet.form()->problem());

    // Switches while the second request is still running; the sheet then belongs to the sign-up
    // and shows nothing from the sign-in.
    driver.setMode(AuthSheetMode::SignUp);
    EXPECT_FALSE(sheet.form()->problem()) << "a sheet opens with nothing to say";
    // Closing ends the flow as a cancellation, so the mode is reset at once and no alert appears.
    sheet.close();
    EXPECT_EQ(driver.mode(), AuthSheetMode::None);
    EXPECT_FALSE(sheet.isPresented());
    EXPECT_FALSE(driver.showsFailure());
}

TEST_F(SignInFromWelcomeTest, SwitchingToSignUpWhileTheSignInSheetIsOpenKeepsTheSignUp)
{
    HostedSignInModifier &driver = services->signInDriver();
    StandInHostedAuthentication &sheet = services->hostedSignIn();
    driver.setMode(AuthSheetMode::SignIn);
    driver.setMode(AuthSheetMode::SignUp);
    EXPECT_EQ(driver.mode(), AuthSheetMode::SignUp);
    EXPECT_TRUE(sheet.isPresented());
    EXPECT_TRUE(sheet.isSignUp());

    // The last name is left empty, and the account is created all the same.
    sheet.submit(QStringLiteral("kai@example.com"), kWelcomePassword, QStringLiteral("Kai"), QString());
    ASSERT_TRUE(waitFor([&] { return driver.mode() == AuthSheetMode::None; }));
    ASSERT_TRUE(client->user());
    EXPECT_EQ(client->user()->primaryEmailAddress, QStringLiteral("kai@example.com"));
}

TEST_F(SignInFromWelcomeTest, TheBackfillWritesOnlyTheMissingNamesOntoTheCreatedUser)
{
    std::optional<Expected<bool, auth::AuthFailure>> result;
    // Goes to the client directly, without the driver or the sheet, to get an account that has a
    // first name but no last name.
    client->signUp(QStringLiteral("sam@example.com"), kWelcomePassword, QStringLiteral("Sam"), QString(),
                   [&](Expected<bool, auth::AuthFailure> r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    // The line above makes sure that there is an answer; this one that the answer is a success.
    ASSERT_TRUE(*result);
    const QString userId = client->user()->id;
    // Lets any backfill work from the sign-up itself finish, so that the call below is the only
    // one that can change the names.
    ASSERT_TRUE(waitFor([&] { return services->nameBackfill().isIdle(); }));

    // A sign-up record carrying names the account does not have: the first name stays as it is.
    bool done = false;
    services->nameBackfill().applySignUpName(
        auth::AuthSignUp{QStringLiteral("su_test"), QStringLiteral("Samuel"), QStringLiteral(" Lee "), userId},
        [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    // "Samuel" was offered but "Sam" was already there and stays; the last name was missing, so "
    // Lee " is written, trimmed to "Lee".
    EXPECT_EQ(client->user()->firstName, QStringLiteral("Sam"));
    EXPECT_EQ(client->user()->lastName, QStringLiteral("Lee"));
    // Read from the store as well, to show that the backend has the names and not just the
    // client's copy of the user.
    EXPECT_EQ(storedUser(userId).value(QStringLiteral("firstName")).toString(), QStringLiteral("Sam"));
    EXPECT_EQ(storedUser(userId).value(QStringLiteral("lastName")).toString(), QStringLiteral("Lee"));

    // Names meant for another account are refused, whoever is signed in now.
    AuthClientSignUpNames names(*client);
    std::optional<Expected<bool, QString>> refused;
    names.updateUser(QStringLiteral("someone_else"), {QStringLiteral("X"), QStringLiteral("Y")},
                     [&](Expected<bool, QString> r) { refused = r; });
    // No waiting here: the refusal comes before updateUser() returns.
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(*refused);
    EXPECT_EQ(client->user()->firstName, QStringLiteral("Sam"));
}
