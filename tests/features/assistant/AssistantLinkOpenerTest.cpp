// The assistant link opener: assistant links from the router, the store's open requests and the
// link paths a reply leaves, each served once and after its short wait.
#include "AssistantTestBench.h"

#include "navigation/SectionNavigator.h"
#include "features/assistant/launcher/page/AssistantLinkOpener.h"
#include "shell/SlideOverPresenter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::shell {
namespace {

using fenlark::testing::FakeTimers;
using assistant::AssistantLinkOpener;

// The pending link that "/dashboard?assistant=1&prompt=…&thread=…" leaves.
navigation::PendingLink assistantLink(const QString &prompt, std::optional<QString> thread)
{
    // The prompt is stored even when it is empty, while the thread key is left out when there is
    // none. An opener therefore has to treat an empty prompt as no prompt.
    navigation::PendingLink link{QStringLiteral("dashboard"), {{QStringLiteral("assistantPrompt"), prompt}}};
    if (thread)
        link.values.insert(QStringLiteral("assistantThread"), *thread);
    return link;
}
using testing::AssistantBench;
using namespace std::chrono_literals;

// Joins the opener to a real store, navigator and presenter, with fake timers in place of waiting.
// The constructor doesn't start the opener, so a test can leave requests before start() as well as
// after it.
struct OpenerBench
{
    OpenerBench()
    {
        AssistantLinkOpener::Dependencies d;
        d.navigator = &navigator;
        d.assistantStore = &a.store;
        d.slideOver = &slideOver;
        d.timers = &timers;
        d.closeNotifications = [this] { ++notificationsClosed; };
        d.route = [this](const QString &path) { routed.push_back(path); };
        opener = std::make_unique<AssistantLinkOpener>(std::move(d));
    }

    // A failed EXPECT doesn't end the test, so the route is checked again before it is read. The
    // result is nullopt both without a route and for a route without a page.
    std::optional<QString> presentedPage() const
    {
        EXPECT_TRUE(slideOver.route() && slideOver.route()->kindName() == QStringLiteral("intelligence"));
        return slideOver.route() ? slideOver.route()->page : std::nullopt;
    }

