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
    for (const Commands::Item &item : Commands::items()) {
        if (item.menu != "Go")
            continue;
        titles << item.title;
        shortcuts << item.shortcut.value_or("none");
    }
    EXPECT_EQ(titles, (QStringList{"Dashboard", "Inbox", "Transactions", "Accounts", "Investments", "Categories",
                                   "Recurring", "Savings Goals", "Debt", "Cash flow", "Analytics", "Refresh"}));
    EXPECT_EQ(shortcuts, (QStringList{"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4", "Ctrl+5", "Ctrl+6", "Ctrl+7", "Ctrl+8",
                                      "Ctrl+9", "Ctrl+0", "none", "Ctrl+R"}));
}

TEST(MenuCommandsTest, TheOtherCommandsAndTheirShortcuts)
{
    QStringList lines;
    for (const Commands::Item &item : Commands::items())
        if (item.menu != "Go")
            lines << item.title + " " + item.shortcut.value_or("none");
    EXPECT_EQ(lines, (QStringList{"Settings… Ctrl+,", "New Transaction Ctrl+N", "New Account Ctrl+Shift+N",
                                  "New Category Ctrl+Alt+N", "New Savings Goal none", "Toggle Sidebar Ctrl+Meta+S"}));
}

class CommandRoutingTest : public ::testing::Test
{
protected:
    CommandRoutingTest()
    {
        // The savings feature serves "New Savings Goal", as in the app; the other "New" commands
        // go to the quick-add entries of their names, here small stand-ins.
        savings::registerSavings(features);
        for (const char *name : {"transaction", "account", "category"}) {
            const QString action = QString::fromLatin1(name);
            const QString kindName = QStringLiteral("add") + action.at(0).toUpper() + action.mid(1);
            const RouteKindId kind = features.addRouteKind({.name = kindName, .idPrefix = kindName,
                                                            .ownSlot = action == QLatin1String("transaction")});
            features.addQuickAdd({action, action, {}, 0, [kind](AuthenticatedShell &s) {
                                      s.slideOver()->present(SlideOverRoute::fixed(kind));
                                  }});
        }
        AuthenticatedShell::Dependencies deps;
        deps.features = &features;
        deps.timers = timers;
        deps.commandCenter = &center;
        deps.refreshAuthentication = [this] { calls << "refreshAuthentication"; };
        deps.refreshCurrentMonth = [this] { calls << "refreshCurrentMonth"; };
        shell = std::make_unique<AuthenticatedShell>(std::move(deps));
        commands.setCommandCenter(&center);
    }

    void trigger(const QString &title)
    {
        const QList<Commands::Item> items = Commands::items();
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
    std::unique_ptr<AuthenticatedShell> shell;
};

TEST_F(CommandRoutingTest, EachCommandEndsInASelectionOrAPanel)
{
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
    trigger("New Transaction");
    const GlobalSidePanel &panel = *shell->globalPanel();
    EXPECT_EQ(panel.presenter(panel.slotNamed(QStringLiteral("addTransaction")))->routeId(), "addTransaction");
}

TEST_F(CommandRoutingTest, RefreshOnlyLogsInAgainAndRecomputesTheMonth)
{
    trigger("Debt");
    trigger("New Account");
    trigger("Refresh");
    EXPECT_EQ(calls, (QStringList{"refreshAuthentication", "refreshCurrentMonth"}));
    EXPECT_EQ(shell->selectionText(), "debt");
    EXPECT_EQ(shell->slideOver()->routeId(), "addAccount");
}

TEST_F(CommandRoutingTest, TheSameCommandTwiceActsTwiceAndToggleFlipsTheSidebar)
{
    trigger("Toggle Sidebar");
    EXPECT_TRUE(shell->isSidebarCollapsed());
    trigger("Toggle Sidebar");
    EXPECT_FALSE(shell->isSidebarCollapsed());
}

TEST(CommandCenterTest, ARequestPostedBeforeTheShellIsNotPerformed)
{
    CommandCenter center;
    center.post(CommandCenter::Request::of(Kind::ShowSettings));
    AuthenticatedShell::Dependencies deps;
    deps.timers = std::make_shared<testing::FakeTimers>();
    deps.commandCenter = &center;
    AuthenticatedShell shell(std::move(deps));
    EXPECT_EQ(shell.selectionText(), "dashboard");
    EXPECT_TRUE(center.hasRequest()) << "it waits in the slot until replaced";
    EXPECT_TRUE(center.postNamed("show", "analytics"));
    EXPECT_EQ(shell.selectionText(), "analytics");
    EXPECT_FALSE(center.postNamed("show", "nowhere"));
}

} // namespace
} // namespace fenlark::shell
