/*
 * Pins the text a user reads for a failed backend call and the way a failure is classified: by its
 * refusal code, as the argument validator's refusal, as a blocked account, or as lasting. Most
 * tests walk a table of failures and compare each result with a literal expectation, so a changed
 * rule shows up as a failing row with a name. Two tests change state that outlives a call, the
 * month namer and the installed translator. Each undoes its change before it ends, because the
 * other tests expect the plain English texts.
 */
#include "backend/calls/BackendErrorText.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <optional>
#include <string_view>

namespace fenlark::backend {
namespace {

using realtime::ClientError;

// The caller's own text for a failure that offers nothing showable. It has to differ from the
// messages carried by the rows, or a row could not tell the fallback from a text taken out of the
// failure.
constexpr std::string_view fallback = "Please try again.";

// The groups of rows follow the order of decision. Data thrown by a function settles the matter
// first, then a marker line in the description, then the keywords, and last the description is
// shown as it came. Order matters: "ArgumentValidationError: bad" behind a marker is shown, while
// the same keyword without a marker gives the fallback.
TEST(BackendErrorTextTest, UserFacingMessages)
{
    // Two rows are easy to misread. In the quote and parenthesis row the marker is followed by
    // Name "taken"") and the whole run of quotes and parentheses at the end is cut, the name's own
    // closing quote with it. In the row that falls through, the first non-empty line after the
    // marker is only ")" and nothing is left of it; the next line is not tried, and the entire
    // description is shown, marker included.
    const struct
    {
        // Printed through SCOPED_TRACE when a row fails, since the rows share the same assertions.
        const char *name;
        // Holds either a ClientError or a OneShotQueryError, so one table can cover both kinds of
        // failure.
        OneShotFailure error;
        // The whole text, compared exactly, so outer spaces count: a marker line is trimmed, a
        // description shown as a whole is not. For a bare word in capitals, NOTE_TOO_LONG gives
        // the fallback and FORBIDDEN the app's text, but DECLINED, neither known nor written with
        // an underscore, is shown as it stands.
        std::string expected;
    } cases[] = {
        // A function's thrown text decides alone.
        {"function string trimmed", ClientError::functionError("x", R"("  Budget is locked.\n")"), "Budget is locked."},
        {"function object", ClientError::functionError("Uncaught Error: Visible", R"({"code":"X"})"), std::string(fallback)},
        // A refusal reads as the app's text for its code, else as its sentence.
        {"refusal of a known code", ClientError::functionError("Uncaught Error: Closed.", R"({"code":"MONTH_CLOSED","message":"Closed."})"),
         "This month is closed."},
        {"refusal of another code", ClientError::functionError("x", R"({"code":"NOTE_TOO_LONG","message":" Keep it short. "})"),
         "Keep it short."},
        {"refusal with a blank sentence", ClientError::functionError("x", R"({"code":"NOTE_TOO_LONG","message":" "})"),
         std::string(fallback)},
        {"function blank string", ClientError::functionError("Uncaught Error: Visible", R"("   ")"), std::string(fallback)},
        {"function empty string", ClientError::functionError("Uncaught Error: Visible", R"("")"), std::string(fallback)},
        {"function number", ClientError::functionError("", "42"), std::string(fallback)},
        {"function malformed", ClientError::functionError("", R"("open)"), std::string(fallback)},
        // Otherwise the first non-empty line after the marker.
        {"marker line", ClientError::serverError("[Request 1] Server Error\nUncaught Error: Card declined\n    at handler (x.js:1)"),
         "Card declined"},
        {"marker line with quote and parenthesis", ClientError::serverError("serverError(\"Uncaught Error: Name \"taken\"\")"),
         "Name \"taken"},
        {"empty lines skipped", ClientError::serverError("Uncaught Error: \n\n  Limit reached  \nstack"), "Limit reached"},
        {"marker line with a keyword kept", ClientError::internalError("Uncaught Error: ArgumentValidationError: bad"),
         "ArgumentValidationError: bad"},
        {"marker line blank falls through", ClientError::serverError("Uncaught Error: \")\"\nnothing else"),
         "Uncaught Error: \")\"\nnothing else"},
        {"lower-case marker is no marker", ClientError::serverError("  uncaught error: x  "), "  uncaught error: x  "},
        // A code thrown in the text is mapped or dropped, never shown.
        {"marker line of a known code", ClientError::serverError("Uncaught Error: MONTH_CLOSED: Closed.\n    at handler (x.js:1)"),
         "This month is closed."},
        {"marker line of another code", ClientError::serverError("Uncaught Error: NOTE_TOO_LONG:  Keep it short. "), "Keep it short."},
        {"marker line of a code without a sentence", ClientError::serverError("Uncaught Error: NOTE_TOO_LONG: "), std::string(fallback)},
        {"marker line of a bare code", ClientError::serverError("Uncaught Error: NOTE_TOO_LONG"), std::string(fallback)},
        {"marker line of a bare known code", ClientError::serverError("Uncaught Error: FORBIDDEN"), "Your role can't change this household."},
        {"marker line of a word in capitals", ClientError::serverError("Uncaught Error: DECLINED"), "DECLINED"},
        {"marker line of a sentence with a colon", ClientError::serverError("Uncaught Error: Limit: 3 a day"), "Limit: 3 a day"},
        // Keywords in the whole description give the fallback.
        {"validator", ClientError::serverError("ArgumentValidationError: Value does not match validator"), std::string(fallback)},
        {"validator text", ClientError::serverError("Value does not match validator."), std::string(fallback)},
        {"server error keyword", ClientError::serverError("ServerError: boom"), std::string(fallback)},
        {"internal error keyword", ClientError::internalError("decode failed: InternalError"), std::string(fallback)},
        {"two-word server error passes", ClientError::serverError("Server Error"), "Server Error"},
        {"empty description", ClientError::internalError(""), std::string(fallback)},
        {"description untrimmed", ClientError::internalError(" Not connected \n"), " Not connected \n"},
        // A one-shot query without a value shows its own text.
        {"no value", OneShotQueryError{"transactions:getTransaction"},
         "The query transactions:getTransaction completed without returning a value."},
    };
    // The variant is checked for each row; the overload for a plain ClientError is checked as well
    // wherever the row holds one.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(userFacingErrorMessage(c.error, fallback), c.expected);
        // get_if gives null for the OneShotQueryError row, which has no second overload to compare
        // with.
        if (const auto *error = std::get_if<ClientError>(&c.error)) {
            EXPECT_EQ(userFacingErrorMessage(*error, fallback), c.expected);
        }
    }
}

// The app maps codes, never the backend's wording: one table of the codes it words itself.
TEST(BackendErrorTextTest, RefusalCodesReadInTheAppsOwnWords)
{
    // Codes match exactly, case included: MONTH_CLOSED has a text and month_closed has none. The
    // last three rows, the empty code among them, have no wording in the app, so their refusals
    // show the backend's sentence.
    const struct
    {
        const char *code;
        // No value means that the app has no wording for the code and the backend's message is
        // used.
        std::optional<std::string_view> text;
    } cases[] = {
        {"FORBIDDEN", "Your role can't change this household."},
        {"MONTH_CLOSED", "This month is closed."},
        {"NOT_SEALED", "This month isn't closed."},
        {"TRANSFER_NOT_EDITABLE", "Transfers and credit card payments can't be edited from this screen."},
        {"ACCOUNT_NOT_FOUND", "Select a valid account."},
        {"CATEGORY_NOT_FOUND", "Select a valid category."},
        {"REFUND_NEEDS_EXPENSE_CATEGORY", "Refunds can only be applied to expense categories."},
        {"ACCOUNT_BLOCKED", "This account has been blocked."},
        {"INVALID_TAG_NAME", "A tag name has 1 to 40 characters on one line."},
        {"INVALID_COLOR", "Choose a colour of \"#\" and six hexadecimal digits."},
        {"TAG_EXISTS", "A tag with this name already exists."},
        {"TOO_MANY_TAGS", "A household can keep up to 500 tags."},
        {"QUESTION_CLOSED", "This question was already answered or withdrawn."},
        {"QUESTION_ALREADY_OPEN", "Someone already asked about this transaction. Answer their question instead."},
        {"OWN_QUESTION", "You can't answer your own question."},
        {"NOT_ASKER", "Only the person who asked can withdraw this question."},
        {"PRIVATE_ACCOUNT", "Questions can't be asked about a private account's transactions."},
        {"NO_OTHER_MEMBER", "There's no one else in your household to ask."},
        {"NOT_FOUND", std::nullopt},
        {"month_closed", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // Both sides are optionals, so a code without a text differs from one whose text is empty.
        EXPECT_EQ(textForRefusalCode(c.code), c.text);
        // The JSON is put together by hand, which works as long as no code holds a quote or a
        // backslash. FORBIDDEN gives {"code":"FORBIDDEN","message":"The backend's words."}.
        const std::string thrown = std::string(R"({"code":")") + c.code + R"(","message":"The backend's words."})";
        // The message is worded unlike the app's texts, so the result tells which of the two
        // sources was chosen.
        const std::string expected = c.text ? std::string(*c.text) : std::string("The backend's words.");
        EXPECT_EQ(userFacingErrorMessage(ClientError::functionError("Uncaught Error: The backend's words.", thrown), fallback), expected);
        // The same refusal thrown as text, its code before its sentence ("month_closed" is no code).
        if (c.code[0] >= 'A' && c.code[0] <= 'Z') {
            // The empty code is left out too: its first character is the terminating null, which
            // is no capital letter. Its text would otherwise begin with a bare colon.
            EXPECT_EQ(userFacingErrorMessage(ClientError::serverError(std::string("Uncaught Error: ") + c.code + ": The backend's words."),
                                             fallback),
                      expected);
        }
    }
}

// A refusal about a month names it by the key its data carries, through the namer the app sets;
// without a namer, a key, or a name for it, the code's own text stands.
TEST(BackendErrorTextTest, ARefusalAboutAMonthNamesIt)
{
    // Adds the month only when one is given, so the row without a key has no such member at all,
    // as opposed to a null one. The closing brace comes last for that reason: MONTH_CLOSED with
    // 2025-01 gives {"code":"MONTH_CLOSED","message":"The backend's words.","month":"2025-01"}.
    const auto thrown = [](const char *code, std::optional<const char *> month) {
        std::string data = std::string(R"({"code":")") + code + R"(","message":"The backend's words.")";
        if (month)
            data += std::string(R"(,"month":")") + *month + "\"";
        return ClientError::functionError("Uncaught Error: The backend's words.", data + "}");
    };
    // One row carries two expectations because the same failure is read twice, before and after a
    // namer is set. They differ only in the first two rows, where the code is about a month and
    // the key can be named.
    const struct
    {
        const char *row;
        ClientError error;
        std::string_view named;   // with a namer
        std::string_view unnamed; // before one is set
    } rows[] = {
        {"closed", thrown("MONTH_CLOSED", "2025-01"), "«2025-01» is closed.", "This month is closed."},
        {"not closed", thrown("NOT_SEALED", "2025-01"), "«2025-01» isn't closed.", "This month isn't closed."},
        {"no month", thrown("MONTH_CLOSED", std::nullopt), "This month is closed.", "This month is closed."},
        {"no name for it", thrown("MONTH_CLOSED", "January"), "This month is closed.", "This month is closed."},
        {"a code of no month", thrown("FORBIDDEN", "2025-01"), "Your role can't change this household.",
         "Your role can't change this household."},
    };
    // Has to come before the namer is set. It would also fail if an earlier test had left a namer
    // in place.
    for (const auto &r : rows)
        EXPECT_EQ(userFacingErrorMessage(r.error, fallback), r.unnamed) << r.row;
    // Names a key of seven characters with a hyphen at index 4. 2025-01 passes; January has seven
    // characters too but an "a" at that index, so it gets an empty QString, which means no name.
    // The size is tested first, so a short key is not indexed past its end.
    setMonthKeyNamer([](QStringView key) {
        return key.size() == 7 && key[4] == u'-' ? QStringLiteral("«%1»").arg(key) : QString();
    });
    for (const auto &r : rows)
        EXPECT_EQ(userFacingErrorMessage(r.error, fallback), r.named) << r.row;
    // The namer would otherwise stay in force after this test, and a repeated run would fail in
    // the first loop.
    setMonthKeyNamer(nullptr);
}

// Marks every text it translates, so a test sees which texts went through a translation.
class MarkingTranslator : public QTranslator
{
public:
    // Puts the context in front of the source text, so that one comparison covers both. The last
    // two parameters, the disambiguation and the plural count, play no part in the mark and stay
    // unnamed.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The call with two arguments fills both places in a single pass. With chained calls, a %1
        // inside the source text would be replaced here instead of being left for the caller to
        // fill.
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
    // A QTranslator with no file loaded reports itself empty, and installTranslator returns false
    // for an empty one. Without this override the assertion in the test below would end it at
    // once.
    bool isEmpty() const override { return false; }
};

// A mark in front of a text shows that it was looked up during the call. Texts for codes carry the
// context BackendRefusal and the sentence for a query without a value carries BackendError, so
// renaming either context breaks this test, as it would break the lookup in translation files.
TEST(BackendErrorTextTest, TheAppsOwnWordsAreTranslated)
{
    MarkingTranslator marking;
    // Also false when there is no QCoreApplication instance, so the test program has to create one
    // before the tests run.
    ASSERT_TRUE(QCoreApplication::installTranslator(&marking));
    const std::optional<std::string> closed = textForRefusalCode("MONTH_CLOSED");
    const std::string refused =
        userFacingErrorMessage(ClientError::functionError("x", R"({"code":"FORBIDDEN","message":"No."})"), fallback);
    const std::string noValue = userFacingErrorMessage(OneShotQueryError{"team:getTeamOverview"}, fallback);
    const std::string theirs =
        userFacingErrorMessage(ClientError::functionError("x", R"({"code":"NOTE_TOO_LONG","message":"Keep it short."})"), fallback);
    // The results above are strings of their own, so the translator can go before they are
    // compared, and a failed expectation cannot leave it installed.
    QCoreApplication::removeTranslator(&marking);

    EXPECT_EQ(closed, "[BackendRefusal] This month is closed.");
    EXPECT_EQ(refused, "[BackendRefusal] Your role can't change this household.");
    EXPECT_EQ(noValue, "[BackendError] The query team:getTeamOverview completed without returning a value.");
    EXPECT_EQ(theirs, "Keep it short.") << "the backend's own sentence is shown as it came";
}

// A code is read only from an object in a function error's data; a thrown string, an object
// without the member and data that does not parse all give an empty string. The validator is
// recognised by the description, but not in a function error: the last row has
// ArgumentValidationError as its description and still counts as the function's own refusal.
TEST(BackendErrorTextTest, TheCodeOfARefusalAndTheValidatorsRefusal)
{
    const struct
    {
        const char *name;
        ClientError error;
        std::string code;
        bool validator;
    } cases[] = {
        {"refusal", ClientError::functionError("Uncaught Error: No.", R"({"code":"FORBIDDEN","message":"No."})"), "FORBIDDEN", false},
        {"thrown string", ClientError::functionError("Uncaught Error: No.", R"("FORBIDDEN")"), "", false},
        {"object without a code", ClientError::functionError("x", R"({"message":"No."})"), "", false},
        {"malformed data", ClientError::functionError("x", R"({"code":)"), "", false},
        {"code in a server error's text", ClientError::serverError("Uncaught Error: FORBIDDEN"), "", false},
        {"validator", ClientError::serverError("ArgumentValidationError: Value does not match validator.\nPath: .amount"), "", true},
        {"validator's text alone", ClientError::serverError("Value does not match validator."), "", true},
        {"a sentence naming it", ClientError::functionError("ArgumentValidationError", R"({"code":"X","message":"y"})"), "X",
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusalCode(c.error), c.code);
        EXPECT_EQ(isArgumentValidationError(c.error), c.validator);
        // The variant has to give the same verdict as the ClientError inside it.
        EXPECT_EQ(isArgumentValidationError(OneShotFailure{c.error}), c.validator);
    }
    // The variant's other alternative, a query that returned no value, is no refusal by the
    // validator.
    EXPECT_FALSE(isArgumentValidationError(OneShotFailure{OneShotQueryError{"questions:getTransactionQuestions"}}));
}

// The code counts in a refusal's data and in the description, the phrase only in the description.
// A refusal with the code FORBIDDEN whose message quotes the phrase is therefore not taken for a
// blocked account. Case matters in the code: account_blocked does not match.
TEST(BackendErrorTextTest, BlockedAccounts)
{
    const struct
    {
        const char *name;
        OneShotFailure error;
        bool blocked;
    } cases[] = {
        {"code in function data", ClientError::functionError("Uncaught Error", R"({"code":"ACCOUNT_BLOCKED"})"), true},
        {"phrase only in function data", ClientError::functionError("", R"("This account has been blocked")"), false},
        {"phrase in description", ClientError::serverError("Uncaught Error: This account has been blocked."), true},
        {"phrase only in a refusal's message", ClientError::functionError("Uncaught Error",
                                                                          R"({"code":"FORBIDDEN","message":"This account has been blocked."})"),
         false},
        {"code of a refusal", ClientError::functionError("Uncaught Error: This account has been blocked.",
                                                         R"({"code":"ACCOUNT_BLOCKED","message":"This account has been blocked."})"),
         true},
        {"code in description", ClientError::internalError("ACCOUNT_BLOCKED"), true},
        {"code in a function error's description", ClientError::functionError("ACCOUNT_BLOCKED", "null"), true},
        {"lower case", ClientError::serverError("account_blocked"), false},
        {"other", ClientError::serverError("UNAUTHENTICATED"), false},
        {"no value", OneShotQueryError{"team:getTeamOverview"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isAccountBlockedError(c.error), c.blocked);
    }
}

// Lasting are a blocked account, a function's own refusal, an uncaught error behind the marker and
// a refusal by the validator. The bare "Server Error" and a lost connection are not, so a change
// to the marker or the keywords also changes what is retried.
TEST(BackendErrorTextTest, OnlyPassingFaultsAreWorthARetry)
{
    const struct
    {
        const char *row;
        ClientError error;
        // Whether a retry is worthwhile, the opposite of what isLastingFailure returns; hence the
        // negation in the loop.
        bool expected;
    } cases[] = {
        {"a lost connection", ClientError::internalError("socket closed"), true},
        {"a server fault", ClientError::serverError("Server Error"), true},
        {"a blocked account", ClientError::serverError("ACCOUNT_BLOCKED"), false},
        {"the function's own refusal", ClientError::functionError("refused", R"({"code":"X"})"), false},
        {"an uncaught error", ClientError::serverError("Uncaught Error: no household"), false},
        {"the argument validator", ClientError::serverError("ArgumentValidationError: month"), false},
        {"a value the validator refused", ClientError::serverError("Value does not match validator."), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!isLastingFailure(c.error), c.expected) << c.row;
}

} // namespace
} // namespace fenlark::backend
