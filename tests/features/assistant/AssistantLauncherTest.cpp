// The assistant launcher's host: when the launcher steps aside, its badge and label, and what a
// click opens; the shared record of toasts on screen that it reads.
#include "AssistantTestBench.h"

#include "shell/AuthenticatedShell.h"
#include "features/assistant/launcher/page/AssistantLauncherHost.h"
#include "shell/SidePanelActivity.h"
#include "shell/ToastActivity.h"
#include "shell/SlideOverPresenter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::shell {
namespace {

using assistant::AssistantLauncherHost;

using testing::AssistantBench;

// Checks the rule twice per row, first as a plain function of the three values and then through a
// host that reads the shared records, so the two can't drift apart unnoticed.
TEST(AssistantLauncherHost, StepsAsideForAnyPanelOrToast)
{
    struct Case
    {
        bool globalPanel;
        int pagePanels;
        int toasts;
        bool hidden;
    };
    // Only the first row, with nothing open, leaves the launcher in place. The rows with 2 panels
    // or 3 toasts guard against a test for exactly one.
    const Case cases[] = {
        {false, 0, 0, false}, {true, 0, 0, true}, {false, 1, 0, true}, {false, 2, 0, true},
        {false, 0, 1, true},  {true, 1, 1, true}, {false, 0, 3, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AssistantLauncherHost::hidesLauncher(c.globalPanel, c.pagePanels, c.toasts), c.hidden)
            << c.globalPanel << " " << c.pagePanels << " " << c.toasts;

        // The same through the live records the window shares.
        SidePanelActivity panels;
        // Declared ahead of the host, as is the panel record, because the host is given their
        // addresses and has to be destroyed before them.
        ToastActivity toasts;
        AssistantLauncherHost host;
        host.setPanels(&panels);
        host.setToasts(&toasts);
        panels.setGlobalPanelOpen(c.globalPanel);
        // The index serves as the panel's id, so two panels are registered under two ids and not
        // as one panel twice.
        for (int i = 0; i < c.pagePanels; ++i)
            panels.registerPanel(i, true);
        // A new token per toast, since the record goes by token: reusing one would leave a single
        // toast showing.
        for (int i = 0; i < c.toasts; ++i)
            toasts.setShowing(QUuid::createUuid(), true);
        EXPECT_EQ(host.isLauncherHidden(), c.hidden);
    }
}

TEST(AssistantLauncherHost, ComesBackWhenTheLastPanelAndToastAreGone)
{
    SidePanelActivity panels;
    ToastActivity toasts;
    AssistantLauncherHost host;
    host.setPanels(&panels);
    host.setToasts(&toasts);
    // Four changes follow, but the launcher's hidden state flips only twice, on the first panel
    // and on the last toast. Asking for at least three signals means that a change which leaves it
    // hidden must be announced too.
    QSignalSpy changes(&host, &AssistantLauncherHost::stateChanged);
    const QUuid toast = QUuid::createUuid();
    panels.registerPanel(7, true);
    toasts.setShowing(toast, true);
    EXPECT_TRUE(host.isLauncherHidden());
    panels.removePanel(7);
    EXPECT_TRUE(host.isLauncherHidden()) << "the toast is still there";
    toasts.setShowing(toast, false);
    EXPECT_FALSE(host.isLauncherHidden());
    EXPECT_GE(changes.count(), 3);
}

// The status decides first and the panels after it: no status or "unavailable" removes the
// launcher, while "consent_required" still offers it.
TEST(AssistantLauncherHost, IsOfferedOnlyWhileTheAssistantIsAvailable)
{
    AssistantBench b;
    SidePanelActivity panels;
    ToastActivity toasts;
    AssistantLauncherHost host;
    host.setPanels(&panels);
    host.setToasts(&toasts);
    host.setAssistantStore(&b.store);
    EXPECT_FALSE(host.showsLauncher()) << "no status yet";
    b.status("ready");
    EXPECT_TRUE(host.showsLauncher());
    // No count is sent here, so the 3 comes from the number of thread ids.
    b.unread(R"({"threadIds":["a","b","c"]})");
    EXPECT_EQ(host.unreadCount(), 3);
    b.status("unavailable");
    EXPECT_FALSE(host.showsLauncher()) << "absent even though replies were unread";
    // Nothing has marked the three replies as read; the host reports 0 because the assistant can't
    // be opened to read them.
    EXPECT_EQ(host.unreadCount(), 0);
    b.status("consent_required");
    EXPECT_TRUE(host.showsLauncher());
    panels.setGlobalPanelOpen(true);
    EXPECT_FALSE(host.showsLauncher());
}

// The badge stops at 9 and shows "9+" from 10 on, while the label keeps the exact number, so 250
// is still spoken in full. One reply takes the singular, and zero leaves the badge empty and the
// label without a suffix.
TEST(AssistantLauncherHost, BadgeAndLabelCarryTheUnreadReplies)
{
    const std::tuple<int, const char *, const char *> cases[] = {
        {0, "", "Ask Fenlark Intelligence"},
        {1, "1", "Ask Fenlark Intelligence, 1 new reply"},
        {9, "9", "Ask Fenlark Intelligence, 9 new replies"},
        {10, "9+", "Ask Fenlark Intelligence, 10 new replies"},
        {250, "9+", "Ask Fenlark Intelligence, 250 new replies"},
    };
    for (const auto &[count, badge, label] : cases) {
        AssistantBench b;
        b.status("ready");
        b.unread(R"({"count":)" + std::to_string(count) + "}");
        // Made after the status and unread count have arrived, so the host has to pick up the
        // store's present state and can't rely on a later change signal.
        AssistantLauncherHost host;
        host.setAssistantStore(&b.store);
        EXPECT_EQ(host.badgeText(), QString::fromUtf8(badge)) << count;
        EXPECT_EQ(host.accessibilityLabel(), QString::fromUtf8(label)) << count;
    }
}

TEST(AssistantLauncherHost, AClickOpensTheNewestUnreadConversationThenThePanelForThePage)
{
    AssistantBench b;
    b.status("ready");
    b.unread(R"({"count":2,"latestThreadId":"b","threadIds":["b","a"]})");
    SlideOverPresenter slideOver;
    AssistantLauncherHost host;
    host.setAssistantStore(&b.store);
    host.setSlideOver(&slideOver);
    host.setAssistantPage(QStringLiteral("cash-flow"));
    // Filled at the moment the route changes. Reading the thread after openAssistant() returns
    // would give "b" in either order and could not show that the switch came first.
    std::optional<QString> threadWhenPresented;
    QObject::connect(&slideOver, &SlideOverPresenter::routeChanged, &slideOver,
                     [&] { threadWhenPresented = b.store.threadId(); });

    host.openAssistant();
    // Has to stop the test on failure, as the next lines dereference the route.
    ASSERT_TRUE(slideOver.route());
    EXPECT_EQ(slideOver.route()->kindName(), QStringLiteral("intelligence"));
    EXPECT_EQ(slideOver.route()->page, QStringLiteral("cash-flow"));
    EXPECT_EQ(threadWhenPresented, QStringLiteral("b")) << "the thread is switched before the panel opens";

    // Settings has no page; with nothing unread the panel still opens, on the same thread.
    b.unread(R"({"count":0})");
    host.setAssistantPage(QString());
    host.openAssistant();
    // An empty page name becomes no page at all, not a page with an empty name.
    EXPECT_EQ(slideOver.route()->page, std::nullopt);
    EXPECT_EQ(b.store.threadId(), QStringLiteral("b"));
}

// Only real changes are signalled. Of the five calls, three count: showing a, showing the second
// toast and hiding a. Hiding a before it was shown and hiding it again afterwards are silent.
TEST(ToastActivity, RemovingATokenThatIsNotShownNotifiesNoOne)
{
    ToastActivity toasts;
    QSignalSpy changes(&toasts, &ToastActivity::showingChanged);
    const QUuid a = QUuid::createUuid();
    toasts.setShowing(a, false);
    EXPECT_EQ(changes.count(), 0);
    toasts.setShowing(a, true);
    toasts.setShowing(QUuid::createUuid(), true);
    EXPECT_EQ(toasts.showingCount(), 2);
    toasts.setShowing(a, false);
    toasts.setShowing(a, false);
    EXPECT_EQ(toasts.showingCount(), 1);
    EXPECT_EQ(changes.count(), 3);
}

// The toast record belongs to the test and outlives the shell, which is created in an inner block
// so that its destruction can be observed.
TEST(ToastActivity, TheShellsFailureToastIsOnTheSharedRecordWhileItShows)
{
    ToastActivity toasts;
    {
        AuthenticatedShell::Dependencies d;
        d.toasts = &toasts;
        // Reports the failure before returning, so the toast is already up when signOut() comes
        // back and no event loop is needed.
        d.signOut.signOut = [](auto done) { done(QStringLiteral("offline")); };
        AuthenticatedShell shell(std::move(d));
        EXPECT_EQ(shell.toasts(), &toasts);
        shell.signOut();
        ASSERT_FALSE(shell.toastMessage().isEmpty());
        EXPECT_EQ(toasts.showingCount(), 1);
        shell.dismissToast();
        EXPECT_EQ(toasts.showingCount(), 0);
        // Brings the toast back on purpose, so that the shell is destroyed with one showing and
        // has something to take off the record.
        shell.signOut();
        EXPECT_EQ(toasts.showingCount(), 1);
    }
    EXPECT_EQ(toasts.showingCount(), 0) << "a closed window leaves no toast behind";
}

} // namespace
} // namespace fenlark::shell
