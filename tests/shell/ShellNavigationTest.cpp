/*
 * Exercises the signed-in shell around the pages: which destination is selected, the header title,
 * sub-screens, the sidebar and signing out. Selections arrive as text, as pending navigation or as
 * command requests, and end in the same shell state, from which titles, breadcrumbs and stored
 * settings follow. Side effects are watched through signal spies, a temporary settings file and
 * hooks that log their calls. The last tests check the sidebar's text functions and the navigation
 * list without a shell.
 */
#include "ShellFakeTimers.h"

#include "navigation/RailStatusBoard.h"
#include "navigation/SectionNavigator.h"
#include "shell/AuthenticatedShell.h"
#include "shell/GlobalSidePanel.h"
#include "shell/NavItem.h"
#include "shell/SidePanelActivity.h"
#include "shell/SidebarText.h"
#include "shell/SlideOverPresenter.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fenlark::shell {
namespace {

using navigation::AuthenticatedSection;
using navigation::RailStatus;

class ShellNavigationTest : public ::testing::Test
{
protected:
    // Each call builds a new shell on the same settings and timers, so a second shell sees what an
    // earlier one stored.
    std::unique_ptr<AuthenticatedShell> make(AuthenticatedShell::SignOutHooks hooks = {})
    {
        AuthenticatedShell::Dependencies deps;
        deps.timers = timers;
        deps.settings = &settings;
        deps.signOut = std::move(hooks);
        return std::make_unique<AuthenticatedShell>(std::move(deps));
    }

