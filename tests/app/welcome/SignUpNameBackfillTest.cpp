/*
 * Checks which name update, if any, a sign-up event leads to, using a fake client and hand-fired
 * timers. An event sent through the fake makes the backfill read the current user, pause on a
 * timer while the created user isn't the one signed in, and then ask for an update whose callback
 * the test answers itself. Captured log lines show the decisions that leave no other trace. The
 * backfill has to be started before an event is sent, because a Qt signal isn't kept for a
 * listener that connects later.
 */
#include "app/welcome/SignUpNameBackfill.h"

#include "support/FakeTimers.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fenlark;
using namespace fenlark::app;
using auth::AuthSignUp;
using auth::AuthUser;
using auth::AuthUserUpdate;
using EventKind = SignUpNameClient::EventKind;

using fenlark::testing::FakeTimers;

namespace {

// Records calls instead of answering them. An update stays open until a test calls its stored
// done, so a test can look at the backfill while it is still waiting.
class FakeNamesClient : public SignUpNameClient
{
public:
    struct Update
    {
        QString userId;
        AuthUserUpdate update;
        Done done;
    };

    std::optional<AuthUser> currentUser() const override
    {
        // Counted even when there is no user, so a test can tell "never looked" from "looked and
        // found nobody". The counter is mutable because this method is const.
        ++userReads;
        return user;
    }
    void updateUser(const QString &userId, const AuthUserUpdate &update, Done done) override
    {
        // Nothing is answered here: tests later call done(true) for success or
        // done(Unexpected(text)) for a failure.
        updates.push_back({userId, update, std::move(done)});
    }
    // Tests check results straight after this call without running an event loop, so the backfill
    // has to react within the emission itself.
    void send(EventKind kind, const AuthSignUp &signUp) { Q_EMIT event(kind, signUp); }

    std::optional<AuthUser> user;
    mutable int userReads = 0;
    std::vector<Update> updates;
};

// The default created user has the same id as the default of user() below, so a test that leaves
// both alone has the right account signed in. Names are passed on untrimmed.
AuthSignUp signUp(const QString &first, const QString &last, std::optional<QString> createdUserId = QStringLiteral("user_1"))
{
    return AuthSignUp{QStringLiteral("su_1"), first, last, std::move(createdUserId)};
}

AuthUser user(const QString &first, const QString &last, const QString &id = QStringLiteral("user_1"))
{
    return AuthUser{id, first, last, QStringLiteral("robin@example.com")};
}

class SignUpNameBackfillTest : public ::testing::Test
{
protected:
    SignUpNameBackfillTest()
    {
        // Runs once all the members below are built, so the log capture is already in place when a
        // test body sends its first event.
        backfill.backfillSignUpName();
    }

    // The order matters: the backfill is built from the client and the timers, so they come first
    // and, as members are destroyed in reverse, also outlive it.
    FakeNamesClient client;
    FakeTimers timers;
    SignUpNameBackfill backfill{client, timers};
    LogCapture log{"fenlark.signup-name"};
};

} // namespace

