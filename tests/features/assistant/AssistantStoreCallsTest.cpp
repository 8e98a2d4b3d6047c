// The assistant store's calls over the facade on a fake client, on injected timers: the
// conversation feed, sending, presence and read marks, ask-about, the history, delete-all,
// ratings, reminders, cards and settings.
#include "../../backend/facade/StoreHarness.h"

#include "features/assistant/AssistantAdapter.h"
#include "features/assistant/store/AssistantStore.h"
#include "support/FakeHouseholdAccess.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace fenlark::assistant {
namespace calls {

using fenlark::testing::FakeTimers;

// The tests find requests by comparing these strings with the names the client recorded, so a
// wrong spelling still compiles and shows up as a count of zero or an empty argument list.
const char *kStatus = "intelligence/chat:getStatus";
const char *kUnread = "intelligence/chat:getUnread";
const char *kConversation = "intelligence/chat:getConversation";
const char *kStart = "intelligence/chat:startThread";
const char *kSend = "intelligence/chat:send";
const char *kPresence = "intelligence/chat:setPanelPresence";
const char *kMarkRead = "intelligence/chat:markThreadRead";
const char *kList = "intelligence/chat:listThreads";
const char *kDelete = "intelligence/chat:deleteThread";
const char *kArchive = "intelligence/chat:setThreadArchived";
const char *kDeleteAll = "intelligence/chat:deleteAllData";
const char *kRate = "intelligence/chat:rateReply";
const char *kCancelReminder = "intelligence/reminders:cancelReminder";
const char *kApply = "intelligence/proposals:apply";
const char *kUndo = "intelligence/proposals:undo";
const char *kSettings = "intelligence/settings:getSettings";
const char *kUpdateSettings = "intelligence/settings:updateSettings";
// Differs from kViewer only in canApplyChanges. Bench starts each test from this one, and a test
// that needs the viewer's state sends kViewer afterwards.
const char *kReady = R"({"state":"ready","canApplyChanges":true,"messagesUsed":1,"messageLimit":100})";
const char *kViewer = R"({"state":"ready","canApplyChanges":false,"messagesUsed":1,"messageLimit":100})";

// Both parts are pasted in as raw JSON. The caller puts the commas between items, and rest must
// bring its own leading comma: no items with a rest of ,"live":{} gives
// {"threadId":"t1","items":[],"live":{}}. The thread is t1 whichever one is selected.
std::string conversationJson(const std::string &items, const std::string &rest = {})
{
    return R"({"threadId":"t1","items":[)" + items + "]" + rest + "}";
}
// The id goes in unescaped, so it must not need JSON escaping. Role and text are fixed, which
// leaves the id as the one thing that tells two messages apart.
std::string userMessage(const char *id)
{
    return std::string(R"({"kind":"message","id":")") + id + R"(","role":"user","text":"q"})";
}

// Member order matters: settings takes its path from dir, and store is built from timers, settings
// and now. They must be declared before store, so that they exist when it is constructed and
// outlive it when the bench is destroyed.
struct Bench
{
    // Configures the store for user_1 in org_1 and answers its status request, so a test begins
    // with a ready assistant that may apply changes. The clock is a lambda that reads now when
    // called, not a copy taken here.
    Bench()
        : settings(dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat)
        , store({timers, &settings, [this] { return now; }, QTimeZone("America/Los_Angeles")})
    {
        store.configure(s.h.facade.get(), {QStringLiteral("user_1"), QStringLiteral("org_1")});
        s.pump();
        s.send(kStatus, kReady);
    }

    // Leaves queries out, so feeds and one-off reads never appear here. The arguments come back in
    // the order the requests were recorded, which is why tests can use back() for the latest call.
    std::vector<std::string> callArgs(const char *name) const
    {
        std::vector<std::string> out;
        for (const auto &r : s.h.client->requests())
            if (r.kind != "query" && r.name == name)
                out.push_back(r.args);
        return out;
    }
    std::size_t queries(const char *name) const { return s.queries(name); }
    // Selects first and opens second, then pumps so that the conversation request is live on
    // return. It sends no presence report: that takes setPanelVisibility, as the presence test's
    // exact counts show.
    void open(const char *thread = "t1")
    {
        store.selectThread(QString::fromLatin1(thread));
        store.panelDidOpen();
        s.pump();
    }
    void answerList(const char *json)
    {
        s.h.answer(kList, json);
        s.pump();
    }

    backend::testing::StoreHarness s;
    QTemporaryDir dir;
    QSettings settings;
    FakeTimers timers;
    // Late on 31 January in Los Angeles: already February in UTC.
    QDateTime now{QDate(2025, 2, 1), QTime(6, 0), QTimeZone::utc()};
    AssistantStore store;
};

TEST(AssistantStoreConversation, RunsOnlyWhileThePanelIsOpenAndRetriesUpToThirtySeconds)
{
    Bench b;
    b.store.selectThread(QStringLiteral("t1"));
    b.s.pump();
    EXPECT_EQ(b.queries(kConversation), 0u) << "not before the panel opens";
    b.store.panelDidOpen();
    b.s.pump();
    ASSERT_TRUE(b.s.h.live(kConversation));
    EXPECT_EQ(b.s.h.live(kConversation)->args, R"({"threadId":"t1","supports":["stacked","table"]})");

    // Each failure must leave a timer behind, and its wait is read before it is fired to bring the
    // request back. The waits double from 2 seconds and stop at 30: 2, 4, 8, 16, then 30 where
    // doubling would give 32, then 30 again.
    std::vector<long long> waits;
    for (int i = 0; i < 6; ++i) {
        b.s.fail(kConversation);
        waits.push_back(b.timers.pendingSeconds().back());
        b.timers.fire();
        b.s.pump();
    }
    EXPECT_EQ(waits, (std::vector<long long>{2, 4, 8, 16, 30, 30}));
    // One value that arrives clears the count of attempts, so a later failure starts again from
    // the short wait.
    b.s.send(kConversation, conversationJson(userMessage("u1")));
    ASSERT_TRUE(b.store.conversation());
    EXPECT_EQ(b.store.conversationRetryAttempts(), 0);

    // A retry after the panel closed, or for a thread no longer selected, opens nothing.
    b.s.fail(kConversation);
    b.store.panelDidClose();
    // Counted after the close, with the failure's retry already scheduled, so any request added
    // from here on would come from that timer.
    const auto before = b.queries(kConversation);
    b.timers.fire();
    b.s.pump();
    EXPECT_EQ(b.queries(kConversation), before);
    EXPECT_TRUE(b.store.conversation()) << "the last value stays while closed";
}

// A panel made again before the last one went (closed and reopened at once) keeps the store
// open: the old panel's going does not end the new one's conversation.
TEST(AssistantStoreConversation, APanelThatGoesAfterTheNextOneOpenedLeavesItOpen)
{
    // Two opens need two closes. A plain open flag would be cleared by the first close, while the
    // second panel is still on screen.
    Bench b;
    b.store.selectThread(QStringLiteral("t1"));
    b.store.panelDidOpen();
    b.s.pump();
    b.store.panelDidOpen();
    b.s.pump();
    b.store.panelDidClose();
    b.s.pump();
    EXPECT_TRUE(b.store.isPanelOpen());
    b.s.send(kConversation, conversationJson(userMessage("u1")));
    EXPECT_TRUE(b.store.conversation()) << "the conversation is still followed";
    b.store.panelDidClose();
    EXPECT_FALSE(b.store.isPanelOpen());
}

TEST(AssistantStoreConversation, ANullConversationForgetsTheThreadAndAStaleOneIsIgnored)
{
    Bench b;
    b.open();
    // Copied while t1 is still live, because live() would give the request for t2 after the
    // switch. The copy lets the test deliver a value on the old request.
    const auto first = *b.s.h.live(kConversation);
    b.store.selectThread(QStringLiteral("t2"));
    b.s.pump();
    first.send(conversationJson(userMessage("u1")));
    b.s.pump();
    EXPECT_FALSE(b.store.conversation()) << "a value for the thread left behind";

    // This null answers the live request, now the one for t2. It clears both the selection in
    // memory and the remembered thread, so the missing thread isn't selected again from settings.
    b.s.send(kConversation, "null");
    EXPECT_FALSE(b.store.threadId());
    EXPECT_FALSE(b.settings.contains(QStringLiteral("intelligence.thread.org_1.user_1")));
}

// No thread is selected here, so one send becomes two calls, startThread and then send with the id
// it returned. The clock reads 06:00 UTC on 1 February, which is 22:00 on 31 January in Los
// Angeles, hence today is 2025-01-31.
TEST(AssistantStoreSend, StartsAThreadThenSendsTheTrimmedCutTextWithTheLocalDay)
{
    Bench b;
    b.store.panelDidOpen();
    b.store.askAbout({AssistantFocus::Kind::Category, QStringLiteral("c1"), QStringLiteral("Groceries")});
    std::optional<bool> sent;
    // 2503 characters in all: trimming takes the two spaces and the newline and leaves 2500 as the
    // pending text. The cut to 2000 applies to what is sent, so the bubble still shows the whole
    // text.
    const QString text = QStringLiteral("  ") + QString(2500, QLatin1Char('a')) + QStringLiteral("\n");
    b.store.send(text, QStringLiteral("categories"), [&](bool ok) { sent = ok; });
    EXPECT_TRUE(b.store.isSending());
    EXPECT_TRUE(b.store.isResponding());
    EXPECT_EQ(b.store.pendingText()->size(), 2500);
    EXPECT_FALSE(b.store.focus()) << "taken by the send";
    b.s.pump();
    ASSERT_EQ(b.callArgs(kStart), std::vector<std::string>{R"({"client":"native"})"});
    b.s.reply(kStart, R"({"threadId":"t9"})");
    EXPECT_EQ(b.store.threadId(), QStringLiteral("t9"));
    EXPECT_EQ(b.settings.value(QStringLiteral("intelligence.thread.org_1.user_1")).toString(), "t9");
    // No conversation has arrived, so there is no earlier user message to measure the pending one
    // against.
    EXPECT_FALSE(b.store.pendingBaseline());
    ASSERT_EQ(b.callArgs(kSend).size(), 1u);
    // The whole string is compared, so key order counts as well. The focus travels as kind and id,
    // without its title Groceries.
    EXPECT_EQ(b.callArgs(kSend)[0], R"({"threadId":"t9","text":")" + std::string(2000, 'a')
                                        + R"(","today":"2025-01-31","client":"native","page":"categories",)"
                                          R"("focus":{"kind":"category","id":"c1"},"timeZone":"America/Los_Angeles"})");
    EXPECT_TRUE(b.store.hasPendingMessage());
    // The reply settles the send: the callback gets true and the pending message goes, though no
    // conversation value has come in.
    b.s.reply(kSend, R"({"threadId":"t9"})");
    EXPECT_EQ(sent, true);
    EXPECT_FALSE(b.store.isSending());
    EXPECT_FALSE(b.store.hasPendingMessage());
}

