/*
 * Exercises an in-process household backend from its smallest parts up to live clients. The first
 * tests take the token authority, the password hasher and the function table on their own; the
 * store tests then hold queries, bulk rewrites and sums against results worked out by plainer
 * means. The last ones start a LocalBackend and reach its sync server through real loopback
 * sockets, often comparing counts of query runs before and after a commit. Data is put in either
 * straight through the store, often inside the server's write(), or by a signed-in member's
 * mutations. Most cases are rows of a table run by one loop, with the row's name in the failure
 * message, so a new case is usually one more row.
 */
#include "DemoHouseholdTest.h"
#include "LiveQueries.h"
#include "LoopbackMember.h"
#include "localbackend/demo/DemoHouseholdGenerator.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/WriteIndex.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/auth/PasswordHasher.h"
#include "localbackend/auth/TokenAuthority.h"
#include "localbackend/store/DocumentSums.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"
#include "platform/realtime/SyncCodec.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWebSocket>

#include <cmath>
#include <tuple>

#include <unistd.h>

using namespace fenlark;
using namespace fenlark::localbackend;
namespace proto = fenlark::realtime::sync;

namespace {

// Runs the Qt event loop until the condition holds or 15 seconds have passed, and then returns
// false. The loop has to run here because socket signals and subscription callbacks are delivered
// on this thread; a plain sleep would keep them from arriving.
bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 15000); }

// Makes "ada" an owner of the household the backend starts with; that household's id.
QString makeAdaTheDemoOwner(LocalBackend &backend)
{
    // Filled by reference from inside write() and returned right after it, so this counts on
    // write() having finished the lambda by the time it returns.
    QString demo;
    backend.server().write([&] {
        auto &db = backend.store();
        // Takes the first household without a check, so the backend must be started and must hold
        // at least one. A backend started with seedDemo off has to insert its own household
        // instead.
        demo = db.documents(QStringLiteral("households")).first().value(QStringLiteral("_id")).toString();
        db.insert(QStringLiteral("members"), {{QStringLiteral("householdId"), demo},
                                              {QStringLiteral("userId"), QStringLiteral("ada")},
                                              {QStringLiteral("role"), QStringLiteral("owner")}});
    });
    return demo;
}

} // namespace

// One token per reason to refuse, beside a fresh one that must pass. Each is checked for the
// audience "convex", and a refusal shows as an empty result.
TEST(TokenAuthority, AcceptsItsOwnTokensAndRefusesEverythingElse)
{
    // Two authorities made without a folder must not share a key: the "other key" row is issued by
    // the second and has to fail at the first.
    TokenAuthority authority;
    TokenAuthority other;
    const qint64 now = authority.nowSeconds();
    QByteArray tampered = authority.issue(QStringLiteral("u1"), QStringLiteral("convex"), 60);
    // Overwrites the second character of the payload, two places after the first dot. A JSON
    // object that opens with a brace and a quote starts with "ey" in base64, so an "A" there is a
    // real change and the signature no longer fits.
    tampered.replace(tampered.indexOf('.') + 2, 1, "A");
    struct Case {
        const char *name;
        QByteArray token;
        bool accepted;
    };
    // The times are set around one reading of the clock. "Expired" ended a single second ago, so
    // no leeway is given at the end. "From the future" has an expiry still two hours ahead and
    // must fail on its issue time, an hour ahead, which shows that both ends are checked.
    const std::vector<Case> cases = {
        {"fresh", authority.issue(QStringLiteral("u1"), QStringLiteral("convex"), 60), true},
        {"expired", authority.issueAt(QStringLiteral("u1"), QStringLiteral("convex"), now - 120, now - 1), false},
        {"from the future", authority.issueAt(QStringLiteral("u1"), QStringLiteral("convex"), now + 3600, now + 7200), false},
        {"other audience", authority.issue(QStringLiteral("u1"), QStringLiteral("web"), 60), false},
        {"other key", other.issue(QStringLiteral("u1"), QStringLiteral("convex"), 60), false},
        {"tampered", tampered, false},
        {"not a jwt", "abc.def", false},
        {"unsigned", "eyJhbGciOiJub25lIn0.eyJzdWIiOiJ1MSJ9.", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bool(authority.verify(c.token, QStringLiteral("convex"))), c.accepted) << c.name;
    // The fresh token once more, now for what it carries: the subject it was issued to and a span
    // of 60 seconds between issue and expiry, the lifetime asked for.
    auto claims = authority.verify(cases[0].token, QStringLiteral("convex"));
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->subject, QStringLiteral("u1"));
    EXPECT_EQ(claims->expiresAt - claims->issuedAt, 60);
}

// The key has to outlive the object that made it. Both authorities here are temporaries, gone at
// the end of their statement, so the second can accept the first one's token only through what
// lies in the folder.
TEST(TokenAuthority, KeepsOneOwnerOnlyKeyPerDataFolder)
{
    QTemporaryDir dir;
    const QByteArray token = TokenAuthority(dir.path()).issue(QStringLiteral("u1"), QStringLiteral("convex"), 60);
    EXPECT_TRUE(TokenAuthority(dir.path()).verify(token, QStringLiteral("convex")));
    // A second folder must get a key of its own; if the key did not depend on the folder, this
    // token would pass here as well.
    QTemporaryDir otherDir;
    EXPECT_FALSE(TokenAuthority(otherDir.path()).verify(token, QStringLiteral("convex")));
    // Whoever can read this file can sign tokens for any user, so neither group nor others may
    // have a read or write bit on it.
    const auto perms = QFile::permissions(dir.filePath(QStringLiteral("auth-signing-key")));
    EXPECT_EQ(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther), 0);
}

// Claims are JSON numbers, that is doubles, and turning a double outside the range of a 64-bit
// integer into one is undefined in C++. The range has to be checked on the double first; these
// rows sit on both sides of that check.
TEST(TokenAuthority, RefusesTimesOutOfRangeBeforeTheyBecomeIntegers)
{
    TokenAuthority authority;
    const qint64 now = 1'765'962'000;
    // A fixed clock keeps the rows independent of the day the test runs on; the accepted tokens
    // would otherwise expire with real time.
    authority.setClock([&] { return now; });
    struct Case {
        const char *name;
        QJsonValue iat;
        QJsonValue exp;
        bool accepted;
    };
    // 1.9e19 is past the largest signed 64-bit value, about 9.22e18, and past the unsigned one,
    // about 1.84e19. Fractions are allowed and dropped: an expiry of now + 60.75 must come back as
    // now + 60. Text made of digits is no number and is refused.
    const std::vector<Case> cases = {
        {"whole seconds", double(now), double(now + 60), true},
        {"fractional seconds", double(now) + 0.25, double(now) + 60.75, true},
        {"exp beyond any integer", double(now), 1e300, false},
        {"exp past 64 bits", double(now), 1.9e19, false},
        {"iat far below zero", -1e300, double(now + 60), false},
        {"negative iat", -1.0, double(now + 60), false},
        {"exp as text", double(now), QStringLiteral("9999999999"), false},
        {"no exp", double(now), QJsonValue(QJsonValue::Undefined), false},
    };
    for (const auto &c : cases) {
        QJsonObject claims{{QStringLiteral("sub"), QStringLiteral("u1")},
                           {QStringLiteral("iss"), TokenAuthority::issuer()},
                           {QStringLiteral("aud"), QStringLiteral("convex")},
                           {QStringLiteral("iat"), c.iat}};
        // A missing expiry is made by leaving the key out of the claims, not by giving it a null,
        // which would be another case.
        if (!c.exp.isUndefined())
            claims.insert(QStringLiteral("exp"), c.exp);
        // sign() takes the claims as they are, so each token here carries a good signature, issuer
        // and audience, and the times alone decide the outcome.
        const auto verified = authority.verify(authority.sign(claims), QStringLiteral("convex"));
        EXPECT_EQ(bool(verified), c.accepted) << c.name;
        if (verified) {
            // Both accepted rows end at the same whole second, the one with fractions included.
            EXPECT_EQ(verified->expiresAt, now + 60) << c.name;
        }
    }
}

// A key file that is there but cannot be used stops the backend with its name; it is never
// replaced, since every session's tokens would end with it.
TEST(TokenAuthority, RefusesAKeyFileItCannotRead)
{
    // "make" puts something unusable where the key file belongs, and "reason" is the part of the
    // error that must tell the person at the machine what is wrong with it.
    struct Case {
        const char *name;
        std::function<void(const QString &path)> make;
        const char *reason;
    };
    std::vector<Case> cases = {
        {"a folder", [](const QString &path) { QDir().mkpath(path); }, "it is a folder"},
        {"damaged", [](const QString &path) {
             // An ASSERT needs a function returning void and leaves only that function. A failure
             // in here ends the lambda, not the test, which goes on to its checks with whatever is
             // at the path.
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a key");
         }, "damaged"},
    };
    if (::geteuid() != 0) // root reads any file
        cases.push_back({"unreadable", [](const QString &path) {
                             // The content is well-formed base64 and the owner keeps only the
                             // write bit, so the expected reason is that the file cannot be read,
                             // not that it is damaged.
                             QFile file(path);
                             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                             file.write(QByteArray(32, 'k').toBase64());
                             file.setPermissions(QFileDevice::WriteOwner);
                         }, "cannot be read"});
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("auth-signing-key"));
        c.make(path);
        // Describes what is at the path now: a folder, the file's bytes, or that it cannot be
        // opened. Taken before and after the authority is made, it shows that the file was neither
        // replaced nor repaired.
        const auto state = [&] {
            QFile file(path);
            return QFileInfo(path).isDir() ? QByteArray("folder") : file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        };
        const QByteArray before = state();
        // The constructor does not throw for a bad key. It leaves an authority that is not ready,
        // names the path and the reason in error(), and issues empty tokens, so a caller has to
        // look at isReady().
        TokenAuthority authority(dir.path());
        EXPECT_FALSE(authority.isReady()) << c.name;
        EXPECT_TRUE(authority.error().contains(path)) << c.name << ": " << authority.error().toStdString();
        EXPECT_TRUE(authority.error().contains(QLatin1String(c.reason))) << c.name;
        EXPECT_TRUE(authority.issue(QStringLiteral("u1"), QStringLiteral("convex"), 60).isEmpty()) << c.name;
        EXPECT_EQ(state(), before) << c.name;

        // The same folder given to a whole backend: start() must fail and hand on an error with
        // the path in it, instead of coming up without working sign-in.
        LocalBackend::Options options;
        options.dataFolder = dir.path();
        LocalBackend backend(options);
        QString error;
        EXPECT_FALSE(backend.start(0, &error)) << c.name;
        EXPECT_TRUE(error.contains(path)) << c.name;
    }
}

// A hash has to carry its own cost, since verify() is given just the hash and the password. That
// lets hashes made at different costs go on working side by side after the setting changes.
TEST(PasswordHasher, HashesWithArgon2idAtTheCostItIsGivenAndVerifies)
{
    // Test runs lower the cost; the setting's default is libsodium's interactive level.
    EXPECT_EQ(PasswordHasher::Cost::configured(), PasswordHasher::Cost::minimum());
    // Default auth settings must pick up the lowered cost too; otherwise each account made in a
    // test would pay the full one.
    EXPECT_EQ(AuthSettings{}.passwordCost, PasswordHasher::Cost::minimum());
    struct Case {
        const char *name;
        PasswordHasher::Cost cost;
        const char *parameters;
    };
    // These are the parameters as Argon2 writes them into the hash: m is memory in KiB, t the
    // number of passes, p the lanes. 65536 KiB is 64 MiB per hash at the interactive level,
    // against 8 KiB at the minimum.
    const std::vector<Case> cases = {
        {"interactive", PasswordHasher::Cost::interactive(), "$m=65536,t=2,p=1$"},
        {"minimum", PasswordHasher::Cost::minimum(), "$m=8,t=1,p=1$"},
    };
    for (const auto &c : cases) {
        const QString hash = PasswordHasher::hash(QStringLiteral("s3cret pass"), c.cost);
        EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$"))) << c.name;
        EXPECT_TRUE(hash.contains(QLatin1String(c.parameters))) << c.name << ": " << hash.toStdString();
        // The password itself must not show up in the stored text, and the check two lines on uses
        // one that differs by the case of a single letter.
        EXPECT_FALSE(hash.contains(QStringLiteral("s3cret"))) << c.name;
        EXPECT_TRUE(PasswordHasher::verify(hash, QStringLiteral("s3cret pass"))) << c.name;
        EXPECT_FALSE(PasswordHasher::verify(hash, QStringLiteral("s3cret Pass"))) << c.name;
    }
    // Text that is no hash must count as a mismatch, not as an error the caller has to handle.
    EXPECT_FALSE(PasswordHasher::verify(QStringLiteral("garbage"), QStringLiteral("s3cret pass")));
}