    AssistantBench a;
    navigation::SectionNavigator navigator;
    SlideOverPresenter slideOver;
    FakeTimers timers;
    int notificationsClosed = 0;
    std::vector<QString> routed;
    // Declared last and so destroyed first, while the objects and counters that its pointers and
    // callbacks refer to still exist.
    std::unique_ptr<AssistantLinkOpener> opener;
};

// The link is taken and the notifications closed in the same call that sets it; only the panel,
// thread and draft wait for the 450 ms timer. With the status already there, the first check
// succeeds and leaves no further timer.
TEST(AssistantLinkOpener, AnAssistantLinkOpensThePanelOnItsThreadAndPromptAfterAShortWait)
{
    OpenerBench b;
    b.a.status("ready");
    b.opener->start();
    b.navigator.setPendingLink(assistantLink(QStringLiteral("How did I do?"), QStringLiteral("t7")));
    EXPECT_FALSE(b.navigator.pendingLink()) << "consumed at once";
    EXPECT_EQ(b.notificationsClosed, 1);
    EXPECT_FALSE(b.slideOver.route());
    EXPECT_EQ(b.timers.pending(), std::vector<std::chrono::milliseconds>{450ms});

    b.timers.fire();
    EXPECT_EQ(b.a.store.threadId(), QStringLiteral("t7"));
    EXPECT_EQ(b.a.store.pendingDraft(), QStringLiteral("How did I do?"));
    EXPECT_EQ(b.presentedPage(), QStringLiteral("dashboard"));
    EXPECT_TRUE(b.timers.pending().empty());
}

TEST(AssistantLinkOpener, ALinkWithoutPromptKeepsTheDraftAndTheCurrentThread)
{
    OpenerBench b;
    b.a.status("ready");
    b.a.store.openThread(QStringLiteral("t1"));
    b.a.store.setPendingDraft(QStringLiteral("earlier"));
    b.opener->start();
    // Set up after openThread(), so that the change to "t1" made in preparation isn't counted. The
    // link names the thread already open, and switching to it again must not be announced.
    QSignalSpy thread(&b.a.store, &assistant::AssistantStore::threadIdChanged);
    b.navigator.setPendingLink(assistantLink(QString(), QStringLiteral("t1")));
    b.timers.fire();
    EXPECT_EQ(thread.count(), 0);
    EXPECT_EQ(b.a.store.pendingDraft(), QStringLiteral("earlier"));
    EXPECT_EQ(b.presentedPage(), QStringLiteral("dashboard"));
}

// The first check comes after 450 ms and is followed by up to ten waits of 300 ms, so a link is
// given up after 3450 ms. Any status ends the waiting: "ready" presents the link, "unavailable"
// drops it at that check.
TEST(AssistantLinkOpener, ALinkWaitsForTheStatusAtMostTenChecks)
{
    // The status arrives after `arrivesAfterWaits` waits of 0.3 s; none: it never comes.
    struct Case
    {
        // Counts the 300 ms waits only. With 0 the status is there before the 450 ms timer fires;
        // with 2 the first two checks find nothing and the third presents.
        std::optional<int> arrivesAfterWaits;
        const char *state;
        bool presents;
        int waits;
    };
    const Case cases[] = {
        {0, "ready", true, 0}, {2, "ready", true, 2}, {9, "ready", true, 9},
        {10, "ready", true, 10}, // seen after the tenth wait, just before giving up
        {std::nullopt, "ready", false, 10}, {1, "unavailable", false, 1},
    };
    for (const Case &c : cases) {
        OpenerBench b;
        b.opener->start();
        b.navigator.setPendingLink(assistantLink(QStringLiteral("Hi"), std::nullopt));
        int waits = 0;
        // Before the check that follows `waits` waits.
        const auto arrive = [&] {
            // Equality makes the status arrive once, at the chosen wait. Without a value it isn't
            // sent, so the "ready" in that row has no effect.
            if (c.arrivesAfterWaits && waits == *c.arrivesAfterWaits)
                b.a.status(c.state);
        };
        arrive();
        ASSERT_EQ(b.timers.fire(450ms), 1);
        while (!b.timers.pending().empty()) {
            ASSERT_EQ(b.timers.pending(), std::vector<std::chrono::milliseconds>{300ms});
            ++waits;
            // Bounds the loop: an opener that kept setting timers would fail here instead of
            // running for ever.
            ASSERT_LE(waits, 10);
            arrive();
            b.timers.fire();
        }
        EXPECT_EQ(waits, c.waits) << c.state << " " << c.arrivesAfterWaits.value_or(-1);
        EXPECT_EQ(b.slideOver.route().has_value(), c.presents);
        EXPECT_EQ(b.a.store.pendingDraft().has_value(), c.presents) << "nothing changes when it is dropped";
        // Closed once even for a link that is dropped later, since this happens when the link is
        // taken and not when the panel opens.
        EXPECT_EQ(b.notificationsClosed, 1);
    }
}

// No status is set in this test, so an open request, unlike a link, is presented without waiting
// for one. Two requests get a 50 ms timer each; the second doesn't cancel the first, which is why
// the route changes twice and ends on "accounts".
TEST(AssistantLinkOpener, OpenRequestsArePresentedWithTheirPageAndTheLastOneRemains)
{
    OpenerBench b;
    b.opener->start();
    QSignalSpy presented(&b.slideOver, &SlideOverPresenter::routeChanged);
    b.a.store.setOpenRequest(assistant::AssistantStore::OpenRequest::make(QStringLiteral("transactions")));
    EXPECT_FALSE(b.a.store.openRequest());
    b.a.store.setOpenRequest(assistant::AssistantStore::OpenRequest::make(QStringLiteral("accounts")));
    EXPECT_EQ(b.timers.pending(), (std::vector<std::chrono::milliseconds>{50ms, 50ms}));
    EXPECT_EQ(presented.count(), 0);
    b.timers.fire();
    EXPECT_EQ(presented.count(), 2);
    EXPECT_EQ(b.presentedPage(), QStringLiteral("accounts"));
}

TEST(AssistantLinkOpener, PendingRoutesReachTheRouterAsTheyAreEvenWhenEmpty)
{
    OpenerBench b;
    b.opener->start();
    // The empty path is a request like any other: the store tells an empty string from no pending
    // route, and a check for emptiness in the opener would lose it.
    for (const QString &path : {QStringLiteral("/transactions?search=coffee"), QString()}) {
        b.a.store.setPendingRoute(path);
        EXPECT_FALSE(b.a.store.pendingRoute());
        EXPECT_EQ(b.timers.pending(), std::vector<std::chrono::milliseconds>{50ms});
        b.timers.fire();
        // Stops the test before back() is called on an empty vector.
        ASSERT_FALSE(b.routed.empty());
        EXPECT_EQ(b.routed.back(), path);
    }
    EXPECT_EQ(b.routed.size(), 2u);
    EXPECT_FALSE(b.slideOver.route()) << "no panel opens for a path";
}

TEST(AssistantLinkOpener, RequestsLeftBeforeItStartedAreServedOnceWhenItStarts)
{
    OpenerBench b;
    // The status has to be there already, or the link's first check would add waits to the timers
    // fired below.
    b.a.status("ready");
    b.navigator.setPendingLink(assistantLink(QStringLiteral("Hi"), std::nullopt));
    b.a.store.setOpenRequest(assistant::AssistantStore::OpenRequest::make(QStringLiteral("savings")));
    b.a.store.setPendingRoute(QStringLiteral("/debt"));
    b.opener->start();
    // The second start must change nothing. Serving or connecting twice would show up as more than
    // three timers or as a second closing of the notifications.
    b.opener->start();
    EXPECT_FALSE(b.navigator.pendingLink());
    EXPECT_FALSE(b.a.store.openRequest());
    EXPECT_FALSE(b.a.store.pendingRoute());
    EXPECT_EQ(b.timers.pending().size(), 3u);
    // Runs the timers one at a time until none is left, which also covers one set by an earlier
    // callback.
    while (b.timers.fireNext()) {
    }
    EXPECT_EQ(b.routed, std::vector<QString>{QStringLiteral("/debt")});
    EXPECT_EQ(b.notificationsClosed, 1);
    // Both the link and the open request present the panel, so only its presence is checked here,
    // not which page it ended on.
    EXPECT_TRUE(b.slideOver.route());
}

} // namespace
} // namespace fenlark::shell
