// The question store and the live thread of one transaction over the facade on a fake client:
// binding to a scope, the open list, the members and write flag read from the household's access
// object, retries and rebinds on a fake clock, the three writes with their argument maps, and
// resolving links.
#include "QuestionHarness.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::household::questions::testing {
namespace {

// Drives the store and a thread through a fake client and a fake clock: a test sends, fails or
// answers a query, pumps the main thread, and then reads state, signals or pending timers. Feeds
// that fail leave a timer behind, and firing it and pumping again is what subscribes anew, which
// this helper repeats to collect the delays. Writes and link lookups report through callbacks,
// which run at once when the store can't reach the backend and otherwise after the reply.
// Rebinding, resubscribing and stopping are checked for leaving no old work active.
std::vector<long long> firedDelays(QuestionHarness &q, const char *query, int failures)
{
    std::vector<long long> delays;
    for (int i = 0; i < failures; ++i) {
        q.s.fail(query);
        const auto pending = q.timers.pendingSeconds();
        // A failure that schedules nothing is recorded as -1, so the comparison of the whole list
        // shows at which step the retry was missing.
        delays.push_back(pending.empty() ? -1 : pending.back());
        q.timers.fireAll();
        // The renewed subscription has to be live before the next round can fail it.
        q.s.pump();
    }
    return delays;
}

// Binding again with the same facade, user and household must be harmless, while another household
// must drop what belonged to the first, including its write flag.
TEST(TransactionQuestionsStore, BindsOnceToAScopeAndClearsOnAnother)
{
    QuestionHarness q;
    q.bind();
    EXPECT_TRUE(q.store.isReady());
    EXPECT_EQ(q.s.queries(kListOpen), 1u);
    EXPECT_EQ(q.s.queries(kOverview), 1u) << "the access object's subscription is the only one";
    q.s.send(kListOpen, "[" + QuestionJson{}.json() + "]");
    q.sendOverview(false, {{"user_2", "Jordan"}});
    EXPECT_EQ(q.store.openCount(), 1);
    EXPECT_FALSE(q.store.canWrite());

    // The generation marks one binding. Keeping it equal shows that the second bind returned early
    // and did not tear down and rebuild the same state.
    const auto generation = q.store.scopeGeneration();
    q.bind();
    EXPECT_EQ(q.store.scopeGeneration(), generation) << "the same facade and scope change nothing";
    EXPECT_EQ(q.s.queries(kListOpen), 1u);
    EXPECT_EQ(q.store.openCount(), 1);

    // Another household has snapshots of its own.
    q.s.h.cache().prepare("user_1:org_2");
    q.bind("user_1", "org_2");
    EXPECT_EQ(q.store.openCount(), 0);
    EXPECT_TRUE(q.store.openTransactionIds().empty());
    EXPECT_TRUE(q.store.members().empty());
    EXPECT_TRUE(q.store.canWrite()) << "writing is offered again until the new household says otherwise";
    // One more query than before, for the new household's list.
    EXPECT_EQ(q.s.queries(kListOpen), 2u);
}

// The store has no feed of its own for members. It mirrors the household's access object, so it
// neither retries that feed nor clears the members when it fails.
TEST(TransactionQuestionsStore, MembersAndWriteAccessFollowTheHouseholdsAccess)
{
    QuestionHarness q;
    q.bind();
    QSignalSpy members(&q.store, &TransactionQuestionsStore::membersChanged);
    q.sendOverview(false, {{"user_2", "Jordan"}});
    EXPECT_FALSE(q.store.canWrite());
    ASSERT_EQ(q.store.otherMembers().size(), 1u);
    EXPECT_EQ(q.store.otherMembers().front().userId, "user_2");
    EXPECT_EQ(members.count(), 1);
    q.sendOverview(true, {{"user_2", "Jordan"}});
    EXPECT_TRUE(q.store.canWrite());
    // The second overview repeats the same member and changes only the write flag, yet the signal
    // comes again. Whoever shows the write flag can follow this signal.
    EXPECT_EQ(members.count(), 2);
    q.s.fail(kOverview);
    EXPECT_TRUE(q.timers.pendingSeconds().empty()) << "the access object's feed is not the store's to retry";
    EXPECT_EQ(q.store.otherMembers().size(), 1u) << "what the access object last said stays";
}

TEST(TransactionQuestionsStore, WithoutAHouseholdItHoldsOnlyTheUser)
{
    QuestionHarness q;
    // A null household still leaves the user known, but no list is queried and the store is not
    // ready.
    q.bind("user_1", nullptr);
    EXPECT_EQ(q.store.currentUserId(), std::optional<std::string>("user_1"));
    EXPECT_FALSE(q.store.isReady());
    EXPECT_EQ(q.s.queries(kListOpen), 0u);
    std::optional<QuestionLinkResult> result;
    q.store.resolveQuestionLink({TransactionLink::Kind::Transaction, "t1"}, [&](QuestionLinkResult r) { result = r; });
    // Nothing is pumped before this check: without a household the callback runs inside the call
    // itself, so a caller must be prepared for that.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, QuestionLinkResult::Outcome::Failed);
}

TEST(TransactionQuestionsStore, ReadinessArrivesAfterTheBindingAndFollowsTheConnection)
{
    QuestionHarness q;
    // Bound on the store directly and not through the harness, so that the moment before the main
    // thread delivers the connection state can be seen.
    q.store.bind(q.s.h.facade.get(), std::string("user_1"), std::string("org_1"));
    EXPECT_FALSE(q.store.isReady()) << "delivered on the main thread later, even when connected";
    q.s.pump();
    EXPECT_TRUE(q.store.isReady());
    // Readiness is not kept once reached. It falls again with the connection, and links then fail
    // at once instead of waiting for it to return.
    q.s.h.facade->setConnectionState(records::BackendConnectionState::connecting());
    q.s.pump();
    EXPECT_FALSE(q.store.isReady());
    std::optional<QuestionLinkResult> result;
    q.store.resolveQuestionLink({TransactionLink::Kind::Transaction, "t1"}, [&](QuestionLinkResult r) { result = r; });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, QuestionLinkResult::Outcome::Failed) << "not while connecting";
}