// Adds to the demo household fixture one transaction in the other household and picks one in the
// demo household, so tests can aim the same call at a document the caller may reach and at one the
// caller may not.
class HouseholdFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    // The base SetUp has to come first: it makes the backend and the household ids "demo" and
    // "other" that the lines below read.
    void SetUp() override
    {
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        foreignTxn = db.insert(QStringLiteral("transactions"), {{QStringLiteral("householdId"), other},
                                                                {QStringLiteral("accountId"), QStringLiteral("acc_theirs")},
                                                                {QStringLiteral("amount"), -1.0},
                                                                {QStringLiteral("date"), QStringLiteral("2025-03-01")}});
        // Takes the first match unchecked, so the demo data must hold at least one transaction of
        // its own household.
        ownTxn = db.find(QStringLiteral("transactions"), [&](const QJsonObject &t) {
                       return t.value(QStringLiteral("householdId")).toString() == demo;
                   }).first().value(QStringLiteral("_id")).toString();
    }

    // Ids, not documents: a test that deletes or edits one of them has to fetch it again to see
    // its state.
    QString foreignTxn, ownTxn;
};

// Covers the checks a call meets in turn: the name and kind of the function, its arguments, the
// sign-in, the role, the document's household and the cursor.
TEST_F(HouseholdFunctionsTest, RefusesBadCallsWithTheProtocolsErrors)
{
    const QString owner = QStringLiteral("owner1");
    // "user" is empty for a call without a token. "messagePart" is searched for in the error's
    // message and code together, so a row need not say which of the two holds it.
    struct Case {
        const char *name;
        FunctionKind kind;
        const char *function;
        QJsonObject args;
        std::optional<QString> user;
        const char *messagePart;
    };
    // A query called as a mutation gets the same answer as an unknown name. A foreign document is
    // reported as not found, which does not give away that it exists. The last cursor holds
    // 9223372036854775807, the largest signed 64-bit number: adding the page size of 5 to it would
    // overflow, so it has to be refused before any sum is made.
    const std::vector<Case> cases = {
        {"unknown function", FunctionKind::Query, "accounts:nope", {}, owner, "Could not find public function"},
        {"query called as mutation", FunctionKind::Mutation, "accounts:getAccounts", {}, owner, "Could not find public function"},
        {"missing argument", FunctionKind::Query, "transactions:getTransactionSummary", {}, owner, "missing the required field `month`"},
        {"wrong kind", FunctionKind::Query, "transactions:getTransactionSummary", {{QStringLiteral("month"), 3}}, owner, "Value does not match validator"},
        {"extra argument", FunctionKind::Query, "accounts:getAccounts", {{QStringLiteral("x"), 1}}, owner, "extra field `x`"},
        {"no token", FunctionKind::Query, "accounts:getAccounts", {}, std::nullopt, "UNAUTHENTICATED"},
        {"other household's document", FunctionKind::Mutation, "transactions:deleteTransaction",
         {{QStringLiteral("transactionId"), QString()}}, owner, "NOT_FOUND"},
        {"viewer writes", FunctionKind::Mutation, "transactions:deleteTransaction",
         {{QStringLiteral("transactionId"), QString()}}, QStringLiteral("viewer1"), "FORBIDDEN"},
        {"bad cursor", FunctionKind::Query, "transactions:getTransactions",
         {{QStringLiteral("paginationOpts"), QJsonObject{{QStringLiteral("numItems"), 5}, {QStringLiteral("cursor"), QStringLiteral("zz")}}}},
         owner, "InvalidCursor"},
        {"offset cursor past any page", FunctionKind::Query, "review:getReviewQueue",
         {{QStringLiteral("status"), QStringLiteral("pending")},
          {QStringLiteral("paginationOpts"),
           QJsonObject{{QStringLiteral("numItems"), 5}, {QStringLiteral("cursor"), QStringLiteral("o9223372036854775807")}}}},
         owner, "InvalidCursor"},
    };
    // Copied per turn because the table is const and the id is written into the copy's arguments.
    for (auto c : cases) {
        // The row whose name starts with "other" gets the neighbours' transaction and the
        // remaining rows with this argument get the household's own. Renaming that row would
        // change what it tests.
        if (c.args.contains(QStringLiteral("transactionId")))
            c.args[QStringLiteral("transactionId")] = QString::fromLatin1(c.name).startsWith(QLatin1String("other")) ? foreignTxn : ownTxn;
        auto result = call(c.kind, c.function, c.args, c.user);
        // Must be an ASSERT: the lines below read the error, which exists only when the call
        // failed.
        ASSERT_FALSE(result) << c.name;
        // A refusal's code travels in the error's data; validation failures only as their message.
        const QString text = result.error().message + QLatin1Char(' ') + result.error().code();
        EXPECT_TRUE(text.contains(QLatin1String(c.messagePart))) << c.name << ": " << text.toStdString();
    }
    // A refusal must also leave no trace: both transactions the refused deletes were aimed at are
    // still there.
    EXPECT_TRUE(backend->store().get(QStringLiteral("transactions"), foreignTxn));
    EXPECT_TRUE(backend->store().get(QStringLiteral("transactions"), ownTxn));
}

// A write cannot be registered without saying what it writes, and a household write's body runs
// only for a member whose role may write: the next function cannot forget the check.
TEST_F(HouseholdFunctionsTest, WritesDeclareWhatTheyWriteAndTheRoleIsCheckedBeforeTheBody)
{
    // Static, so that the planted body can count without capturing anything; it keeps its value
    // between calls and is set to 0 before each one.
    static int runs = 0;
    const FunctionBody planted = [](CallContext &, const QJsonObject &) -> FunctionResult {
        ++runs;
        return QJsonValue(QJsonValue::Null);
    };
    // A table of the test's own, so the planted functions do not end up among the backend's.
    FunctionTable table;
    // The first three must be turned down: a mutation and an action that do not say what they
    // write, and a query that declares a household write. The rest are built by the helpers, which
    // fill in the declaration themselves.
    const struct {
        const char *name;
        FunctionDef def;
        bool registered;
    } registrations[] = {
        {"a plain mutation", {FunctionKind::Mutation, true, {}, planted}, false},
        {"a plain action", {FunctionKind::Action, true, {}, planted}, false},
        {"a query that writes", {FunctionKind::Query, true, {}, planted, Writes::Household}, false},
        {"a household write", writeMutation({}, planted), true},
        {"a household action", writeAction({}, planted), true},
        {"the caller's own write", callerMutation({}, planted), true},
        {"a member's own write", memberMutation({}, planted), true},
        {"a query", query({}, planted), true},
        {"the caller's own read", callerQuery({}, planted), true},
    };
    for (const auto &r : registrations) {
        // The calls further down look functions up by these very names, "planted:" and the row's
        // name, so a row renamed here has to be renamed there too.
        const QString name = QStringLiteral("planted:") + QString::fromUtf8(r.name);
        EXPECT_EQ(table.add(name, r.def), r.registered) << r.name;
        // A definition that was turned down must not be findable either; add() returning false is
        // not enough by itself.
        EXPECT_EQ(table.find(name) != nullptr, r.registered) << r.name;
    }

    // Gives the other household someone with the role "member", to show that owners are not the
    // only ones who may write.
    backend->store().insert(QStringLiteral("members"), {{QStringLiteral("householdId"), other},
                                                        {QStringLiteral("userId"), QStringLiteral("neighbour1")},
                                                        {QStringLiteral("role"), QStringLiteral("member")}});
    // The same callers against different kinds of write. viewer1 is refused a household write but
    // may make a write of their own; nobody1, without a household, gets as far as the caller's own
    // functions and is stopped at a member's.
    const struct {
        const char *who;
        FunctionKind kind;
        const char *function;
        const char *code; // "": the body ran
    } calls[] = {
        {"owner1", FunctionKind::Mutation, "planted:a household write", ""},
        {"neighbour1", FunctionKind::Action, "planted:a household action", ""},
        {"viewer1", FunctionKind::Mutation, "planted:a household write", "FORBIDDEN"},
        {"viewer1", FunctionKind::Action, "planted:a household action", "FORBIDDEN"},
        {"nobody1", FunctionKind::Mutation, "planted:a household write", "NO_HOUSEHOLD"},
        {"viewer1", FunctionKind::Mutation, "planted:the caller's own write", ""},
        {"nobody1", FunctionKind::Mutation, "planted:the caller's own write", ""},
        {"viewer1", FunctionKind::Mutation, "planted:a member's own write", ""},
        {"nobody1", FunctionKind::Mutation, "planted:a member's own write", "NO_HOUSEHOLD"},
        {"viewer1", FunctionKind::Query, "planted:a query", ""},
        {"nobody1", FunctionKind::Query, "planted:a query", "NO_HOUSEHOLD"},
        {"nobody1", FunctionKind::Query, "planted:the caller's own read", ""},
    };
    for (const auto &c : calls) {
        runs = 0;
        // A fresh context per call, so the identity is the only thing that differs between callers
        // and nothing carries over from the call before.
        CallContext ctx{backend->store(), backend->tokens(), Identity{QString::fromUtf8(c.who), 0}, {}, {}, 0};
        const FunctionResult result = table.call(c.kind, QString::fromUtf8(c.function), "{}", ctx);
        EXPECT_EQ(result ? QString() : result.error().code(), QString::fromUtf8(c.code)) << c.who << " " << c.function;
        // The run count is the real point: a row with a code expects 0 runs, so the refusal came
        // before the body and not from within it. A row without one expects exactly one run.
        EXPECT_EQ(runs, *c.code ? 0 : 1) << c.who << " " << c.function;
    }
}

// Someone signed in who belongs to no household meets NO_HOUSEHOLD, over the wire, from every
// registered function that reads or writes a household; only the caller's own records answer.
TEST_F(HouseholdFunctionsTest, WithoutAHouseholdEveryHouseholdFunctionAnswersNoHousehold)
{
    // The person has a user document but no membership, which is what makes every household lookup
    // come up empty for them.
    const QString nobody = backend->store().insert(QStringLiteral("users"), {{QStringLiteral("email"), QStringLiteral("nobody@example.com")}});
    fixture::LoopbackMember caller(backend->deploymentUrl(), backend->tokens(), nobody);
    ASSERT_TRUE(caller.signIn());
    // The reads that answer without a household, and the caller's own writes (not sent: they would
    // set one up, or change the caller's account; a support report needs no household either).
    const QSet<QString> ownReads = {QStringLiteral("users:getCurrentProfile"), QStringLiteral("notifications:getDeliveryCapabilities"),
                                    QStringLiteral("intelligence/chat:getStatus")};
    // These writes are left out of the loop by name. A new function that writes just the caller's
    // own records fails this test until it is added here, which makes its author decide.
    const QSet<QString> ownWrites = {QStringLiteral("myFunctions:ensureUserHasOrganization"), QStringLiteral("activity:heartbeat"),
                                     QStringLiteral("users:setThemePreference"), QStringLiteral("users:initiateAccountDeletion"),
                                     QStringLiteral("users:cancelAccountDeletion"), QStringLiteral("users:setProfilePicture"),
                                     QStringLiteral("users:removeProfilePicture"), QStringLiteral("pushNotifications:unregisterDevice"),
                                     QStringLiteral("issues:submitIssueReport")};
    // A value of each shape, so that the call passes the validator.
    const std::function<QJsonValue(const ArgSpec &)> sample = [&sample](const ArgSpec &spec) -> QJsonValue {
        // Builds the least value the validator accepts. Objects get their required fields alone,
        // by calling itself again, which is why it is held in a std::function. An array may be
        // empty. Ids come out as "x", which names no document, so a function that looked one up
        // before checking the household would answer something else than NO_HOUSEHOLD.
        switch (spec.kind) {
        case ArgKind::String: return QStringLiteral("x");
        case ArgKind::Number: return 1;
        case ArgKind::Boolean: return false;
        case ArgKind::Object: {
            QJsonObject object;
            for (const ArgSpec &field : spec.fields)
                if (!field.optional)
                    object.insert(field.name, sample(field));
            return object;
        }
        case ArgKind::Array: return QJsonArray();
        case ArgKind::Loose: break;
        }
        return QJsonValue::Null;
    };
    const FunctionTable &table = backend->functions();
    // Makes sure the table is filled; with an empty one the loop below would pass without having
    // called anything.
    ASSERT_TRUE(table.names().contains(QStringLiteral("accounts:getAccounts")));
    for (const QString &name : table.names()) {
        const FunctionDef *def = table.find(name);
        // Skips functions that need no sign-in and the writes listed above; each of the others
        // really goes over the socket.
        if (!def->needsAuth || ownWrites.contains(name))
            continue; // the sign-in service, and the writes above
        QJsonObject args;
        for (const ArgSpec &arg : def->args)
            if (!arg.optional)
                args.insert(arg.name, sample(arg));
        const std::string function = name.toStdString();
        // The call has to match the function's kind, because a function called as another kind is
        // answered as not found.
        const auto answer = def->kind == FunctionKind::Query      ? caller.query(function, args)
                            : def->kind == FunctionKind::Mutation ? caller.mutate(function, args)
                                                                  : caller.act(function, args);
        // The answer has two layers: the outer says that a reply came at all, the inner that it
        // was a value and not a refusal. Both are needed before a read counts as answered.
        if (ownReads.contains(name))
            EXPECT_TRUE(answer && *answer) << function << " answers the caller's own records";
        else
            EXPECT_EQ(fixture::LoopbackMember::refusalCode(answer), QStringLiteral("NO_HOUSEHOLD")) << function;
    }
    // None of the calls may have set up a household membership for the caller on the side.
    EXPECT_TRUE(backend->store().select(DocumentQuery::from(QStringLiteral("members")).where(DocumentKey::Person, nobody)).isEmpty());
}