TEST(SignUpNameBackfillDecisions, SendsOnlyTheTrimmedNamesTheCreatedUserLacks)
{
    struct Case
    {
        const char *name;
        AuthSignUp signUp;
        AuthUser user;
        // Without a value, the row expects that no update is sent at all.
        std::optional<AuthUserUpdate> sent;
        QString lastLine;
    };
    // A part of the name is sent where the user's own is blank after trimming and the sign-up's is
    // not. With "Robin" and " Ng " against a user who has just "Rob", the first name is left out
    // as nullopt and "Ng" is sent.
    const std::vector<Case> cases = {
        {"padded first name, no last name, unnamed user", signUp(QStringLiteral("  Robin \n"), QString()),
         user(QString(), QString()), AuthUserUpdate{QStringLiteral("Robin"), std::nullopt},
         QStringLiteral("backfilled name onto user user_1 (first: true, last: false)")},
        {"both names, unnamed user", signUp(QStringLiteral("Robin"), QStringLiteral("Ng")), user(QString(), QString()),
         AuthUserUpdate{QStringLiteral("Robin"), QStringLiteral("Ng")},
         QStringLiteral("backfilled name onto user user_1 (first: true, last: true)")},
        {"user has a first name only", signUp(QStringLiteral("Robin"), QStringLiteral(" Ng ")),
         user(QStringLiteral("Rob"), QString()), AuthUserUpdate{std::nullopt, QStringLiteral("Ng")},
         QStringLiteral("backfilled name onto user user_1 (first: false, last: true)")},
        {"user has a last name only", signUp(QStringLiteral("Robin"), QStringLiteral("Ng")),
         user(QString(), QStringLiteral("Ngu")), AuthUserUpdate{QStringLiteral("Robin"), std::nullopt},
         QStringLiteral("backfilled name onto user user_1 (first: true, last: false)")},
        {"blank user names count as missing", signUp(QStringLiteral("Robin"), QStringLiteral("Ng")),
         user(QStringLiteral("  "), QStringLiteral("\t")), AuthUserUpdate{QStringLiteral("Robin"), QStringLiteral("Ng")},
         QStringLiteral("backfilled name onto user user_1 (first: true, last: true)")},
        {"user already named", signUp(QStringLiteral("Robin"), QStringLiteral("Ng")),
         user(QStringLiteral("Rob"), QStringLiteral("Ngu")), std::nullopt,
         QStringLiteral("user already has a name; no backfill needed")},
        {"user lacks only what the sign-up does not carry", signUp(QStringLiteral("Robin"), QString()),
         user(QStringLiteral("Rob"), QString()), std::nullopt, QStringLiteral("user already has a name; no backfill needed")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is built anew for each row, so the update count and the log start empty.
        FakeNamesClient client;
        FakeTimers timers;
        SignUpNameBackfill backfill(client, timers);
        backfill.backfillSignUpName();
        LogCapture log("fenlark.signup-name");
        client.user = c.user;

        client.send(EventKind::SignUpCompleted, c.signUp);
        if (c.sent) {
            // An assertion that stops the test, because the lines below index the first update.
            ASSERT_EQ(client.updates.size(), 1u);
            EXPECT_EQ(client.updates[0].userId, QStringLiteral("user_1"));
            EXPECT_EQ(client.updates[0].update, *c.sent);
            EXPECT_FALSE(backfill.isIdle()); // waits for the update's answer
            client.updates[0].done(true);
        } else {
            EXPECT_TRUE(client.updates.empty());
        }
        EXPECT_TRUE(backfill.isIdle());
        EXPECT_TRUE(timers.pending().empty());
        // constFirst() and constLast() must not be called on an empty list.
        ASSERT_FALSE(log.texts().isEmpty());
        // 26 characters end inside the word "carries", before the first and last flags, which
        // differ from row to row.
        EXPECT_EQ(log.texts().constFirst().left(26), QStringLiteral("sign-up su_1 completed; ca"));
        EXPECT_EQ(log.texts().constLast(), c.lastLine);
    }
}

// Names that trim to nothing end the work before the user is looked up. The read count proves it;
// a missing update alone would also fit a user who already has a name.
TEST_F(SignUpNameBackfillTest, ASignUpWithoutNamesNeverReadsTheUser)
{
    client.user = user(QString(), QString());
    client.send(EventKind::SignUpCompleted, signUp(QStringLiteral("  "), QStringLiteral("\n")));
    EXPECT_EQ(client.userReads, 0);
    EXPECT_TRUE(client.updates.empty());
    EXPECT_EQ(log.texts(), (QStringList{QStringLiteral("sign-up su_1 completed; carries name: first=false last=false"),
                                        QStringLiteral("sign-up carried no name; nothing to backfill")}));
}

// An absent id and an empty one are treated alike, and neither starts a wait for a user to appear.
TEST_F(SignUpNameBackfillTest, ASignUpWithoutACreatedUserBackfillsNothing)
{
    // Whoever is signed in may be another account: its name must not change.
    for (const std::optional<QString> &createdUserId : {std::optional<QString>(), std::optional<QString>(QString())}) {
        // This user has no name, so a missing update can't be put down to there being nothing to
        // fill in.
        client.user = user(QString(), QString(), QStringLiteral("someone_else"));
        client.send(EventKind::SignUpCompleted, signUp(QStringLiteral("Robin"), QStringLiteral("Ng"), createdUserId));
        EXPECT_EQ(client.userReads, 0);
        EXPECT_TRUE(client.updates.empty());
        EXPECT_TRUE(timers.pending().empty());
        EXPECT_EQ(log.texts().constLast(), QStringLiteral("sign-up su_1 names no created user; skipping name backfill"));
    }
}

// A signed-in user with another id counts as "not there yet": the backfill keeps checking up to
// its limit and then gives up with a warning.
TEST_F(SignUpNameBackfillTest, AnotherSignedInAccountIsWaitedOutAndLeftAlone)
{
    client.user = user(QString(), QString(), QStringLiteral("someone_else"));
    client.send(EventKind::SignUpCompleted, signUp(QStringLiteral("Robin"), QStringLiteral("Ng")));

    int pauses = 0;
    while (!timers.pending().empty()) {
        EXPECT_EQ(timers.pending(), (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(250)}));
        timers.fireNext();
        ++pauses;
        // A backfill that never gave up would otherwise keep this loop running forever.
        ASSERT_LE(pauses, 100);
    }
    // Equal counts mean that a pause follows the last check too: the first check comes with the
    // event, before any pause, so n checks and n pauses end on a pause.
    EXPECT_EQ(pauses, SignUpNameBackfill::userChecks);
    EXPECT_EQ(client.userReads, SignUpNameBackfill::userChecks);
    EXPECT_TRUE(client.updates.empty());
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().first, QtWarningMsg);
    EXPECT_EQ(log.lines().back().second,
              QStringLiteral("user for sign-up su_1 never became available; skipping name backfill"));
    EXPECT_TRUE(backfill.isIdle());
}

