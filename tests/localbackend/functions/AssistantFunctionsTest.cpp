// The embedded backend's assistant functions over loopback, as the demo household's owner (who
// took over the demo's conversation), its viewer, its partner and the owner next door: each
// finds only their own conversations, a viewer talks to the assistant but changes nothing of
// the household's, and every refusal writes nothing.
#include "AssistantHouseholdTest.h"

#include "features/assistant/records/AssistantStatus.h"
#include "features/assistant/records/AssistantUnreadCodec.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QTimeZone>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// Two ways to call a function meet here: query() goes through the fixture's call() under any user
// id, even one without a client, and the LoopbackMember clients send requests as their signed-in
// user. The add helpers write rows straight into the store, to set up states without running the
// functions that normally lead to them.
class AssistantFunctionsTest : public fixture::AssistantHouseholdTest
{
protected:
    // Decodes the answer with the record type the app uses, so a field that is renamed or has the
    // wrong type fails here even where a test does not look at it. A refusal counts as a test
    // failure; a test that expects one uses call() itself.
    template<class T>
    std::optional<T> query(const char *name, const QJsonObject &args, const QString &user)
    {
        const auto result = call(FunctionKind::Query, name, args, user);
        EXPECT_TRUE(result) << name;
        if (!result)
            return std::nullopt;
        // decode() reads text, so the answer is written out as compact JSON first. The string_view
        // points into `json`, which therefore has to stay alive until decoding is done.
        const QByteArray json = QJsonDocument(result->toObject()).toJson(QJsonDocument::Compact);
        auto decoded = records::decode<T>(std::string_view(json.constData(), static_cast<std::size_t>(json.size())));
        EXPECT_TRUE(decoded) << json.toStdString();
        return decoded ? std::optional<T>(std::move(*decoded)) : std::nullopt;
    }

    // The default limit of 50 is the largest the function takes, as 51 is refused in another test.
    // A list longer than that would be cut to its first page.
    static QJsonArray threads(LoopbackMember &who, QJsonObject args = {{s("limit"), 50}})
    {
        return ok(who.query("intelligence/chat:listThreads", args), "threads").toArray();
    }
    // Takes the first stored conversation without filtering by person, and first() needs the list
    // not to be empty. The tests call it before they start conversations of their own.
    QString ownerThread() { return backend->store().documents(kAssistantThreads).first().value(s("_id")).toString(); }
    // Stores a finished message without sending a question, so no reply is produced and no use is
    // counted by a send. The returned id is what ratings and deletions refer to.
    QString addMessage(const QString &thread, const QString &user, const char *role)
    {
        return backend->store().insert(kAssistantMessages, {{s("householdId"), demo}, {s("userId"), user}, {s("threadId"), thread},
                                                                {s("role"), s(role)}, {s("text"), s("Hello")}, {s("status"), s("done")}});
    }
    // `dueAt` is in milliseconds since 1970, so 1.0 is long past and a scheduled reminder is due
    // at the next sweep. A test that needs a later one patches the field afterwards.
    QString addReminder(const QString &user, const char *status)
    {
        return backend->store().insert(kAssistantReminders, {{s("householdId"), demo}, {s("userId"), user}, {s("text"), s("Pay rent")},
                                                                 {s("when"), s("Mar 20, 9:00 AM")}, {s("dueAt"), 1.0},
                                                                 {s("status"), s(status)}});
    }
};

// The tables compared by snapshot() in the refusal tests and searched for leftovers after a
// deletion. Notifications are not among them, so a test that cares about notices has to look for
// them itself.
const QStringList kAssistantTables{kAssistantThreads, kAssistantMessages, kAssistantCards, kAssistantProfiles,
                                   kAssistantReminders, kAssistantMemories};

