// A person's names through the sign-in stand-in over loopback: trimmed, kept to 100 characters
// each on one line, and a longer one refused with a sentence that names it, at sign-up and when
// changed; one with a line break or another control character is refused too.
#include "SyncWire.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <gtest/gtest.h>

namespace fenlark::localbackend {
namespace {

using namespace Qt::Literals::StringLiterals;

// Each test gets its own backend and one raw connection. The connection sends Connect but no
// Authenticate, so a call that needs a signed-in person has to carry the session in its arguments.
class AuthNamesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LocalBackend::Options options;
        // Without the demo data, the users that userWithEmail finds are the ones the test signed
        // up.
        options.seedDemo = false;
        backend = std::make_unique<LocalBackend>(options);
        ASSERT_TRUE(backend->start());
        client = std::make_unique<wire::WireClient>(backend->deploymentUrl());
        ASSERT_TRUE(client->open());
        client->sendConnect(u"names"_s);
    }

    // Takes the next frame as the answer without comparing request ids. That holds because the
    // test subscribes to no query and makes one call at a time.
    QJsonObject act(const char *udfPath, const QJsonObject &args)
    {
        client->sendCall("Action", requestId++, QString::fromUtf8(udfPath), args);
        // If no frame came, the empty object reads as a failure without a code, so the
        // expectations on it fail and nothing is dereferenced.
        return client->next().value_or(QJsonObject());
    }

    // Reads the store itself and not a reply, so it shows what was really written; empty when
    // there is no such user.
    QJsonObject userWithEmail(const QString &email)
    {
        for (const auto &user : backend->store().documents(u"users"_s))
            if (user.value(u"email"_s) == email)
                return user;
        return {};
    }

    // Declared before the client and so destroyed after it: the connection goes away while its
    // server still exists.
    std::unique_ptr<LocalBackend> backend;
    std::unique_ptr<wire::WireClient> client;
    int requestId = 0;
};

TEST_F(AuthNamesTest, NamesAreTrimmedAndKeptToAHundredCharacters)
{
    const QString hundred(100, u'a');
    const QString emoji = QString(99, u'e') + u"\U0001F600"_s; // 100 characters in 101 UTF-16 units
    struct Case {
        const char *name;
        // JSON values and not strings, because a name can be absent (Undefined) or sent as null,
        // and the two are stored differently.
        QJsonValue firstName, lastName;
        const char *code; // "" when taken
        QJsonValue storedFirst, storedLast;
    };
    // The rows fix the order of the rules. Blanks go first: a tab and a newline at the ends are
    // accepted, a newline inside is not, and 1 + 100 + 2 characters pass as 100. Length counts
    // characters, so 101 UTF-16 units pass with the emoji. The 3,500,000 letters take two bytes
    // each in a QString, hence seven megabytes.
    const Case cases[] = {
        {"names with blanks around them", u"  Ada "_s, u"\tLovelace\n"_s, "", u"Ada"_s, u"Lovelace"_s},
        {"a hundred characters and blanks", u" "_s + hundred + u"  "_s, emoji, "", hundred, emoji},
        {"no names", QJsonValue::Undefined, QJsonValue::Null, "", QJsonValue::Undefined, QJsonValue::Null},
        {"a first name of 101 characters", hundred + u"b"_s, u"Lovelace"_s, "FIRST_NAME_TOO_LONG", {}, {}},
        {"a last name of seven megabytes", u"Ada"_s, QString(3'500'000, u'l'), "LAST_NAME_TOO_LONG", {}, {}},
        {"a first name of two lines", u"Ada\nBeth"_s, u"Lovelace"_s, "INVALID_NAME", {}, {}},
        {"a last name with a control character", u"Ada"_s, u"Love\u0007lace"_s, "INVALID_NAME", {}, {}},
    };
    int n = 0;
    for (const auto &c : cases) {
        // A new address for each row, so no row can be refused because of an account an earlier
        // one made.
        const QString email = u"person%1@example.com"_s.arg(n++);
        QJsonObject args{{u"email"_s, email}, {u"password"_s, u"correct horse battery"_s}};
        if (!c.firstName.isUndefined())
            args.insert(u"firstName"_s, c.firstName);
        if (!c.lastName.isUndefined())
            args.insert(u"lastName"_s, c.lastName);
        const QJsonObject reply = act("auth:signUp", args);
        if (*c.code) {
            EXPECT_FALSE(reply.value(u"success"_s).toBool()) << c.name;
            const QJsonObject data = reply.value(u"errorData"_s).toObject();
            EXPECT_EQ(data.value(u"code"_s).toString(), QString::fromUtf8(c.code)) << c.name;
            // The codes that end this way share one sentence; for INVALID_NAME the code alone is
            // checked.
            if (QByteArrayView(c.code).endsWith("TOO_LONG")) {
                EXPECT_TRUE(data.value(u"message"_s).toString().endsWith(u"has at most 100 characters."_s)) << c.name;
            }
            // The refusal must come before anything is stored, or the address would be left with a
            // half-made account.
            EXPECT_TRUE(userWithEmail(email).isEmpty()) << c.name;
            continue;
        }
        ASSERT_TRUE(reply.value(u"success"_s).toBool()) << c.name << ": " << reply.value(u"result"_s).toString().toStdString();
        const QJsonObject user = userWithEmail(email);
        // Compared as JSON values: toString() would turn an absent name and a null one into the
        // same empty text.
        EXPECT_EQ(user.value(u"firstName"_s), c.storedFirst) << c.name;
        EXPECT_EQ(user.value(u"lastName"_s), c.storedLast) << c.name;
    }

    // A change of name follows the same rules and keeps the names it refuses out.
    const QJsonObject session = act("auth:signUp", {{u"email"_s, u"cy@example.com"_s}, {u"password"_s, u"correct horse battery"_s},
                                                    {u"firstName"_s, u"Cy"_s}})
                                    .value(u"result"_s).toObject();
    // The id and secret stand for the signed-in person in each updateUser call.
    const QJsonObject secret{{u"sessionId"_s, session.value(u"sessionId"_s)}, {u"sessionSecret"_s, session.value(u"sessionSecret"_s)}};
    QJsonObject rename = secret;
    rename.insert(u"firstName"_s, u"  Cyd  "_s);
    rename.insert(u"lastName"_s, hundred);
    EXPECT_TRUE(act("auth:updateUser", rename).value(u"success"_s).toBool());
    EXPECT_EQ(userWithEmail(u"cy@example.com"_s).value(u"firstName"_s), u"Cyd"_s);
    // 101 characters. The first name is still in the arguments and still valid, so the last name
    // alone causes the refusal.
    rename.insert(u"lastName"_s, hundred + u"z"_s);
    const QJsonObject refused = act("auth:updateUser", rename);
    EXPECT_FALSE(refused.value(u"success"_s).toBool());
    EXPECT_EQ(refused.value(u"errorData"_s).toObject().value(u"code"_s), u"LAST_NAME_TOO_LONG"_s);
    // Still the value of the accepted change above, which shows that the refused one did not
    // overwrite it.
    EXPECT_EQ(userWithEmail(u"cy@example.com"_s).value(u"lastName"_s), hundred);
    rename.insert(u"lastName"_s, u"Two\r\nLines"_s);
    EXPECT_EQ(act("auth:updateUser", rename).value(u"errorData"_s).toObject().value(u"code"_s), u"INVALID_NAME"_s);
    EXPECT_EQ(userWithEmail(u"cy@example.com"_s).value(u"lastName"_s), hundred);
}

} // namespace
} // namespace fenlark::localbackend