TEST(AssistantStoreSend, NothingIsSentForBlankTextOrWhileAReplyStreams)
{
    Bench b;
    b.open();
    // The live part marks a reply in progress, which is what turns the second send away. The first
    // is turned away because its text is empty once trimmed.
    b.s.send(kConversation, conversationJson(userMessage("u1"), R"(,"live":{"text":"So far"})"));
    std::vector<bool> results;
    b.store.send(QStringLiteral(" \n "), std::nullopt, [&](bool ok) { results.push_back(ok); });
    b.store.send(QStringLiteral("Hello"), std::nullopt, [&](bool ok) { results.push_back(ok); });
    // Checked without a pump: both callbacks have already run with false by the time send returns.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(b.s.h.calls(kSend), 0u);
}

TEST(AssistantStoreSend, TheBubbleShowsUntilANewerUserMessageArrives)
{
    Bench b;
    b.open();
    b.s.send(kConversation, conversationJson(userMessage("u1")));
    // The send remembers the id of the newest user message, u1, as its baseline. Without it, the
    // old u1 could be taken for the new message and the bubble would vanish at once.
    b.store.send(QStringLiteral("Next"), std::nullopt);
    b.s.pump();
    EXPECT_EQ(b.store.pendingBaseline(), QStringLiteral("u1"));
    EXPECT_TRUE(b.store.hasPendingMessage());
    // The newest user message is now u2, which differs from the baseline u1, so the bubble goes
    // although the send itself has had no reply.
    b.s.send(kConversation, conversationJson(userMessage("u1") + "," + userMessage("u2")));
    EXPECT_FALSE(b.store.hasPendingMessage());
}

