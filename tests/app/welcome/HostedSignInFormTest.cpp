/*
 * Tests the form's rules in two ways: tables of inputs go through its static functions, which need
 * no form object, and two scenarios drive a live form through check, showFailure, entryEdited and
 * reset. The live scenarios read the error texts and a spy on focusRequested after each step, so
 * their steps build on one another and can't be reordered. Failures are built by hand, so no
 * service takes part.
 */
#include "app/welcome/HostedSignInForm.h"
#include "platform/auth/AuthFailure.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

using namespace fenlark::app;
using fenlark::auth::AuthFailure;
using Field = HostedSignInForm::Field;
using Problem = HostedSignInForm::Problem;

// Two answers are checked for each row because they differ at sign-up: an empty name is never
// reported as missing, yet it is the first empty field. "sign-up, no last name" therefore expects
// no problems but LastName.
TEST(HostedSignInForm, AnEmptySubmissionNamesEveryMissingEntry)
{
    const Problem noEmail{Field::Email, "Enter your e-mail address."};
    const Problem noPassword{Field::Password, "Enter your password."};
    struct Case
    {
        const char *name;
        bool signUp;
        // Filled by position: first name, last name, e-mail address, password.
        HostedSignInForm::Entries entries;
        std::vector<Problem> missing;
        // When nothing is empty this is Email. A sign-in ignores the names, so "sign-in, complete"
        // also gives Email although both names are blank.
        Field firstEmpty;
    };
    const std::vector<Case> cases = {
        {"sign-in, nothing typed", false, {}, {noEmail, noPassword}, Field::Email},
        {"sign-in, spaces for an address", false, {{}, {}, "  ", "pw"}, {noEmail}, Field::Email},
        {"sign-in, no password", false, {{}, {}, "a@b.c", {}}, {noPassword}, Field::Password},
        {"sign-in, complete", false, {{}, {}, "a@b.c", "pw"}, {}, Field::Email},
        {"sign-up, nothing typed", true, {}, {noEmail, noPassword}, Field::FirstName},
        {"sign-up, names only", true, {"Robin", "Ng", {}, {}}, {noEmail, noPassword}, Field::Email},
        {"sign-up, no last name", true, {"Robin", {}, "a@b.c", "pw"}, {}, Field::LastName},
        {"sign-up, without names", true, {{}, {}, "a@b.c", "pw"}, {}, Field::FirstName},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The vectors compare element by element, so the order counts too: the e-mail problem
        // comes before the password problem.
        EXPECT_EQ(HostedSignInForm::missingEntries(c.signUp, c.entries), c.missing);
        EXPECT_EQ(HostedSignInForm::firstEmptyField(c.signUp, c.entries), c.firstEmpty);
    }
}

// What is said under an entry goes as soon as the entry is typed in again; the others stay.
TEST(HostedSignInForm, TypingInAnEntryTakesAwayWhatWasSaidUnderIt)
{
    HostedSignInForm form;
    QSignalSpy focus(&form, &HostedSignInForm::focusRequested);
    // A failed check says something under both entries but asks for the focus once. The names are
    // empty as well, yet the focus goes to Email, because only entries with a problem count here.
    EXPECT_FALSE(form.check(true, {}));
    EXPECT_EQ(form.emailError(), QStringLiteral("Enter your e-mail address."));
    EXPECT_EQ(form.passwordError(), QStringLiteral("Enter your password."));
    // Stops the test if nothing was emitted, since the next line reads the first emission.
    ASSERT_EQ(focus.count(), 1);
    EXPECT_EQ(focus.at(0).at(0).value<Field>(), Field::Email) << "the focus goes to the first";

    form.entryEdited(Field::Email);
    EXPECT_TRUE(form.emailError().isEmpty());
    EXPECT_EQ(form.passwordError(), QStringLiteral("Enter your password."));

    form.showFailure({AuthFailure::Kind::Refused, "INVALID_EMAIL", "Enter a valid e-mail address."});
    EXPECT_EQ(form.emailError(), QStringLiteral("Enter a valid e-mail address."));
    form.entryEdited(Field::Password);
    EXPECT_FALSE(form.emailError().isEmpty()) << "typing elsewhere leaves it";
    form.entryEdited(Field::Email);
    // With the e-mail sentence gone there is no problem left anywhere, neither under the password
    // nor on the form as a whole.
    EXPECT_FALSE(form.problem());

    // The form's own sentence stays while entries are typed in.
    form.showFailure({AuthFailure::Kind::Unreachable, {}, "Can't reach the sign-in service."});
    // An unreachable service belongs to Field::None, so no edited entry matches it and the
    // sentence stays.
    form.entryEdited(Field::Email);
    EXPECT_FALSE(form.formError().isEmpty());
}