// Other tests build on this starting state: the owner needs no consent step before the assistant
// is ready, and has one unread conversation.
TEST_F(AssistantFunctionsTest, TheDemoHouseholdHasTheAssistantAndOneUnreadReply)
{
    const auto status = query<fenlark::assistant::AssistantStatus>("intelligence/chat:getStatus", month(), s("owner1"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->state, "ready");
    EXPECT_TRUE(status->canApplyChanges);

    const auto unread = query<fenlark::assistant::AssistantUnread>("intelligence/chat:getUnread", {}, s("owner1"));
    ASSERT_TRUE(unread);
    EXPECT_EQ(unread->count, 1);
    ASSERT_EQ(unread->threadIds.size(), 1u);
    // The count, the list of ids and the latest id are separate fields of the answer; with one
    // unread conversation they all have to point to the same one.
    EXPECT_EQ(unread->latestThreadId, unread->threadIds.front());
}

// The app opens the unread feed only while the assistant is available, which it is not outside a
// household; the feed itself reads the household's threads.
TEST_F(AssistantFunctionsTest, SomeoneOutsideAHouseholdFindsItUnavailableAndHasNoUnreadFeed)
{
    // This local object hides the fixture's month() helper within the test.
    const QJsonObject month{{s("month"), s("2025-03")}};
    const auto status = query<fenlark::assistant::AssistantStatus>("intelligence/chat:getStatus", month, s("stranger"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->state, "unavailable");
    EXPECT_FALSE(status->canApplyChanges);
    // call() is used directly because the refusal is the expected outcome, and query() would
    // report it as a failure.
    const auto unread = call(FunctionKind::Query, "intelligence/chat:getUnread", {}, s("stranger"));
    EXPECT_EQ(unread ? QString() : unread.error().code(), s("NO_HOUSEHOLD"));
}

// Takes the viewer through consent_required, ready, limit_reached and ready again in a new month,
// then turns the household's flag off. The steps build on each other, so their order matters.
TEST_F(AssistantFunctionsTest, StatusFollowsTheHouseholdFlagConsentAndTheMonthsUse)
{
    EXPECT_EQ(state(*viewer), s("consent_required"));
    ok(viewer->mutate("intelligence/chat:setConsent", {{s("enabled"), true}, {s("client"), s("native")}}), "consent");
    const QJsonObject status = ok(viewer->query("intelligence/chat:getStatus", month()), "status").toObject();
    EXPECT_EQ(status.value(s("state")).toString(), s("ready"));
    EXPECT_FALSE(status.value(s("canApplyChanges")).toBool()) << "a viewer changes nothing";

    // A hand-made context for the viewer, so that patchProfile can write that person's profile
    // directly. This reaches the monthly limit without asking a hundred questions.
    CallContext ctx{backend->store(), backend->tokens(), Identity{s("viewer1"), 0}, demo, s("viewer"), 0};
    assistant::patchProfile(ctx, {{s("usageMonth"), s("2025-03")}, {s("usageCount"), 100}});
    EXPECT_EQ(state(*viewer), s("limit_reached"));
    // The stored count belongs to 2025-03. Asked about 2025-04, the status does not hold those 100
    // uses against the viewer.
    EXPECT_EQ(ok(viewer->query("intelligence/chat:getStatus", {{s("month"), s("2025-04")}}), "april").toObject().value(s("state")).toString(),
              s("ready"))
        << "a new month starts over";

    backend->store().patch(s("households"), demo, {{s("assistantEnabled"), false}});
    // The owner was ready in this household before, so the flag alone takes the assistant away,
    // whatever the member's own consent.
    EXPECT_EQ(state(*owner), s("unavailable"));
}

// Conversations are private: the partner and the neighbour find none of the owner's under any
// id, and their attempts change nothing.
TEST_F(AssistantFunctionsTest, AnotherMembersConversationIsNotFoundEverywhere)
{
    // One row of each kind that can be named by id, all belonging to the owner, so that the calls
    // below use ids that do exist. A made-up id would be refused too and would prove nothing about
    // privacy.
    const QString thread = ownerThread();
    const QString reply = addMessage(thread, s("owner1"), "assistant");
    const QString reminder = addReminder(s("owner1"), "scheduled");
    const QString memory = backend->store().insert(kAssistantMemories, {{s("householdId"), demo}, {s("userId"), s("owner1")},
                                                                           {s("text"), s("We shop on Saturdays")}, {s("createdAt"), 1.0}});
    // Taken after the rows are added and before the first attempt by another member. A row added
    // later would count as a change.
    const QJsonObject before = snapshot(kAssistantTables);
    // The partner shares the household and the neighbour does not. A check of the household alone
    // would stop the neighbour but let the partner through, so both are needed.
    for (LoopbackMember *who : {partner.get(), neighbour.get()}) {
        // Reading a conversation that is not the caller's gives null, not an error, while the
        // writes below are refused with a code.
        EXPECT_TRUE(ok(who->query("intelligence/chat:getConversation", {{s("threadId"), thread}}), "conversation").isNull());
        EXPECT_TRUE(threads(*who).isEmpty());
        const std::vector<std::pair<std::string, QJsonObject>> writes = {
            {"intelligence/chat:markThreadRead", {{s("threadId"), thread}}},
            {"intelligence/chat:setThreadArchived", {{s("threadId"), thread}, {s("archived"), true}}},
            {"intelligence/chat:deleteThread", {{s("threadId"), thread}}},
            {"intelligence/chat:setPanelPresence", {{s("open"), true}, {s("threadId"), thread}}},
            {"intelligence/chat:rateReply", {{s("messageId"), reply}, {s("rating"), s("up")}}},
            {"intelligence/reminders:cancelReminder", {{s("reminderId"), reminder}}},
            {"intelligence/memory:deleteMemory", {{s("memoryId"), memory}}},
        };
        // NOT_FOUND is the same answer an unknown id would deserve, so the refusal does not tell
        // the caller that the row exists.
        for (const auto &[name, args] : writes)
            EXPECT_EQ(LoopbackMember::refusalCode(who->mutate(name, args)), s("NOT_FOUND")) << name;
        EXPECT_TRUE(ok(who->query("intelligence/reminders:listReminders"), "reminders").toArray().isEmpty());
        EXPECT_TRUE(ok(who->query("intelligence/memory:listMemories"), "memories").toArray().isEmpty());
        // This call succeeds, since clearing one's own memories is allowed even when there are
        // none. The snapshot comparison then shows that the owner's memory was not taken along.
        ok(who->mutate("intelligence/memory:clearMemories"), "clear their own");
    }
    EXPECT_EQ(snapshot(kAssistantTables), before);
    // The owner reads the same id successfully, so the nulls above came from who asked and not
    // from a conversation that was gone.
    EXPECT_EQ(ok(owner->query("intelligence/chat:getConversation", {{s("threadId"), thread}}), "mine").toObject().value(s("threadId")).toString(),
              thread);
}

// A viewer has conversations of its own and rates, keeps and forgets as anyone does; only what
// would change the household's data on its own is refused.
TEST_F(AssistantFunctionsTest, AViewerKeepsConversationsButCannotTurnOnAutomaticChanges)
{
    const QString first = startThread(*viewer);
    const QString reply = addMessage(first, s("viewer1"), "assistant");
    // The spaces around the reason are deliberate: the stored text is expected without them.
    ok(viewer->mutate("intelligence/chat:rateReply", {{s("messageId"), reply}, {s("rating"), s("down")}, {s("reason"), s("  Too vague  ")}}),
       "rate");
    const auto rated = backend->store().get(kAssistantMessages, reply);
    EXPECT_EQ(rated->value(s("rating")).toString(), s("down"));
    EXPECT_EQ(rated->value(s("ratingReason")).toString(), s("Too vague"));
    const QJsonArray items = ok(viewer->query("intelligence/chat:getConversation", {{s("threadId"), first}}), "conversation")
                                 .toObject().value(s("items")).toArray();
    ASSERT_EQ(items.size(), 1);
    // The rating is checked in the answer as well as in the store, since the conversation's items
    // are built from the message and have to carry it along.
    EXPECT_EQ(items[0].toObject().value(s("rating")).toString(), s("down"));

    // `autoApply` and `weeklyNote` go through the same function, so the role cannot be checked for
    // the function as a whole: the viewer is refused the first and allowed the second.
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("intelligence/settings:updateSettings", {{s("autoApply"), s("low")}})),
              s("FORBIDDEN"));
    const QJsonObject settings = ok(viewer->mutate("intelligence/settings:updateSettings", {{s("weeklyNote"), true}}), "note").toObject();
    // An update answers with the full settings, including the one not sent. `autoApply` is still
    // off, so the refused call before it left nothing behind.
    EXPECT_EQ(settings, (QJsonObject{{s("autoApply"), s("off")}, {s("weeklyNote"), true}}));
    EXPECT_EQ(ok(viewer->query("intelligence/settings:getSettings"), "settings").toObject(), settings);
    // The same argument that the viewer was refused is taken from the owner, which ties the
    // refusal to the role.
    EXPECT_EQ(ok(owner->mutate("intelligence/settings:updateSettings", {{s("autoApply"), s("low")}}), "owner").toObject().value(s("autoApply")),
              s("low"));
}