TEST(AssistantStoreSend, ABusyRefusalShowsTheNoticeForEightSecondsAndGivesTheFocusBack)
{
    Bench b;
    // The panel is left closed, so no presence timer runs and the notice's 8 seconds can be
    // checked as the only pending timer.
    b.store.selectThread(QStringLiteral("t1"));
    const AssistantFocus focus{AssistantFocus::Kind::Account, QStringLiteral("a1"), QStringLiteral("Checking")};
    b.store.askAbout(focus);
    std::optional<bool> sent;
    b.store.send(QStringLiteral("Hi"), std::nullopt, [&](bool ok) { sent = ok; });
    b.s.pump();
    b.s.refuseWith(kSend, "INTELLIGENCE_BUSY", "Still answering.");
    EXPECT_EQ(sent, false);
    EXPECT_TRUE(b.store.busyNotice());
    EXPECT_FALSE(b.store.errorMessage());
    EXPECT_EQ(b.store.focus(), focus);
    EXPECT_EQ(b.timers.pendingSeconds(), std::vector<long long>{8});
    b.timers.fire();
    EXPECT_FALSE(b.store.busyNotice());

    // A code that only starts like it is an ordinary failure; a focus chosen meanwhile stays.
    b.store.send(QStringLiteral("Hi"), std::nullopt);
    b.s.pump();
    const AssistantFocus other{AssistantFocus::Kind::Goal, QStringLiteral("g1"), QStringLiteral("Trip")};
    b.store.setFocus(other);
    b.s.refuseWith(kSend, "INTELLIGENCE_BUSY_2", "Try again in a moment.");
    EXPECT_FALSE(b.store.busyNotice());
    EXPECT_EQ(b.store.errorMessage(), QStringLiteral("Try again in a moment."));
    EXPECT_EQ(b.store.focus(), other);

    // A failed thread start is a failed send; nothing is sent.
    b.store.selectThread(std::nullopt);
    b.store.send(QStringLiteral("Hi"), std::nullopt);
    b.s.pump();
    b.s.refuse(kStart, "ServerError: down");
    EXPECT_EQ(b.store.errorMessage(), QStringLiteral("Couldn't answer just now. Please try again."));
    // The two are the busy send and the one refused with INTELLIGENCE_BUSY_2; the failed start
    // added none.
    EXPECT_EQ(b.s.h.calls(kSend), 2u);
}