TEST_F(SignUpNameBackfillTest, TheCreatedUserIsPickedUpOnceItIsSignedIn)
{
    client.send(EventKind::SignUpCompleted, signUp(QStringLiteral("Robin"), QStringLiteral("Ng")));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(timers.fireNext());
    // Setting the user announces nothing; the backfill finds it at its next check, when the timer
    // fires.
    client.user = user(QString(), QString());
    ASSERT_TRUE(timers.fireNext());
    ASSERT_EQ(client.updates.size(), 1u);
    EXPECT_TRUE(timers.pending().empty());
    // One read with the event and one after each of the six pauses: 1 + 5 + 1 = 7.
    EXPECT_EQ(client.userReads, 7);
}

TEST_F(SignUpNameBackfillTest, AFailedUpdateIsLoggedAndTheNextSignUpIsHandled)
{
    client.user = user(QString(), QString());
    client.send(EventKind::SignUpCompleted, signUp(QStringLiteral("Robin"), QString()));
    ASSERT_EQ(client.updates.size(), 1u);
    client.updates[0].done(Unexpected(QStringLiteral("Network down.")));
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().first, QtWarningMsg);
    EXPECT_EQ(log.lines().back().second, QStringLiteral("name backfill failed for user user_1: Network down."));

    // This gets through only if the failed update has released the line of events. The fake's user
    // is still unnamed, so the same sign-up asks for an update again, and a total of 2 shows that
    // the failure wasn't retried by itself.
    client.send(EventKind::SignUpCompleted, signUp(QStringLiteral("Robin"), QString()));
    EXPECT_EQ(client.updates.size(), 2u);
}

TEST_F(SignUpNameBackfillTest, EventsAreHandledOneAtATimeInOrder)
{
    client.send(EventKind::SignUpCompleted, signUp(QStringLiteral("Robin"), QString())); // waits for its user
    client.send(EventKind::Other, signUp(QString(), QString()));
    // Has an id of its own, so its log line can be told from those of su_1.
    client.send(EventKind::SignUpNeedsContinuation,
                AuthSignUp{QStringLiteral("su_2"), QStringLiteral("Kai"), QString(), std::nullopt});
    EXPECT_EQ(log.texts().size(), 1); // the later events wait in line
    EXPECT_FALSE(backfill.isIdle());

    client.user = user(QString(), QString());
    timers.fireNext();
    ASSERT_EQ(client.updates.size(), 1u);
    client.updates[0].done(true);
    EXPECT_TRUE(backfill.isIdle());
    // The Other event leaves no line, and su_2 is logged after the result of su_1 although it was
    // sent while su_1 was still waiting.
    EXPECT_EQ(log.texts(),
              (QStringList{QStringLiteral("sign-up su_1 completed; carries name: first=true last=false"),
                           QStringLiteral("backfilled name onto user user_1 (first: true, last: false)"),
                           QStringLiteral("sign-up su_2 pending; carries name: first=true last=false")}));
}

// The pending event carries both names and a created user, and still the user isn't read: the kind
// of event decides, not what it carries.
TEST_F(SignUpNameBackfillTest, APendingSignUpIsOnlyLoggedAndItsCompletionBackfills)
{
    client.user = user(QString(), QString());
    client.send(EventKind::SignUpNeedsContinuation, signUp(QStringLiteral("Robin"), QStringLiteral("Ng")));
    EXPECT_TRUE(client.updates.empty());
    EXPECT_EQ(client.userReads, 0);
    client.send(EventKind::SignUpCompleted, signUp(QStringLiteral("Robin"), QStringLiteral("Ng")));
    EXPECT_EQ(client.updates.size(), 1u);
}

// After finished() a completed sign-up isn't even logged, though its user is signed in and
// unnamed.
TEST_F(SignUpNameBackfillTest, TheEndOfTheEventsEndsTheBackfill)
{
    Q_EMIT client.finished();
    client.user = user(QString(), QString());
    client.send(EventKind::SignUpCompleted, signUp(QStringLiteral("Robin"), QStringLiteral("Ng")));
    EXPECT_TRUE(client.updates.empty());
    EXPECT_TRUE(log.texts().isEmpty());
}

// A name counts as carried when something is left after trimming: " Robin " gives true, "\n" gives
// false. The log lines checked above end in this same wording.
TEST(SignUpNameBackfillSummary, SaysWhichNamesTheSignUpCarries)
{
    struct Case
    {
        QString first, last, summary;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("Robin"), QStringLiteral("Ng"), QStringLiteral("first=true last=true")},
        {QStringLiteral(" Robin "), QString(), QStringLiteral("first=true last=false")},
        {QStringLiteral("\n"), QStringLiteral("Ng"), QStringLiteral("first=false last=true")},
        {QString(), QStringLiteral("  "), QStringLiteral("first=false last=false")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SignUpNameBackfill::nameSummary(AuthSignUp{QStringLiteral("su"), c.first, c.last, std::nullopt}), c.summary)
            << c.first.toStdString() << "|" << c.last.toStdString();
}