// Each case breaks one argument and leaves the others valid, so that INVALID_ARGUMENT can only
// come from the one named. The snapshot then shows that the refused ratings and settings were not
// partly stored.
TEST_F(AssistantFunctionsTest, RefusedArgumentsCarryTheirCodes)
{
    // The message has to be the owner's own. With someone else's, the rating cases would be
    // refused as NOT_FOUND before or instead of the argument being judged.
    const QString reply = addMessage(startThread(*owner), s("owner1"), "assistant");
    const QJsonObject before = snapshot(kAssistantTables);
    struct Case {
        const char *what;
        std::string name;
        QJsonObject args;
    };
    // 0 and 51 lie just outside the limits that listThreads takes. The long texts have 101 and 201
    // characters. A reason is refused with the rating `up`, while `down` takes one, as the
    // viewer's test shows.
    const std::vector<Case> cases = {
        {"no limit", "intelligence/chat:listThreads", {{s("limit"), 0}}},
        {"too many", "intelligence/chat:listThreads", {{s("limit"), 51}}},
        {"a long search", "intelligence/chat:listThreads", {{s("limit"), 20}, {s("query"), QString(101, QLatin1Char('a'))}}},
        {"a long reason", "intelligence/chat:rateReply", {{s("messageId"), reply}, {s("rating"), s("down")}, {s("reason"), QString(201, QLatin1Char('a'))}}},
        {"a reason for up", "intelligence/chat:rateReply", {{s("messageId"), reply}, {s("rating"), s("up")}, {s("reason"), s("Nice")}}},
        {"an unknown rating", "intelligence/chat:rateReply", {{s("messageId"), reply}, {s("rating"), s("meh")}}},
        {"an unknown auto-apply", "intelligence/settings:updateSettings", {{s("autoApply"), s("high")}}},
    };
    for (const auto &c : cases) {
        // The kind of call is worked out from the name, so a new case for another query has to be
        // added to this condition or it would be sent as a mutation.
        const bool isQuery = c.name == "intelligence/chat:listThreads";
        EXPECT_EQ(LoopbackMember::refusalCode(isQuery ? owner->query(c.name, c.args) : owner->mutate(c.name, c.args)), s("INVALID_ARGUMENT"))
            << c.what;
    }
    EXPECT_EQ(snapshot(kAssistantTables), before);
}