    // Declared before settings, whose initialiser needs the path, and therefore removed after
    // settings has been destroyed.
    QTemporaryDir folder;
    QSettings settings{folder.filePath("shell.ini"), QSettings::IniFormat};
    std::shared_ptr<testing::FakeTimers> timers = std::make_shared<testing::FakeTimers>();
};

TEST_F(ShellNavigationTest, TheStoredSelectionIsRestored)
{
    // Text that names no destination falls back to the dashboard. The match is case-sensitive:
    // "cashFlow" is restored, while "CashFlow" is not.
    const struct
    {
        const char *stored;
        const char *shown;
    } rows[] = {{"settings", "settings"}, {"cashFlow", "cashFlow"}, {"somewhere", "dashboard"}, {"CashFlow", "dashboard"}};
    for (const auto &r : rows) {
        settings.setValue("mac.selection", r.stored);
        // The stored selection is read while the shell is made, so every row needs a new one.
        EXPECT_EQ(make()->selectionText().toStdString(), r.shown) << r.stored;
    }
    settings.remove("mac.selection");
    auto shell = make();
    shell->selectText("debt");
    EXPECT_EQ(settings.value("mac.selection").toString(), "debt");
}

TEST_F(ShellNavigationTest, HeaderTitles)
{
    auto shell = make();
    const struct
    {
        const char *selection;
        bool rules;
        const char *title;
    } rows[] = {
        {"review", true, "Rules"},     {"review", false, "Inbox"},        {"settings", false, "Settings"},
        {"savings", false, "Savings"}, {"cashFlow", false, "Cash flow"},  {"analytics", false, "Analytics"},
        {"dashboard", false, "Dashboard"},
    };
    // An open sub-screen takes over the title, so "review" shows "Rules" and goes back to "Inbox"
    // once closed. The rows share one shell, which also checks that nothing carries over from the
    // row before.
    for (const auto &r : rows) {
        shell->selectText(r.selection);
        if (r.rules)
            shell->subScreen()->open("Rules", "Back to Inbox");
        else
            shell->subScreen()->close();
        EXPECT_EQ(shell->headerTitle().toStdString(), r.title) << r.selection;
        EXPECT_EQ(shell->subScreen()->isOpen(), r.rules) << r.selection;
    }
    shell->selectText("review");
    shell->subScreen()->open("Rules", "Back to Inbox");
    // Created after the sub-screen was opened, so the one signal counted belongs to closing it.
    QSignalSpy titles(shell.get(), &AuthenticatedShell::headerTitleChanged);
    shell->subScreen()->close();
    EXPECT_EQ(titles.count(), 1);
    EXPECT_EQ(shell->headerTitle(), "Inbox");
    EXPECT_TRUE(shell->subScreen()->backLabel().isEmpty());
}

TEST_F(ShellNavigationTest, ASelectionChangeClosesDropdownsAndThePagesSubScreen)
{
    auto shell = make();
    QSignalSpy dropdowns(shell.get(), &AuthenticatedShell::closeDropdownsRequested);
    shell->selectText("review");
    shell->subScreen()->open("Rules", "Back to Inbox");
    shell->selectText("review");
    EXPECT_EQ(dropdowns.count(), 1) << "the same destination is no change";
    EXPECT_TRUE(shell->subScreen()->isOpen());
    // Only a real change of destination closes the sub-screen; selecting "review" again left it
    // open.
    shell->selectText("debt");
    EXPECT_FALSE(shell->subScreen()->isOpen());
}

TEST_F(ShellNavigationTest, EverySelectionChangeEndsEditingAndLeavesACrumbWithTheDestinationsTitle)
{
    // Declared before the shell, which gets a pointer to it. The shell is built by hand here
    // because make() passes no breadcrumbs.
    IssueBreadcrumbs crumbs;
    crumbs.record("Launched");
    AuthenticatedShell::Dependencies deps;
    deps.timers = timers;
    deps.breadcrumbs = &crumbs;
    AuthenticatedShell shell(std::move(deps));
    QSignalSpy editing(&shell, &AuthenticatedShell::endEditingRequested);

    shell.selectText("review");
    shell.selectText("review"); // no change: no crumb, no end of editing
    // The next three lines change the selection by other routes: pending navigation, a performed
    // request and a posted one. Each must leave its crumb just as a direct selection does.
    shell.navigator()->setPendingSection(AuthenticatedSection::CashFlow);
    shell.perform({CommandCenter::Request::Kind::ShowSettings, std::nullopt, {}});
    shell.commandCenter()->post({CommandCenter::Request::Kind::Show, AuthenticatedSection::Dashboard, {}});

    EXPECT_EQ(crumbs.crumbs(), (QStringList{"Launched", "Inbox", "Cash Flow", "Settings", "Dashboard"}));
    // Four real changes: Inbox, Cash Flow, Settings and Dashboard. "Launched" was recorded by the
    // test itself.
    EXPECT_EQ(editing.count(), 4);
}

TEST(IssueBreadcrumbsTest, AppendsUnlessEqualToTheLastAndKeepsTheNewestTwenty)
{
    IssueBreadcrumbs crumbs;
    for (const char *crumb : {"Inbox", "Inbox", "Debt", "Inbox"})
        crumbs.record(crumb);
    // Equal crumbs are dropped only when adjacent, so the later "Inbox" stays because "Debt" lies
    // between.
    EXPECT_EQ(crumbs.crumbs(), (QStringList{"Inbox", "Debt", "Inbox"}));

    IssueBreadcrumbs many;
    for (int i = 0; i < 25; ++i)
        many.record(QString::number(i));
    ASSERT_EQ(many.crumbs().size(), IssueBreadcrumbs::kLimit);
    // Of 0 to 24 the oldest five are dropped, which leaves 5 to 24, twenty crumbs.
    EXPECT_EQ(many.crumbs().first(), "5");
    EXPECT_EQ(many.crumbs().last(), "24");
}

TEST_F(ShellNavigationTest, PendingNavigationIsFollowedAndConsumed)
{
    auto shell = make();
    shell->navigator()->setPendingSection(AuthenticatedSection::Recurring);
    EXPECT_EQ(shell->selectionText(), "recurring");
    // A section is used up by the selection itself. A link, as below, also carries something for
    // its page and so has to stay until that page takes it.
    EXPECT_FALSE(shell->navigator()->pendingSection().has_value());

    shell->navigator()->setPendingLink(navigation::PendingLink{QStringLiteral("settings"), {}});
    EXPECT_EQ(shell->selectionText(), "settings");
    EXPECT_TRUE(shell->navigator()->pendingLink().has_value()) << "left for the settings page";
}

TEST_F(ShellNavigationTest, AnOpenPanelNarrowsTheSidebarOnlyInNarrowWindows)
{
    auto shell = make();
    shell->setWindowWidth(1200);
    EXPECT_EQ(shell->sidebarWidth(), 240) << "no panel open";
    RouteKinds kinds;
    shell->slideOver()->present(SlideOverRoute::fixed(kinds.add({.name = QStringLiteral("addAccount"), .idPrefix = QStringLiteral("addAccount")})));
    EXPECT_TRUE(shell->isPanelCrowded());
    EXPECT_EQ(shell->sidebarWidth(), 78);
    // The panel is still open: at 1200 it narrowed the sidebar to 78, and at 1220 there is room
    // again for the full 240.
    shell->setWindowWidth(1220);
    EXPECT_EQ(shell->sidebarWidth(), 240);
    // Collapsing by hand gives the narrow width even in a window with room, and is stored, unlike
    // the narrowing caused by a panel.
    shell->setSidebarCollapsed(true);
    EXPECT_EQ(shell->sidebarWidth(), 78);
    EXPECT_TRUE(settings.value("sidebar-collapsed").toBool());
}

TEST_F(ShellNavigationTest, AFailedSignOutShowsAToastAndRestoresPushRegistration)
{
    QStringList calls;
    // Keeps the callback of the sign-out, so the test can look at the state in between and choose
    // how it ends: a text means failure, nullopt success.
    std::function<void(std::optional<QString>)> finishSignOut;
    AuthenticatedShell::SignOutHooks hooks;
    hooks.beforeSignOut = [&](std::function<void()> done) {
        calls << "unregister";
        // The sign-out waits for this call. Without it the signOut hook would not run.
        done();
    };
    hooks.undoBeforeSignOut = [&] { calls << "restore"; };
    hooks.signOut = [&](std::function<void(std::optional<QString>)> done) {
        calls << "signOut";
        finishSignOut = std::move(done);
    };
    auto shell = make(hooks);
    shell->signOut();
    shell->signOut(); // ignored while the first runs
    EXPECT_EQ(calls, (QStringList{"unregister", "signOut"}));
    EXPECT_TRUE(shell->isSigningOut());

    finishSignOut(QStringLiteral("offline"));
    EXPECT_EQ(calls, (QStringList{"unregister", "signOut", "restore"}));
    EXPECT_FALSE(shell->isSigningOut());
    EXPECT_FALSE(shell->toastMessage().isEmpty());

    // Clears the first failure's toast, so that the empty message at the end shows that the second
    // attempt raised none.
    shell->dismissToast();
    shell->signOut();
    finishSignOut(std::nullopt);
    EXPECT_EQ(calls.count("restore"), 1) << "a sign-out that worked leaves the registration ended";
    EXPECT_TRUE(shell->toastMessage().isEmpty());
}

TEST_F(ShellNavigationTest, SidebarRowsReadTheBoardOfTheCurrentStores)
{
    auto shell = make();
    shell->statusBoard()->setStatus(RailStatus{"$12K left", RailStatus::Tone::Positive, "$12,400 left", false},
                                    AuthenticatedSection::Dashboard);
    EXPECT_EQ(shell->statusRevision(), 1);
    // The row shows the short text, while the tooltip and the accessibility label use the longer
    // wording when the status has one.
    const QVariantMap row = shell->rowInfo("dashboard", "Dashboard", false);
    EXPECT_EQ(row.value("text").toString(), "$12K left");
    EXPECT_EQ(row.value("help").toString(), "Dashboard \u00B7 $12,400 left");
    EXPECT_EQ(row.value("accessibilityLabel").toString(), "Dashboard, $12,400 left");
    EXPECT_FALSE(shell->rowInfo("settings", "Settings", false).value("hasStatus").toBool());
}

TEST(SidebarTextTest, TooltipsAndDots)
{
    using Tone = RailStatus::Tone;
    const RailStatus same{"Estimate", Tone::Warning, "Estimate", false};
    const RailStatus muted{"$3K", Tone::Muted, std::nullopt, false};
    // The flag set to true is what gives this positive status its dot.
    const RailStatus flagged{"$52K", Tone::Positive, std::nullopt, true};
    EXPECT_EQ(sidebar::rowHelp("Debt", std::nullopt, false), "");
    EXPECT_EQ(sidebar::rowHelp("Debt", std::nullopt, true), "Debt");
    // Expanded, the row already shows "Estimate", so a tooltip would only repeat it. Collapsed,
    // the text is hidden and the tooltip has to carry both name and status.
    EXPECT_EQ(sidebar::rowHelp("Debt", same, false), "") << "a label equal to the text adds nothing";
    EXPECT_EQ(sidebar::rowHelp("Debt", same, true), "Debt \u00B7 Estimate");
    EXPECT_EQ(sidebar::rowHelp("Accounts", muted, true), "Accounts \u00B7 $3K");
    EXPECT_FALSE(sidebar::showsCollapsedDot(muted, true));
    EXPECT_TRUE(sidebar::showsCollapsedDot(same, true));
    EXPECT_TRUE(sidebar::showsCollapsedDot(flagged, true));
    // An expanded row shows the text itself and therefore gets no dot, whatever the tone.
    EXPECT_FALSE(sidebar::showsCollapsedDot(same, false));
}

TEST(SidebarTextTest, AccountNamesAndInitials)
{
    // Names are trimmed, and an empty one counts as missing. The profile name is used when both
    // parts are missing, and "User" when that is missing too.
    const struct
    {
        std::optional<QString> first;
        std::optional<QString> last;
        std::optional<QString> profile;
        const char *name;
        const char *initials;
    } rows[] = {
        {" Ada ", std::nullopt, std::nullopt, "Ada", "A"},
        {"", "Smith", std::nullopt, "Smith", "S"},
        {std::nullopt, std::nullopt, " Bob Stone ", "Bob Stone", "BS"},
        {std::nullopt, std::nullopt, std::nullopt, "User", "U"},
        {"Mary Ann", "Smith", std::nullopt, "Mary Ann Smith", "MA"},
    };
    for (const auto &r : rows) {
        const QString name = sidebar::accountDisplayName(r.first, r.last, r.profile);
        EXPECT_EQ(name.toStdString(), r.name);
        // Initials are taken from the first two words of the display name, so "Mary Ann Smith"
        // gives "MA" and not "MS".
        EXPECT_EQ(sidebar::accountInitials(name).toStdString(), r.initials);
    }
}

TEST(NavItemTest, ElevenSectionsInFiveGroups)
{
    EXPECT_EQ(NavItem::groups().size(), 5);
    QStringList sections;
    for (const NavItem &item : NavItem::all())
        sections << item.destination.storedText();
    // The order is part of the check, since the sidebar follows it. Settings is a destination but
    // not one of these items.
    EXPECT_EQ(sections, (QStringList{"dashboard", "review", "transactions", "accounts", "investments", "categories",
                                     "recurring", "savings", "debt", "cashFlow", "analytics"}));
    // The item's name and the destination's title are separate texts: the sidebar says "Savings
    // Goals" where the header says "Savings".
    EXPECT_EQ(NavItem::forSection(AuthenticatedSection::Savings).name, "Savings Goals");
    EXPECT_EQ(Destination::of(AuthenticatedSection::Review).title(), "Inbox");
    EXPECT_EQ(Destination::settings().title(), "Settings");
}

} // namespace
} // namespace fenlark::shell
