// The question store and a transaction's thread over the embedded backend on loopback: the demo
// household's open question arrives live and its link opens its transaction; a question asked
// through the store reaches the thread and the partner's inbox.
#include "support/MemberLoopback.h"

#include "features/household/store/OrganizationWriteAccessStore.h"
#include "features/household/questions/store/TransactionQuestionThread.h"
#include "features/household/questions/store/TransactionQuestionsStore.h"
#include "platform/realtime/QtTimerSource.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace fenlark::household::questions {
namespace {

// The protected base gives the tests the embedded backend, the facade and the signed-in user's id.
class QuestionLoopbackTest : public ::testing::Test, protected fenlark::testing::MemberLoopback
{
};

TEST_F(QuestionLoopbackTest, TheDemoQuestionIsLiveAndANewOneReachesItsThread)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(signIn());
    // Real timers, in contrast to the fake ones of the other tests: replies arrive over loopback
    // in their own time, so every step below waits for a condition.
    realtime::QtTimerSource timers;
    OrganizationWriteAccessStore access;
    TransactionQuestionsStore store({timers, access});
    // The household's id is read from the backend's own documents, because it has to match what
    // the backend assigned.
    const QString household = local->store().documents(QStringLiteral("households")).first().value(QStringLiteral("_id")).toString();
    access.bind(facade.get());
    store.bind(facade.get(), userId.toStdString(), household.toStdString());
    // The open questions and the members are awaited together, because having one does not mean
    // the other has arrived. Waiting for a count of 1 also makes front() below valid.
    ASSERT_TRUE(fenlark::testing::waitFor([&] { return store.isReady() && store.openCount() == 1 && !store.members().empty(); }));
    EXPECT_TRUE(store.canWrite());
    const TransactionQuestion demo = store.openQuestions().front();
    EXPECT_EQ(demo.askedByName, "Jordan");
    // The demo question is the partner's, which makes it the opposite case to the one asked by the
    // signed-in user further down.
    EXPECT_FALSE(store.isAskedByCurrentUser(demo));

    // Empty until the callback runs, so the wait can tell "no answer yet" from an outcome that is
    // not a transaction.
    std::optional<QuestionLinkResult> opened;
    store.resolveQuestionLink({TransactionLink::Kind::Question, std::string(demo.id.view())},
                              [&](QuestionLinkResult result) { opened = result; });
    ASSERT_TRUE(fenlark::testing::waitFor([&] { return opened.has_value(); }));
    ASSERT_EQ(opened->outcome, QuestionLinkResult::Outcome::Transaction);
    EXPECT_EQ(opened->transaction->id, demo.transactionId);

    // A shared transaction without a question.
    const auto free = local->store().find(QStringLiteral("transactions"), [&](const QJsonObject &t) {
        const QString id = t.value(QStringLiteral("_id")).toString();
        // Taken from the same household and without a question of whatever status, so that the
        // thread must start empty and the question seen later is the one asked here.
        return t.value(QStringLiteral("householdId")).toString() == household
            && local->store().find(QStringLiteral("transactionQuestions"), [&](const QJsonObject &q) {
                   return q.value(QStringLiteral("transactionId")).toString() == id;
               }).isEmpty();
    });
    ASSERT_FALSE(free.isEmpty());
    const std::string transactionId = free.first().value(QStringLiteral("_id")).toString().toStdString();
    TransactionQuestionThread thread;
    thread.subscribe(store, transactionId);
    // An unloaded thread has no question either, so the check below would mean nothing without
    // this wait.
    ASSERT_TRUE(fenlark::testing::waitFor([&] { return thread.hasLoaded(); }));
    EXPECT_FALSE(thread.question());

    // The outer optional says that the callback ran, the inner one holds the failure. A success is
    // therefore an outer value with an empty inside, and the text after the check is evaluated
    // only when there is a failure to read.
    std::optional<std::optional<QuestionCallError>> asked;
    store.ask(transactionId, QStringLiteral(" Which trip was this? "), [&](const auto &failure) { asked = failure; });
    ASSERT_TRUE(fenlark::testing::waitFor([&] { return asked.has_value(); }));
    EXPECT_FALSE(*asked) << (**asked).text("failed").toStdString();
    // The thread and the open list are awaited together, as either may be updated first; the count
    // goes from the demo's 1 to 2.
    ASSERT_TRUE(fenlark::testing::waitFor([&] { return thread.question() && store.openCount() == 2; }));
    EXPECT_EQ(thread.question()->note, std::optional<records::Text>("Which trip was this?"));
    EXPECT_TRUE(store.isAskedByCurrentUser(*thread.question()));
    EXPECT_TRUE(store.openTransactionIds().count(transactionId));

    // Notifications are matched by their link, which carries the new question's id, so those of
    // the demo question are not counted.
    const auto inbox = local->store().find(QStringLiteral("notifications"), [&](const QJsonObject &n) {
        return n.value(QStringLiteral("deepLink")).toString()
            == QStringLiteral("/transactions?question=") + QString::fromUtf8(thread.question()->id.view().data(),
                                                                             qsizetype(thread.question()->id.size()));
    });
    // The expected number is taken from the household's members without the asker, not written as
    // a constant.
    const auto others = local->store().find(QStringLiteral("members"), [&](const QJsonObject &m) {
        return m.value(QStringLiteral("householdId")).toString() == household
            && m.value(QStringLiteral("userId")).toString() != userId;
    });
    ASSERT_EQ(inbox.size(), others.size()) << "one for each other member: the demo's partner and viewer";
    for (const auto &n : inbox)
        EXPECT_NE(n.value(QStringLiteral("userId")).toString(), userId);

    std::optional<std::optional<QuestionCallError>> withdrawn;
    store.withdraw(std::string(thread.question()->id.view()), [&](const auto &failure) { withdrawn = failure; });
    // The callback running is not enough: the withdrawal is complete here once the thread is empty
    // again and the count is back to the demo's 1.
    ASSERT_TRUE(fenlark::testing::waitFor([&] { return withdrawn && !thread.question() && store.openCount() == 1; }));
    thread.stop();
}

} // namespace
} // namespace fenlark::household::questions