// The history pages backwards by the last message's time, searches titles and previews, and
// keeps archived conversations apart; deleting one takes its messages and cards along.
TEST_F(AssistantFunctionsTest, TheHistoryPagesSearchesArchivesAndDeletes)
{
    auto &db = backend->store();
    // Newer than every conversation of the demo's.
    constexpr double kLater = 4e12;
    // Read before the loop adds conversations, so the last one is still the demo's. Its title is
    // what the search for grocery spending has to find.
    const QString demoThread = db.select(DocumentQuery::from(kAssistantThreads).inHousehold(demo)).last().value(s("_id")).toString();
    QStringList ids;
    // The times rise with the index: ids[0] stands at kLater + 1000 and ids[4] at kLater + 5000.
    // The titles are Talk 0 to Talk 4, none of which contains the words searched for below.
    for (int i = 0; i < 5; ++i) {
        ids << startThread(*owner);
        db.patch(kAssistantThreads, ids.last(), {{s("lastMessageAt"), kLater + 1000.0 * (i + 1)}, {s("title"), s("Talk %1").arg(i)}});
    }
    db.patch(kAssistantThreads, ids[1], {{s("preview"), s("Groceries were up")}});
    const auto idsOf = [](const QJsonArray &rows) {
        QStringList out;
        for (const auto &r : rows)
            out << r.toObject().value(s("threadId")).toString();
        return out;
    };
    // Newest first, so a limit of 3 gives 4, 3 and 2.
    EXPECT_EQ(idsOf(threads(*owner, {{s("limit"), 3}})), (QStringList{ids[4], ids[3], ids[2]}));
    // kLater + 3000 is exactly the time of ids[2], and that conversation is not in the answer:
    // `before` excludes the time given. A client can therefore pass the last row's time to get the
    // next page without a repeat.
    EXPECT_EQ(idsOf(threads(*owner, {{s("limit"), 2}, {s("before"), kLater + 3000.0}})), (QStringList{ids[1], ids[0]}));
    // The words stand only in the preview of ids[1] and in other letter case, so this covers both
    // the second searched field and case-insensitive matching.
    EXPECT_EQ(idsOf(threads(*owner, {{s("limit"), 20}, {s("query"), s("GROCERIES WERE")}})), QStringList{ids[1]}) << "by the preview";
    EXPECT_TRUE(idsOf(threads(*owner, {{s("limit"), 20}, {s("query"), s("grocery SPENDING")}})).contains(demoThread)) << "by the title";

    ok(owner->mutate("intelligence/chat:setThreadArchived", {{s("threadId"), ids[2]}, {s("archived"), true}}), "archive");
    // Only the first row is compared, which leaves room for older archived conversations of the
    // demo. ids[2] is newer than those by its time.
    EXPECT_EQ(idsOf(threads(*owner, {{s("limit"), 20}, {s("archived"), true}})).first(), ids[2]);
    EXPECT_FALSE(idsOf(threads(*owner)).contains(ids[2]));

    const QString message = addMessage(ids[0], s("owner1"), "assistant");
    // The card names its message but no thread. Deleting the conversation therefore has to find
    // the messages first and the cards through them; removing rows by thread id alone would leave
    // the card.
    const QString card = db.insert(kAssistantCards, {{s("householdId"), demo}, {s("userId"), s("owner1")}, {s("messageId"), message},
                                                        {s("kind"), s("link")}, {s("item"), QJsonObject{{s("kind"), s("link")}, {s("label"), s("Review")}, {s("path"), s("/review")}}}});
    ok(owner->mutate("intelligence/chat:deleteThread", {{s("threadId"), ids[0]}}), "delete");
    EXPECT_FALSE(db.get(kAssistantMessages, message));
    EXPECT_FALSE(db.get(kAssistantCards, card));
    EXPECT_FALSE(idsOf(threads(*owner)).contains(ids[0]));
}