// The platform may be left out or be a text, and the answer is null both times; a number in its
// place fails the validator.
TEST_F(HouseholdFunctionsTest, HeartbeatTakesThePlatformTheAppSends)
{
    for (const QJsonObject &args : {QJsonObject{}, QJsonObject{{QStringLiteral("platform"), QStringLiteral("macos")}}}) {
        auto result = call(FunctionKind::Mutation, "activity:heartbeat", args, QStringLiteral("owner1"));
        ASSERT_TRUE(result) << result.error().message.toStdString();
        EXPECT_TRUE(result->isNull());
    }
    EXPECT_FALSE(call(FunctionKind::Mutation, "activity:heartbeat", {{QStringLiteral("platform"), 1}}, QStringLiteral("owner1")));
}

// Walks the pages as a client would, feeding each page's continueCursor into the next call. With 7
// rows to a page a month takes several, so a row lost or repeated at a page's edge shows up in the
// count or the order.
TEST_F(HouseholdFunctionsTest, PagesWalkTheWholeListNewestFirst)
{
    const QString month = QStringLiteral("2025-02");
    QStringList seen;
    // A default QJsonValue is null, which as a cursor asks for the first page.
    QJsonValue cursor;
    bool done = false;
    while (!done) {
        auto page = call(FunctionKind::Query, "transactions:getTransactions",
                         {{QStringLiteral("month"), month},
                          {QStringLiteral("paginationOpts"), QJsonObject{{QStringLiteral("numItems"), 7}, {QStringLiteral("cursor"), cursor}}}},
                         QStringLiteral("owner1"));
        ASSERT_TRUE(page);
        const QJsonObject p = page->toObject();
        // Date and id are joined into one text. ISO dates have a fixed length of ten characters,
        // so comparing these texts orders by date first and by id within a day, the order the
        // pages should have.
        for (const auto &row : p.value(QStringLiteral("page")).toArray())
            seen.append(row.toObject().value(QStringLiteral("date")).toString() + row.toObject().value(QStringLiteral("_id")).toString());
        done = p.value(QStringLiteral("isDone")).toBool();
        cursor = p.value(QStringLiteral("continueCursor"));
        // Ends the walk if the cursor stops advancing and the same rows keep coming, which would
        // otherwise loop for ever.
        ASSERT_LT(seen.size(), 10000);
    }
    // The month's rows the owner sees: all but those of the partner's private account.
    QString partners;
    // The private account is recognised by its demo name. If the generator renames it, the
    // assertion after the loop fails here and not later as a puzzling difference in counts.
    for (const auto &a : backend->store().select(DocumentQuery::from(QStringLiteral("accounts")).inHousehold(demo)))
        if (a.value(QStringLiteral("name")).toString() == QLatin1String("Jordan's Checking"))
            partners = a.value(QStringLiteral("_id")).toString();
    ASSERT_FALSE(partners.isEmpty());
    const auto all = backend->store().find(QStringLiteral("transactions"), [&](const QJsonObject &t) {
        return t.value(QStringLiteral("householdId")).toString() == demo && t.value(QStringLiteral("month")).toString() == month
            && t.value(QStringLiteral("accountId")).toString() != partners;
    });
    EXPECT_EQ(seen.size(), all.size());
    // Sorting a copy in descending order and comparing checks the order across page borders too,
    // not just within a page.
    QStringList sorted = seen;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    EXPECT_EQ(seen, sorted);
}

// The generator may draw on nothing but its options. The whole store is compared as JSON, so a
// random id or a reading of the real clock that reached a document would break the equality.
TEST(DemoHousehold, SameOptionsGiveTheSameDocumentsAndSizeScales)
{
    auto make = [](int size) {
        LocalDocumentStore db;
        DemoHouseholdGenerator::Options options;
        options.today = QDate(2025, 3, 15);
        options.size = size;
        DemoHouseholdGenerator::generate(db, options);
        return db.toJson();
    };
    const QJsonObject one = make(1);
    EXPECT_EQ(one, make(1));
    // Counts rows in the exported JSON, not through the store. A table that is missing there
    // counts as 0 and fails the comparisons below.
    const auto count = [](const QJsonObject &root, const char *table) {
        return root.value(QStringLiteral("tables")).toObject().value(QLatin1String(table)).toArray().size();
    };
    EXPECT_GT(count(one, "transactions"), 400);
    EXPECT_GE(count(one, "accounts"), 6);
    // Three times the size need not give exactly three times the rows, but it must give more than
    // twice as many: with 500 at size 1, more than 1000 at size 3.
    EXPECT_GT(count(make(3), "transactions"), 2 * count(one, "transactions"));
}

// The partner's questions name their charge ("the birthday dinner", "the car insurance"): on any
// day of the month each is attached to a charge of that kind, of a shared account, made before
// it was asked.
TEST(DemoHousehold, EachQuestionIsAboutTheChargeItsTextNames)
{
    // One row per question. The test also asserts that there are as many questions as rows, so a
    // new demo question needs a row here.
    const struct {
        const char *about; // in the question's text
        const char *category;
        const char *description;
    } expected[] = {{"birthday dinner", "Dining Out", "Harbor Grill"}, {"car insurance", "Car Insurance", "SafeDrive Insurance"}};
    // The days matter. On the first of a month few or none of that month's charges exist yet, so a
    // question has to reach back for one; the others lie in the middle of a month, one of them at
    // the end of a year.
    for (const QDate &today : {QDate(2025, 3, 15), QDate(2025, 3, 18), QDate(2025, 3, 1), QDate(2025, 12, 18)}) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        LocalBackend::Options options;
        options.clock = fenlark::testing::clockAt(today, fenlark::testing::kRunning);
        LocalBackend backend(options);
        ASSERT_TRUE(backend.start());
        auto &db = backend.store();
        // A document that is not found reads as an empty object, so a broken link shows up as a
        // wrong text in the comparisons and not as access to an empty optional.
        const auto byId = [&](const char *table, const QString &id) { return db.get(QLatin1String(table), id).value_or(QJsonObject()); };
        const auto questions = db.documents(QStringLiteral("transactionQuestions"));
        ASSERT_EQ(questions.size(), qsizetype(std::size(expected)));
        for (const auto &want : expected) {
            const auto found = std::find_if(questions.begin(), questions.end(), [&](const QJsonObject &q) {
                return q.value(QStringLiteral("note")).toString().contains(QLatin1String(want.about));
            });
            // An ASSERT, because the lines after it dereference the iterator.
            ASSERT_NE(found, questions.end()) << want.about;
            const QJsonObject txn = byId("transactions", found->value(QStringLiteral("transactionId")).toString());
            EXPECT_EQ(txn.value(QStringLiteral("description")).toString(), QLatin1String(want.description)) << want.about;
            EXPECT_EQ(byId("categories", txn.value(QStringLiteral("categoryId")).toString()).value(QStringLiteral("name")).toString(),
                      QLatin1String(want.category))
                << want.about;
            // Below zero means money spent: the question has to be about a charge, not about
            // income.
            EXPECT_LT(txn.value(QStringLiteral("amount")).toDouble(), 0) << want.about;
            // Question and charge must lie in the same household, and the charge's account must
            // not be private, or the person asked could not see what the question is about.
            EXPECT_EQ(found->value(QStringLiteral("householdId")), txn.value(QStringLiteral("householdId"))) << want.about;
            EXPECT_NE(byId("accounts", txn.value(QStringLiteral("accountId")).toString()).value(QStringLiteral("visibility")).toString(),
                      QStringLiteral("private"))
                << want.about;
            // createdAt is in milliseconds since the epoch and is turned into a UTC day. The order
            // to keep is charge day, then the day it was asked, then today, where equal days are
            // fine.
            const QDate asked = QDateTime::fromMSecsSinceEpoch(qint64(found->value(QStringLiteral("createdAt")).toDouble()), Qt::UTC).date();
            EXPECT_LE(QDate::fromString(txn.value(QStringLiteral("date")).toString(), Qt::ISODate), asked) << want.about;
            EXPECT_LE(asked, today) << want.about;
        }
    }
}

// The app keys its bootstrap flag and offline snapshots by user id: a fresh backend (a wiped
// data folder) must not give a new person the id of someone from before.
TEST(LocalBackend, FreshBackendsDoNotRepeatTheIdsOfNewDocuments)
{
    LocalBackend::Options options;
    // At one moment: both make the same demo household.
    options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15));
    // Both backends run at the same fixed moment, so their demo accounts come out equal, ids
    // included. Time therefore cannot be what sets the new users' ids apart: that has to come from
    // the backend itself.
    LocalBackend first(options);
    LocalBackend second(options);
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start());
    EXPECT_EQ(first.store().documents(QStringLiteral("accounts")), second.store().documents(QStringLiteral("accounts")));
    EXPECT_NE(first.store().insert(QStringLiteral("users"), {}), second.store().insert(QStringLiteral("users"), {}));
}

// One document goes in through the first backend and must be read back by a second one on the same
// folder.
TEST(LocalBackend, KeepsItsDatabaseOwnerOnlyAndLoadsBack)
{
    QTemporaryDir dir;
    LocalBackend::Options options;
    options.dataFolder = dir.path();
    QString txnId;
    {
        // The inner scope ends the first backend before the second opens the same database, so
        // what is read back comes from disk and not from a store still in memory.
        LocalBackend backend(options);
        ASSERT_TRUE(backend.start());
        backend.server().write([&] {
            txnId = backend.store().insert(QStringLiteral("transactions"),
                                           {{QStringLiteral("householdId"), QStringLiteral("hou_1")}, {QStringLiteral("accountId"), QStringLiteral("acc_1")},
                                            {QStringLiteral("amount"), -1.0}, {QStringLiteral("date"), QStringLiteral("2025-03-01")},
                                            {QStringLiteral("note"), QStringLiteral("kept")}});
        });
        const auto perms = QFile::permissions(backend.databasePath());
        EXPECT_EQ(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    }
    LocalBackend again(options);
    ASSERT_TRUE(again.start());
    // Dereferences the result of get() directly, so a lost document ends the test here instead of
    // giving a wrong note.
    EXPECT_EQ(again.store().get(QStringLiteral("transactions"), txnId)->value(QStringLiteral("note")).toString(), QStringLiteral("kept"));
}

// A bad message may cost its sender the connection and nothing more. Each bad session gets a
// socket of its own, and a proper one on the same server follows at the end.
TEST(LocalSyncServer, RefusesBadClientMessagesAndKeepsServing)
{
    LocalBackend backend(LocalBackend::Options{});
    ASSERT_TRUE(backend.start());
    // The limit is 65536 bytes and the oversized frame is 102400 one-byte characters, so it goes
    // past the limit whatever is counted.
    backend.server().setMaxMessageBytes(64 * 1024);
    QUrl url = backend.deploymentUrl();
    url.setScheme(QStringLiteral("ws"));

    // Encoded by the client's own codec, so these sessions open as the app's do; the frames after
    // it are written by hand to be wrong.
    const std::string connect = proto::encode(proto::ClientMessage(proto::Connect{"s1", 0, std::nullopt, std::nullopt, 0}));
    struct Case {
        const char *name;
        std::vector<QString> frames;
    };
    // The query set row claims to start from version 5 although a new session stands at 0; the
    // proper session below goes from 0 to 1. "Before connect" sends a mutation as its very first
    // frame.
    const std::vector<Case> cases = {
        {"malformed", {QString::fromStdString(connect), QStringLiteral("{nope")}},
        {"before connect", {QStringLiteral(R"({"type":"Mutation","requestId":0,"udfPath":"a:b","args":[{}]})")}},
        {"query set out of order",
         {QString::fromStdString(connect), QStringLiteral(R"({"type":"ModifyQuerySet","baseVersion":5,"newVersion":6,"modifications":[]})")}},
        {"oversized", {QString::fromStdString(connect), QString(100 * 1024, QLatin1Char('x'))}},
    };
    for (const auto &c : cases) {
        QWebSocket socket;
        std::vector<QString> received;
        bool closed = false;
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString &t) { received.push_back(t); });
        QObject::connect(&socket, &QWebSocket::disconnected, [&] { closed = true; });
        socket.open(url);
        ASSERT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; })) << c.name;
        // The frames go out back to back without waiting for replies, so the bad one may be on its
        // way before the server has answered the first.
        for (const auto &frame : c.frames)
            socket.sendTextMessage(frame);
        EXPECT_TRUE(waitFor([&] { return closed; })) << c.name;
        // For an oversized frame only the closed connection is required. The other sessions must
        // first be told why, with a FatalError as the last message before the close.
        if (std::string(c.name) != "oversized") {
            ASSERT_FALSE(received.empty()) << c.name;
            EXPECT_TRUE(received.back().contains(QLatin1String("FatalError"))) << c.name;
        }
    }
    // Still serving: a proper session gets its answer.
    QWebSocket socket;
    std::vector<QString> received;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString &t) { received.push_back(t); });
    socket.open(url);
    ASSERT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    socket.sendTextMessage(QString::fromStdString(connect));
    socket.sendTextMessage(QStringLiteral(R"({"type":"ModifyQuerySet","baseVersion":0,"newVersion":1,"modifications":[{"type":"Add","queryId":0,"udfPath":"accounts:getAccounts","args":[{}]}]})"));
    ASSERT_TRUE(waitFor([&] { return !received.empty(); }));
    // This session never signs in, so UNAUTHENTICATED is its right answer, and it shows that the
    // query reached its function.
    EXPECT_TRUE(received.front().contains(QLatin1String("UNAUTHENTICATED")));
}

