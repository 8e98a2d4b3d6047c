// The assistant store over the facade on a fake client: binding to a scope, the status and
// unread feeds with their retries, dropping what belongs to an older scope, and thread choice.
#include "../../backend/facade/StoreHarness.h"

#include "features/assistant/store/AssistantStore.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace fenlark::assistant {
namespace {

using fenlark::testing::FakeTimers;

// Checks the store's rules by playing the backend's part through a fake client. Configuring a full
// scope opens the status feed, a status that makes the assistant available opens the unread feed,
// and a failed feed leaves a retry with the fake timers. Nothing moves by itself: a test sends or
// fails a feed, fires the timers and pumps the harness, then counts feeds or reads the store. The
// settings file carries the chosen thread from one scope to the next.
const char *kStatus = "intelligence/chat:getStatus";
const char *kUnread = "intelligence/chat:getUnread";
const char *kReady = R"({"state":"ready","canApplyChanges":true,"messagesUsed":1,"messageLimit":100})";
const char *kUnavailable = R"({"state":"unavailable","canApplyChanges":false,"messagesUsed":0,"messageLimit":0})";

// The user comes first here, but the settings key puts the household first: this scope's thread is
// kept under intelligence.thread.org_1.user_1.
const AssistantStore::Scope kScope{QStringLiteral("user_1"), QStringLiteral("org_1")};

struct Bench
{
    // The settings live in a temporary folder, so a bench starts with none remembered and leaves
    // the user's own alone. The clock lambda reads now when it is called, not when the store is
    // built.
    Bench()
        : settings(dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat)
        , store({timers, &settings, [this] { return now; }})
    {
    }

    // Pumps after configuring so that the feeds the store asks for have reached the fake client
    // before a test counts them.
    void configure(AssistantStore::Scope scope = kScope)
    {
        store.configure(s.h.facade.get(), std::move(scope));
        s.pump();
    }
    // Counts the feeds still open, leaving out cancelled ones. s.queries() goes on counting those,
    // so the two together tell a feed that stayed open from one closed and opened again.
    std::size_t openFeeds(const char *name) const
    {
        std::size_t n = 0;
        for (const auto &r : s.h.client->requests())
            n += r.kind == "query" && r.name == name && !*r.cancelled ? 1 : 0;
        return n;
    }