TEST(HostedSignInForm, TheServicesAnswerGoesUnderTheEntryItConcerns)
{
    using Kind = AuthFailure::Kind;
    struct Case
    {
        AuthFailure failure;
        // Both the field and the final text are compared. A refusal keeps its message word for
        // word, while the two other kinds get a hint about trying again added.
        Problem placed;
    };
    const std::vector<Case> cases = {
        {{Kind::Refused, "INVALID_EMAIL", "Enter a valid e-mail address."}, {Field::Email, "Enter a valid e-mail address."}},
        {{Kind::Refused, "EMAIL_TAKEN", "An account with this e-mail address exists."},
         {Field::Email, "An account with this e-mail address exists."}},
        {{Kind::Refused, "WEAK_PASSWORD", "Passwords need at least 8 characters."},
         {Field::Password, "Passwords need at least 8 characters."}},
        {{Kind::Refused, "INVALID_CREDENTIALS", "The e-mail address or password is not right."},
         {Field::Password, "The e-mail address or password is not right."}},
        {{Kind::Refused, "FIRST_NAME_TOO_LONG", "A first name has at most 100 characters."},
         {Field::FirstName, "A first name has at most 100 characters."}},
        {{Kind::Refused, "LAST_NAME_TOO_LONG", "A last name has at most 100 characters."},
         {Field::LastName, "A last name has at most 100 characters."}},
        // A refusal about no entry in particular is the form's.
        {{Kind::Refused, "TOO_MANY_ATTEMPTS", "Too many attempts. Wait a minute."}, {Field::None, "Too many attempts. Wait a minute."}},
        // Only the network failure speaks of the connection.
        {{Kind::Unreachable, {}, "Can't reach the sign-in service."},
         {Field::None, "Can't reach the sign-in service. Check your connection and try again."}},
        {{Kind::Unavailable, {}, "The sign-in service is not available."},
         {Field::None, "The sign-in service is not available. Try again in a moment."}},
    };
    for (const Case &c : cases) {
        // The code alone would not tell the last two rows apart, as they carry none, so the
        // message is added to the trace.
        SCOPED_TRACE(c.failure.code.toStdString() + " " + c.failure.message.toStdString());
        EXPECT_EQ(HostedSignInForm::placeFailure(c.failure), c.placed);
    }
}

TEST(HostedSignInForm, TheServicesAnswerReplacesWhatWasSaidAndAsksForTheFocusWhereItIs)
{
    HostedSignInForm form;
    QSignalSpy focus(&form, &HostedSignInForm::focusRequested);
    EXPECT_FALSE(form.check(false, {{}, {}, "a@b.c", {}}));
    EXPECT_EQ(form.passwordError(), QStringLiteral("Enter your password."));
    EXPECT_TRUE(form.emailError().isEmpty());
    ASSERT_EQ(focus.count(), 1);
    EXPECT_EQ(focus.at(0).at(0).value<Field>(), Field::Password);

    // No entry was edited in between, so it is showFailure itself that takes away the password
    // sentence.
    form.showFailure({AuthFailure::Kind::Refused, "INVALID_EMAIL", "Enter a valid e-mail address."});
    EXPECT_TRUE(form.passwordError().isEmpty());
    EXPECT_EQ(form.emailError(), QStringLiteral("Enter a valid e-mail address."));
    EXPECT_EQ(focus.at(1).at(0).value<Field>(), Field::Email);

    // The form's own sentence moves no focus: the entries are as they should be.
    form.showFailure({AuthFailure::Kind::Unreachable, {}, "Can't reach the sign-in service."});
    EXPECT_TRUE(form.emailError().isEmpty());
    EXPECT_FALSE(form.formError().isEmpty());
    // Still the two earlier requests: one from check, one from the refused address.
    EXPECT_EQ(focus.count(), 2);

    // A check that passes also clears the form's own sentence, which typing does not.
    EXPECT_TRUE(form.check(false, {{}, {}, "a@b.c", "pw"}));
    EXPECT_FALSE(form.problem());

    // Opening, the focus goes where typing begins.
    form.reset(true);
    // The same fields that firstEmptyField gives for empty entries: FirstName at sign-up, Email at
    // sign-in.
    EXPECT_EQ(focus.last().at(0).value<Field>(), Field::FirstName);
    form.reset(false);
    EXPECT_EQ(focus.last().at(0).value<Field>(), Field::Email);
}