TEST(AssistantStorePresence, ReportsAtOnceThenEveryThirtySecondsAndClosesOnce)
{
    Bench b;
    b.open();
    // The second argument decides whether the thread is named: with false the report carries an
    // explicit null, with true it carries t1. Each change is reported at once, without waiting for
    // the timer.
    b.store.setPanelVisibility(true, false);
    b.s.pump();
    EXPECT_EQ(b.callArgs(kPresence), std::vector<std::string>{R"({"open":true,"threadId":null})"});
    b.store.setPanelVisibility(true, true);
    b.s.pump();
    EXPECT_EQ(b.callArgs(kPresence).back(), R"({"open":true,"threadId":"t1"})");
    // The reply leaves a single 30-second timer, and firing it sends the third report.
    b.s.reply(kPresence, "null");
    EXPECT_EQ(b.timers.pendingSeconds(), std::vector<long long>{30});
    b.timers.fire();
    b.s.pump();
    EXPECT_EQ(b.callArgs(kPresence).size(), 3u);

    // A refused open presence goes once more without its thread.
    b.s.refuse(kPresence, "boom");
    EXPECT_EQ(b.callArgs(kPresence).back(), R"({"open":true})");
    b.s.refuse(kPresence, "boom");
    EXPECT_EQ(b.callArgs(kPresence).size(), 4u);

    // The second close repeats the first and sends nothing. That makes five reports in all, and no
    // timer is left to report a closed panel as open.
    b.store.setPanelVisibility(false, false);
    b.store.setPanelVisibility(false, false);
    b.s.pump();
    EXPECT_EQ(b.callArgs(kPresence).back(), R"({"open":false})");
    EXPECT_EQ(b.callArgs(kPresence).size(), 5u);
    EXPECT_TRUE(b.timers.pending().empty());
}