// Two signals with different reach: the list's signal follows every change of a question, the ids'
// signal only a change in which transactions have one.
TEST(TransactionQuestionsStore, OpenTransactionIdsChangeOnlyWithTheSet)
{
    QuestionHarness q;
    q.bind();
    QSignalSpy ids(&q.store, &TransactionQuestionsStore::openTransactionIdsChanged);
    QSignalSpy questions(&q.store, &TransactionQuestionsStore::openQuestionsChanged);
    // Both questions keep the default transaction t1 and differ in their id, so two questions give
    // a set of one.
    QuestionJson a, b;
    b.id = "q2";
    q.s.send(kListOpen, "[" + a.json() + "," + b.json() + "]");
    EXPECT_EQ(q.store.openTransactionIds(), std::set<std::string>{"t1"}) << "two questions on one transaction";
    EXPECT_EQ(ids.count(), 1);
    // A changed note makes the list different but leaves the set at t1, so the first signal
    // reaches 2 and the second stays at 1.
    b.note = "Which one?";
    q.s.send(kListOpen, "[" + a.json() + "," + b.json() + "]");
    EXPECT_EQ(questions.count(), 2);
    EXPECT_EQ(ids.count(), 1) << "the same set is not assigned again";
    ASSERT_EQ(q.store.openQuestions().size(), 2u);
    EXPECT_EQ(q.store.openQuestions()[1].note, std::optional<records::Text>("Which one?"));
}

TEST(TransactionQuestionsStore, AFailedOpenFeedRetriesAfterGrowingDelaysAndAValueStartsAgain)
{
    QuestionHarness q;
    q.bind();
    // The delay doubles from 2 up to 32. The next doubling would be 64, which is held at 60, and
    // the seventh failure stays there.
    EXPECT_EQ(firedDelays(q, kListOpen, 7), (std::vector<long long>{2, 4, 8, 16, 32, 60, 60}));
    // The seventh timer has already subscribed again, so there is a live feed to take this value.
    // An empty list counts as a value as well.
    q.s.send(kListOpen, "[]");
    EXPECT_EQ(firedDelays(q, kListOpen, 1), (std::vector<long long>{2})) << "a value starts the sequence again";
}

// A retry belongs to the binding that scheduled it. If it ran after a rebind, the new household
// would get a second feed.
TEST(TransactionQuestionsStore, ARetryOfAnOlderBindingDoesNothing)
{
    QuestionHarness q;
    q.bind();
    q.s.fail(kListOpen);
    ASSERT_EQ(q.timers.pendingSeconds(), std::vector<long long>{2});
    q.bind("user_1", "org_2");
    // Counted after the rebind, so that the new binding's own query is not mistaken for the
    // retry's.
    const auto before = q.s.queries(kListOpen);
    q.timers.fireAll();
    q.s.pump();
    EXPECT_EQ(q.s.queries(kListOpen), before) << "the new binding's feed is the only one";
}