// Unread conversations are listed among the read ones, newest first, a page at a time; the
// unread feed finds those not archived, newest first, and follows reading and restoring.
TEST_F(AssistantFunctionsTest, UnreadConversationsPageAmongTheReadOnes)
{
    auto &db = backend->store();
    // Newer than every conversation of the demo's.
    constexpr double kLater = 4e12;
    QStringList ids;
    // ids[1], ids[3], ids[4] and ids[5] are unread, ids[0] and ids[2] are read, and ids[4] is
    // archived as well. Mixing them this way shows a list that groups unread rows or a feed that
    // counts archived ones.
    for (int i = 0; i < 6; ++i) {
        ids << startThread(*owner);
        db.patch(kAssistantThreads, ids.last(), {{s("lastMessageAt"), kLater + 1000.0 * (i + 1)}, {s("unread"), i % 2 == 1 || i == 4},
                                                    {s("archived"), i == 4}});
    }
    // Takes both forms of answer: the history's rows are objects with the id under a key, and the
    // feed's `threadIds` are plain strings, for which the key is not used.
    const auto idsOf = [](const QJsonArray &rows, const char *key) {
        QStringList out;
        for (const auto &r : rows)
            out << (r.isString() ? r.toString() : r.toObject().value(s(key)).toString());
        return out;
    };
    const auto page = [&](QJsonObject args) { return idsOf(threads(*owner, args), "threadId"); };
    // Cut to three because the demo's own unread conversation, being older, would otherwise follow
    // the ones made here.
    const auto unread = [&] {
        return idsOf(ok(owner->query("intelligence/chat:getUnread"), "unread").toObject().value(s("threadIds")).toArray(), "").mid(0, 3);
    };
    // ids[4] would be second by time but is archived, so the page goes from 5 to 3 and is still
    // filled up to its limit with 2.
    EXPECT_EQ(page({{s("limit"), 3}}), (QStringList{ids[5], ids[3], ids[2]}));
    EXPECT_EQ(page({{s("limit"), 5}}), (QStringList{ids[5], ids[3], ids[2], ids[1], ids[0]}));
    // kLater + 4000 is the time of ids[3], which is left out again, so the page holds the read
    // ids[2] and the unread ids[1].
    EXPECT_EQ(page({{s("limit"), 2}, {s("before"), kLater + 4000.0}}), (QStringList{ids[2], ids[1]}));
    EXPECT_EQ(page({{s("limit"), 20}, {s("archived"), true}}).first(), ids[4]);
    EXPECT_EQ(unread(), (QStringList{ids[5], ids[3], ids[1]}));

    ok(owner->mutate("intelligence/chat:markThreadRead", {{s("threadId"), ids[5]}}), "read");
    // Compared by its first two ids: with ids[5] read, just ids[3] and ids[1] are left of those
    // made here, and the demo's own may fill the third place.
    EXPECT_EQ(unread().mid(0, 2), (QStringList{ids[3], ids[1]}));
    EXPECT_EQ(page({{s("limit"), 3}}), (QStringList{ids[5], ids[3], ids[2]})) << "read, still listed";

    // Restoring changes the archived flag and not the unread one, so ids[4] returns to both the
    // history and the feed, at the place its time gives it.
    ok(owner->mutate("intelligence/chat:setThreadArchived", {{s("threadId"), ids[4]}, {s("archived"), false}}), "restore");
    EXPECT_EQ(page({{s("limit"), 3}}), (QStringList{ids[5], ids[4], ids[3]}));
    EXPECT_EQ(unread(), (QStringList{ids[4], ids[3], ids[1]}));
}

// Turning the assistant off acts on the caller's rows by their state: memories go, a scheduled
// reminder becomes cancelled and a sent one keeps its status.
TEST_F(AssistantFunctionsTest, TurningOffForgetsMemoriesAndCancelsWhatIsScheduled)
{
    auto &store = backend->store();
    // Starting from none of the demo's reminders and memories.
    for (const QString &table : {kAssistantReminders, kAssistantMemories})
        for (const auto &doc : store.select(DocumentQuery::from(table).inHousehold(demo)))
            store.remove(table, doc.value(s("_id")).toString());
    // Three reminders that differ in one respect each: the owner's scheduled one should be
    // cancelled, the owner's sent one and the partner's scheduled one should be left as they are.
    const QString scheduled = addReminder(s("owner1"), "scheduled"), sent = addReminder(s("owner1"), "sent");
    const QString theirs = addReminder(partnerId, "scheduled");
    auto &db = backend->store();
    db.insert(kAssistantMemories, {{s("householdId"), demo}, {s("userId"), s("owner1")}, {s("text"), s("Rent is due on the 1st")}, {s("createdAt"), 1.0}});
    // The exact comparison shows that the list holds neither the sent reminder nor the partner's,
    // and that its rows carry three fields and not the stored document.
    ASSERT_EQ(ok(owner->query("intelligence/reminders:listReminders"), "reminders").toArray(),
              (QJsonArray{QJsonObject{{s("reminderId"), scheduled}, {s("text"), s("Pay rent")}, {s("when"), s("Mar 20, 9:00 AM")}}}));
    ASSERT_EQ(ok(owner->query("intelligence/memory:listMemories"), "memories").toArray().size(), 1);

    ok(owner->mutate("intelligence/chat:setConsent", {{s("enabled"), false}, {s("client"), s("native")}}), "turn off");
    EXPECT_EQ(state(*owner), s("consent_required"));
    EXPECT_TRUE(ok(owner->query("intelligence/memory:listMemories"), "memories").toArray().isEmpty());
    EXPECT_EQ(db.get(kAssistantReminders, scheduled)->value(s("status")).toString(), s("cancelled"));
    EXPECT_EQ(db.get(kAssistantReminders, sent)->value(s("status")).toString(), s("sent"));
    EXPECT_EQ(db.get(kAssistantReminders, theirs)->value(s("status")).toString(), s("scheduled")) << "the partner's stay";
    // The reminder is the owner's, so it is found, but it was already sent. That gives a code of
    // its own, different from the NOT_FOUND for another person's reminder.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("intelligence/reminders:cancelReminder", {{s("reminderId"), sent}})),
              s("REMINDER_NOT_SCHEDULED"));
}

