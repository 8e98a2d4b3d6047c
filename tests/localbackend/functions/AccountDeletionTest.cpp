// An account's deletion over loopback: scheduled by its owner, nothing goes before the date, and
// once the backend's clock is past it (at the next start, or by the running backend's timed
// work) no row of the SQLite file names the person or anything that was theirs alone, while the
// member they shared a household with keeps that household's data. A cancel keeps everything.
#include "LoopbackMember.h"
#include "SyncWire.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/functions/assistant/ReplyScheduler.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/SqliteConnection.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QRegularExpression>
#include <QTimeZone>
#include <QTemporaryDir>

#include <chrono>

namespace fenlark::localbackend {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using fixture::LoopbackMember;

// Thirty days, or 720 hours. The receipt gives its date in milliseconds, so the test converts this
// to 2,592,000,000 before comparing.
constexpr auto kGrace = std::chrono::hours(24 * 30);

// Runs a real backend on a temporary folder with a clock that moves only when a test advances it.
// People sign up over the wire, further rows are put straight into the store, and the tests then
// pass the deletion date by restarting or by running the timed work. The folder and the clock
// outlive each backend, so data and time carry over a restart. The search of the raw file closes
// the backend and therefore comes last in a test.
class AccountDeletionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        start();
    }

    // Every start uses the same folder and the same clock object. The demo is not seeded, so the
    // database holds what the tests themselves create and what the backend makes for them.
    void start()
    {
        LocalBackend::Options options;
        options.dataFolder = dir.path();
        options.seedDemo = false;
        options.clock = clock;
        backend = std::make_unique<LocalBackend>(options);
        ASSERT_TRUE(backend->start());
    }

    void restart()
    {
        // The old backend is destroyed before the new one is built. Assigning over it would
        // construct the second while the first still had the same database open.
        backend.reset();
        start();
    }

    // Signs up over the wire, as the app's sign-in sheet does, and sets up a household of one's own.
    QString signUp(const QString &email, const QString &first)
    {
        wire::WireClient wire(backend->deploymentUrl());
        EXPECT_TRUE(wire.open());
        wire.sendConnect(u"signup-"_s + first);
        // The sign-up has no signed-in member yet, so it goes out as a raw action with request id
        // 0, on a connection of its own that ends with this function.
        wire.sendCall("Action", 0, u"auth:signUp"_s,
                      {{u"email"_s, email}, {u"password"_s, u"correct horse battery"_s}, {u"firstName"_s, first}});
        // No reply becomes an empty object, whose missing success flag reads as false and fails
        // the check below.
        const QJsonObject reply = wire.next().value_or(QJsonObject());
        EXPECT_TRUE(reply.value(u"success"_s).toBool()) << first.toStdString();
        const QString userId = reply.value(u"result"_s).toObject().value(u"user"_s).toObject().value(u"id"_s).toString();
        auto member = signedIn(userId);
        // The sign-up answers with the user's id alone as far as this helper reads it; the
        // household comes from this second call, made as the new user. Its id is kept so that
        // tests can tell a person's own household from a shared one.
        household[userId] = ok(member->mutate("myFunctions:ensureUserHasOrganization", {{u"userName"_s, first}})).toString();
        return userId;
    }

    // Address and tokens come from the backend running now. The tests drop their members before a
    // restart and would have to sign in again afterwards.
    std::unique_ptr<LoopbackMember> signedIn(const QString &userId)
    {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), userId);
        EXPECT_TRUE(m->signIn());
        return m;
    }

    // Tells three outcomes apart: no answer at all, a refusal with its message, and a value. The
    // first two are recorded as failures and give a null value, so the test goes on without
    // dereferencing anything empty.
    static QJsonValue ok(const std::optional<LoopbackMember::Result> &result)
    {
        EXPECT_TRUE(result && *result) << (result && !*result ? result->error().message : std::string("no answer"));
        return result && *result ? **result : QJsonValue();
    }

    // Asks the current backend on each use, because a reference kept over a restart would point
    // into a destroyed store.
    LocalDocumentStore &db() { return backend->store(); }
    // Goes around the app's functions and their checks, which lets a test write rows in another
    // person's name or linked in whatever way it needs.
    QString put(const QString &table, QJsonObject doc) { return db().insert(table, doc); }

    // Every document of the database, by id.
    QHash<QString, QJsonObject> everything()
    {
        QHash<QString, QJsonObject> out;
        for (const QString &table : db().tables())
            for (const auto &doc : db().documents(table))
                out.insert(doc.value(u"_id"_s).toString(), doc);
        return out;
    }

    // The rows of every table of the SQLite file, each column as text, that hold one of `needles`
    // as a whole word: "table: row".
    QStringList rowsNaming(const QStringList &needles)
    {
        // The path has to be read before the backend is dropped on the next line. From there on
        // the backend pointer is null, so neither the store nor a member can be used after this
        // call.
        const QString path = backend->databasePath();
        backend.reset();
        QStringList quoted;
        // Escaped because the needles include e-mail addresses, where an unescaped dot would match
        // any character.
        for (const QString &n : needles)
            quoted << QRegularExpression::escape(n);
        const QRegularExpression pattern(u"(?<![\\w@.])(%1)(?![\\w@])"_s.arg(quoted.join(u'|')));
        auto opened = SqliteConnection::open(path, SqliteConnection::Mode::ReadWrite);
        EXPECT_TRUE(opened.has_value());
        QStringList found;
        if (!opened)
            return found;
        SqliteConnection &sql = **opened;
        QStringList tables;
        // Takes the table names from SQLite's own schema and not from the store, so a table the
        // store doesn't list is searched as well.
        SqliteStatement list = sql.prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
        while (list.step() == SqliteStatement::Step::Row)
            tables << list.text(0);
        // Guards the result: with no tables to search, the list of finds would be empty and look
        // like a complete deletion.
        EXPECT_GT(tables.size(), 5);
        for (const QString &table : tables) {
            QStringList columns;
            SqliteStatement info = sql.prepare("PRAGMA table_info(\"" + table.toStdString() + "\")");
            while (info.step() == SqliteStatement::Step::Row)
                columns << u"coalesce(CAST(\"%1\" AS TEXT), '')"_s.arg(info.text(1));
            // A table that reports no columns would give a SELECT with nothing to select, which is
            // a syntax error.
            if (columns.isEmpty())
                continue;
            // The separator keeps neighbouring columns apart. Joined directly, the end of one
            // value and the start of the next would form one word and the boundary test in the
            // pattern would miss a needle there.
            SqliteStatement rows = sql.prepare(u"SELECT %1 FROM \"%2\""_s.arg(columns.join(u" || ' | ' || "_s), table).toStdString());
            SqliteStatement::Step step;
            while ((step = rows.step()) == SqliteStatement::Step::Row) {
                const QString row = rows.text(0);
                // The match runs over the full row; the cut to 300 characters shortens just the
                // failure message.
                if (pattern.match(row).hasMatch())
                    found << table + u": "_s + row.left(300);
            }
            // The loop ends on anything that is not a row, an error included. Checking for Done
            // keeps a table read halfway from passing as searched.
            EXPECT_EQ(step, SqliteStatement::Step::Done) << table.toStdString();
        }
        return found;
    }

    QTemporaryDir dir;
    std::shared_ptr<platform::ManualClock> clock =
        std::make_shared<platform::ManualClock>(QDateTime(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc()));
    std::unique_ptr<LocalBackend> backend;
    QHash<QString, QString> household; // each person's own household
};