    // Comes before the store because the store is given a bare pointer to this harness's facade;
    // in this order the facade is destroyed after it.
    backend::testing::StoreHarness s;
    QTemporaryDir dir;
    QSettings settings;
    FakeTimers timers;
    QDateTime now{QDate(2025, 3, 14), QTime(12, 0), QTimeZone::utc()};
    AssistantStore store;
};

TEST(AssistantStore, BindingWithBothIdsRestoresTheThreadAndOpensTheStatusForTheUtcMonth)
{
    Bench b;
    // Written before configure(), which is where the remembered thread is read.
    b.settings.setValue(QStringLiteral("intelligence.thread.org_1.user_1"), QStringLiteral("t9"));
    b.configure();
    EXPECT_EQ(b.store.threadId(), QStringLiteral("t9"));
    EXPECT_EQ(b.store.scopeGeneration(), 1u);
    ASSERT_EQ(b.openFeeds(kStatus), 1u);
    EXPECT_EQ(b.s.h.live(kStatus)->args, R"({"month":"2025-03","client":"native"})");
    EXPECT_EQ(b.store.statusMonth(), QStringLiteral("2025-03"));
    EXPECT_EQ(b.openFeeds(kUnread), 0u) << "not before a status says the assistant is there";
    EXPECT_FALSE(b.store.isAvailable());

    // The same scope on the same facade again: nothing moves.
    b.configure();
    EXPECT_EQ(b.store.scopeGeneration(), 1u);
    // Still one query in total, so the feed was not closed and reopened behind the unchanged
    // generation.
    EXPECT_EQ(b.s.queries(kStatus), 1u);
}

TEST(AssistantStore, AScopeWithoutBothIdsClearsEverythingAndOpensNoFeed)
{
    // No household, no user, and neither: one missing id is enough to close everything.
    for (const AssistantStore::Scope &scope :
         {AssistantStore::Scope{QStringLiteral("user_1"), std::nullopt},
          AssistantStore::Scope{std::nullopt, QStringLiteral("org_1")}, AssistantStore::Scope{}}) {
        Bench b;
        b.settings.setValue(QStringLiteral("intelligence.thread.org_1.user_1"), QStringLiteral("t9"));
        // Binds fully first, so there is a status, an unread value and a thread to clear. That was
        // generation 1, which makes the clearing generation 2.
        b.configure();
        b.s.send(kStatus, kReady);
        b.s.send(kUnread, R"({"threadIds":["a"]})");
        ASSERT_TRUE(b.store.unread());

        b.configure(scope);
        EXPECT_EQ(b.store.scopeGeneration(), 2u);
        EXPECT_FALSE(b.store.status());
        EXPECT_FALSE(b.store.unread());
        EXPECT_FALSE(b.store.threadId());
        EXPECT_EQ(b.openFeeds(kStatus), 0u);
        EXPECT_EQ(b.openFeeds(kUnread), 0u);
    }
}

TEST(AssistantStore, AnotherHouseholdStartsANewGenerationWithItsOwnRememberedThread)
{
    Bench b;
    b.settings.setValue(QStringLiteral("intelligence.thread.org_2.user_1"), QStringLiteral("t2"));
    b.configure();
    b.s.send(kStatus, kReady);
    b.s.send(kUnread, R"({"threadIds":["a"]})");
    // Selects thread "a", which also writes it under the first household's key; the last check
    // reads it back from there.
    b.store.openLatestUnread();
    b.store.setPendingDraft(QStringLiteral("draft"));
    b.store.setPendingRoute(QStringLiteral("/savings"));
    b.store.setOpenRequest(AssistantStore::OpenRequest::make(QStringLiteral("debt")));
    // The spies start after the first household's values have arrived, so they count only what the
    // switch itself emits.
    QSignalSpy status(&b.store, &AssistantStore::statusChanged);
    QSignalSpy unread(&b.store, &AssistantStore::unreadChanged);

    b.configure({QStringLiteral("user_1"), QStringLiteral("org_2")});
    EXPECT_EQ(b.store.scopeGeneration(), 2u);
    EXPECT_FALSE(b.store.status());
    EXPECT_FALSE(b.store.unread());
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(unread.count(), 1);
    EXPECT_EQ(b.store.threadId(), QStringLiteral("t2"));
    EXPECT_FALSE(b.store.pendingDraft());
    EXPECT_FALSE(b.store.pendingRoute());
    EXPECT_FALSE(b.store.openRequest());
    EXPECT_EQ(b.openFeeds(kStatus), 1u) << "the old household's feed is cancelled, the new one open";
    EXPECT_EQ(b.openFeeds(kUnread), 0u);
    // The first household's choice stays remembered under its own key.
    EXPECT_EQ(b.settings.value(QStringLiteral("intelligence.thread.org_1.user_1")).toString(), "a");
}

TEST(AssistantStore, ValuesAndRetriesOfAnOlderScopeAreDropped)
{
    Bench b;
    b.configure();
    // A status already on its way when the household changes.
    b.s.h.live(kStatus)->send(kReady);
    // Calls the store directly, since the bench's configure() comes after nothing but a pump of
    // its own: the value sent above is still undelivered when the scope changes, and the pump
    // below brings it in too late.
    b.store.configure(b.s.h.facade.get(), {QStringLiteral("user_1"), QStringLiteral("org_2")});
    b.s.pump();
    EXPECT_FALSE(b.store.status());
    EXPECT_EQ(b.openFeeds(kUnread), 0u);

    // A failure leaves a retry; a scope change before it fires makes it harmless.
    b.s.fail(kStatus);
    ASSERT_EQ(b.timers.pendingSeconds(), std::vector<long long>{2});
    const auto before = b.s.queries(kStatus);
    b.configure({QStringLiteral("user_1"), QStringLiteral("org_3")});
    b.timers.fire();
    b.s.pump();
    // One more query is the new household's feed. Had the old retry still worked, firing it would
    // have made a second.
    EXPECT_EQ(b.s.queries(kStatus), before + 1) << "only the new scope's own feed";
    EXPECT_EQ(b.store.statusRetryAttempts(), 0);
}

TEST(AssistantStore, TheStatusOpensAndClosesTheUnreadFeed)
{
    Bench b;
    b.configure();
    b.s.send(kStatus, kReady);
    EXPECT_TRUE(b.store.isAvailable());
    ASSERT_EQ(b.openFeeds(kUnread), 1u);
    const std::string args = b.s.h.live(kUnread)->args;
    // Either form of having no arguments is accepted.
    EXPECT_TRUE(args.empty() || args == "{}") << args;
    b.s.send(kUnread, R"({"count":2,"latestThreadId":"b","threadIds":["b","a"]})");
    ASSERT_TRUE(b.store.unread());
    EXPECT_EQ(b.store.unreadCount(), 2);

    // Another available status keeps the feed as it is.
    b.s.send(kStatus, R"({"state":"limit_reached","canApplyChanges":true,"messagesUsed":100,"messageLimit":100})");
    // The total is still one: limit_reached counts as available, so the feed is neither closed nor
    // opened a second time.
    EXPECT_EQ(b.s.queries(kUnread), 1u);
    EXPECT_TRUE(b.store.isAvailable());

    b.s.send(kStatus, kUnavailable);
    EXPECT_FALSE(b.store.isAvailable());
    // A status that says unavailable is still a status; hasStatus() and isAvailable() answer
    // different questions.
    EXPECT_TRUE(b.store.hasStatus());
    EXPECT_FALSE(b.store.unread());
    EXPECT_EQ(b.store.unreadCount(), 0);
    EXPECT_EQ(b.openFeeds(kUnread), 0u);

    b.s.send(kStatus, kReady);
    EXPECT_EQ(b.openFeeds(kUnread), 1u);
    // The closed feed is not revived: a second query is opened for it.
    EXPECT_EQ(b.s.queries(kUnread), 2u);
}

TEST(AssistantStore, AnUnchangedStatusIsNotDeliveredAgain)
{
    Bench b;
    b.configure();
    QSignalSpy status(&b.store, &AssistantStore::statusChanged);
    b.s.send(kStatus, kReady);
    b.s.send(kStatus, kReady);
    // The first value emits the signal; the second equals it and is swallowed.
    EXPECT_EQ(status.count(), 1);
}

TEST(AssistantStore, FailedFeedsWaitTwiceAsLongEachTimeUpToAMinute)
{
    Bench b;
    b.configure();
    std::vector<long long> waits;
    for (int i = 0; i < 7; ++i) {
        b.s.fail(kStatus);
        // A single pending timer shows that retries do not pile up from one failure to the next.
        ASSERT_EQ(b.timers.pendingSeconds().size(), 1u);
        waits.push_back(b.timers.pendingSeconds().front());
        b.timers.fire();
        b.s.pump();
        ASSERT_EQ(b.openFeeds(kStatus), 1u);
    }
    // Doubling gives 2, 4, 8, 16 and 32; the sixth would be 64 and is held at 60, where the
    // seventh stays.
    EXPECT_EQ(waits, (std::vector<long long>{2, 4, 8, 16, 32, 60, 60}));
    // A value brings the wait back to the start.
    b.s.send(kStatus, kReady);
    EXPECT_EQ(b.store.statusRetryAttempts(), 0);

    b.s.fail(kUnread);
    // The unread feed keeps its own count of attempts, so its first wait is 2 whatever the status
    // feed went through.
    EXPECT_EQ(b.timers.pendingSeconds(), std::vector<long long>{2});
    b.timers.fire();
    b.s.pump();
    EXPECT_EQ(b.openFeeds(kUnread), 1u);
    b.s.fail(kUnread);
    EXPECT_EQ(b.timers.pendingSeconds(), std::vector<long long>{4});
    // Unavailable meanwhile: the unread feed stays shut.
    b.s.send(kStatus, kUnavailable);
    // Fires whatever is still pending: a retry left from before must not reopen the feed of an
    // assistant that is now unavailable.
    b.timers.fire();
    b.s.pump();
    EXPECT_EQ(b.openFeeds(kUnread), 0u);
    EXPECT_EQ(b.store.unreadRetryAttempts(), 0);
}

TEST(AssistantStore, OpenLatestUnreadSwitchesOnlyToAThreadWithUnreadReplies)
{
    struct Case
    {
        const char *unread; // none: no unread value yet
        std::optional<QString> expected;
    };
    // The thread changes only with a count above zero and a latest thread. A count of 0 keeps t0
    // although "b" is named, and a count of 2 without any thread keeps it too. With only the ids
    // ["c"], decoding fills in count 1 and latest "c", so the switch happens.
    const Case cases[] = {
        {nullptr, QStringLiteral("t0")},
        {R"({"count":0,"latestThreadId":"b","threadIds":["b"]})", QStringLiteral("t0")},
        {R"({"count":2})", QStringLiteral("t0")},
        {R"({"count":2,"latestThreadId":"b","threadIds":["b","a"]})", QStringLiteral("b")},
        {R"({"threadIds":["c"]})", QStringLiteral("c")},
    };
    for (const Case &c : cases) {
        Bench b;
        b.settings.setValue(QStringLiteral("intelligence.thread.org_1.user_1"), QStringLiteral("t0"));
        b.configure();
        b.s.send(kStatus, kReady);
        if (c.unread)
            b.s.send(kUnread, c.unread);
        b.store.openLatestUnread();
        EXPECT_EQ(b.store.threadId(), c.expected) << (c.unread ? c.unread : "none");
        // The remembered thread has to follow the selected one, so that the next binding restores
        // the same choice.
        EXPECT_EQ(b.settings.value(QStringLiteral("intelligence.thread.org_1.user_1")).toString(), *c.expected);
    }
}

TEST(AssistantStore, OpeningTheSelectedThreadAgainChangesNothing)
{
    Bench b;
    b.configure();
    // Done before the spy exists, so the signal of this first choice is not counted.
    b.store.openThread(QStringLiteral("a"));
    QSignalSpy thread(&b.store, &AssistantStore::threadIdChanged);
    b.store.openThread(QStringLiteral("a"));
    EXPECT_EQ(thread.count(), 0);
    b.store.openThread(QStringLiteral("b"));
    EXPECT_EQ(thread.count(), 1);

    // Choosing no thread forgets the remembered one.
    b.store.selectThread(std::nullopt);
    // Checks that the key is gone, not merely that its value is empty.
    EXPECT_FALSE(b.settings.contains(QStringLiteral("intelligence.thread.org_1.user_1")));
}

TEST(AssistantStore, RememberedThreadKeysWriteADashForAMissingId)
{
    using Scope = AssistantStore::Scope;
    // No scope at all gives the same key as a scope with both ids missing.
    EXPECT_EQ(AssistantStore::rememberedThreadKey(std::nullopt), "intelligence.thread.-.-");
    EXPECT_EQ(AssistantStore::rememberedThreadKey(Scope{QStringLiteral("u"), std::nullopt}), "intelligence.thread.-.u");
    EXPECT_EQ(AssistantStore::rememberedThreadKey(Scope{std::nullopt, QStringLiteral("o")}), "intelligence.thread.o.-");
}

TEST(AssistantStore, WithoutAFacadeNothingOpens)
{
    Bench b;
    b.store.configure(nullptr, kScope);
    // The generation moves on even with no facade, because the scope itself has changed; the month
    // stays unset as no status was asked for.
    EXPECT_EQ(b.store.scopeGeneration(), 1u);
    EXPECT_FALSE(b.store.statusMonth());
    EXPECT_EQ(b.s.queries(kStatus), 0u);
}

} // namespace
} // namespace fenlark::assistant