// What a query run read against what a commit wrote: only a write that can change the run's
// result meets its reads.
TEST(LocalDocumentStore, ACommitMeetsOnlyTheReadsItCanChange)
{
    const QString txns = QStringLiteral("transactions");
    // Made anew for each case, so that one case's write cannot change what the next one reads.
    struct Ledger {
        LocalDocumentStore db;
        // The index is one less than the day: own[0] is 1 March, own[3] the 4th, own[9] the 10th.
        // Even indexes therefore belong to account a1 and odd ones to a2.
        QStringList own; // days 2025-03-01 to 2025-03-10, in order
        QString neighbours;
        // Its own categoryId is c1, and just one of its lines says c9. It tells whether a
        // category's reads also cover rows that belong to the category by a line alone.
        QString split; // a2's, split between c1 and c9
    };
    const auto makeLedger = [&](Ledger &l) {
        for (int day = 1; day <= 10; ++day)
            l.own.append(l.db.insert(txns, {{QStringLiteral("householdId"), QStringLiteral("h")},
                                            {QStringLiteral("accountId"), day % 2 ? QStringLiteral("a1") : QStringLiteral("a2")},
                                            {QStringLiteral("categoryId"), QStringLiteral("c1")},
                                            {QStringLiteral("amount"), -day}, {QStringLiteral("clearedStatus"), QStringLiteral("cleared")},
                                            {QStringLiteral("date"), QStringLiteral("2025-03-%1").arg(day, 2, 10, QLatin1Char('0'))}}));
        l.neighbours = l.db.insert(txns, {{QStringLiteral("householdId"), QStringLiteral("g")},
                                          {QStringLiteral("date"), QStringLiteral("2025-03-05")}});
        const auto line = [](const char *category, double amount) {
            return QJsonObject{{QStringLiteral("categoryId"), QLatin1String(category)}, {QStringLiteral("amount"), amount}};
        };
        // The lines add up to the row: -10 in c1 and -20 in c9 make -30. Its day is the same as
        // own[0]'s, so it is far from the newest rows.
        l.split = l.db.insert(txns, {{QStringLiteral("householdId"), QStringLiteral("h")}, {QStringLiteral("accountId"), QStringLiteral("a2")},
                                     {QStringLiteral("categoryId"), QStringLiteral("c1")}, {QStringLiteral("amount"), -30},
                                     {QStringLiteral("isCategorySplit"), true},
                                     {QStringLiteral("categoryLines"), QJsonArray{line("c1", -10), line("c9", -20)}},
                                     {QStringLiteral("clearedStatus"), QStringLiteral("cleared")},
                                     {QStringLiteral("date"), QStringLiteral("2025-03-01")}});
    };
    // The least a row needs here, a household and a day; the cases that use it turn on those two
    // alone.
    const auto in = [&](const char *household, const char *date) {
        return QJsonObject{{QStringLiteral("householdId"), QLatin1String(household)}, {QStringLiteral("date"), QLatin1String(date)}};
    };
    using Read = std::function<void(Ledger &)>;
    using Write = std::function<void(Ledger &)>;
    // Reads the 10th, 9th and 8th of March. Whether more rows follow is part of the result too, so
    // the read reaches on to the 7th, and a write to that row has to meet it.
    const Read newestThree = [&](Ledger &l) { l.db.page(DocumentQuery::from(txns).inHousehold(QStringLiteral("h")), 3); };
    // No row lies in February, so this result is empty. It must still be remembered as a range
    // that was read, or a row moved into the month would go unnoticed.
    const Read february = [&](Ledger &l) { l.db.select(DocumentQuery::from(txns).inHousehold(QStringLiteral("h")).inMonth(QStringLiteral("2025-02"))); };
    const Read fifth = [&](Ledger &l) { l.db.get(txns, l.own[4]); };
    // Account balances depend on household, account and amount, so a note, a category or a cleared
    // status must not meet them, while a row of any date does.
    const Read balances = [&](Ledger &l) { sums::totals(l.db, DocumentQuery::from(txns).inHousehold(QStringLiteral("h")), DocumentKey::Account); };
    const Read categorySums = [&](Ledger &l) { sums::totals(l.db, DocumentQuery::from(txns).inHousehold(QStringLiteral("h")), DocumentKey::Category); };
    // The count goes by reviewStatus, which the ledger's rows do not have, so it starts at 0. The
    // clearedStatus they do have is another field and plays no part.
    const Read pendingCount = [&](Ledger &l) {
        l.db.count(DocumentQuery::from(txns).inHousehold(QStringLiteral("h")).where(DocumentKey::Status, QStringLiteral("pending")));
    };
    // Account a1 holds the odd days, a2 the even ones.
    const Read a1Late = [&](Ledger &l) {
        l.db.select(DocumentQuery::from(txns).inHousehold(QStringLiteral("h")).where(DocumentKey::Account, QStringLiteral("a1"))
                        .days(QStringLiteral("2025-03-05"), QStringLiteral("2025-03-10")));
    };
    // Two keys at once: a write meets this only if the row is in both the account and the
    // category, before or after the change.
    const Read a1Category = [&](Ledger &l) {
        l.db.count(DocumentQuery::from(txns).inHousehold(QStringLiteral("h")).where(DocumentKey::Account, QStringLiteral("a1"))
                       .where(DocumentKey::Category, QStringLiteral("c1")));
    };
    // Returns a write for the row at this index. The index is captured by value, since the
    // parameter is gone when the write runs later from the table.
    const auto note = [&](int index) {
        return [&, index](Ledger &l) { l.db.patch(txns, l.own[index], {{QStringLiteral("note"), QStringLiteral("n")}}); };
    };
    // own[3] is a2's row of 4 March, so this moves a row that neither the reads of a1 nor the
    // balances by account depend on.
    const Write recategorise = [&](Ledger &l) { l.db.patch(txns, l.own[3], {{QStringLiteral("categoryId"), QStringLiteral("c2")}}); };
    // The bulk form of the same change: setText takes a query, the field, the text to replace and
    // the new one, so the store changes many rows without a patch for each.
    const Write moveCategory = [&](Ledger &l) {
        l.db.setText(DocumentQuery::from(txns).inHousehold(QStringLiteral("h")).where(DocumentKey::Category, QStringLiteral("c1")),
                     {QStringLiteral("categoryId"), QStringLiteral("c1"), QStringLiteral("c2")});
    };
    // Replaces the cleared text of one row by its id. An index below zero stands for the split
    // row, which is not among "own".
    const auto cleared = [&](int index) {
        return [&, index](Ledger &l) {
            l.db.setText(txns, {index < 0 ? l.split : l.own[index]},
                         {QStringLiteral("clearedStatus"), QStringLiteral("cleared"), QStringLiteral("reconciled")});
        };
    };
    // Only the split row is found here, by its c9 line. A bulk change to that row has to meet this
    // read although the field changed has nothing to do with categories.
    const Read c9Rows = [&](Ledger &l) {
        l.db.select(DocumentQuery::from(txns).inHousehold(QStringLiteral("h")).where(DocumentKey::Category, QStringLiteral("c9")));
    };
    // "meets" is what both ways of comparing must answer: true where the write can change the
    // read's result, false where running the query again would be wasted.
    struct Case {
        const char *name;
        Read read;
        Write write;
        bool meets;
    };
    // Traced on the page of three: note(8) touches 9 March, which is on the page; a new row of 2
    // March sorts below it and changes nothing; one of 20 March pushes a row off. Moving own[1]
    // from the 2nd to the 9th counts because of where the row ends up, so a write is held against
    // a read by its state before and its state after.
    const std::vector<Case> cases = {
        {"a page and a row on it", newestThree, note(8), true},
        {"a page and an older row", newestThree, [&](Ledger &l) { l.db.insert(txns, in("h", "2025-03-02")); }, false},
        {"a page and a newer row", newestThree, [&](Ledger &l) { l.db.insert(txns, in("h", "2025-03-20")); }, true},
        {"a page and the row after it", newestThree, [&](Ledger &l) { l.db.remove(txns, l.own[6]); }, true},
        {"a page and a row moved onto it", newestThree,
         [&](Ledger &l) { l.db.patch(txns, l.own[1], {{QStringLiteral("date"), QStringLiteral("2025-03-09")}}); }, true},
        {"a page and the neighbours' row", newestThree,
         [&](Ledger &l) { l.db.patch(txns, l.neighbours, {{QStringLiteral("note"), QStringLiteral("n")}}); }, false},
        {"a month and a row of another", february, [&](Ledger &l) { l.db.insert(txns, in("h", "2025-03-03")); }, false},
        {"a month and a row moved into it", february,
         [&](Ledger &l) { l.db.patch(txns, l.own[0], {{QStringLiteral("date"), QStringLiteral("2025-02-27")}}); }, true},
        {"a document and another one", fifth, note(5), false},
        {"a document and itself", fifth, note(4), true},
        {"balances and a row of any day", balances, [&](Ledger &l) { l.db.insert(txns, in("h", "2019-01-01")); }, true},
        {"balances and the neighbours' row", balances, [&](Ledger &l) { l.db.insert(txns, in("g", "2025-03-01")); }, false},
        {"balances and a note", balances, note(3), false},
        {"balances and an amount", balances,
         [&](Ledger &l) { l.db.patch(txns, l.own[3], {{QStringLiteral("amount"), -99}}); }, true},
        {"balances and a category", balances, recategorise, false},
        {"balances and a category moved in bulk", balances, moveCategory, false},
        {"sums by category and a category", categorySums, recategorise, true},
        {"sums by category and a category moved in bulk", categorySums, moveCategory, true},
        {"an account's days and another account's row on them", a1Late, note(5), false},
        {"an account's days and its row on them", a1Late, note(6), true},
        {"an account's days and its row of an earlier day", a1Late, note(0), false},
        {"an account's days and a row moved to it", a1Late,
         [&](Ledger &l) { l.db.patch(txns, l.own[5], {{QStringLiteral("accountId"), QStringLiteral("a1")}}); }, true},
        {"an account's days and a row moved away from it", a1Late,
         [&](Ledger &l) { l.db.patch(txns, l.own[6], {{QStringLiteral("accountId"), QStringLiteral("a2")}}); }, true},
        {"an account's days and a new row of another account", a1Late,
         [&](Ledger &l) { l.db.insert(txns, {{QStringLiteral("householdId"), QStringLiteral("h")}, {QStringLiteral("accountId"), QStringLiteral("a2")},
                                              {QStringLiteral("date"), QStringLiteral("2025-03-07")}}); }, false},
        {"an account's category and another account's row of it", a1Category,
         [&](Ledger &l) { l.db.patch(txns, l.own[5], {{QStringLiteral("amount"), -99}}); }, false},
        {"an account's category and another account's row moved out of it", a1Category, recategorise, false},
        {"an account's category and its row moved out of it", a1Category,
         [&](Ledger &l) { l.db.patch(txns, l.own[2], {{QStringLiteral("categoryId"), QStringLiteral("c2")}}); }, true},
        {"an account's days and its row's text replaced in bulk", a1Late, cleared(6), true},
        {"an account's days and another account's text replaced in bulk", a1Late, cleared(5), false},
        {"balances and a text replaced in bulk", balances, cleared(3), false},
        {"a category's rows and a split row's text replaced in bulk", c9Rows, cleared(-1), true},
        {"a category's rows and another category's text replaced in bulk", c9Rows, cleared(3), false},
        {"a count by status and a category", pendingCount, recategorise, false},
        {"a count by status and a status", pendingCount,
         [&](Ledger &l) { l.db.patch(txns, l.own[3], {{QStringLiteral("reviewStatus"), QStringLiteral("pending")}}); }, true},
    };
    // Each write alone, and among a hundred of the neighbours' rows over every day around it,
    // where the commit's writes are sorted by key before the reads are held against them.
    for (const bool crowded : {false, true})
        for (const auto &c : cases) {
            Ledger ledger;
            makeLedger(ledger);
            ReadSet reads;
            {
                // Records into "reads" for as long as it lives. It ends before the commit, so
                // whatever the write itself looks up is not taken for something the query read.
                const LocalDocumentStore::ReadScope scope(ledger.db, reads);
                c.read(ledger);
            }
            const auto commit = ledger.db.transact([&] {
                // These rows use the same account and category ids as our own household, on days
                // from 1 February to 1 April 2025. Nothing but the household tells them apart, so
                // a comparison that forgot it would answer true here.
                for (int n = 0; crowded && n < 100; ++n)
                    ledger.db.insert(txns, {{QStringLiteral("householdId"), QStringLiteral("g")}, {QStringLiteral("accountId"), QStringLiteral("a1")},
                                            {QStringLiteral("categoryId"), QStringLiteral("c%1").arg(n % 10)},
                                            {QStringLiteral("date"), QDate(2025, 2, 1).addDays(n % 60).toString(Qt::ISODate)}});
                c.write(ledger);
                return true;
            });
            // A commit time is there only if the transaction went through; without it the writes
            // would say nothing about the case.
            ASSERT_TRUE(commit.ts) << c.name;
            // The same question asked twice: write by write, and through the index sorted by key
            // that is built for many reads. The two must agree on each case, crowded or not.
            EXPECT_EQ(meets(reads, commit.writes), c.meets) << c.name << (crowded ? " (crowded)" : "");
            EXPECT_EQ(WriteIndex(commit.writes).meets(reads), c.meets) << c.name << (crowded ? " (crowded)" : "");
        }
}