TEST(AssistantStorePresence, OneReadMarkIsInFlightPerThread)
{
    Bench b;
    b.open();
    // The thread must be on screen for its read mark to go out; t2 is unread as well but not
    // shown, so it counts as another unread thread.
    b.store.setPanelVisibility(true, true);
    b.s.send(kUnread, R"({"threadIds":["t1","t2"]})");
    // A second unread value while the first mark is unanswered. It still lists t1, and must not
    // send a second mark for it.
    b.s.send(kUnread, R"({"threadIds":["t1","t2"],"count":3})");
    EXPECT_EQ(b.callArgs(kMarkRead), std::vector<std::string>{R"({"threadId":"t1"})"});
    EXPECT_TRUE(b.store.hasOtherUnreadThreads());
    // A refusal has to release t1 too, or the thread would stay marked as in flight and never be
    // tried again.
    b.s.refuse(kMarkRead, "boom");
    EXPECT_TRUE(b.store.markingRead().empty());
    b.s.send(kUnread, R"({"threadIds":["t1"]})");
    EXPECT_EQ(b.callArgs(kMarkRead).size(), 2u) << "the next value tries again";
    EXPECT_FALSE(b.store.hasOtherUnreadThreads());
}

TEST(AssistantStoreAskAbout, SetsTheDraftFocusAndANewOpenRequestPerKind)
{
    const std::tuple<AssistantFocus::Kind, const char *, const char *> cases[] = {
        {AssistantFocus::Kind::Transaction, "What's this charge?", "transactions"},
        {AssistantFocus::Kind::Category, "How is this category trending?", "categories"},
        {AssistantFocus::Kind::Account, "How's this account looking?", "accounts"},
        {AssistantFocus::Kind::Recurring, "Tell me about this bill", "recurring"},
        {AssistantFocus::Kind::Goal, "How am I doing on this goal?", "savings"},
    };
    Bench b;
    for (const auto &[kind, question, page] : cases) {
        const AssistantFocus focus{kind, QStringLiteral("x"), QStringLiteral("X")};
        b.store.askAbout(focus);
        // A copy of the first request, to compare after asking about the same thing again. The id
        // must change although focus and page are the same, so a repeated click can still be seen
        // as a new request.
        const auto first = b.store.openRequest();
        b.store.askAbout(focus);
        EXPECT_EQ(b.store.pendingDraft(), QString::fromUtf8(question));
        EXPECT_EQ(b.store.focus(), focus);
        ASSERT_TRUE(first && b.store.openRequest());
        EXPECT_EQ(b.store.openRequest()->page, QString::fromLatin1(page));
        EXPECT_NE(first->id, b.store.openRequest()->id);
    }
    b.s.send(kStatus, R"({"state":"unavailable","canApplyChanges":false,"messagesUsed":0,"messageLimit":0})");
    // Clears the draft left by the loop's last case. Otherwise the final check could not tell a
    // refused askAbout from an old draft.
    b.store.setPendingDraft(std::nullopt);
    b.store.askAbout({AssistantFocus::Kind::Goal, QStringLiteral("g"), QStringLiteral("G")});
    EXPECT_FALSE(b.store.pendingDraft());
}

