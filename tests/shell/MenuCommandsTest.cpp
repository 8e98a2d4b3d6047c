/*
 * Checks the menu commands from their listing to their effect on the shell. Commands builds the
 * item list from the shell's own commands and those in the feature registry, and triggering an
 * item by index posts a request to the CommandCenter. The center holds a request in one slot, and
 * a shell connected to it empties the slot and changes its selection, sidebar or panels. The
 * fixture wires these parts together, while two listing tests and the last test work without it.
 */
#include "ShellFakeTimers.h"
#include "features/savings/SavingsFeature.h"

#include "shell/AuthenticatedShell.h"
#include "shell/Commands.h"
#include "shell/GlobalSidePanel.h"
#include "shell/SlideOverPresenter.h"

#include <gtest/gtest.h>

namespace fenlark::shell {
namespace {

using Kind = CommandCenter::Request::Kind;

TEST(MenuCommandsTest, TheGoMenuListsTheSidebarWithTheDigitShortcuts)
{
    QStringList titles;
    QStringList shortcuts;
    for (const Commands::Item &item : Commands::items({})) {
        if (item.menu != "Go")
            continue;
        titles << item.title;
        // "none" stands in for a missing shortcut so that the two lists stay aligned by position.
        shortcuts << item.shortcut.value_or("none");
    }
    EXPECT_EQ(titles, (QStringList{"Dashboard", "Inbox", "Transactions", "Accounts", "Investments", "Categories",
                                   "Recurring", "Savings Goals", "Debt", "Cash flow", "Analytics", "Refresh"}));
    // Digits follow the sidebar order, with 0 for the tenth entry. Analytics is the eleventh and
    // so has no digit left.
    EXPECT_EQ(shortcuts, (QStringList{"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4", "Ctrl+5", "Ctrl+6", "Ctrl+7", "Ctrl+8",
                                      "Ctrl+9", "Ctrl+0", "none", "Ctrl+R"}));
}

// The shell's own commands around the File menu of the features' commands, in their order.
TEST(MenuCommandsTest, TheOtherCommandsAndTheirShortcuts)
{
    FeatureRegistry features;
    // Registered in the reverse of the expected order: the number 2 or 1 decides the place in the
    // menu, not the order of registration.
    features.addMenuCommand({"newLater", "New Later", std::nullopt, 2, {}});
    features.addMenuCommand({"newFirst", "New First", "Ctrl+N", 1, {}});
    QStringList lines;
    for (const Commands::Item &item : Commands::items(features.menuCommands()))
        if (item.menu != "Go")
            lines << item.menu + " " + item.title + " " + item.shortcut.value_or("none");
    EXPECT_EQ(lines, (QStringList{"Fenlark Settings… Ctrl+,", "File New First Ctrl+N", "File New Later none",
                                  "View Toggle Sidebar Ctrl+Meta+S"}));
    // Two feature commands add exactly two items, so none of the shell's own is displaced.
    EXPECT_EQ(Commands::items({}).size() + 2, Commands::items(features.menuCommands()).size());
}

class CommandRoutingTest : public ::testing::Test
{
protected:
    CommandRoutingTest()
    {
        // The savings feature serves "New Savings Goal", as in the app; the other "New" commands
        // are small stand-ins for the features' own.
        savings::registerSavings(features);
        for (const char *name : {"Transaction", "Account", "Category"}) {
            const QString noun = QString::fromLatin1(name);
            const QString kindName = QStringLiteral("add") + noun;
            // Only Transaction gets a slot of its own. All three commands present through the
            // slide-over, but this flag makes the transaction's route end up in the global side
            // panel.
            const RouteKindId kind = features.addRouteKind({.name = kindName, .idPrefix = kindName,
                                                            .ownSlot = noun == QLatin1String("Transaction")});
            features.addMenuCommand({QStringLiteral("new") + noun, QStringLiteral("New ") + noun, std::nullopt, 0,
                                     [kind](AuthenticatedShell &s) { s.slideOver()->present(SlideOverRoute::fixed(kind)); }});
        }
        AuthenticatedShell::Dependencies deps;
        deps.features = &features;
        deps.timers = timers;
        deps.commandCenter = &center;
        deps.refreshAuthentication = [this] { calls << "refreshAuthentication"; };
        deps.refreshCurrentMonth = [this] { calls << "refreshCurrentMonth"; };
        shell = std::make_unique<AuthenticatedShell>(std::move(deps));
        commands.setShell(shell.get());
    }

    // Looks the title up in a freshly built list, because an index is good only for the list it
    // came from and features may add commands between calls. An unknown title fails the test.
    void trigger(const QString &title)
    {
        const QList<Commands::Item> items = commands.items();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).title == title)
                return commands.trigger(i);
        FAIL() << title.toStdString();
    }

    std::shared_ptr<testing::FakeTimers> timers = std::make_shared<testing::FakeTimers>();
    FeatureRegistry features;
    CommandCenter center;
    Commands commands;
    QStringList calls;
    // Declared last and so destroyed first, while the registry and the command center that it was
    // given pointers to still exist.
    std::unique_ptr<AuthenticatedShell> shell;
};