// A text replaced in bulk leaves the body as the writer wrote it but for that value, and
// leaves the rows whose field holds anything else alone.
TEST(LocalDocumentStore, ATextReplacedInBulkReadsAsAPatchOfItWould)
{
    // Two rows start out equal; one is changed by patch and one by setText, and in the end they
    // must be the same document.
    const QString txns = QStringLiteral("transactions"), field = QStringLiteral("clearedStatus");
    LocalDocumentStore db;
    // Values whose text is easily changed by decoding and writing again: 1e16 lies past 2^53,
    // where doubles no longer hold every whole number, 0.0006 is small, and the description has an
    // accent, quotes, a backslash, a tab and a character outside the basic plane.
    const QJsonObject row{{QStringLiteral("householdId"), QStringLiteral("h")}, {QStringLiteral("accountId"), QStringLiteral("a1")},
                          {QStringLiteral("amount"), -12.5}, {QStringLiteral("big"), 1e16}, {QStringLiteral("tiny"), 0.0006},
                          {QStringLiteral("description"), QStringLiteral("caf\u00e9 \"quoted\" \\ tab\t \U0001F600")},
                          {QStringLiteral("tagIds"), QJsonArray{QStringLiteral("t1"), QStringLiteral("t2")}},
                          {QStringLiteral("date"), QStringLiteral("2025-03-01")}, {field, QStringLiteral("cleared")}};
    QJsonObject bare = row;
    bare.remove(field);
    const QString viaPatch = db.insert(txns, row), inBulk = db.insert(txns, row), other = db.insert(txns, row), uncleared = db.insert(txns, bare);
    // Puts a number where the others hold a text, so this row must not be taken for a match.
    db.patch(txns, other, {{field, 5}});
    db.patch(txns, viaPatch, {{field, QStringLiteral("reconciled")}});
    // Four ids go in and 1 comes back. One row holds the number 5, one lacks the field and one id
    // does not exist; each of these is passed over without failing the call.
    EXPECT_EQ(db.setText(txns, {inBulk, other, uncleared, QStringLiteral("missing")}, {field, QStringLiteral("cleared"), QStringLiteral("reconciled")}),
              1);
    const auto body = [&](const QString &id) {
        std::string text;
        // Reads the stored text itself. Going through get() would decode it, and two different
        // spellings of a number could then look the same.
        db.withConnection([&](SqliteConnection &c) {
            SqliteStatement &s = c.cached("SELECT body FROM documents WHERE id = ?");
            s.bind(1, id);
            if (s.step() == SqliteStatement::Step::Row)
                text = s.bytes(0).toByteArray().toStdString();
            // The statement is cached on the connection and used again for the next id, so it must
            // be reset; an open one would also hold its read of the database open.
            s.reset();
        });
        return text;
    };
    QJsonObject patched = db.get(txns, viaPatch).value(), bulk = db.get(txns, inBulk).value();
    EXPECT_EQ(bulk.value(field).toString(), QStringLiteral("reconciled"));
    // The writer's text of the document as inserted with the new value (a number past 2^53 is
    // kept as it was written, not as a decoded copy would write it).
    QJsonObject written = row;
    // The expected body is built from the row as inserted, with the id and creation time the store
    // gave it, so it shows what one direct write of the new value would have stored.
    written.insert(field, QStringLiteral("reconciled"));
    written.insert(QStringLiteral("_id"), inBulk);
    written.insert(QStringLiteral("_creationTime"), bulk.value(QStringLiteral("_creationTime")));
    EXPECT_EQ(body(inBulk), jsonText(written)) << "the body as the writer writes it";
    // Two rows inserted one after the other differ in these fields by nature, so they are dropped
    // before the rest is compared.
    for (const char *system : {"_id", "_creationTime"}) {
        patched.remove(QLatin1String(system));
        bulk.remove(QLatin1String(system));
    }
    EXPECT_EQ(bulk, patched);
    EXPECT_EQ(db.get(txns, other).value().value(field), QJsonValue(5)) << "not a text: left alone";

    // A field a key or the text index is made of: the documents are found by the new value.
    const QString reviewed = db.insert(txns, row);
    // The row has no reviewStatus yet, so nothing matches and 0 comes back. Only once the patch
    // has set it to "pending" does the same call change one row.
    EXPECT_EQ(db.setText(txns, {reviewed}, {QStringLiteral("reviewStatus"), QStringLiteral("pending"), QStringLiteral("reviewed")}), 0);
    db.patch(txns, reviewed, {{QStringLiteral("reviewStatus"), QStringLiteral("pending")}});
    EXPECT_EQ(db.setText(txns, {reviewed}, {QStringLiteral("reviewStatus"), QStringLiteral("pending"), QStringLiteral("reviewed")}), 1);
    // Finding it by status shows that the bulk change moved the key column along with the body;
    // the search for "bakery" below shows the same for the text index.
    EXPECT_EQ(db.count(DocumentQuery::from(txns).inHousehold(QStringLiteral("h")).where(DocumentKey::Status, QStringLiteral("reviewed"))), 1);
    EXPECT_EQ(db.setText(txns, {reviewed}, {QStringLiteral("description"), row.value(QStringLiteral("description")).toString(),
                                            QStringLiteral("Harbor bakery")}),
              1);
    EXPECT_EQ(db.count(DocumentQuery::from(txns).inHousehold(QStringLiteral("h")).matching({QStringLiteral("bakery"), {}, {}, {}, {}})), 1);
}

// Many documents rewritten together leave what a patch of each leaves: the same bodies, key
// columns, category lines and writes told to watchers; those outside the scope (another
// household's, a hidden account's) are left as they were.
TEST(LocalDocumentStore, ARewriteLeavesWhatAPatchOfEachLeaves)
{
    const QString txns = QStringLiteral("transactions");
    const auto text = [](const char *t) { return QString::fromUtf8(t); };
    const QJsonObject decision{{text("version"), 1}, {text("source"), text("explicit_rule")}, {text("resolution"), text("automatic")}};
    // A null in these fields stands for "remove this field", as the rewrite below spells out. The
    // split's lines and flag therefore go away when a row is filed under one category.
    const QJsonObject refiled{{text("categoryId"), text("c2")}, {text("reviewStatus"), text("reviewed")}, {text("categorizationDecision"), decision},
                              {text("categoryLines"), QJsonValue::Null}, {text("isCategorySplit"), QJsonValue::Null}};
    // Returns a copy of the first object with the second laid over it, so "base" and "refiled"
    // stay as they are from case to case.
    const auto with = [](QJsonObject o, const QJsonObject &more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            o.insert(it.key(), it.value());
        return o;
    };
    const QJsonObject base{{text("householdId"), text("h")}, {text("accountId"), text("a1")}, {text("categoryId"), text("c1")},
                           {text("date"), text("2025-03-04")}, {text("month"), text("2025-03")}, {text("type"), text("Expense")},
                           {text("amount"), -20.5}, {text("description"), text("Corner Bistro")}, {text("reviewStatus"), text("pending")}};
    // "row" is the document before, "fields" the patch, and "inScope" says whether the rewrite may
    // touch it at all.
    struct Case {
        const char *name;
        QJsonObject row, fields;
        bool inScope;
    };
    // The split's lines, -15.5 and -5, add up to the base amount of -20.5, so it is a consistent
    // row before it is made whole. Its lines have to disappear from the table of lines, and one
    // row has no category at all before the change. The last two rows lie outside the scope, one
    // by household and one by account.
    const std::vector<Case> cases = {
        {"moved and reviewed", base, with(refiled, {{text("type"), text("Expense")}}), true},
        {"a split made whole", with(base, {{text("isCategorySplit"), true},
                                           {text("categoryLines"), QJsonArray{QJsonObject{{text("categoryId"), text("c1")}, {text("amount"), -15.5}},
                                                                              QJsonObject{{text("categoryId"), text("c3")}, {text("amount"), -5}}}}}),
         refiled, true},
        {"already in the target and reviewed", with(base, {{text("categoryId"), text("c2")}, {text("reviewStatus"), text("reviewed")}}), refiled,
         true},
        {"income now", with(base, {{text("amount"), 40}, {text("merchantName"), text(" Payroll ")}}),
         with(refiled, {{text("categoryId"), text("c4")}, {text("type"), text("Income")}}), true},
        {"without a category", [&] { QJsonObject o = base; o.remove(text("categoryId")); return o; }(), refiled, true},
        {"as a transfer", base, {{text("type"), text("Transfer")}, {text("categoryLines"), QJsonArray()}, {text("isCategorySplit"), false}}, true},
        {"the neighbours'", with(base, {{text("householdId"), text("g")}}), refiled, false},
        {"of a hidden account", with(base, {{text("accountId"), text("a9")}}), refiled, false},
    };
    // Both stores get the same fixed time; with real clocks the creation times would differ and
    // the bodies could not be compared.
    const auto fixed = [] { return 1741000000000.0; };
    LocalDocumentStore perRow, together;
    perRow.setClock(fixed);
    together.setClock(fixed);
    std::vector<QString> ids, expected;
    // Inserts the same rows into both stores. "ids" is filled anew for the second and then used on
    // both, so this counts on two new stores giving equal ids to equal inserts.
    for (auto *db : {&perRow, &together})
        db->transact([&] {
            ids.clear();
            for (const auto &c : cases)
                ids.push_back(db->insert(txns, c.row));
            return true;
        });
    // The filter applied by rewrite(): our household, without account a9. The rows that go by hand
    // into the other store are chosen by inScope, so the two have to agree.
    const DocumentQuery scope = DocumentQuery::from(txns).inHousehold(text("h")).outsideAccounts({text("a9")});
    const auto patched = perRow.transact([&] {
        // Only rows in scope are patched, and their ids are what the rewrite must report as
        // written.
        for (std::size_t i = 0; i < cases.size(); ++i)
            if (cases[i].inScope) {
                perRow.patch(txns, ids[i], cases[i].fields);
                expected.push_back(ids[i]);
            }
        return true;
    });
    std::vector<QString> written;
    const auto rewritten = together.transact([&] {
        std::vector<LocalDocumentStore::Rewrite> rows;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const QJsonObject before = together.get(txns, ids[i]).value();
            QJsonObject after = before;
            // Applies the fields as a patch would, with null removing the key. The casts to void
            // give both branches one type, since remove() and insert() return different things.
            for (auto f = cases[i].fields.begin(); f != cases[i].fields.end(); ++f)
                f.value().isNull() ? void(after.remove(f.key())) : void(after.insert(f.key(), f.value()));
            // Rows out of scope are handed over too, with a changed "after". Leaving them alone is
            // up to the rewrite, not to its caller.
            rows.push_back({before, after});
        }
        written = together.rewrite(scope, rows);
        return true;
    });
    ASSERT_TRUE(patched.ts && rewritten.ts);
    // "expected" stays in the order of insertion, so the comparison also counts on ids sorting in
    // the order they were made.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, expected);
    const auto rowsOf = [](LocalDocumentStore &db, const char *sql, int columns) {
        std::vector<QStringList> out;
        db.withConnection([&](SqliteConnection &c) {
            SqliteStatement &s = c.cached(sql);
            while (s.step() == SqliteStatement::Step::Row) {
                QStringList row;
                for (int i = 0; i < columns; ++i)
                    row.append(s.isNull(i) ? QStringLiteral("<null>") : s.text(i));
                // A null column gets a text of its own, so that a null in one store and an empty
                // text in the other do not pass for equal.
                out.push_back(row);
            }
            s.reset();
        });
        return out;
    };
    // The number beside each statement is its count of columns and has to follow the select list
    // when a column is added. Both are ordered, since the rows are compared one against one.
    const std::pair<const char *, int> tables[] = {
        {"SELECT id, tbl, household, account, category, day, status, person, amount, ref, body FROM documents ORDER BY id", 11},
        {"SELECT tbl, household, category, day, id, account, amount, kind, merchant, cents, first FROM document_lines ORDER BY id, category", 11}};
    for (const auto &[sql, columns] : tables) {
        const auto want = rowsOf(perRow, sql, columns), got = rowsOf(together, sql, columns);
        // Ends the test on different row counts, since the loop below indexes both lists by the
        // first one's size.
        ASSERT_EQ(got.size(), want.size()) << sql;
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(got[i], want[i]) << sql << " row " << i;
    }
    // Watchers hear of the same writes.
    const auto sorted = [](WriteSet writes) {
        // The two ways may report their writes in a different order, so both are sorted by id.
        // Each write here changes a document that existed, so "before" is there to be read.
        std::sort(writes.begin(), writes.end(), [](const DocumentWrite &a, const DocumentWrite &b) { return a.before->id < b.before->id; });
        return writes;
    };
    const WriteSet want = sorted(patched.writes), got = sorted(rewritten.writes);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].table, want[i].table);
        // Watchers decide what to run again from the states before and after a write; a rewrite
        // that left out or altered either would leave some queries stale.
        EXPECT_EQ(got[i].before, want[i].before) << i;
        EXPECT_EQ(got[i].after, want[i].after) << i;
    }
    // Last, the documents as a reader gets them, those out of scope included, which must be
    // untouched in both stores.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(together.get(txns, ids[i]), perRow.get(txns, ids[i])) << cases[i].name;
}