TEST(TransactionQuestionsStore, WritesSendTrimmedTextsAndReportTheirOutcome)
{
    QuestionHarness q;
    q.bind();
    std::vector<std::optional<QString>> outcomes;
    // Turns each outcome into a comparable value: nullopt for success, else the text a user would
    // read. "Fallback." appears only when the failure carries no message of its own.
    const auto record = [&](const std::optional<QuestionCallError> &failure) {
        outcomes.push_back(failure ? std::optional(failure->text("Fallback.")) : std::nullopt);
    };
    q.store.ask("t1", QStringLiteral("  \n "), record);
    q.s.pump();
    // A note of blanks removes the argument altogether; it is not sent as an empty string.
    EXPECT_EQ(q.argsOf(kAsk), (QJsonObject{{"transactionId", "t1"}})) << "a blank note is left out";
    q.s.reply(kAsk, "\"q1\"");
    q.store.ask("t1", QStringLiteral(" Dinner? "), record);
    q.s.pump();
    EXPECT_EQ(q.argsOf(kAsk), (QJsonObject{{"transactionId", "t1"}, {"note", "Dinner?"}}));
    // This failure carries a message as its data, and that message is what the outcome shows, not
    // the raw error text with its code.
    q.s.h.call(kAsk)->fail(realtime::ClientError::functionError("Uncaught Error: FORBIDDEN: no", "\"Your role can't change this household.\""));
    q.s.pump();
    q.store.answer("q1", QStringLiteral("  Yes, dinner.\n"), record);
    q.s.pump();
    EXPECT_EQ(q.argsOf(kAnswer), (QJsonObject{{"questionId", "q1"}, {"answer", "Yes, dinner."}}));
    // A plain server error has nothing meant for the user, so this outcome becomes the fallback.
    q.s.refuse(kAnswer, "Server error: InternalError");
    q.store.withdraw("q1", record);
    q.s.pump();
    EXPECT_EQ(q.argsOf(kWithdraw), (QJsonObject{{"questionId", "q1"}}));
    q.s.reply(kWithdraw, "null");
    EXPECT_EQ(outcomes, (std::vector<std::optional<QString>>{std::nullopt, QStringLiteral("Your role can't change this household."),
                                                            QStringLiteral("Fallback."), std::nullopt}));
    // An accepted write does not touch the open list. The list changes only when its feed sends a
    // new value, so it can't disagree with the backend.
    EXPECT_EQ(q.store.openCount(), 0) << "nothing is changed locally";

    QuestionHarness never;
    std::optional<QString> refused;
    // Without a binding the refusal comes during the call, with no pump, and with a text of its
    // own that takes precedence over the fallback.
    never.store.withdraw("q1", [&](const std::optional<QuestionCallError> &failure) { refused = failure->text("Fallback."); });
    EXPECT_EQ(refused, QStringLiteral("You're not connected yet. Try again in a moment."));
}

TEST(TransactionQuestionsStore, ResolvesLinksToTheirTransaction)
{
    using Outcome = QuestionLinkResult::Outcome;
    const std::optional<records::BudgetTransaction> t = transaction();
    // Encoded as an optional because the lookup may also return null, which is how a missing
    // transaction arrives.
    const std::string found = *records::recordType<std::optional<records::BudgetTransaction>>().encode(&t);
    // A question link takes two lookups, a transaction link only the second. An empty
    // transactionReply means that the second lookup is not answered, because the result must
    // already be settled after the first.
    struct Case {
        const char *name;
        TransactionLink link;
        std::optional<std::string> questionReply; // else the question lookup fails with `questionError`
        std::string questionError;
        std::optional<std::string> transactionReply;
        Outcome expected;
    } cases[] = {
        {"a question of a transaction", {TransactionLink::Kind::Question, "q1"}, QuestionJson{}.json(), "", found, Outcome::Transaction},
        {"a question that is gone", {TransactionLink::Kind::Question, "q1"}, "null", "", std::nullopt, Outcome::Unavailable},
        {"an id the validator refused", {TransactionLink::Kind::Question, "t9"}, std::nullopt,
         "ArgumentValidationError: Value does not match validator.", std::nullopt, Outcome::Unavailable},
        {"any other failure", {TransactionLink::Kind::Question, "q1"}, std::nullopt, "Server error", std::nullopt, Outcome::Failed},
        {"a transaction", {TransactionLink::Kind::Transaction, "t1"}, std::nullopt, "", found, Outcome::Transaction},
        {"a transaction that is gone", {TransactionLink::Kind::Transaction, "t1"}, std::nullopt, "", "null", Outcome::Unavailable},
    };
    for (const Case &c : cases) {
        QuestionHarness q;
        q.bind();
        std::optional<QuestionLinkResult> result;
        q.store.resolveQuestionLink(c.link, [&](QuestionLinkResult r) { result = r; });
        q.s.pump();
        // The question must be answered first: its reply names the transaction that the second
        // lookup asks for.
        if (c.link.kind == TransactionLink::Kind::Question) {
            auto lookup = q.s.h.live("transactionQuestions:getQuestion");
            // Held before answering, since the failing cases need the live lookup itself to fail
            // it.
            ASSERT_TRUE(lookup) << c.name;
            if (c.questionReply)
                q.s.h.answer("transactionQuestions:getQuestion", *c.questionReply);
            else
                lookup->fail(realtime::ClientError::serverError(c.questionError));
            q.s.pump();
        }
        if (c.transactionReply) {
            // For a question link, t1 comes from the question's reply and not from the link, so
            // matching the argument shows that the id was passed on.
            ASSERT_TRUE(q.s.h.live("transactions:getTransaction", "\"t1\"")) << c.name;
            q.s.h.answer("transactions:getTransaction", *c.transactionReply);
            q.s.pump();
        }
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->outcome, c.expected) << c.name;
        // The transaction is present exactly when the outcome says so. Callers may read it for
        // that outcome and no other.
        EXPECT_EQ(bool(result->transaction), c.expected == Outcome::Transaction) << c.name;
    }
}

