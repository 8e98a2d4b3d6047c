// The assistant's store over the embedded backend on loopback, on the real client: what it sends
// each function passes the backend's argument checks. A new owner turns the assistant on, asks,
// rates, keeps a reminder and a fact and deletes it all; a viewer chats too but may not change
// the household's data.
#include "support/MemberLoopback.h"

#include "features/assistant/store/AssistantStore.h"
#include "localbackend/store/DocumentQuery.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "platform/realtime/QtTimerSource.h"

#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace fenlark::assistant {
namespace {

using fenlark::testing::waitFor;

// Signs a member in to the embedded backend and drives the real store against it, so a request the
// backend would refuse fails here. A test calls bind() before anything else, since the helpers
// need a configured store with its panel open. The helpers turn the store's callbacks into return
// values: a callback fills an optional and waitFor polls until it is set. Checks then read the
// store's status and lists, or the backend's own documents where the store cannot show them.
class AssistantStoreLoopbackTest : public ::testing::Test, protected fenlark::testing::MemberLoopback
{
protected:
    // The store bound to the signed-in member in the demo household, its status loaded.
    void bind()
    {
        // GoogleTest's fatal assertions return from the function they stand in, so bind() has to
        // stay void. Both steps come before configure(), which takes the facade and the member's
        // userId.
        ASSERT_TRUE(start());
        ASSERT_TRUE(signIn());
        // first() may not be called on an empty list, so the backend must already hold a household
        // here.
        const QString household = local->store().documents(QStringLiteral("households")).first().value(QStringLiteral("_id")).toString();
        store.configure(facade.get(), {userId, household});
        // The conversation is followed while the panel is open.
        store.panelDidOpen();
        ASSERT_TRUE(waitFor([&] { return store.status().has_value(); }));
    }
    // Empty until a status has arrived, so a wait can compare the text without testing for a
    // status first.
    QString state() const { return store.status() ? QString::fromStdString(std::string(store.status()->state.view())) : QString(); }

    // Sends a question and waits for its reply to land whole; the reply's message.
    std::optional<AssistantMessage> ask(const QString &question)
    {
        // Unset means no answer yet, false means the question was refused. The caller gets nullopt
        // for either and does not go on to wait for a reply.
        std::optional<bool> taken;
        store.send(question, QStringLiteral("dashboard"), [&](bool ok) { taken = ok; });
        if (!waitFor([&] { return taken.has_value(); }) || !*taken)
            return std::nullopt;
        // The first of the assistant's messages after the question, once nothing is live.
        std::optional<AssistantMessage> reply;
        // Polled repeatedly, so every poll walks the whole conversation again with asked starting
        // at false. A user message with other text turns asked off again, which keeps replies to
        // earlier or later questions out. While c->live is set nothing is read, so a half-written
        // reply is not returned.
        waitFor([&] {
            const auto &c = store.conversation();
            if (!c || c->live)
                return false;
            bool asked = false;
            for (const auto &item : c->items) {
                const auto *m = std::get_if<AssistantMessage>(&item.value);
                if (m && m->isUser())
                    asked = m->text == question.toStdString();
                else if (m && asked)
                    reply = *m;
            }
            return reply.has_value();
        });
        // The wait's own result is not needed: reply is set only in a poll that also ends the
        // wait, so after a timeout it is still empty.
        return reply;
    }
    // The caller's lambda receives the done callback and passes it to whichever store method it
    // tests. False covers a refusal as well as an answer that did not come in time.
    bool finished(const std::function<void(AssistantStore::Done)> &call)
    {
        std::optional<bool> result;
        call([&](bool ok) { result = ok; });
        return waitFor([&] { return result.has_value(); }) && *result;
    }
    std::optional<std::vector<AssistantMemory>> memories()
    {
        // Two levels of optional: the outer one says that the callback ran, the inner one is what
        // it delivered, which may be no list at all. The return folds both into a plain nullopt.
        std::optional<std::optional<std::vector<AssistantMemory>>> got;
        store.listMemories([&](std::optional<std::vector<AssistantMemory>> list) { got = std::move(list); });
        return waitFor([&] { return got.has_value(); }) ? *got : std::nullopt;
    }
    std::optional<std::vector<AssistantReminderRow>> reminders()
    {
        // This callback delivers a plain list, so a single level is enough to tell an empty list
        // from no answer.
        std::optional<std::vector<AssistantReminderRow>> got;
        store.loadReminders([&](std::vector<AssistantReminderRow> list) { got = std::move(list); });
        return waitFor([&] { return got.has_value(); }) ? got : std::nullopt;
    }
    std::optional<std::vector<AssistantThreadRow>> threads()
    {
        std::optional<std::optional<std::vector<AssistantThreadRow>>> got;
        store.listThreads(50, std::nullopt, std::nullopt, false,
                          [&](std::optional<std::vector<AssistantThreadRow>> list) { got = std::move(list); });
        return waitFor([&] { return got.has_value(); }) ? *got : std::nullopt;
    }