// A change reaches the document and the keys it is found by: one that keeps the keys rewrites
// the body alone, one that moves a key moves the document, whether patched or replaced.
TEST(LocalDocumentStore, AChangedDocumentIsFoundByTheKeysItHasNow)
{
    const QString txns = QStringLiteral("transactions");
    const QJsonObject original{{QStringLiteral("householdId"), QStringLiteral("h")}, {QStringLiteral("accountId"), QStringLiteral("a1")},
                               {QStringLiteral("categoryId"), QStringLiteral("c1")}, {QStringLiteral("date"), QStringLiteral("2025-03-01")},
                               {QStringLiteral("reviewStatus"), QStringLiteral("pending")}, {QStringLiteral("amount"), -5},
                               {QStringLiteral("note"), QStringLiteral("old")}};
    // "key" is the index looked through, and "before" and "after" are the row's values in it.
    // Equal values mean that the change leaves that key where it was.
    struct Case {
        const char *name;
        QJsonObject change;
        DocumentKey key;
        const char *before, *after;
        bool replace = false;
    };
    const std::vector<Case> cases = {
        {"a note", {{QStringLiteral("note"), QStringLiteral("new")}}, DocumentKey::Account, "a1", "a1"},
        {"an amount", {{QStringLiteral("amount"), -9}}, DocumentKey::Account, "a1", "a1"},
        {"an account", {{QStringLiteral("accountId"), QStringLiteral("a2")}}, DocumentKey::Account, "a1", "a2"},
        {"a category", {{QStringLiteral("categoryId"), QStringLiteral("c2")}}, DocumentKey::Category, "c1", "c2"},
        {"a day", {{QStringLiteral("date"), QStringLiteral("2025-03-09")}}, DocumentKey::Day, "2025-03-01", "2025-03-09"},
        {"a status", {{QStringLiteral("reviewStatus"), QStringLiteral("reviewed")}}, DocumentKey::Status, "pending", "reviewed"},
        {"a replaced note", {{QStringLiteral("note"), QStringLiteral("new")}}, DocumentKey::Category, "c1", "c1", true},
        {"a replaced category", {{QStringLiteral("categoryId"), QStringLiteral("c3")}}, DocumentKey::Category, "c1", "c3", true},
    };
    for (const auto &c : cases) {
        LocalDocumentStore db;
        const QString id = db.insert(txns, original);
        // Starts from the stored document, so the id and creation time are in it as well;
        // replace() is given this whole object, while patch() gets just the change.
        QJsonObject expected = db.get(txns, id).value();
        for (auto it = c.change.begin(); it != c.change.end(); ++it)
            expected.insert(it.key(), it.value());
        const auto commit = db.transact([&] { return c.replace ? db.replace(txns, id, expected) : db.patch(txns, id, c.change); });
        ASSERT_TRUE(commit.ts) << c.name;
        const auto by = [&](const char *value) {
            return db.select(DocumentQuery::from(txns).inHousehold(QStringLiteral("h")).where(c.key, QLatin1String(value)));
        };
        // Found exactly once under the new value and equal to the expected document, so the body
        // and the key column have moved together.
        EXPECT_EQ(by(c.after), QList<QJsonObject>{expected}) << c.name;
        // Where the key did not change, the old value is the new one and must still find the row,
        // so the check for nothing left behind is made only for a key that moved.
        if (qstrcmp(c.before, c.after) != 0) {
            EXPECT_TRUE(by(c.before).isEmpty()) << c.name;
        }
        // The sums have to follow as well. There is one row, so one account total: -9 after the
        // change of amount and -5 in the other cases.
        const auto totals = sums::totals(db, DocumentQuery::from(txns).inHousehold(QStringLiteral("h")), DocumentKey::Account);
        ASSERT_EQ(totals.size(), 1u) << c.name;
        EXPECT_EQ(totals.front().amount, expected.value(QStringLiteral("amount")).toDouble()) << c.name;
    }
}

// Sums by bucket: a day goes to the first end on or after it, a day past the last end and a
// bucket without documents give nothing, and the household and the accounts left out hold.
TEST(LocalDocumentStore, SumsByBucketTakeEachDayToTheFirstEndOnOrAfterIt)
{
    LocalDocumentStore db;
    const QString txns = QStringLiteral("transactions");
    // The amounts are powers of two, so a total shows which rows are in it: 3 can only be 1 and 2.
    // Neither 16 (past the last end), 128 (the neighbours') nor 256 (the account left out) may be
    // part of a result.
    const struct {
        const char *household, *account, *day;
        double amount;
    } rows[] = {
        {"h", "a", "2025-01-10", 1},  {"h", "a", "2025-01-15", 2},   {"h", "a", "2025-01-16", 4}, {"h", "a", "2025-03-31", 8},
        {"h", "a", "2025-04-01", 16}, {"h", "b", "2025-01-31", 32},  {"h", "b", "2024-12-01", 64}, {"g", "a", "2025-01-10", 128},
        {"h", "x", "2025-01-10", 256},
    };
    db.transact([&] {
        for (const auto &r : rows)
            db.insert(txns, {{QStringLiteral("householdId"), QLatin1String(r.household)}, {QStringLiteral("accountId"), QLatin1String(r.account)},
                             {QStringLiteral("date"), QLatin1String(r.day)}, {QStringLiteral("amount"), r.amount}});
        return true;
    });
    // Ends in ascending order, each standing for the days after the one before it. The first
    // bucket has no lower limit, which is how the 64 of December 2024 lands in the one ending on
    // 15 January.
    const auto sums = sums::bucketTotalsByAccount(db, DocumentQuery::from(txns).inHousehold(QStringLiteral("h")).outsideAccounts({QStringLiteral("x")}),
                                               {QStringLiteral("2025-01-15"), QStringLiteral("2025-01-31"), QStringLiteral("2025-02-28"),
                                                QStringLiteral("2025-03-31")});
    // Compared unsorted, so the order by account and then by bucket end is part of what is
    // checked.
    std::vector<std::tuple<QString, QString, double>> got;
    for (const auto &t : sums)
        got.emplace_back(t.key, t.thenKey, t.amount);
    // For account a: 1 and 2 fall on or before 15 January, the 4 of the 16th goes to the 31st, and
    // the 8 lies on the last end itself. No entry exists for 28 February, because no row falls
    // there.
    const std::vector<std::tuple<QString, QString, double>> expected{
        {QStringLiteral("a"), QStringLiteral("2025-01-15"), 3.0}, {QStringLiteral("a"), QStringLiteral("2025-01-31"), 4.0},
        {QStringLiteral("a"), QStringLiteral("2025-03-31"), 8.0}, {QStringLiteral("b"), QStringLiteral("2025-01-15"), 64.0},
        {QStringLiteral("b"), QStringLiteral("2025-01-31"), 32.0}};
    EXPECT_EQ(got, expected);
}

// A search pages its matches newest first, page after page and within its household, whether
// they are few or many, for each way to match and for none, with an account left out or not,
// across a day of more matches than a page holds.
TEST(LocalDocumentStore, ASearchPagesItsMatchesNewestFirstFewOrMany)
{
    const QString txns = QStringLiteral("transactions");
    LocalDocumentStore db;
    db.transact([&] {
        // Three rows a day over 400 days, from January 2024 into February 2025. Of these 1200, 12
        // say "Rare Bird" and 1188 "SHOP", 24 carry tag t1 and 4 cost 12.34, so the cases have
        // both few and many matches to page through.
        for (int i = 0; i < 1200; ++i) {
            QJsonObject row{{QStringLiteral("householdId"), QStringLiteral("h")},
                            {QStringLiteral("accountId"), i % 7 ? QStringLiteral("a") : QStringLiteral("x")},
                            {QStringLiteral("categoryId"), i % 2 ? QStringLiteral("c") : QStringLiteral("many")},
                            {QStringLiteral("date"), QDate(2024, 1, 1).addDays(i / 3).toString(Qt::ISODate)},
                            {QStringLiteral("amount"), i % 300 ? -1.0 - i : -12.34},
                            {QStringLiteral("description"), i % 100 ? QStringLiteral("SHOP %1").arg(i) : QStringLiteral("Rare Bird %1").arg(i)}};
            // Tagged rows are every fiftieth, and every second one of them is a "Rare Bird" too;
            // the case of a tag and a text thus has rows that match on both counts and must still
            // come once.
            if (i % 50 == 0)
                row.insert(QStringLiteral("tagIds"), QJsonArray{QStringLiteral("t1")});
            db.insert(txns, row);
        }
        // Sixty on one day, in the middle of the rest.
        for (int i = 0; i < 60; ++i)
            db.insert(txns, {{QStringLiteral("householdId"), QStringLiteral("h")}, {QStringLiteral("accountId"), i % 4 ? QStringLiteral("a") : QStringLiteral("x")},
                             {QStringLiteral("date"), QStringLiteral("2024-06-01")}, {QStringLiteral("amount"), -12.34},
                             {QStringLiteral("description"), QStringLiteral("Shop on a busy day %1").arg(i)},
                             {QStringLiteral("tagIds"), QJsonArray{QStringLiteral("t1"), QStringLiteral("t2")}}});
        // A row of the neighbours that fits the rare text, lies among the newest days and must not
        // show up in any result.
        db.insert(txns, {{QStringLiteral("householdId"), QStringLiteral("g")}, {QStringLiteral("date"), QStringLiteral("2025-01-01")},
                         {QStringLiteral("description"), QStringLiteral("rare bird")}, {QStringLiteral("accountId"), QStringLiteral("x")}});
        return true;
    });
    // The parts of a match stand in the order text, accounts, categories, tags and amount in
    // cents; an unused part is left empty.
    const auto text = [](const char *t) { return TextMatch{QString::fromLatin1(t), {}, {}, {}, std::nullopt}; };
    // The cases hold references to these two lists, so the lists have to be declared before the
    // table and outlive it.
    const std::vector<QString> none, leavingX{QStringLiteral("x")};
    const struct {
        const char *name;
        TextMatch match;
        const std::vector<QString> &outside;
        bool inCategory = false; // the query holds category "c" besides
    } cases[] = {
        {"a text many rows hold", text("shop"), none},
        {"a text many rows hold, an account left out", text("shop"), leavingX},
        {"a text few rows hold, in another case", text("RARE"), none},
        {"a text of two characters", text("p 1"), leavingX},
        {"a text too short for trigrams", text("SH"), leavingX},
        {"no match", text("no such shop"), none},
        {"a tag", {QString(), {}, {}, {QStringLiteral("t1")}, std::nullopt}, none},
        {"a tag, an account left out", {QString(), {}, {}, {QStringLiteral("t1")}, std::nullopt}, leavingX},
        {"a tag and a text", {QStringLiteral("bird"), {}, {}, {QStringLiteral("t1")}, std::nullopt}, leavingX},
        {"two tags some rows carry both of", {QString(), {}, {}, {QStringLiteral("t2"), QStringLiteral("t1")}, std::nullopt}, none},
        {"two accounts and a category", {QString(), {QStringLiteral("x"), QStringLiteral("a")}, {QStringLiteral("many")}, {}, std::nullopt}, none},
        {"an account", {QString(), {QStringLiteral("x")}, {}, {}, std::nullopt}, none},
        {"a category many rows hold", {QString(), {}, {QStringLiteral("many")}, {}, std::nullopt}, leavingX},
        {"an amount, with a text", {QStringLiteral("bird"), {}, {}, {}, 1234}, none},
        {"an amount, an account left out", {QString(), {}, {}, {}, 1234}, leavingX},
        {"a text many rows hold, in a category", text("shop"), leavingX, true},
        {"a text few rows hold, in a category", text("rare"), none, true},
    };
    // The rule for a match, written out plainly as the measure for the store's search: one part
    // that fits is enough. A row with tag t1 and no "bird" in its text therefore belongs to the
    // case of a tag and a text.
    const auto holds = [](const TextMatch &m, const QJsonObject &row) {
        const QString description = row.value(QStringLiteral("description")).toString().toLower();
        const auto among = [](const std::vector<QString> &ids, const QJsonValue &value) {
            // A row has one account and one category but a list of tags, so the same helper looks
            // into an array or compares a single text.
            return std::any_of(ids.begin(), ids.end(), [&](const QString &id) {
                return value.isArray() ? value.toArray().contains(id) : value.toString() == id;
            });
        };
        // Case is ignored for texts. Amounts are compared without their sign and in whole cents:
        // -12.34 gives 1234, and the rounding is needed because 12.34 times 100 need not come out
        // exact in binary.
        return (!m.text.isEmpty() && description.contains(m.text.toLower())) || among(m.tags, row.value(QStringLiteral("tagIds")))
            || among(m.accounts, row.value(QStringLiteral("accountId"))) || among(m.categories, row.value(QStringLiteral("categoryId")))
            || (m.cents && std::llround(std::abs(row.value(QStringLiteral("amount")).toDouble()) * 100) == *m.cents);
    };
    for (const auto &c : cases) {
        // The household, the account left out and the category narrow the query, unlike the parts
        // of the match, of which one suffices.
        auto all = DocumentQuery::from(txns).inHousehold(QStringLiteral("h"));
        if (!c.outside.empty())
            all.outsideAccounts(c.outside);
        if (c.inCategory)
            all.where(DocumentKey::Category, QStringLiteral("c"));
        QList<QJsonObject> expected;
        for (const auto &row : db.select(all))
            if (holds(c.match, row))
                expected.append(row);
        // Newest day first and, within a day, the higher id first. Without the second rule the
        // order inside the busy day would be open and the pages could not be compared.
        std::sort(expected.begin(), expected.end(), [](const QJsonObject &a, const QJsonObject &b) {
            const QString da = a.value(QStringLiteral("date")).toString(), dbb = b.value(QStringLiteral("date")).toString();
            return da != dbb ? da > dbb : a.value(QStringLiteral("_id")).toString() > b.value(QStringLiteral("_id")).toString();
        });
        QStringList want, got;
        for (const auto &row : expected)
            want.append(row.value(QStringLiteral("_id")).toString());
        std::optional<PagePosition> after;
        // The limit ends the loop if a page keeps saying that more follow. The largest case,
        // "shop", has 1188 + 60 = 1248 matches and takes 50 pages of 25, so the limit is well out
        // of the way.
        for (int pages = 0; pages < 100; ++pages) {
            // Works on a copy, because narrowing a query changes the object itself, as the lines
            // above do with "all"; otherwise each page would add its match to the last one's.
            const auto page = db.page(DocumentQuery(all).matching(c.match).continueAfter(after), 25);
            for (const auto &row : page.rows)
                got.append(row.value(QStringLiteral("_id")).toString());
            if (!page.hasMore)
                break;
            // The position is day and id together. On 1 June 2024 there are 63 shop rows, more
            // than two pages' worth, so a position made of the day alone would skip or repeat some
            // of them.
            after = PagePosition{page.rows.last().value(QStringLiteral("date")).toString(), page.rows.last().value(QStringLiteral("_id")).toString()};
        }
        EXPECT_EQ(got, want) << c.name << ": " << want.size() << " matches";
    }
}