TEST(AssistantStoreHistory, ListsWithOnlyTheKeysGivenAndArchivingDeselects)
{
    Bench b;
    std::optional<std::vector<AssistantThreadRow>> rows;
    // No date, an empty search and false for archived all leave their keys out, so only the limit
    // is sent. The second call fills in everything, and its 1700.0 is written as 1700.
    b.store.listThreads(20, std::nullopt, QString(), false, [&](auto page) { rows = std::move(page); });
    b.store.listThreads(20, 1700.0, QStringLiteral("rent"), true, [](auto) {});
    b.s.pump();
    // Listing is a query, which callArgs skips, so the arguments are read from the recorded
    // requests directly.
    std::vector<std::string> args;
    for (const auto &r : b.s.h.client->requests())
        if (r.name == kList)
            args.push_back(r.args);
    EXPECT_EQ(args, (std::vector<std::string>{R"({"limit":20})", R"({"limit":20,"before":1700,"query":"rent","archived":true})"}));

    b.open();
    // An empty live object, with no text yet, already counts as a streaming reply.
    b.s.send(kConversation, conversationJson("", R"(,"live":{})"));
    std::vector<bool> results;
    b.store.setThreadArchived(QStringLiteral("t1"), true, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(b.s.h.calls(kArchive), 0u) << "not while a reply streams";
    b.store.setThreadArchived(QStringLiteral("t1"), false, [&](bool ok) { results.push_back(ok); });
    b.s.pump();
    b.s.reply(kArchive, "null");
    EXPECT_EQ(b.store.threadId(), QStringLiteral("t1")) << "restoring keeps the selection";
    // The same thread without its live part: the reply is over, so archiving now goes through and
    // deselects t1.
    b.s.send(kConversation, conversationJson(""));
    b.store.setThreadArchived(QStringLiteral("t1"), true, [&](bool ok) { results.push_back(ok); });
    b.s.pump();
    b.s.reply(kArchive, "null");
    EXPECT_EQ(results, (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(b.store.threadId());
}

// Delete-all is one write: it lists and deletes nothing itself, so no count of conversations
// leaves any behind, and a refusal keeps the selection and says so.
TEST(AssistantStoreDeleteAll, IsOneWriteThatClosesTheConversationOnlyOnceDone)
{
    Bench b;
    b.open("t1");
    std::vector<bool> results;
    b.store.deleteAllData([&](bool ok) { results.push_back(ok); });
    b.s.pump();
    ASSERT_EQ(b.callArgs(kDeleteAll), std::vector<std::string>{R"({"client":"native"})"});
    // The three counts are added up, so a single list, delete or reminder call would make the sum
    // differ from zero.
    EXPECT_EQ(b.queries(kList) + b.callArgs(kDelete).size() + b.callArgs(kCancelReminder).size(), 0u);
    b.s.refuseWith(kDeleteAll, "INTERNAL", "The data file could not be written.");
    EXPECT_EQ(b.store.threadId(), QStringLiteral("t1")) << "nothing went";
    EXPECT_EQ(b.store.errorMessage(), QStringLiteral("The data file could not be written."));

    b.store.deleteAllData([&](bool ok) { results.push_back(ok); });
    b.s.pump();
    b.s.reply(kDeleteAll, "null");
    EXPECT_FALSE(b.store.threadId());
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

// A reason given with "up" is dropped, and one given with "down" is cut from 300 characters to
// 200. Taking a rating back sends rating as an explicit null, not a missing key.
TEST(AssistantStoreRating, SendsTheReasonOnlyWithDownAndCutsIt)
{
    Bench b;
    b.store.rateReply(QStringLiteral("m1"), QStringLiteral("up"), QStringLiteral("nice"), {});
    b.store.rateReply(QStringLiteral("m1"), QStringLiteral("down"), QString(300, QLatin1Char('r')), {});
    b.store.rateReply(QStringLiteral("m1"), std::nullopt, std::nullopt, {});
    b.s.pump();
    EXPECT_EQ(b.callArgs(kRate), (std::vector<std::string>{R"({"messageId":"m1","rating":"up"})",
                                                          R"({"messageId":"m1","rating":"down","reason":")" + std::string(200, 'r') + R"("})",
                                                          R"({"messageId":"m1","rating":null})"}));
}

// The backend offers changes, but the household's viewer gets none offered nor sent; the offer
// follows the access as it changes.
TEST(AssistantStoreCards, AHouseholdViewerChangesNothingWhateverTheStatusSays)
{
    Bench b;
    fenlark::testing::FakeHouseholdAccess access(true);
    // Set up before followAccess, so the two signals expected below are the one for starting to
    // follow and the one for the access changing.
    QSignalSpy status(&b.store, &AssistantStore::statusChanged);
    b.store.followAccess(&access);
    EXPECT_FALSE(b.store.mayChangeData());
    // Starts out holding a result, so finding it empty later proves that the callback ran and
    // passed none.
    std::optional<AssistantApplyResult> applied{AssistantApplyResult{}};
    b.store.applyProposal(QStringLiteral("p1"), [&](auto result) { applied = result; });
    b.s.pump();
    EXPECT_FALSE(applied);
    EXPECT_EQ(b.s.h.calls(kApply), 0u);

    access.setReadOnly(false);
    EXPECT_TRUE(b.store.mayChangeData());
    EXPECT_EQ(status.count(), 2);
}

TEST(AssistantStoreCards, ApplyUndoAndSettings)
{
    Bench b;
    std::optional<AssistantApplyResult> applied{AssistantApplyResult{}};
    b.store.applyProposal(QStringLiteral("p1"), [&](auto result) { applied = result; });
    b.s.pump();
    // A null reply gives the callback no result but is not treated as an error, unlike the refusal
    // below, whose message is shown.
    b.s.reply(kApply, "null");
    EXPECT_FALSE(applied);
    EXPECT_FALSE(b.store.errorMessage());
    b.store.applyProposal(QStringLiteral("p1"), [&](auto result) { applied = result; });
    b.s.pump();
    b.s.refuseWith(kApply, "ROW_CHANGED", "These rows changed.");
    EXPECT_EQ(b.store.errorMessage(), QStringLiteral("These rows changed."));

    std::optional<AssistantStore::UndoOutcome> undone;
    b.store.undoProposal(QStringLiteral("p1"), [&](auto outcome) { undone = outcome; });
    b.s.pump();
    b.s.reply(kUndo, R"({"undone":2,"skipped":1})");
    ASSERT_TRUE(undone && std::holds_alternative<AssistantUndoResult>(*undone));
    EXPECT_EQ(std::get<AssistantUndoResult>(*undone).skipped, 1);

    // A viewer's store sends no write.
    b.s.send(kStatus, kViewer);
    // The answer comes at once, without a pump, as the text alternative of the outcome. The one
    // undo call counted is the earlier one.
    b.store.undoProposal(QStringLiteral("p1"), [&](auto outcome) { undone = outcome; });
    EXPECT_EQ(std::get<QString>(*undone), QStringLiteral("Couldn't undo this card."));
    EXPECT_EQ(b.s.h.calls(kUndo), 1u);

    std::vector<bool> results;
    // With nothing to change, the callback gets true and no request is made. The next call sends
    // just the key it was given, and it goes out although the status is still the viewer's: that
    // limit covers cards, not settings.
    b.store.updateSettings(std::nullopt, std::nullopt, [&](bool ok) { results.push_back(ok); });
    b.store.updateSettings(std::nullopt, false, [&](bool ok) { results.push_back(ok); });
    b.s.pump();
    EXPECT_EQ(b.callArgs(kUpdateSettings), std::vector<std::string>{R"({"weeklyNote":false})"});
    // The reply itself carries the settings, so the store has them before any settings feed is
    // opened.
    b.s.reply(kUpdateSettings, R"({"autoApply":"low"})");
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    ASSERT_TRUE(b.store.settings());
    EXPECT_TRUE(b.store.settings()->appliesLowRisk());

    // The settings feed: a failure after settings arrived changes nothing.
    b.store.subscribeSettings();
    b.s.pump();
    b.s.fail(kSettings);
    EXPECT_FALSE(b.store.settingsLoadFailed());
    EXPECT_TRUE(b.store.settings());
}

// The settings page's behaviour block, shown again: the new block follows before the old one
// stops, and the settings stay live until the last one goes.
TEST(AssistantStoreCards, TheSettingsStayLiveWhileAnyViewFollowsThem)
{
    Bench b;
    AssistantAdapter assistant(b.store, false);
    assistant.followBehaviour();
    b.s.pump();
    b.s.send(kSettings, R"({"autoApply":"low","weeklyNote":true})");
    ASSERT_TRUE(assistant.behaviour());

    // Follow before stop, so the number of followers goes 1, 2, 1 and never touches zero in
    // between. The feed therefore stays up, and the changed weeklyNote proves that later values
    // still arrive.
    assistant.followBehaviour();
    assistant.stopFollowingBehaviour();
    b.s.pump();
    b.s.send(kSettings, R"({"autoApply":"off","weeklyNote":false})");
    ASSERT_TRUE(assistant.behaviour());
    EXPECT_FALSE(assistant.behaviour()->weeklyNote) << "the block shown again reads the live settings";

    assistant.stopFollowingBehaviour();
    // One stop too many. If it took the count to minus one, the follow below would only bring it
    // back to zero and the feed would not start.
    assistant.stopFollowingBehaviour();
    b.s.pump();
    EXPECT_FALSE(b.s.h.live(kSettings)) << "the last view gone, the feed ends; an extra stop changes nothing";
    assistant.followBehaviour();
    b.s.pump();
    EXPECT_TRUE(b.s.h.live(kSettings)) << "counted from none again";
}

} // namespace calls
} // namespace fenlark::assistant