TEST(TransactionQuestionThread, FollowsTheQuestionAndRetriesAfterAFailure)
{
    QuestionHarness q;
    TransactionQuestionThread thread;
    thread.subscribe(q.store, "t1");
    EXPECT_FALSE(thread.isSubscribed()) << "a store never bound has no backend";
    // Having no backend is not the same as having no question, so the thread must not claim to
    // have loaded.
    EXPECT_FALSE(thread.hasLoaded());

    q.bind();
    QSignalSpy changes(&thread, &TransactionQuestionThread::changed);
    thread.subscribe(q.store, "t1");
    q.s.pump();
    EXPECT_EQ(q.s.h.live(kForTransaction)->args, R"({"transactionId":"t1"})");
    // Null is a real answer: loaded, and no question exists. Views need the difference to tell
    // this state from waiting.
    q.s.send(kForTransaction, "null");
    EXPECT_TRUE(thread.hasLoaded());
    EXPECT_FALSE(thread.question());
    q.s.send(kForTransaction, QuestionJson{}.json());
    q.s.send(kForTransaction, QuestionJson{}.json());
    EXPECT_EQ(changes.count(), 2) << "an equal value again changes nothing";
    ASSERT_TRUE(thread.question());

    std::vector<long long> delays;
    for (int i = 0; i < 7; ++i) {
        q.s.fail(kForTransaction);
        // The thread counts as unsubscribed while its retry waits, so a view that appears in the
        // meantime need not sit out a delay of up to 60 seconds.
        EXPECT_FALSE(thread.isSubscribed()) << "the next appearance subscribes at once";
        // Keeping the question through a failure avoids an empty card during each retry.
        EXPECT_TRUE(thread.question()) << "the last question stays";
        delays.push_back(q.timers.pendingSeconds().back());
        q.timers.fireAll();
        q.s.pump();
    }
    EXPECT_EQ(delays, (std::vector<long long>{2, 4, 8, 16, 32, 60, 60}));
    q.s.send(kForTransaction, "null");
    q.s.fail(kForTransaction);
    EXPECT_EQ(q.timers.pendingSeconds(), std::vector<long long>{2}) << "a value starts the sequence again";

    // Stopped during the wait: the retry is cancelled and a late value changes nothing.
    thread.stop();
    // Stopping must also take back the timer of the failure just above, or the thread would
    // subscribe again after its view has gone.
    EXPECT_TRUE(q.timers.pendingSeconds().empty());
    EXPECT_EQ(q.timers.fireAll(), 0);
    EXPECT_FALSE(thread.question());
    // Stopping does not undo that an answer was once received.
    EXPECT_TRUE(thread.hasLoaded());
}

TEST(TransactionQuestionThread, ALateValueOfAReplacedSubscriptionIsDropped)
{
    QuestionHarness q;
    q.bind();
    TransactionQuestionThread thread;
    thread.subscribe(q.store, "t1");
    q.s.pump();
    // Kept before the second subscribe, since the test needs the first subscription's own handle
    // to send on it later.
    const auto old = q.s.h.live(kForTransaction);
    thread.subscribe(q.store, "t2");
    q.s.pump();
    old->send(QuestionJson{}.json());
    q.s.pump();
    // If the late value for t1 were accepted, the thread for t2 would show another transaction's
    // question and count as loaded.
    EXPECT_FALSE(thread.hasLoaded());
    QuestionJson other;
    other.transactionId = "t2";
    // The argument picks the subscription for t2, so the value can't go to the replaced one.
    q.s.send(kForTransaction, other.json(), "\"t2\"");
    ASSERT_TRUE(thread.question());
    EXPECT_EQ(thread.question()->transactionId, "t2");
}

} // namespace
} // namespace fenlark::household::questions::testing