// Rows of any table of the data file, any column, that hold `text`.
qint64 rowsHolding(LocalDocumentStore &db, const QString &text)
{
    // Searches the tables directly instead of asking the store for documents, so text left in a
    // side table or an extra column is found too.
    qint64 found = 0;
    db.withConnection([&](SqliteConnection &c) {
        std::vector<std::string> tables;
        // Table names come from the database's own schema, so a table added later is searched
        // without a change here.
        SqliteStatement list = c.prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
        while (list.step() == SqliteStatement::Step::Row)
            tables.push_back(list.text(0).toStdString());
        for (const std::string &table : tables) {
            std::string where;
            SqliteStatement columns = c.prepare("SELECT name FROM pragma_table_info('" + table + "')");
            // Joins one LIKE per column with OR, giving for columns a and b: "a" LIKE ?1 OR "b"
            // LIKE ?1. The repeated ?1 is one parameter, so a single bind serves all columns.
            // Names are quoted into the text because SQL cannot bind an identifier.
            while (columns.step() == SqliteStatement::Step::Row)
                where += (where.empty() ? "" : " OR ") + ("\"" + columns.text(0).toStdString() + "\" LIKE ?1");
            // Counts rows, not matches: a row that holds the text in two columns counts once, and
            // the same text in two tables counts twice.
            SqliteStatement count = c.prepare("SELECT count(*) FROM \"" + table + "\" WHERE " + where);
            // arg() replaces %1 and leaves the outer percent signs, so Saturdays becomes
            // %Saturdays%. LIKE ignores case for ASCII letters and reads % and _ in the text as
            // wildcards, so the texts passed in should contain neither.
            count.bind(1, QStringLiteral("%%1%").arg(text));
            if (count.step() == SqliteStatement::Step::Row)
                found += count.integer(0);
        }
    });
    return found;
}