// Cents by bucket come to what each day's rows add up to, whichever part the kept sums by month
// give (whole months inside a bucket) and whichever the days (months a bucket end cuts), for
// month ends, weeks, ends in the middle of months and buckets of several months; an amount that
// is not whole cents is still rounded on its own.
TEST(LocalDocumentStore, CentsByBucketAreTheDaysSumsWhereverTheMonthsSumsStandIn)
{
    const QString txns = QStringLiteral("transactions");
    // One row a day for 400 days, from 1 January 2024 to 3 February 2025. The usual amounts run
    // from -8.25 to 7.75 in steps of one, whole cents that doubles hold exactly, so only the odd
    // row can bring rounding into play.
    const auto build = [&](LocalDocumentStore &db, bool withOdd) {
        db.transact([&] {
            for (int i = 0; i < 400; ++i) {
                const QDate day = QDate(2024, 1, 1).addDays(i);
                // The odd row is day 77, 18 March 2024, with 1.005. As a double that lies just
                // under 1.005, so times 100 it rounds to 100 cents, not 101.
                db.insert(txns, {{QStringLiteral("householdId"), QStringLiteral("h")},
                                 {QStringLiteral("accountId"), i % 3 ? QStringLiteral("a") : QStringLiteral("b")},
                                 {QStringLiteral("date"), day.toString(Qt::ISODate)},
                                 {QStringLiteral("amount"), withOdd && i == 77 ? 1.005 : double(i % 17) - 8.25}});
            }
            // A large amount of the neighbours in the middle of a month; if the sums by month
            // forgot the household, it would stand out at once.
            db.insert(txns, {{QStringLiteral("householdId"), QStringLiteral("g")}, {QStringLiteral("accountId"), QStringLiteral("a")},
                             {QStringLiteral("date"), QStringLiteral("2024-03-03")}, {QStringLiteral("amount"), 1000.0}});
            return true;
        });
    };
    // A step of 0 means month ends: from any day it goes to the last day of the following month.
    // From 1 January 2024 the next end is 29 February, so that bucket takes 2 January to 29
    // February: January cut by the first end and February whole.
    const auto days = [](QDate from, QDate to, int step) {
        QStringList ends;
        for (QDate d = from; d <= to; d = step ? d.addDays(step) : QDate(d.year(), d.month(), 1).addMonths(2).addDays(-1))
            ends.append(d.toString(Qt::ISODate));
        return ends;
    };
    // The month ends close with 3 February 2025, the last day that has a row. The third list
    // starts before the first row and ends after the last, with whole months as well as cut ones
    // inside its buckets.
    const struct {
        const char *name;
        QStringList ends;
    } cases[] = {
        {"month ends, a day into the history", days(QDate(2024, 1, 1), QDate(2025, 1, 31), 0) << QStringLiteral("2025-02-03")},
        {"weeks", days(QDate(2024, 2, 10), QDate(2024, 6, 1), 7)},
        {"middles of months and several months",
         {QStringLiteral("2023-12-15"), QStringLiteral("2024-01-15"), QStringLiteral("2024-05-31"), QStringLiteral("2024-06-01"),
          QStringLiteral("2024-09-14"), QStringLiteral("2024-12-31"), QStringLiteral("2025-06-30")}},
    };
    // Both runs share the cases. The second has one amount that is not whole cents, for which a
    // sum rounded at the end could differ from rounding each row.
    for (const bool withOdd : {false, true}) {
        LocalDocumentStore db;
        build(db, withOdd);
        const auto household = DocumentQuery::from(txns).inHousehold(QStringLiteral("h"));
        for (const auto &c : cases) {
            std::map<std::pair<QString, QString>, qint64> expected, got;
            for (const auto &t : db.select(household)) {
                const QString day = t.value(QStringLiteral("date")).toString();
                // Finds the first end on or after the day, which works on texts because ISO dates
                // sort as dates do. Days up to and including the first end belong to no bucket
                // here: the first end just opens the range, unlike in the test of
                // bucketTotalsByAccount above.
                const auto end = std::lower_bound(c.ends.begin(), c.ends.end(), day);
                if (end != c.ends.begin() && end != c.ends.end())
                    expected[{t.value(QStringLiteral("accountId")).toString(), *end}] += std::llround(t.value(QStringLiteral("amount")).toDouble() * 100);
            }
            for (const auto &t : sums::bucketCentsByAccount(db, household, c.ends))
                got[{t.key, t.thenKey}] += qint64(t.amount);
            // An account whose rows cancel out in a bucket may appear as 0 on one side and be
            // missing on the other; both mean the same, so zeros go from both before comparing.
            std::erase_if(expected, [](const auto &e) { return e.second == 0; });
            std::erase_if(got, [](const auto &e) { return e.second == 0; });
            EXPECT_EQ(got, expected) << c.name << (withOdd ? ", with an odd amount" : "");
        }
    }
}

// After a commit only the subscriptions whose reads meet its writes run again, and a value
// equal to the one a client has is not sent again.
// A text longer than a frame goes out in frames, and Qt's sockets refuse one whose character of
// two bytes straddles a frame's end (they close with 1007, and the client tries again for ever):
// a long answer and a long argument get through whichever character ends the first frame.
TEST(LocalSyncServer, LongTextsGetThroughWhicheverCharacterEndsAFrame)
{
    LocalBackend::Options options;
    // Without the demo data the one category inserted here is the only one, so the first entry of
    // the answer must be it.
    options.seedDemo = false;
    options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15));
    LocalBackend backend(options);
    ASSERT_TRUE(backend.start());
    QString category;
    backend.server().write([&] {
        auto &db = backend.store();
        const QString household = db.insert(QStringLiteral("households"), {{QStringLiteral("name"), QStringLiteral("Ours")}});
        db.insert(QStringLiteral("members"), {{QStringLiteral("householdId"), household}, {QStringLiteral("userId"), QStringLiteral("ada")},
                                              {QStringLiteral("role"), QStringLiteral("owner")}});
        category = db.insert(QStringLiteral("categories"), {{QStringLiteral("householdId"), household}, {QStringLiteral("name"), QStringLiteral("x")},
                                                            {QStringLiteral("type"), QStringLiteral("Expense")}});
    });
    fixture::LoopbackMember member(backend.deploymentUrl(), backend.tokens(), QStringLiteral("ada"));
    ASSERT_TRUE(member.signIn());
    // Far past a frame in characters of two bytes, and the same a byte later: one of the two
    // splits a character at the frame's end.
    const QString wide(300'000, QChar(0xE9));
    for (const QString &name : {wide, QLatin1Char('a') + wide}) {
        SCOPED_TRACE(name.size());
        // Written straight into the store, since categories:updateCategory refuses a name of this
        // length; this way the long text travels from the server to the client.
        backend.server().write([&] { backend.store().patch(QStringLiteral("categories"), category, {{QStringLiteral("name"), name}}); });
        const auto answer = member.query("categories:getCategories");
        ASSERT_TRUE(answer && *answer) << "no answer";
        EXPECT_EQ((**answer).toArray().first().toObject().value(QStringLiteral("name")).toString(), name);
        // Refused for its length, but answered.
        EXPECT_TRUE(member.mutate("categories:updateCategory", {{QStringLiteral("categoryId"), category}, {QStringLiteral("name"), name}}))
            << "no answer to a long argument";
    }
}

// Counts query runs on the server and values at the clients separately, because a query can run
// again without its result being sent.
TEST(LocalSyncServer, ACommitRerunsOnlyTheQueriesItTouches)
{
    LocalBackend::Options options;
    options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15), fenlark::testing::kRunning);
    LocalBackend backend(options);
    ASSERT_TRUE(backend.start());
    backend.server().write([&] {
        auto &db = backend.store();
        const QString demo = db.documents(QStringLiteral("households")).first().value(QStringLiteral("_id")).toString();
        const QString neighbours = db.insert(QStringLiteral("households"), {{QStringLiteral("name"), QStringLiteral("Neighbours")}});
        // ada joins the demo household and bo the new one, so one write can be watched from both
        // sides.
        for (const auto &[user, household] : {std::pair{QStringLiteral("ada"), demo}, std::pair{QStringLiteral("bo"), neighbours}})
            db.insert(QStringLiteral("members"), {{QStringLiteral("householdId"), household},
                                                  {QStringLiteral("userId"), user},
                                                  {QStringLiteral("role"), QStringLiteral("owner")}});
        // Gives bo's page a row to show, of a household that ada's write must not touch.
        db.insert(QStringLiteral("transactions"), {{QStringLiteral("householdId"), neighbours}, {QStringLiteral("date"), QStringLiteral("2025-03-01")}});
    });
    fixture::LoopbackMember ada(backend.deploymentUrl(), backend.tokens(), QStringLiteral("ada"));
    fixture::LoopbackMember bo(backend.deploymentUrl(), backend.tokens(), QStringLiteral("bo"));
    ASSERT_TRUE(ada.signIn() && bo.signIn());
    const std::string page = R"({"paginationOpts":{"numItems":5,"cursor":null}})";
    std::vector<QString> adaPages;
    int boValues = 0, categoryValues = 0;
    QObject context;
    // Hands the JSON through as text, so the test sees what was sent and does not depend on a
    // decoder for each function.
    const auto decode = [](std::string_view json) -> Expected<QString, std::string> { return QString::fromUtf8(json.data(), qsizetype(json.size())); };
    auto adaPage = ada.client->subscribe<QString>("transactions:getTransactions", page, decode, &context,
                                                  [&](Expected<QString, realtime::ClientError> v) { adaPages.push_back(v.value()); });
    auto adaCategories = ada.client->subscribe<QString>("categories:getCategories", "{}", decode, &context,
                                                        [&](Expected<QString, realtime::ClientError>) { ++categoryValues; });
    auto boPage = bo.client->subscribe<QString>("transactions:getTransactions", page, decode, &context,
                                                [&](Expected<QString, realtime::ClientError>) { ++boValues; });
    // Each subscription gets its first value before anything is counted; a run still under way
    // would otherwise be charged to the edit below.
    ASSERT_TRUE(waitFor([&] { return adaPages.size() == 1 && categoryValues == 1 && boValues == 1; }));
    const QString newest = QJsonDocument::fromJson(adaPages[0].toUtf8()).object().value(QStringLiteral("page")).toArray()
                               .at(0).toObject().value(QStringLiteral("_id")).toString();

    // Later counts are taken relative to this one, since signing in and subscribing have run
    // queries already.
    const int runs = backend.server().queryRuns();
    const QJsonObject edit{{QStringLiteral("transactionId"), newest}, {QStringLiteral("note"), QStringLiteral("picnic")}};
    ASSERT_TRUE(ada.mutate("transactions:updateTransaction", edit).value());
    // Three subscriptions are open and one runs: ada's categories read another table, and bo's
    // page reads another household.
    EXPECT_EQ(backend.server().queryRuns(), runs + 1) << "only the page of the household it wrote to";
    // Not waited for: the page with the new note has to be at the client by the time the
    // mutation's answer is.
    ASSERT_EQ(adaPages.size(), 2u);
    EXPECT_TRUE(adaPages[1].contains(QStringLiteral("picnic")));

    // The same write again changes nothing the client holds: the page runs but is not sent.
    ASSERT_TRUE(ada.mutate("transactions:updateTransaction", edit).value());
    EXPECT_EQ(backend.server().queryRuns(), runs + 2);
    // Everything sent to either client before these round trips has arrived by now.
    ASSERT_TRUE(bo.mutate("activity:heartbeat").value());
    // That nothing was sent cannot be waited for directly. A round trip by each client sets a
    // point in the stream by which a value sent earlier would have been counted.
    ASSERT_TRUE(ada.mutate("activity:heartbeat").value());
    EXPECT_EQ(adaPages.size(), 2u);
    EXPECT_EQ(categoryValues, 1);
    EXPECT_EQ(boValues, 1);
    EXPECT_NE(backend.server().thread(), QThread::currentThread()) << "the server runs on the backend's own thread";
}