TEST_F(CommandRoutingTest, EachCommandEndsInASelectionOrAPanel)
{
    // The rows share one shell, so their order matters: the "New" rows expect "savings" because
    // the Savings Goals row selected it and opening a panel leaves the selection alone.
    const struct
    {
        const char *command;
        const char *selection;
        const char *route; // on the presenter that holds it
    } rows[] = {
        {"Cash flow", "cashFlow", ""},
        {"Settings…", "settings", ""},
        {"Savings Goals", "savings", ""},
        {"New Account", "savings", "addAccount"},
        {"New Category", "savings", "addCategory"},
        {"New Savings Goal", "savings", "savingsGoal:new"},
    };
    for (const auto &r : rows) {
        trigger(r.command);
        EXPECT_FALSE(center.hasRequest()) << r.command << ": the slot is emptied";
        EXPECT_EQ(shell->selectionText().toStdString(), r.selection) << r.command;
        EXPECT_EQ(shell->slideOver()->routeId().toStdString(), r.route) << r.command;
    }
    // Checked apart from the table because its route sits in the panel's "addTransaction" slot,
    // not on the slide-over.
    trigger("New Transaction");
    const GlobalSidePanel &panel = *shell->globalPanel();
    EXPECT_EQ(panel.presenter(panel.slotNamed(QStringLiteral("addTransaction")))->routeId(), "addTransaction");
}

TEST_F(CommandRoutingTest, RefreshOnlyLogsInAgainAndRecomputesTheMonth)
{
    trigger("Debt");
    trigger("New Account");
    trigger("Refresh");
    // The exact list also shows that selecting Debt and opening a panel called neither function.
    // Refresh then leaves both the selection and the open panel as they were.
    EXPECT_EQ(calls, (QStringList{"refreshAuthentication", "refreshCurrentMonth"}));
    EXPECT_EQ(shell->selectionText(), "debt");
    EXPECT_EQ(shell->slideOver()->routeId(), "addAccount");
}

TEST_F(CommandRoutingTest, TheSameCommandTwiceActsTwiceAndToggleFlipsTheSidebar)
{
    trigger("Toggle Sidebar");
    EXPECT_TRUE(shell->isSidebarCollapsed());
    // The second request equals the first. If the slot ignored an equal value, this toggle would
    // be lost and the sidebar would stay collapsed.
    trigger("Toggle Sidebar");
    EXPECT_FALSE(shell->isSidebarCollapsed());
}

// A feature's command of the app's menu comes before the settings and does nothing while its
// feature says it is off, however it is posted.
TEST_F(CommandRoutingTest, AnAppMenuCommandActsOnlyWhileEnabled)
{
    bool enabled = false;
    int performed = 0;
    // Added after the shell was built, yet listed below, so the registry is read when items are
    // asked for. The flag is captured by reference, which lets the test switch the command on
    // later.
    features.addAppMenuCommand({"checkLater", "Check Later", std::nullopt, 0,
                                [&performed](AuthenticatedShell &) { ++performed; }, [&enabled] { return enabled; }});
    const QList<Commands::Item> items = commands.items();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.at(0).title, "Check Later");
    EXPECT_EQ(items.at(0).menu, "Fenlark");
    EXPECT_FALSE(items.at(0).enabled);
    EXPECT_EQ(items.at(1).title, "Settings…");
    trigger("Check Later");
    // True means that the name was accepted, not that anything was performed: the count stays at
    // 0.
    EXPECT_TRUE(center.postNamed("checkLater"));
    EXPECT_EQ(performed, 0);
    enabled = true;
    // Items are copies holding the state at the time of the call, so the list has to be fetched
    // again to see the change.
    EXPECT_TRUE(commands.items().at(0).enabled);
    trigger("Check Later");
    EXPECT_EQ(performed, 1);
}

TEST(CommandCenterTest, ARequestPostedBeforeTheShellIsNotPerformed)
{
    CommandCenter center;
    // Posted while no shell is connected, so the request stays in the slot. The new shell starts
    // on the dashboard and does not act on it.
    center.post(CommandCenter::Request::of(Kind::ShowSettings));
    AuthenticatedShell::Dependencies deps;
    deps.timers = std::make_shared<testing::FakeTimers>();
    deps.commandCenter = &center;
    AuthenticatedShell shell(std::move(deps));
    EXPECT_EQ(shell.selectionText(), "dashboard");
    EXPECT_TRUE(center.hasRequest()) << "it waits in the slot until replaced";
    // The new request replaces the waiting one and is performed at once, since a shell is now
    // connected.
    EXPECT_TRUE(center.postNamed("show", "analytics"));
    EXPECT_EQ(shell.selectionText(), "analytics");
    // An unknown destination and an empty name are refused with false, while an unknown command
    // name is accepted, has no effect and still leaves the slot empty.
    EXPECT_FALSE(center.postNamed("show", "nowhere"));
    EXPECT_TRUE(center.postNamed("newNothing")) << "a feature's command the shell does not know does nothing";
    EXPECT_EQ(shell.selectionText(), "analytics");
    EXPECT_FALSE(center.hasRequest());
    EXPECT_FALSE(center.postNamed(""));
}

} // namespace
} // namespace fenlark::shell