TEST_F(AccountDeletionTest, PastTheDateNothingOfThePersonStaysAndTheSharedHouseholdKeepsItsData)
{
    const QString ada = signUp(u"ada@example.com"_s, u"Ada"_s);
    const QString ben = signUp(u"ben@example.com"_s, u"Ben"_s);
    const QString own = household[ada], bens = household[ben];
    // A household Ada made and Ben joined.
    const QString home = put(u"households"_s, {{u"name"_s, u"Ada's home"_s}});
    put(u"members"_s, {{u"householdId"_s, home}, {u"userId"_s, ada}, {u"role"_s, u"owner"_s}});
    // Ben starts as a plain member. After Ada is gone the same row must say owner, which is how
    // the handover is seen.
    const QString benInHome = put(u"members"_s, {{u"householdId"_s, home}, {u"userId"_s, ben}, {u"role"_s, u"member"_s}});

    // Ada's own household: a bank link and its account, a transaction, a budget, a goal with a
    // contribution, a category, an invitation she sent.
    const QString ownLink = put(u"plaidItems"_s, {{u"householdId"_s, own}, {u"institutionName"_s, u"First Bank"_s}, {u"status"_s, u"active"_s}});
    put(u"plaidPendingAccounts"_s, {{u"householdId"_s, own}, {u"itemId"_s, ownLink}, {u"name"_s, u"Card"_s}});
    // Tied to the bank link through the connection id, as a synced account is, so both sides of
    // the link have to go.
    const QString ownAccount = put(u"accounts"_s, {{u"householdId"_s, own}, {u"name"_s, u"Everyday"_s}, {u"type"_s, u"Checking"_s}, {u"syncProvider"_s, u"plaid"_s},
                                                   {u"externalConnectionId"_s, ownLink}});
    const QString groceries = put(u"categories"_s, {{u"householdId"_s, own}, {u"name"_s, u"Groceries"_s}, {u"type"_s, u"Expense"_s}});
    const QString ownRow = put(u"transactions"_s, {{u"householdId"_s, own}, {u"accountId"_s, ownAccount}, {u"categoryId"_s, groceries},
                                                   {u"amount"_s, -42.5}, {u"date"_s, u"2025-03-02"_s}, {u"month"_s, u"2025-03"_s},
                                                   {u"description"_s, u"Corner shop"_s}, {u"reviewStatus"_s, u"reviewed"_s}});
    put(u"budgets"_s, {{u"householdId"_s, own}, {u"categoryId"_s, groceries}, {u"month"_s, u"2025-03"_s}, {u"amount"_s, 400.0}});
    const QString goal = put(u"savingsGoals"_s, {{u"householdId"_s, own}, {u"name"_s, u"Bike"_s}, {u"targetAmount"_s, 900.0}});
    put(u"savingsContributions"_s, {{u"householdId"_s, own}, {u"goalId"_s, goal}, {u"amount"_s, 50.0}, {u"type"_s, u"manual"_s}, {u"date"_s, u"2025-03-02"_s}});
    put(u"invitations"_s, {{u"householdId"_s, own}, {u"email"_s, u"cy@example.com"_s}, {u"status"_s, u"pending"_s}, {u"invitedBy"_s, ada}});

    // The shared household: Ben's account and rows stay; Ada's private account goes with its
    // history, a transfer from it names it no more, and the bank sign-in she made is revoked
    // while the account it fed stays, kept by hand.
    const QString joint = put(u"accounts"_s, {{u"householdId"_s, home}, {u"name"_s, u"Joint"_s}, {u"type"_s, u"Checking"_s}});
    // The link belongs to the shared household but names Ada as the one who connected it. The
    // account it feeds must outlive it.
    const QString adaLink = put(u"plaidItems"_s, {{u"householdId"_s, home}, {u"connectedByUserId"_s, ada}, {u"status"_s, u"active"_s}});
    const QString synced = put(u"accounts"_s, {{u"householdId"_s, home}, {u"name"_s, u"Joint card"_s}, {u"type"_s, u"Credit Card"_s}, {u"syncProvider"_s, u"plaid"_s},
                                               {u"externalConnectionId"_s, adaLink}});
    const QString secret = put(u"accounts"_s, {{u"householdId"_s, home}, {u"name"_s, u"Ada's own"_s}, {u"type"_s, u"Savings"_s}, {u"visibility"_s, u"private"_s},
                                               {u"ownerUserId"_s, ada}});
    const QString secretRow = put(u"transactions"_s, {{u"householdId"_s, home}, {u"accountId"_s, secret}, {u"amount"_s, -100.0},
                                                      {u"date"_s, u"2025-03-03"_s}, {u"month"_s, u"2025-03"_s}, {u"description"_s, u"To joint"_s}});
    put(u"accountValues"_s, {{u"householdId"_s, home}, {u"accountId"_s, secret}, {u"date"_s, u"2025-03-01"_s}, {u"value"_s, 2000.0}});
    // This row is on the joint account and so stays, yet it points at Ada's private account in two
    // fields: the linked transaction and the transfer account. Both must be cleared without
    // touching the rest.
    const QString jointRow = put(u"transactions"_s, {{u"householdId"_s, home}, {u"accountId"_s, joint}, {u"amount"_s, 100.0},
                                                     {u"date"_s, u"2025-03-03"_s}, {u"month"_s, u"2025-03"_s}, {u"description"_s, u"From Ada"_s},
                                                     {u"linkedTransactionId"_s, secretRow}, {u"transferAccountId"_s, secret}});
    const QString benRow = put(u"transactions"_s, {{u"householdId"_s, home}, {u"accountId"_s, joint}, {u"amount"_s, -30.0},
                                                   {u"date"_s, u"2025-03-04"_s}, {u"month"_s, u"2025-03"_s}, {u"description"_s, u"Market"_s}});
    const QString homeGroceries = put(u"categories"_s, {{u"householdId"_s, home}, {u"name"_s, u"Groceries"_s}, {u"type"_s, u"Expense"_s}});
    const QString jointBudget = put(u"budgets"_s, {{u"householdId"_s, home}, {u"categoryId"_s, homeGroceries}, {u"month"_s, u"2025-03"_s}, {u"amount"_s, 600.0}});
    // Same household, category and month as the joint budget of 600. The scope and the user id are
    // what set it apart: this one for 80 goes, the joint one stays.
    put(u"budgets"_s, {{u"householdId"_s, home}, {u"categoryId"_s, homeGroceries}, {u"month"_s, u"2025-03"_s}, {u"amount"_s, 80.0},
                       {u"scope"_s, u"personal"_s}, {u"userId"_s, ada}});
    // Asked by Ada about a row of Ben's. The question goes while the row it is about is compared
    // unchanged further down.
    const QString adaAsked = put(u"transactionQuestions"_s, {{u"householdId"_s, home}, {u"transactionId"_s, benRow}, {u"askedByUserId"_s, ada},
                                                             {u"askedByName"_s, u"Ada"_s}, {u"status"_s, u"open"_s}, {u"note"_s, u"What was this?"_s}});
    // Addressed to Ben but carrying the id of Ada's question. That id is among the needles, so the
    // notice may not be left pointing at it.
    put(u"notifications"_s, {{u"householdId"_s, home}, {u"userId"_s, ben}, {u"title"_s, u"Ada asked about a transaction"_s}, {u"questionId"_s, adaAsked}});
    const QString benNotice = put(u"notifications"_s, {{u"householdId"_s, home}, {u"userId"_s, ben}, {u"title"_s, u"Budget reached"_s}});
    // The other way round: Ben asks and Ada answers, so the document stays and loses the two
    // fields that say who answered.
    const QString benAsked = put(u"transactionQuestions"_s, {{u"householdId"_s, home}, {u"transactionId"_s, jointRow}, {u"askedByUserId"_s, ben},
                                                             {u"askedByName"_s, u"Ben"_s}, {u"status"_s, u"answered"_s}, {u"answer"_s, u"Rent share"_s},
                                                             {u"answeredByUserId"_s, ada}, {u"answeredByName"_s, u"Ada"_s}});
    // Ada's own records in it: the assistant's, notices, devices.
    const QString thread = put(u"intelligenceThreads"_s, {{u"householdId"_s, home}, {u"userId"_s, ada}, {u"title"_s, u"Groceries"_s}});
    // Messages carry the thread's id and cards the message's, neither a user id. The deletion has
    // to follow that chain from the thread, and the search needs the message's id listed by hand.
    const QString message = put(u"intelligenceMessages"_s, {{u"householdId"_s, home}, {u"threadId"_s, thread}, {u"role"_s, u"user"_s},
                                                            {u"text"_s, u"How much on groceries?"_s}, {u"status"_s, u"done"_s}});
    put(u"intelligenceCards"_s, {{u"householdId"_s, home}, {u"messageId"_s, message}, {u"kind"_s, u"chart"_s}});
    put(u"intelligenceMemories"_s, {{u"householdId"_s, home}, {u"userId"_s, ada}, {u"text"_s, u"Rent is due on the 1st"_s}});
    put(u"intelligenceReminders"_s, {{u"householdId"_s, home}, {u"userId"_s, ada}, {u"text"_s, u"Pay rent"_s}, {u"status"_s, u"scheduled"_s},
                                     {u"dueAt"_s, double(clock->nowMs() + 3600'000)}});
    const QString adaNotice = put(u"notifications"_s, {{u"householdId"_s, home}, {u"userId"_s, ada}, {u"title"_s, u"Reminder"_s}});
    put(u"notificationReceipts"_s, {{u"notificationId"_s, adaNotice}, {u"userId"_s, ada}, {u"readAt"_s, 1.0}});
    put(u"pushDevices"_s, {{u"householdId"_s, home}, {u"userId"_s, ada}, {u"deviceId"_s, u"desk"_s}, {u"token"_s, u"abc"_s}});
    // Ben invited Ada to his own household too.
    put(u"invitations"_s, {{u"householdId"_s, bens}, {u"email"_s, u"ada@example.com"_s}, {u"status"_s, u"pending"_s}, {u"invitedBy"_s, ben}});

    const auto before = everything();
    // Ids and the address, not first names: the shared household is called Ada's home and keeps
    // that name, so the word Ada may well remain. The loop below adds the id of each document in
    // her own household or with her user id.
    QStringList adas{ada, u"ada@example.com"_s, own, ownLink, ownAccount, ownRow, goal, groceries, adaLink, secret, secretRow, thread,
                     message, adaAsked};
    for (const auto &doc : before)
        if (doc.value(u"householdId"_s).toString() == own || doc.value(u"userId"_s).toString() == ada)
            adas << doc.value(u"_id"_s).toString();

    auto adaSignedIn = signedIn(ada);
    const QJsonObject receipt = ok(adaSignedIn->mutate("users:initiateAccountDeletion")).toObject();
    EXPECT_EQ(receipt.value(u"scheduledDeletionDate"_s).toDouble(), double(clock->nowMs() + std::chrono::milliseconds(kGrace).count()));
    // Dropped before the restart, since the connection belongs to the backend about to be
    // destroyed.
    adaSignedIn.reset();

    // One minute short of the thirty days. The restart gives the backend its chance to delete, and
    // her user row and her one transaction must still be there.
    clock->advance(kGrace - 1min);
    restart();
    EXPECT_TRUE(db().get(u"users"_s, ada)) << "nothing goes before the date";
    EXPECT_EQ(db().count(DocumentQuery::from(u"transactions"_s).inHousehold(own)), 1);

    // Two more minutes put the clock one minute past the date, and the restart is now what carries
    // out the deletion.
    clock->advance(2min);
    restart();
    const auto after = everything();
    // Ben's household and his own rows are as they were; those that named what went lost that alone.
    for (const QString &id : {ben, bens, joint, benRow, jointBudget, benNotice, homeGroceries, home})
        EXPECT_EQ(after.value(id), before.value(id)) << id.toStdString();
    // The expected row is the old one less two fields. Comparing whole documents also catches a
    // field changed or dropped by mistake.
    QJsonObject unlinked = before.value(jointRow);
    unlinked.remove(u"linkedTransactionId"_s);
    unlinked.remove(u"transferAccountId"_s);
    EXPECT_EQ(after.value(jointRow), unlinked);
    QJsonObject answered = before.value(benAsked);
    answered.remove(u"answeredByUserId"_s);
    answered.remove(u"answeredByName"_s);
    EXPECT_EQ(after.value(benAsked), answered) << "the answer stays, without who gave it";
    EXPECT_EQ(after.value(synced).value(u"name"_s).toString(), u"Joint card"_s);
    EXPECT_FALSE(after.value(synced).contains(u"syncProvider"_s)) << "kept by hand now";
    EXPECT_EQ(db().get(u"members"_s, benInHome)->value(u"role"_s).toString(), u"owner"_s)
        << "the owner's place goes to the member who stays";
    EXPECT_EQ(db().count(DocumentQuery::from(u"authSessions"_s).where(DocumentKey::Person, ben)), 1) << "his sign-in stays";

    // Closes the backend, so every check that needs the store stands above this line.
    const QStringList left = rowsNaming(adas);
    EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
}

TEST_F(AccountDeletionTest, ACancelKeepsEverythingAndTheRunningBackendDeletesWhatFallsDue)
{
    const QString ada = signUp(u"ada@example.com"_s, u"Ada"_s);
    const QString ben = signUp(u"ben@example.com"_s, u"Ben"_s);
    for (const QString &who : {ada, ben})
        put(u"transactions"_s, {{u"householdId"_s, household[who]}, {u"accountId"_s, u"acc_"_s + who}, {u"amount"_s, -5.0},
                                {u"date"_s, u"2025-03-01"_s}, {u"description"_s, u"Tea"_s}});
    auto adaSignedIn = signedIn(ada);
    auto benSignedIn = signedIn(ben);
    // Both are scheduled at the same clock time and so fall due together; the cancel is then the
    // one difference between them.
    ok(adaSignedIn->mutate("users:initiateAccountDeletion"));
    ok(benSignedIn->mutate("users:initiateAccountDeletion"));
    EXPECT_TRUE(ok(adaSignedIn->mutate("users:cancelAccountDeletion")).toObject().value(u"success"_s).toBool());
    QHash<QString, QJsonObject> adas;
    // Collected after the cancel, so the user row is compared in the state the cancel left it in.
    for (const auto &[id, doc] : everything().asKeyValueRange())
        if (id == ada || doc.value(u"householdId"_s).toString() == household[ada] || doc.value(u"userId"_s).toString() == ada)
            adas.insert(id, doc);
    // Keeps the comparison below from passing on an empty or nearly empty set.
    ASSERT_GE(adas.size(), 4);
    adaSignedIn.reset();
    benSignedIn.reset();

    // Exactly the thirty days and not a minute more: a deletion whose date equals the present time
    // already counts as due.
    clock->advance(kGrace);
    // Runs the timed work directly instead of waiting for it. The backend is not restarted here,
    // which sets this path apart from the one in the test above.
    backend->replies().sweep();
    // Looks the id up across all tables. A document that is gone falls back to an empty one and so
    // fails the comparison.
    for (const auto &[id, doc] : adas.asKeyValueRange())
        EXPECT_EQ(db().getAny(id).value_or(std::pair<QString, QJsonObject>()).second, doc) << id.toStdString();
    EXPECT_FALSE(db().get(u"users"_s, ben)) << "the timed work deletes what falls due while it runs";
    EXPECT_FALSE(db().get(u"households"_s, household[ben]));
    EXPECT_EQ(db().count(DocumentQuery::from(u"transactions"_s).inHousehold(household[ben])), 0);
    const QStringList left = rowsNaming({ben, u"ben@example.com"_s, household[ben]});
    EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
}

} // namespace
} // namespace fenlark::localbackend