// A burst of commits under the app's twenty live queries: each query runs again a few times, not
// once a commit; every mutation's answer comes with its write in the values the client holds;
// and the values the burst ends on are what a fresh read gives.
TEST(LocalSyncServer, ABurstOfCommitsRerunsEachQueryAFewTimesAndKeepsReadYourWrites)
{
    LocalBackend::Options options;
    options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15), fenlark::testing::kRunning);
    LocalBackend backend(options);
    ASSERT_TRUE(backend.start());
    // The live queries read as ada, so she needs her membership before signing in and subscribing.
    makeAdaTheDemoOwner(backend);
    fixture::LoopbackMember ada(backend.deploymentUrl(), backend.tokens(), QStringLiteral("ada"));
    ASSERT_TRUE(ada.signIn());
    fixture::LiveQueries live(ada);
    ASSERT_TRUE(live.allArrived());
    ASSERT_EQ(live.size(), 20u);
    constexpr std::size_t kPage = 2; // the page of 20
    // The page is picked by its place in the fixture's list, so its arguments are checked here; a
    // reordered list fails at this line and not in the parsing below.
    ASSERT_EQ(live.query(kPage).args, R"({"paginationOpts":{"numItems":20,"cursor":null}})");
    // Reads the notes from the value the client holds at this moment, without asking the server,
    // which is what a screen would show.
    const auto notesOnPage = [&] {
        std::map<QString, QString> notes;
        const auto rows = QJsonDocument::fromJson(live.value(kPage).toUtf8()).object().value(QStringLiteral("page")).toArray();
        for (const auto &row : rows)
            notes[row.toObject().value(QStringLiteral("_id")).toString()] = row.toObject().value(QStringLiteral("note")).toString();
        return notes;
    };
    std::vector<QString> ids;
    for (const auto &[id, note] : notesOnPage())
        ids.push_back(id);
    ASSERT_EQ(ids.size(), 20u);

    // 300 edits spread over 20 rows give each row 15. The first row, for example, gets the bursts
    // 0, 20, 40 and so on up to 280.
    constexpr int kBurst = 300;
    const int runs = backend.server().queryRuns();
    int answered = 0;
    std::vector<QString> unseen;
    for (int i = 0; i < kBurst; ++i) {
        const QString id = ids[std::size_t(i) % ids.size()];
        const QJsonObject edit{{QStringLiteral("transactionId"), id}, {QStringLiteral("note"), QStringLiteral("burst %1").arg(i)}};
        // send() does not wait for an answer, so the commits pile up as they would under real
        // load. The callback keeps its own copies of the number and the id, as the loop has moved
        // on by then.
        ada.send("transactions:updateTransaction", edit, [&, i, id](fixture::LoopbackMember::Result r) {
            ++answered;
            EXPECT_TRUE(r) << i;
            // Its own write or a later one to the same row, never an earlier state.
            const QString note = notesOnPage()[id];
            // Takes the number after the six characters of "burst ". For edit 20 a note of "burst
            // 40" is fine, because a later edit may already be in, but "burst 0" would mean that
            // the answer overtook its own write. Failures are collected here and reported once at
            // the end.
            if (!note.startsWith(QStringLiteral("burst ")) || note.mid(6).toInt() < i)
                unseen.push_back(QStringLiteral("%1 saw \"%2\"").arg(i).arg(note));
        });
    }
    ASSERT_TRUE(fixture::LoopbackMember::wait([&] { return answered == kBurst; }));
    // front() is read only when the check fails, since the message after an EXPECT is built just
    // for a failure; the list is not empty then.
    EXPECT_TRUE(unseen.empty()) << unseen.front().toStdString();
    const int reruns = backend.server().queryRuns() - runs;
    // Allows ten runs for each of the twenty queries, 200 in all, against the 6000 of a run per
    // commit. The room is there because how the commits bunch together depends on timing.
    EXPECT_LE(reruns, 20 * 10) << "one run per query per commit would be " << 20 * kBurst;

    // A second connection of the same person reads the final state from scratch. If a rerun had
    // been dropped, the first client would still hold an older value than this one.
    fixture::LoopbackMember fresh(backend.deploymentUrl(), backend.tokens(), QStringLiteral("ada"));
    ASSERT_TRUE(fresh.signIn());
    fixture::LiveQueries again(fresh);
    ASSERT_TRUE(again.allArrived());
    for (std::size_t i = 0; i < live.size(); ++i)
        EXPECT_EQ(live.value(i), again.value(i)) << live.query(i).name << " " << live.query(i).args;
    // A failed query is kept as a text starting with "error". Two clients with the same error
    // would pass the comparison above, so it is ruled out separately.
    for (std::size_t i = 0; i < live.size(); ++i)
        EXPECT_FALSE(live.value(i).startsWith(QStringLiteral("error"))) << live.query(i).name << ": " << live.value(i).toStdString();
}

// A writer of a run of commits that has no further one to make says so: the queries its commits
// touched run and go out then, not after the rest the pacing keeps for the next commit.
TEST(LocalSyncServer, AWriterThatPausesHasTheQueriesItTouchedSentAtOnce)
{
    LocalBackend::Options options;
    options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15), fenlark::testing::kRunning);
    LocalBackend backend(options);
    ASSERT_TRUE(backend.start());
    auto &db = backend.store();
    const QString demo = makeAdaTheDemoOwner(backend);
    fixture::LoopbackMember ada(backend.deploymentUrl(), backend.tokens(), QStringLiteral("ada"));
    ASSERT_TRUE(ada.signIn());
    fixture::LiveQueries live(ada);
    ASSERT_TRUE(live.allArrived());
    constexpr std::size_t kPage = 2; // the page of 20
    // Takes a row that is on the page, so the write below is sure to touch at least that live
    // query.
    const auto row = QJsonDocument::fromJson(live.value(kPage).toUtf8()).object().value(QStringLiteral("page")).toArray().first().toObject();
    const QString id = row.value(QStringLiteral("_id")).toString();

    // On the server's thread, so that no flush it queued can run in between.
    int owed = 0, sent = 0, untouched = 0;
    // Runs the whole block in one turn of the server's thread while this thread waits, so the
    // variables captured by reference stay valid. Blocking like this would deadlock if the server
    // lived on the calling thread.
    QMetaObject::invokeMethod(
        &backend.server(),
        [&] {
            backend.server().write([&] { db.patch(QStringLiteral("transactions"), id, {{QStringLiteral("note"), QStringLiteral("paused")}}); });
            // Read after the commit and before the pause: the runs between this count and the next
            // belong to writesPaused() alone.
            owed = backend.server().queryRuns();
            backend.server().writesPaused();
            sent = backend.server().queryRuns();
            // Said a second time with no commit in between, which must cost nothing: the first
            // call has settled what was owed.
            backend.server().writesPaused();
            untouched = backend.server().queryRuns();
        },
        Qt::BlockingQueuedConnection);
    EXPECT_GT(sent, owed) << "the queries the write touched ran when it paused";
    EXPECT_EQ(untouched, sent) << "nothing was owed the second time";
    // Having run is not enough, the client must get the value too. The quotes belong to the
    // search, so it is the whole note that is matched and not a part of some other text.
    EXPECT_TRUE(fixture::LoopbackMember::wait([&] { return live.value(kPage).contains(QStringLiteral("\"paused\"")); }));
}

// A writer whose next commit comes right behind says so: what its run makes stale waits for the
// run's pause, since each commit would make it stale again, while a client's mutation in between
// still comes back with its write in the values the client holds.
TEST(LocalSyncServer, ARunOfCommitsKeepsItsRerunsForItsPauseButNotAMutationsAnswer)
{
    LocalBackend::Options options;
    options.clock = fenlark::testing::clockAt(QDate(2025, 3, 15), fenlark::testing::kRunning);
    LocalBackend backend(options);
    ASSERT_TRUE(backend.start());
    auto &db = backend.store();
    makeAdaTheDemoOwner(backend);
    fixture::LoopbackMember ada(backend.deploymentUrl(), backend.tokens(), QStringLiteral("ada"));
    ASSERT_TRUE(ada.signIn());
    fixture::LiveQueries live(ada);
    ASSERT_TRUE(live.allArrived());
    constexpr std::size_t kPage = 2; // the page of 20
    const auto rows = QJsonDocument::fromJson(live.value(kPage).toUtf8()).object().value(QStringLiteral("page")).toArray();
    // Two rows of the same page: the run writes to the first and the client's mutation to the
    // second, so each change can be recognised by itself in the page.
    const QString first = rows.at(0).toObject().value(QStringLiteral("_id")).toString();
    const QString second = rows.at(1).toObject().value(QStringLiteral("_id")).toString();
    // Commits by way of the store, as a writer inside the backend does, and not as a client's
    // mutation; no client is waiting for an answer to it.
    const auto note = [&](const QString &id, const QString &text) {
        backend.server().write([&] { db.patch(QStringLiteral("transactions"), id, {{QStringLiteral("note"), text}}); });
    };

    // Each call a turn of the server's thread: the flushes the one before queued have run by then.
    const auto onServer = [&](const std::function<void()> &work) { QMetaObject::invokeMethod(&backend.server(), work, Qt::BlockingQueuedConnection); };
    int before = 0, held = 0;
    // Three commits, each followed by the word that more will come. If that were not honoured, a
    // commit here would queue a flush that runs once this turn is over.
    onServer([&] {
        before = backend.server().queryRuns();
        for (const QString &text : {QStringLiteral("run 1"), QStringLiteral("run 2"), QStringLiteral("run 3")}) {
            note(first, text);
            backend.server().writesFollow();
        }
    });
    // Has to be a turn of its own: a flush queued during the run could not run before that turn
    // ended, so counting inside it would prove nothing.
    onServer([&] { held = backend.server().queryRuns(); });
    EXPECT_EQ(held, before) << "the run's commits re-ran nothing before it paused";

    // Arrives while the run's reruns are still held back. The page it changes is stale from the
    // run as well and has to go out now, with the answer, without waiting for the pause.
    const auto answer = ada.mutate("transactions:updateTransaction",
                                   {{QStringLiteral("transactionId"), second}, {QStringLiteral("note"), QStringLiteral("by hand")}});
    ASSERT_TRUE(answer && *answer);
    // Looked at directly and not waited for, because the point is that the value is there together
    // with the answer.
    EXPECT_TRUE(live.value(kPage).contains(QStringLiteral("\"by hand\""))) << "the mutation came back with its write";

    int paused = 0;
    onServer([&] {
        // One more commit, so that something is owed for certain: the mutation may already have
        // settled what the first three left open.
        note(first, QStringLiteral("run 4"));
        const int owed = backend.server().queryRuns();
        backend.server().writesPaused();
        // The count of runs caused by the pause alone, taken in the same turn as the commit so
        // that no flush can slip in between.
        paused = backend.server().queryRuns() - owed;
    });
    EXPECT_GT(paused, 0) << "the queries the run touched ran when it paused";
    EXPECT_TRUE(fixture::LoopbackMember::wait([&] { return live.value(kPage).contains(QStringLiteral("\"run 4\"")); }));
}