    // Declared before the store, whose initializer uses it. Members are built in this order and
    // destroyed in reverse, so the timers outlast the store.
    realtime::QtTimerSource timers;
    // The backend checks the day a question is sent on against its own clock.
    AssistantStore store{{timers, nullptr, [this] { return clock->now(); }, QTimeZone::utc()}};
};

TEST_F(AssistantStoreLoopbackTest, AnOwnerTurnsItOnAsksRatesKeepsAndDeletesEverything)
{
    bind();
    EXPECT_EQ(state(), QStringLiteral("consent_required")) << "a new member has not agreed yet";
    ASSERT_TRUE(finished([&](auto done) { store.setConsent(true, true, done); }));
    // The answer to setConsent and the status feed arrive separately, so the new state is waited
    // for rather than read at once.
    ASSERT_TRUE(waitFor([&] { return state() == QStringLiteral("ready"); })) << state().toStdString();
    EXPECT_TRUE(store.status()->canApplyChanges);

    const auto reply = ask(QStringLiteral("How much did I spend on groceries last month?"));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->failed);
    // Looks only for a dollar sign, so the test does not depend on the amount or wording of the
    // reply.
    EXPECT_NE(reply->text.find('$'), std::string::npos) << reply->text;
    EXPECT_TRUE(finished([&](auto done) { store.rateReply(QString::fromStdString(reply->id), QStringLiteral("down"), QStringLiteral("Too short"), done); }));

    ASSERT_TRUE(ask(QStringLiteral("Remind me tomorrow to pay the rent")));
    auto scheduled = reminders();
    ASSERT_TRUE(scheduled);
    ASSERT_EQ(scheduled->size(), 1u);
    EXPECT_TRUE(finished([&](auto done) { store.cancelReminder(QString::fromStdString(scheduled->front().reminderId), done); }));
    // The fallback holds one blank row on purpose: if loading fails, the list is not empty and the
    // check fails instead of passing by accident.
    EXPECT_TRUE(reminders().value_or(std::vector<AssistantReminderRow>(1)).empty());

    ASSERT_TRUE(ask(QStringLiteral("Remember that we shop on Saturdays")));
    // Here one row is expected, so the fallback is the empty list, whose size of 0 fails the
    // check.
    ASSERT_EQ(memories().value_or(std::vector<AssistantMemory>()).size(), 1u);
    ASSERT_EQ(threads().value_or(std::vector<AssistantThreadRow>()).size(), 1u);

    EXPECT_TRUE(finished([&](auto done) { store.deleteAllData(done); }));
    // Falls back to one blank row again, so a listing that fails cannot pass for deleted data.
    EXPECT_TRUE(threads().value_or(std::vector<AssistantThreadRow>(1)).empty());
    EXPECT_TRUE(memories().value_or(std::vector<AssistantMemory>(1)).empty());
}

// Past what forty pages of fifty hold, with a reminder sent and one cancelled: none of it stays.
TEST_F(AssistantStoreLoopbackTest, DeletingEverythingLeavesNoRowWhateverTheCount)
{
    bind();
    ASSERT_TRUE(finished([&](auto done) { store.setConsent(true, true, done); }));
    ASSERT_TRUE(ask(QStringLiteral("Remind me tomorrow to pay the rent")));
    auto &db = local->store();
    const QString household = local->store().documents(QStringLiteral("households")).first().value(QStringLiteral("_id")).toString();
    // The rows go straight into the backend's store within one server write, without sending
    // thousands of questions.
    local->server().write([&] {
        // Forty pages of fifty are 2,000 rows, so 2,100 leaves at least 100 beyond them. Even
        // numbers are archived, which gives 1,050 archived threads and as many that are not.
        for (int i = 0; i < 2'100; ++i)
            db.insert(QStringLiteral("intelligenceThreads"), {{QStringLiteral("householdId"), household}, {QStringLiteral("userId"), userId},
                                                              {QStringLiteral("title"), QStringLiteral("T")}, {QStringLiteral("lastMessageAt"), double(i)},
                                                              {QStringLiteral("unread"), false}, {QStringLiteral("archived"), i % 2 == 0}});
        for (const char *status : {"sent", "cancelled"})
            db.insert(QStringLiteral("intelligenceReminders"), {{QStringLiteral("householdId"), household}, {QStringLiteral("userId"), userId},
                                                                {QStringLiteral("text"), QStringLiteral("Pay rent")}, {QStringLiteral("status"), QString::fromLatin1(status)}});
    });
    EXPECT_TRUE(finished([&](auto done) { store.deleteAllData(done); }));
    // Counts in the backend's tables and not through the store's lists, which need not show every
    // row. The table's name is streamed so that a failure tells which one kept rows.
    for (const char *table : {"intelligenceThreads", "intelligenceMessages", "intelligenceCards", "intelligenceReminders", "intelligenceMemories"})
        EXPECT_EQ(db.count(localbackend::DocumentQuery::from(QString::fromLatin1(table)).where(localbackend::DocumentKey::Person, userId)), 0) << table;
}

TEST_F(AssistantStoreLoopbackTest, AViewerChatsAndRemembersButMayNotApplyChanges)
{
    // Set ahead of bind(), which starts the backend and signs the member in.
    role = QStringLiteral("viewer");
    bind();
    ASSERT_TRUE(finished([&](auto done) { store.setConsent(true, true, done); }));
    ASSERT_TRUE(waitFor([&] { return state() == QStringLiteral("ready"); })) << state().toStdString();
    EXPECT_FALSE(store.status()->canApplyChanges);
    const auto reply = ask(QStringLiteral("Where could we cut back?"));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->failed);
    ASSERT_TRUE(ask(QStringLiteral("Remember that we shop on Saturdays")));
    EXPECT_EQ(memories().value_or(std::vector<AssistantMemory>()).size(), 1u);
    // The viewer has agreed and can chat, so what is refused here is the change of setting and not
    // the assistant as a whole.
    EXPECT_FALSE(finished([&](auto done) { store.updateSettings(QStringLiteral("low"), std::nullopt, done); }))
        << "applying changes unasked needs a role that may write";
}

} // namespace
} // namespace fenlark::assistant