// "Delete my assistant data" leaves no row of the caller's in any table of the file, whatever
// the count: conversations, messages, cards, reminders sent or cancelled, facts, and the notices
// whose texts came from the questions. The partner's stay.
TEST_F(AssistantFunctionsTest, DeletingAllDataLeavesNoRowOfTheCallersInTheFile)
{
    auto &db = backend->store();
    const QString asked = startThread(*owner);
    // Real questions, so that the reply, the reminder, the memory and the notices come about as
    // they would in use. Their texts are what the searches below look for.
    ask(*owner, asked, s("Remind me tomorrow to pay the rent"));
    ask(*owner, asked, s("Remember that we shop on Saturdays"));
    // Reminders that are no longer scheduled, so a deletion that went by status would leave them
    // and be noticed.
    addReminder(s("owner1"), "sent");
    addReminder(s("owner1"), "cancelled");
    const QString theirs = addReminder(partnerId, "scheduled");
    consent(*partner);
    const QString partnerThread = startThread(*partner);
    addMessage(partnerThread, partnerId, "user");
    // These lower bounds have to hold before the deletion. Without them a misspelt text would find
    // zero rows afterwards and pass for a successful deletion.
    ASSERT_GE(rowsHolding(db, s("pay the rent")), 2) << "the question, its reply, its reminder, its notice";
    ASSERT_GE(rowsHolding(db, s("Fenlark Intelligence replied")), 1) << "a reply notice names the conversation";
    // Far past what a person may start: the rows written as an older file could hold them.
    db.transact([&] {
        // Each round adds a conversation and one message in it, 10,000 of each. Every fifth
        // conversation is archived, which makes 2,000 that the ordinary history does not show but
        // the deletion has to reach.
        for (int i = 0; i < 10'000; ++i) {
            const QString thread = db.insert(kAssistantThreads, {{s("householdId"), demo}, {s("userId"), s("owner1")},
                                                                    {s("title"), s("Bulk talk %1").arg(i)}, {s("lastMessageAt"), double(i)},
                                                                    {s("unread"), false}, {s("archived"), i % 5 == 0}});
            db.insert(kAssistantMessages, {{s("householdId"), demo}, {s("userId"), s("owner1")}, {s("threadId"), thread},
                                              {s("role"), s("user")}, {s("text"), s("Bulk question %1").arg(i)}, {s("status"), s("done")}});
        }
        return true;
    });

    // The neighbour goes first, while the owner's rows are still there to be counted. After the
    // owner's own deletion this check could not tell anything.
    ok(neighbour->mutate("intelligence/chat:deleteAllData", {}), "theirs");
    ASSERT_GE(rowsHolding(db, s("Bulk talk")), 10'000) << "another household's delete reaches none of ours";
    ok(owner->mutate("intelligence/chat:deleteAllData", {{s("client"), s("native")}}), "delete all");
    for (const char *text : {"pay the rent", "Saturdays", "Bulk talk", "Bulk question", "Fenlark Intelligence replied"})
        EXPECT_EQ(rowsHolding(db, s(text)), 0) << text;
    for (const QString &table : kAssistantTables) {
        // Selected by person and not by household, so a row of the owner's under any household
        // would show up.
        QList<QJsonObject> left = db.select(DocumentQuery::from(table).where(DocumentKey::Person, s("owner1")));
        // A document with a `consent` field may stay: it records that the assistant is on, and the
        // status below depends on it.
        left.removeIf([](const QJsonObject &doc) { return doc.contains(s("consent")); });
        EXPECT_TRUE(left.isEmpty()) << table.toStdString();
    }
    EXPECT_EQ(state(*owner), s("ready")) << "deleting is not turning off";
    EXPECT_TRUE(threads(*owner).isEmpty());
    // The default history leaves archived conversations out, so they need a question of their own.
    EXPECT_TRUE(threads(*owner, {{s("limit"), 50}, {s("archived"), true}}).isEmpty());
    EXPECT_TRUE(db.get(kAssistantReminders, theirs));
    EXPECT_EQ(threads(*partner).size(), 1) << "the partner's stay";
}

// A person keeps at most 1,000 conversations and 20,000 messages: past that a new one is refused
// with a sentence, and nothing is written.
TEST_F(AssistantFunctionsTest, ConversationsAndMessagesHaveACap)
{
    auto &db = backend->store();
    // The demo's own conversations count towards the cap, so the filling starts from what is there
    // and not from zero.
    const qint64 have = db.count(DocumentQuery::from(kAssistantThreads).inHousehold(demo).where(DocumentKey::Person, s("owner1")));
    const QString kept = startThread(*owner);
    // startThread() has already added one, so the loop begins at have + 1 and ends exactly at the
    // cap. With 3 at the start it runs from 4 to 999 and adds 996, which makes 3 + 1 + 996 =
    // 1,000.
    db.transact([&] {
        for (qint64 i = have + 1; i < assistant::kMaxThreads; ++i)
            db.insert(kAssistantThreads, {{s("householdId"), demo}, {s("userId"), s("owner1")}, {s("title"), s("T")},
                                             {s("lastMessageAt"), 1.0}, {s("unread"), false}, {s("archived"), false}});
        return true;
    });
    const auto refused = owner->mutate("intelligence/chat:startThread", {{s("client"), s("native")}});
    EXPECT_EQ(LoopbackMember::refusalCode(refused), s("INTELLIGENCE_THREAD_LIMIT"));
    EXPECT_TRUE(LoopbackMember::refusalSentence(refused).contains(s("1,000 conversations"))) << LoopbackMember::refusalSentence(refused).toStdString();
    // Still exactly the cap, so the refused conversation was not stored before the check.
    EXPECT_EQ(db.count(DocumentQuery::from(kAssistantThreads).inHousehold(demo).where(DocumentKey::Person, s("owner1"))),
              assistant::kMaxThreads);
    EXPECT_FALSE(startThread(*partner).isEmpty()) << "the cap is each person's";

    // Counted for this person across all conversations, as the cap is meant, although the new
    // messages all go into one.
    const qint64 messages = db.count(DocumentQuery::from(kAssistantMessages).inHousehold(demo).where(DocumentKey::Person, s("owner1")));
    db.transact([&] {
        for (qint64 i = messages; i < assistant::kMaxMessages - 1; ++i)
            addMessage(kept, s("owner1"), "user");
        return true;
    });
    // The owner has 19,999 messages at this point, one below the cap, and the question is already
    // refused. The count afterwards is the same, so the question was not stored without its reply.
    const auto full = owner->act("intelligence/chat:send", question(kept, s("How much did we spend?")));
    EXPECT_EQ(LoopbackMember::refusalCode(full), s("INTELLIGENCE_MESSAGE_LIMIT"));
    EXPECT_TRUE(LoopbackMember::refusalSentence(full).contains(s("20,000 messages")));
    EXPECT_EQ(db.count(DocumentQuery::from(kAssistantMessages).inHousehold(demo).where(DocumentKey::Person, s("owner1"))),
              assistant::kMaxMessages - 1);
}

// The sweep sends what is due, each reminder once, to its own inbox; a Monday brings a new
// conversation with the week's note to whoever asked for it, once that day.
TEST_F(AssistantFunctionsTest, DueRemindersAreSentAndAMondayBringsTheWeeklyNoteOnce)
{
    auto &db = backend->store();
    // The demo's own reminders would add notices to the counts below, so they are removed first.
    for (const auto &doc : db.select(DocumentQuery::from(kAssistantReminders).inHousehold(demo)))
        db.remove(kAssistantReminders, doc.value(s("_id")).toString());
    const QString thread = ownerThread();
    // One reminder is long due and names a conversation, which its notice has to link to. The
    // later one falls due an hour after the fixture's noon, 3,600,000 ms on, and so must wait in
    // the first sweeps.
    const QString due = addReminder(s("owner1"), "scheduled");
    db.patch(kAssistantReminders, due, {{s("threadId"), thread}});
    const QString later = addReminder(s("owner1"), "scheduled");
    db.patch(kAssistantReminders, later, {{s("dueAt"), double(noon() + 3'600'000)}});
    const QString theirs = addReminder(partnerId, "scheduled");
    ok(owner->mutate("intelligence/settings:updateSettings", {{s("weeklyNote"), true}}), "note");
    // The partner has the assistant on but asked for no note.
    consent(*partner);
    // Keeps only reminder notices, since the inbox can hold notices of other kinds, and takes the
    // person as an argument to tell the two inboxes apart.
    const auto notices = [&](const QString &user) {
        QList<QJsonObject> found = db.select(DocumentQuery::from(kNotifications).inHousehold(demo).where(DocumentKey::Person, user));
        found.removeIf([](const QJsonObject &n) { return n.value(s("kind")).toString() != s("assistant_reminder"); });
        return found;
    };
    // Compared by count because the note arrives as a new conversation. The list is limited to 50,
    // so the owner has to have fewer than that for the added one to show.
    const qsizetype threadsBefore = threads(*owner).size();

    // Saturday noon: what is due goes, the rest waits; no note on a Saturday.
    for (int sweep = 0; sweep < 2; ++sweep)
        backend->replies().sweep();
    // By now the sweep has run twice at the same time of day. The second run is what makes the
    // single notice below mean that a sent reminder is not sent again.
    EXPECT_EQ(db.get(kAssistantReminders, due)->value(s("status")).toString(), s("sent"));
    EXPECT_EQ(db.get(kAssistantReminders, later)->value(s("status")).toString(), s("scheduled"));
    EXPECT_EQ(db.get(kAssistantReminders, theirs)->value(s("status")).toString(), s("sent"));
    const auto mine = notices(s("owner1"));
    ASSERT_EQ(mine.size(), 1) << "sent once";
    EXPECT_EQ(mine[0].value(s("body")).toString(), s("Pay rent"));
    // The thread at the end of the link is the one patched into the reminder, so opening the
    // notice leads back to that conversation.
    EXPECT_EQ(mine[0].value(s("deepLink")).toString(), s("/dashboard?assistant=1&thread=") + thread);
    EXPECT_EQ(notices(partnerId).size(), 1);
    EXPECT_EQ(threads(*owner).size(), threadsBefore);

    // Monday morning: the later reminder goes too, and the note comes, once.
    db.setClock([] { return double(QDateTime(QDate(2025, 3, 17), QTime(9, 0), QTimeZone::utc()).toMSecsSinceEpoch()); });
    // Two sweeps again with the clock at 09:00 UTC on Monday: the first should bring the note and
    // the second should find it already made for that day.
    for (int sweep = 0; sweep < 2; ++sweep)
        backend->replies().sweep();
    EXPECT_EQ(db.get(kAssistantReminders, later)->value(s("status")).toString(), s("sent"));
    const QJsonArray listed = threads(*owner);
    // Exactly one more than before, after two sweeps. It is an ASSERT because the first row is
    // read next.
    ASSERT_EQ(listed.size(), threadsBefore + 1);
    // The history is sorted newest first, so the note's conversation has to be at the top.
    const QJsonObject note = listed[0].toObject();
    EXPECT_EQ(note.value(s("title")).toString(), s("Your week: Mar 17"));
    const QJsonObject conversation =
        ok(owner->query("intelligence/chat:getConversation", {{s("threadId"), note.value(s("threadId"))}}), "note").toObject();
    const QJsonObject reply = lastReply(conversation);
    EXPECT_EQ(reply.value(s("role")).toString(), s("assistant"));
    EXPECT_FALSE(reply.value(s("text")).toString().isEmpty());
    const QJsonArray unread = ok(owner->query("intelligence/chat:getUnread"), "unread").toObject().value(s("threadIds")).toArray();
    // Nobody has opened the note yet, so it has to be in the unread feed, which is how the owner
    // gets to know of it.
    EXPECT_TRUE(unread.contains(note.value(s("threadId"))));
    for (const auto &theirThread : threads(*partner))
        EXPECT_NE(theirThread.toObject().value(s("title")).toString(), s("Your week: Mar 17")) << "the partner did not ask for it";
}

} // namespace
} // namespace fenlark::localbackend
