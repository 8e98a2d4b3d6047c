// The whole app as it runs, in its window (offscreen), on a local backend over loopback: the
// welcome screen once the sign-in client has loaded, a new person creating an account through
// the welcome page and the stand-in's sheet, the signed-in world with the facade's data, and
// sign-out back to the welcome screen. Each stage is rendered to a PNG in the build folder for
// looking at.
#include "app/AppRootController.h"
#include "app/BackendServices.h"
#include "app/FenlarkApp.h"
#include "backend/facade/FenlarkBackend.h"
#include "features/debt/store/DebtPlanFeed.h"
#include "features/debt/store/DebtStore.h"
#include "features/investments/page/AccountHoldingsModel.h"
#include "features/investments/page/InvestmentsPageModel.h"
#include "features/savings/exports/SavingsPanels.h"
#include "features/savings/goalform/page/GoalFormArea.h"
#include "features/savings/store/SavingsStore.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "platform/auth/AuthClient.h"
#include "navigation/SectionNavigator.h"
#include "shell/AuthenticatedShell.h"
#include "shell/Commands.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"
#include "shell/SlideOverRoute.h"
#include "ui/FontMemory.h"
#include "ui/Theme.h"
#include "ui/kit/KitMetrics.h"
#include "support/QuickItemSearch.h"
#include "support/RenderFile.h"
#include "support/SeededInvitation.h"
#include "support/SettledClick.h"
#include "support/StateWait.h"
#include "support/TestClock.h"
#include "support/ViewWarnings.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <set>

using fenlark::app::FenlarkApp;

namespace {

bool waitFor(const std::function<bool()> &condition) { return fenlark::testing::waitUntil(condition); }

using fenlark::testing::ItemSearch;

// Items by objectName among those shown: a sheet's form made anew may still have its old copy
// in the tree.
QQuickItem *findShown(QQuickItem *root, const char *objectName)
{
    return fenlark::testing::findItem(root, QString::fromLatin1(objectName), ItemSearch::Shown);
}

// The first shown item below `root` whose objectName starts with `prefix`.
QQuickItem *findPrefixed(QQuickItem *root, const QString &prefix)
{
    return fenlark::testing::findItemWhere(
        root, [&](const QQuickItem &item) { return &item != root && item.objectName().startsWith(prefix); }, ItemSearch::Shown);
}

class RunningAppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (ownBackend) {
            qunsetenv("FENLARK_DEPLOYMENT_URL");
        } else {
            // A backend of its own, so that the demo household waits for the new person and other
            // tests' app data stays untouched; the app reaches it as its configured deployment.
            fenlark::localbackend::LocalBackend::Options options;
            options.dataFolder = dir.path();
            options.clock = clock;
            server = std::make_unique<fenlark::localbackend::LocalBackend>(options);
            ASSERT_TRUE(server->start());
            qputenv("FENLARK_DEPLOYMENT_URL", server->deploymentUrl().toString().toUtf8());
        }
        // A home of its own: the window remembers its page in the settings, and a test running
        // beside this one, or a run that stopped elsewhere, must not decide this one's. It holds
        // the embedded backend's database too, when the app runs its own.
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", home.path().toUtf8());
        app = std::make_unique<FenlarkApp>(FenlarkApp::Options{clock});
        ASSERT_TRUE(app->start());
        ASSERT_EQ(app->services()->localBackend() != nullptr, ownBackend);
        ASSERT_FALSE(app->engine()->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(app->engine()->rootObjects().first());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    void TearDown() override
    {
        app.reset();
        // A dropdown panel dismissed last goes by a deferred delete, which must run while the
        // application still exists: its views lay out text as they go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        server.reset();
        qunsetenv("FENLARK_DEPLOYMENT_URL");
    }

    // In the main window, else in another shown window of the app (a dropdown's panel).
    QQuickItem *item(const char *objectName) const
    {
        if (QQuickItem *found = findShown(window->contentItem(), objectName))
            return found;
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *other : windows) {
            auto *quick = qobject_cast<QQuickWindow *>(other);
            if (quick && quick != window && quick->isVisible())
                if (QQuickItem *found = findShown(quick->contentItem(), objectName))
                    return found;
        }
        return nullptr;
    }

    bool shown(const char *objectName) const { return item(objectName) != nullptr; }

    // Once the item has settled in its window: a busy machine moves panels in late.
    void click(const char *objectName)
    {
        ASSERT_TRUE(fenlark::testing::clickWhenSettled([&] { return item(objectName); })) << objectName;
    }

    void fill(const char *objectName, const QString &text)
    {
        QQuickItem *field = item(objectName);
        ASSERT_TRUE(field) << objectName;
        field->setProperty("text", text);
    }

    // A new person signs up from the welcome screen and reaches the signed-in shell.
    void signUpToTheShell(const QString &first, const QString &last, const QString &email)
    {
        ASSERT_TRUE(waitFor([&] { return !shown("launch-splash") && shown("welcome-create-account"); }));
        click("welcome-create-account");
        ASSERT_TRUE(waitFor([&] { return shown("hosted-sign-in-first-name"); }));
        fill("hosted-sign-in-first-name", first);
        fill("hosted-sign-in-last-name", last);
        fill("hosted-sign-in-email", email);
        fill("hosted-sign-in-password", QStringLiteral("correct horse battery"));
        click("hosted-sign-in-continue");
        ASSERT_TRUE(waitFor([&] { return shown("shell"); }));
    }

    // Every vertical list around the item scrolled so that its middle is in the window.
    static void scrollIntoView(QQuickItem *target)
    {
        for (QQuickItem *each = target ? target->parentItem() : nullptr; each; each = each->parentItem()) {
            if (!each->inherits("QQuickFlickable"))
                continue;
            const qreal room = each->property("contentHeight").toReal() - each->height();
            if (room <= 0)
                continue;
            auto *content = each->property("contentItem").value<QQuickItem *>();
            const qreal middle = target->mapToItem(content, QPointF(0, target->height() / 2)).y();
            each->setProperty("contentY", std::clamp(middle - each->height() / 2, 0.0, room));
        }
    }

    // The window laid out and drawn as it stands, for a render to look at.
    void settle()
    {
        ASSERT_TRUE(fenlark::testing::waitForLayout(*window));
        ASSERT_TRUE(fenlark::testing::waitForFrame(*window));
    }

    void render(const char *name)
    {
        const QImage image = window->grabWindow();
        ASSERT_FALSE(image.isNull());
        if (fenlark::testing::keepsRenders()) {
            EXPECT_TRUE(fenlark::testing::saveRender(image, QDir(QStringLiteral(RENDER_OUT)).filePath(QLatin1String(name))));
        }
    }

    // The documents of the backend the app talks to.
    fenlark::localbackend::LocalDocumentStore &store() const
    {
        return server ? server->store() : app->services()->localBackend()->store();
    }

    // The app on the embedded backend it starts without a deployment, as people run it: only
    // that one serves the stand-in bank's page to the link sheet.
    bool ownBackend = false;
    // The moment the run is pinned to, moving on as the walk goes: the app and the backend read it.
    std::shared_ptr<fenlark::testing::ManualClock> clock = fenlark::testing::testClock(fenlark::testing::kRunning);
    QTemporaryDir dir;
    QTemporaryDir home;
    std::unique_ptr<fenlark::localbackend::LocalBackend> server;
    std::unique_ptr<FenlarkApp> app;
    QQuickWindow *window = nullptr;
};

TEST_F(RunningAppTest, ANewPersonSignsUpFromTheWelcomeScreenAndSignsOutAgain)
{
    // The splash goes by itself; the welcome page offers its actions once the client has loaded.
    ASSERT_TRUE(waitFor([&] { return !shown("launch-splash") && shown("welcome-create-account"); }));
    EXPECT_TRUE(app->root()->isAuthLoaded());
    EXPECT_FALSE(item("signed-in-world-content"));
    render("running-app-welcome.png");

    // Without a Secret Service (none runs here) the welcome screen says the sign-in is not kept.
    ASSERT_TRUE(waitFor([&] { return shown("welcome-keyring-notice"); }));
    EXPECT_FALSE(shown("welcome-offline-notice"));
    app->theme()->setPreference(QStringLiteral("dark"));
    render("running-app-welcome-dark.png");
    app->theme()->setPreference(QStringLiteral("light"));

    click("welcome-create-account");
    ASSERT_TRUE(waitFor([&] { return shown("hosted-sign-in-first-name"); }));
    // Sent empty, the sheet names what is missing and keeps the focus there.
    click("hosted-sign-in-continue");
    ASSERT_TRUE(waitFor([&] { return shown("hosted-sign-in-email-error"); }));
    render("running-app-sign-up-missing.png");
    app->theme()->setPreference(QStringLiteral("dark"));
    render("running-app-sign-up-missing-dark.png");
    app->theme()->setPreference(QStringLiteral("light"));
    fill("hosted-sign-in-first-name", QStringLiteral("Robin"));
    fill("hosted-sign-in-last-name", QStringLiteral("Ng"));
    fill("hosted-sign-in-email", QStringLiteral("robin@example.com"));
    fill("hosted-sign-in-password", QStringLiteral("correct horse battery"));
    render("running-app-sign-up-sheet.png");
    click("hosted-sign-in-continue");

    ASSERT_TRUE(waitFor([&] { return item("signed-in-world-content") != nullptr || shown("sign-in-failure-alert"); }));
    ASSERT_FALSE(shown("sign-in-failure-alert"))
        << item("sign-in-failure-message")->property("text").toString().toStdString();
    EXPECT_FALSE(item("welcome-create-account"));
    const fenlark::backend::FenlarkBackend &facade = app->services()->facade();
    ASSERT_TRUE(waitFor([&] { return !facade.accounts().empty() && facade.transactionSummary().transactionCount > 0; }));
    EXPECT_EQ(app->services()->auth().user()->firstName, QStringLiteral("Robin"));
    EXPECT_EQ(item("signed-in-world-content")->property("backend").value<QObject *>(), &facade);
    render("running-app-signed-in.png");
    // The fonts of the signed-in window's first frame are kept for the next launch to load ahead.
    ASSERT_TRUE(waitFor([&] { return !fenlark::ui::FontMemory::remembered(QSettings()).isEmpty(); }));

    // The window shell: the sidebar's eleven sections, the account menu's settings.
    ASSERT_TRUE(waitFor([&] { return shown("shell"); }));
    fenlark::shell::AuthenticatedShell *shell = app->root()->shell();
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->accountName(), QStringLiteral("Robin Ng"));

    // The dashboard is the first page, drawn from the demo household: the month's hero and the
    // bank-sync pill in the header band. The demo's bank links are healthy: no row asks to
    // reconnect one.
    EXPECT_EQ(shell->selectionText(), QStringLiteral("dashboard"));
    ASSERT_TRUE(waitFor([&] { return shown("dashboardContent") && shown("heroCountUp") && shown("upcoming-recurring"); }));
    EXPECT_FALSE(item("heroStatusLine")->property("text").toString().isEmpty());
    EXPECT_TRUE(item("heroMonthLabel")->property("text").toString().endsWith(QStringLiteral(" BUDGET")));
    ASSERT_TRUE(waitFor([&] { return shown("sync-pill"); }));
    EXPECT_FALSE(shown("attention-bank-sync"));
    EXPECT_TRUE(item("shell-header-actions")->isAncestorOf(item("sync-pill"))) << "the pill sits in the header band";
    const QObject *pill = item("sync-pill")->property("model").value<QObject *>();
    ASSERT_TRUE(pill);
    EXPECT_TRUE(pill->property("text").toString().startsWith(QStringLiteral("Synced "))) << pill->property("text").toString().toStdString();
    EXPECT_TRUE(pill->property("help").toString().startsWith(QStringLiteral("Last successful sync ")));
    // The pill leads to the data section of Settings.
    // Rows may lie below the window's fold; they are activated as a click would.
    const auto activate = [&](QQuickItem *target, const char *signal) {
        ASSERT_TRUE(target);
        // Where the item lies once laid out: one just made sits at its parent's top until a pass.
        ASSERT_TRUE(fenlark::testing::waitForLayout(*window, target));
        if (target->mapToScene(QPointF(0, target->height())).y() < window->height())
            ASSERT_TRUE(fenlark::testing::clickWhenSettled(target));
        else
            QMetaObject::invokeMethod(target, signal);
    };
    activate(item("sync-pill"), "clicked");
    EXPECT_EQ(shell->selectionText(), QStringLiteral("settings"));
    // The settings page reads the link once: its data category shows and the link is gone.
    ASSERT_TRUE(waitFor([&] { return shown("settings-import-row"); }));
    EXPECT_FALSE(shell->navigator()->pendingLink());
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return shown("sync-pill"); }));
    // A spending row opens its category's panel beside the page.
    // Where a section spans across the window; the panel's column narrows the page beside it.
    const auto span = [](QQuickItem *target) {
        const QRectF r = target->mapRectToScene(target->boundingRect());
        return std::make_pair(r.left(), r.right());
    };
    const auto upcomingSpan = span(item("upcoming-recurring"));
    QQuickItem *spending = nullptr;
    ASSERT_TRUE(waitFor([&] { return (spending = findPrefixed(item("spending-by-category"), QStringLiteral("spending-"))) != nullptr; }));
    activate(spending, "activated");
    ASSERT_TRUE(shell->slideOver()->hasRoute());
    EXPECT_EQ(shell->slideOver()->route()->kindName(), QStringLiteral("categoryDetail"));
    shell->slideOver()->close();
    // The page widens again as the column closes: the click waits for where it ends up.
    ASSERT_TRUE(waitFor([&] { return span(item("upcoming-recurring")) == upcomingSpan; }));
    // A section's "View all" moves the window to that section.
    activate(findShown(item("upcoming-recurring"), "sectionAction"), "clicked");
    EXPECT_EQ(shell->selectionText(), QStringLiteral("recurring"));
    // The page that went is deleted once the event loop runs; its header actions go with it.
    EXPECT_TRUE(waitFor([&] { return !shown("sync-pill"); })) << "another page's header has no pill";
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    for (const char *section : {"dashboard", "review", "transactions", "accounts", "investments", "categories",
                                "recurring", "savings", "debt", "cashFlow", "analytics"})
        EXPECT_TRUE(shown((std::string("sidebar-row-") + section).c_str())) << section;
    click("sidebar-row-savings");
    EXPECT_EQ(shell->selectionText(), QStringLiteral("savings"));
    click("sidebar-account");
    ASSERT_TRUE(waitFor([&] { return shown("account-menu-settings"); }));
    click("account-menu-settings");
    EXPECT_EQ(shell->selectionText(), QStringLiteral("settings"));

    // The Go menu's shortcuts reach the window.
    QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(shell->selectionText(), QStringLiteral("transactions"));
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(shell->selectionText(), QStringLiteral("dashboard"));
    // The File menu is the features' commands, each with its shortcut.
    QStringList fileMenu;
    for (const fenlark::shell::Commands::Item &command : fenlark::shell::Commands::items(shell->features().menuCommands()))
        if (command.menu == u"File")
            fileMenu << command.title + u' ' + command.shortcut.value_or(QStringLiteral("none"));
    EXPECT_EQ(fileMenu, (QStringList{"New Transaction Ctrl+N", "New Account Ctrl+Shift+N", "New Category Ctrl+Alt+N",
                                     "New Savings Goal none"}));

    // Renders of the signed-in window, light and dark, wide and at the smallest size.
    item("shell")->setProperty("animates", false);
    for (const QSize size : {QSize(1280, 820), QSize(960, 640)}) {
        window->resize(size);
        ASSERT_TRUE(waitFor([&] { return item("shell")->size() == QSizeF(size); }));
        for (const char *scheme : {"light", "dark"}) {
            app->theme()->setPreference(QString::fromLatin1(scheme));
            ASSERT_NO_FATAL_FAILURE(settle());
            ASSERT_TRUE(waitFor([&] { return shown("dashboardColumn") && item("dashboardColumn")->opacity() == 1.0; }));
            render(QStringLiteral("running-app-shell-%1-%2x%3.png")
                       .arg(QLatin1String(scheme))
                       .arg(size.width())
                       .arg(size.height())
                       .toLatin1()
                       .constData());
        }
    }
    app->theme()->setPreference(QStringLiteral("light"));

    // The pages that show the household's shared figures, light and dark, at 1440x900, for
    // looking at side by side: the same month's spending, the one review count, what is upcoming,
    // the goals and the investments.
    window->resize(1440, 900);
    ASSERT_TRUE(waitFor([&] { return item("shell")->width() == 1440; }));
    struct Page {
        const char *section, *name, *shownItem;
        bool trendsTab = false;
    };
    for (const Page &page : {Page{"dashboard", "dashboard", "dashboardColumn"}, Page{"review", "inbox", "review-inbox"},
                             Page{"accounts", "accounts", "accounts.page"},
                             Page{"categories", "categories", "categories-page"}, Page{"recurring", "recurring", nullptr},
                             Page{"cashFlow", "cash-flow", nullptr}, Page{"analytics", "analytics", "shell-analytics-page"},
                             Page{"analytics", "trends", "analytics-tabs", true}, Page{"savings", "savings", nullptr},
                             Page{"investments", "investments", nullptr}}) {
        if (QQuickItem *row = item((std::string("sidebar-row-") + page.section).c_str()))
            fenlark::testing::clickWhenSettled([&] { return row; });
        if (!waitFor([&] { return shell->selectionText() == QLatin1String(page.section); }))
            continue;
        if (page.shownItem)
            waitFor([&] { return shown(page.shownItem); });
        if (page.trendsTab) {
            if (QQuickItem *tabs = item("analytics-tabs"))
                QMetaObject::invokeMethod(tabs, "selected", Q_ARG(QVariant, QVariant(1)));
            waitFor([&] { return shown("trends-tab"); });
        }
        for (const char *scheme : {"light", "dark"}) {
            app->theme()->setPreference(QString::fromLatin1(scheme));
            // What the render shows, not what is checked: the page as it stands once drawn.
            ASSERT_NO_FATAL_FAILURE(settle());
            render(QStringLiteral("running-app-%1-%2.png").arg(QLatin1String(page.name), QLatin1String(scheme)).toLatin1().constData());
        }
        app->theme()->setPreference(QStringLiteral("light"));
    }
    // The three feeds of transactions, for looking at side by side: the ledger's, an account's
    // panel and a category's panel.
    click("sidebar-row-transactions");
    ASSERT_TRUE(waitFor([&] { return shown("transactionsFeed"); }));
    ASSERT_NO_FATAL_FAILURE(settle());
    render("running-app-transactions-light.png");
    click("sidebar-row-accounts");
    // The everyday account: it has the demo's transactions.
    QQuickItem *accountRow = nullptr;
    ASSERT_TRUE(waitFor([&] {
        accountRow = fenlark::testing::findItemWhere(
            window->contentItem(),
            [](const QQuickItem &item) {
                return item.objectName() == u"account-row" && item.parentItem()
                    && item.parentItem()->property("name").toString() == u"Everyday Checking";
            },
            ItemSearch::Shown);
        return accountRow != nullptr;
    }));
    QMetaObject::invokeMethod(accountRow, "clicked");
    if (waitFor([&] { return shown("accounts-detail-panel"); })) {
        ASSERT_NO_FATAL_FAILURE(settle());
        render("running-app-account-panel-light.png");
    }
    shell->slideOver()->close();
    click("sidebar-row-categories");
    QQuickItem *categoryRow = nullptr;
    ASSERT_TRUE(waitFor([&] { return (categoryRow = findPrefixed(item("categories-page"), QStringLiteral("category-row-"))) != nullptr; }));
    QMetaObject::invokeMethod(categoryRow, "openRequested", Q_ARG(QString, categoryRow->property("categoryId").toString()));
    if (waitFor([&] { return shown("transaction-feed-list"); })) {
        // The feed sits below the budget and trend sections: the panel is scrolled to it.
        QQuickItem *feed = item("category-transactions");
        for (QQuickItem *up = feed ? feed->parentItem() : nullptr; up; up = up->parentItem())
            if (up->inherits("QQuickFlickable")) {
                up->setProperty("contentY", feed->mapToItem(up->property("contentItem").value<QQuickItem *>(), QPointF()).y());
                break;
            }
        ASSERT_NO_FATAL_FAILURE(settle());
        render("running-app-category-feed-light.png");
    }
    shell->slideOver()->close();
    click("sidebar-row-dashboard");
    ASSERT_TRUE(waitFor([&] { return shell->selectionText() == QLatin1String("dashboard"); }));
    window->resize(1280, 820);
    ASSERT_TRUE(waitFor([&] { return item("shell")->width() == 1280; }));
    item("shell")->setProperty("animates", true);

    // A side panel opens from quick add and closes with Escape.
    shell->quickAddNamed(QStringLiteral("account"));
    ASSERT_TRUE(waitFor([&] { return shown("shell-panel-addAccount"); }));
    EXPECT_TRUE(shell->slideOver()->hasRoute());
    // The slot has opened to the route's width.
    ASSERT_TRUE(waitFor([&] { return item("shell-panel-addAccount")->parentItem()->width() == 520; }));
    render("running-app-shell-panel.png");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(shell->slideOver()->hasRoute());
    ASSERT_TRUE(waitFor([&] { return !shown("shell-panel-addAccount"); }));
    // And from the accounts feature's menu command, by its shortcut.
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitFor([&] { return shown("shell-panel-addAccount"); }));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown("shell-panel-addAccount"); }));

    // Sign-out from the account menu returns to the welcome screen; the shell goes with it.
    click("sidebar-account");
    ASSERT_TRUE(waitFor([&] { return shown("account-menu-sign-out"); }));
    click("account-menu-sign-out");
    ASSERT_TRUE(waitFor([&] { return shown("welcome-create-account"); }));
    EXPECT_FALSE(item("signed-in-world-content"));
    EXPECT_EQ(app->root()->shell(), nullptr);
    EXPECT_TRUE(facade.accounts().empty());
}

// The debt plan as someone walks it in the window, on the demo household: an estimated rate
// fixed, adopting the method the comparison then recommends (a toast; the timeline follows), the
// chart's readout under the pointer, the plan sheet's extra and target month saved, a pay-later
// plan added, a rate changed, a split payment recorded, a debt marked inactive, and a next action
// and a dashboard row each opening their debt.
TEST_F(RunningAppTest, SomeoneWalksTheDebtPlan)
{
    ASSERT_NO_FATAL_FAILURE(signUpToTheShell(QStringLiteral("Robin"), QStringLiteral("Ng"), QStringLiteral("robin@example.com")));
    fenlark::shell::AuthenticatedShell *shell = app->root()->shell();
    ASSERT_TRUE(shell);
    window->resize(1440, 900);
    ASSERT_TRUE(waitFor([&] { return item("shell")->width() == 1440; }));
    item("shell")->setProperty("animates", false);

    click("sidebar-row-debt");
    ASSERT_TRUE(waitFor([&] { return shown("debt.page") && shown("debt-hero") && shown("debt-payoff-chart"); }));
    QObject *page = item("shell-debt-page")->property("model").value<QObject *>();
    ASSERT_TRUE(page);
    auto *debts = shell->stores()->find<fenlark::debt::DebtStore>();
    auto *feed = shell->stores()->find<fenlark::debt::DebtPlanFeed>();
    ASSERT_TRUE(debts && feed);
    ASSERT_TRUE(waitFor([&] { return debts->savedStrategy() && feed->simulation() && feed->comparison(); }));
    const auto debtNamed = [&](const char *name) -> std::optional<fenlark::debt::DebtItem> {
        for (const auto &d : debts->debts())
            if (d.name.view() == name)
                return d;
        return std::nullopt;
    };
    const auto closed = [&] { return waitFor([&] { return !shell->slideOver()->hasRoute(); }); };
    render("running-app-debt.png");

    // Fix opens a debt whose figures are estimated (the card without a rate, or the pay-later
    // plan without its term), and the figure entered is saved.
    QMetaObject::invokeMethod(page, "fix");
    ASSERT_TRUE(waitFor([&] { return shown("debt-edit") && !shown("debt-edit-loading"); }));
    QObject *fix = item("debt-edit")->property("form").value<QObject *>();
    ASSERT_TRUE(fix && shell->slideOver()->route()->recordId);
    const std::string estimated = shell->slideOver()->route()->recordId->toStdString();
    EXPECT_TRUE(estimated == debtNamed("Cashback Card")->id.str() || estimated == debtNamed("Orchard Pay Later")->id.str());
    fix->setProperty("interestRateText", QStringLiteral("27.49"));
    render("running-app-debt-fix.png");
    QMetaObject::invokeMethod(fix, "save");
    ASSERT_TRUE(closed());
    const auto rateOf = [&](const std::string &id) {
        for (const auto &d : debts->debts())
            if (d.id.str() == id)
                return d.interestRate;
        return -1.0;
    };
    ASSERT_TRUE(waitFor([&] { return rateOf(estimated) == 27.49; }));

    // With real inputs the comparison unlocks: the demo's plan pays the smallest balance first,
    // and the comparison recommends the other way.
    ASSERT_TRUE(waitFor([&] { return shown("debt-use-plan"); }));
    const auto recommended = feed->comparison()->verdict.recommended;
    ASSERT_NE(debts->savedStrategy()->strategy, recommended);
    render("running-app-debt-unlocked.png");
    // The page brings the row of the debt just fixed into view, which may scroll the button out
    // of it: once that scroll has come to rest, the button is scrolled to, as someone would.
    ASSERT_TRUE(fenlark::testing::waitUntilStill([&] { return item("debt-use-plan"); }));
    scrollIntoView(item("debt-use-plan"));
    click("debt-use-plan");
    ASSERT_TRUE(waitFor([&] { return shown("toast-title"); }));
    EXPECT_EQ(item("toast-title")->property("text").toString(), QStringLiteral("Plan saved"));
    ASSERT_TRUE(waitFor([&] { return debts->savedStrategy()->strategy == recommended; }));
    EXPECT_TRUE(waitFor([&] { return feed->simulation() && feed->simulation()->strategy == recommended.text(); }))
        << "the timeline follows the method";
    render("running-app-debt-adopted.png");
    // The toast in its corner once it has come in and the assistant's launcher has stepped
    // aside for it, at both window sizes.
    for (const QSize size : {QSize(960, 640), QSize(1440, 900)}) {
        window->resize(size);
        ASSERT_TRUE(waitFor([&] { return item("shell")->width() == size.width(); }));
        for (const char *scheme : {"dark", "light"}) {
            app->theme()->setPreference(QString::fromLatin1(scheme));
            ASSERT_NO_FATAL_FAILURE(settle());
            if (shown("toast-title"))
                render(QStringLiteral("running-app-debt-toast-%1-%2x%3.png")
                           .arg(QLatin1String(scheme))
                           .arg(size.width())
                           .arg(size.height())
                           .toLatin1()
                           .constData());
        }
    }

    // The chart reads out the month under the pointer.
    QQuickItem *chart = item("debt-payoff-chart");
    const QPoint middle = chart->mapToScene(QPointF(chart->width() / 2, chart->height() / 2)).toPoint();
    QTest::mouseMove(window, middle - QPoint(4, 0));
    QTest::mouseMove(window, middle);
    EXPECT_TRUE(waitFor([&] { return shown("debt-chart-readout"); }));
    render("running-app-debt-chart-hovered.png");
    QTest::mouseMove(window, QPoint(4, 4));

    // The plan sheet: 150 a month on top, debt-free by June of next year, saved.
    click("debt-plan-settings-button");
    ASSERT_TRUE(waitFor([&] { return shown("debt-plan-settings"); }));
    QObject *plan = item("debt-plan-settings")->property("form").value<QObject *>();
    ASSERT_TRUE(plan);
    plan->setProperty("monthlyExtraText", QStringLiteral("150"));
    QMetaObject::invokeMethod(plan, "commitMonthlyExtra");
    QObject *month = plan->property("targetMonth").value<QObject *>();
    ASSERT_TRUE(month);
    // The demo's month cleared, the grid opens on this year.
    QMetaObject::invokeMethod(month, "clear");
    QMetaObject::invokeMethod(month, "toggle");
    QMetaObject::invokeMethod(month, "forward");
    QMetaObject::invokeMethod(month, "pick", Q_ARG(int, 5));
    const QString june = QStringLiteral("%1-06-01").arg(clock->today().year() + 1);
    render("running-app-debt-plan-sheet.png");
    QMetaObject::invokeMethod(plan, "save");
    ASSERT_TRUE(closed());
    ASSERT_TRUE(waitFor([&] {
        const auto saved = debts->savedStrategy();
        return saved && saved->targetPayoffDate && saved->targetPayoffDate->view() == june.toStdString() && saved->monthlyExtraPayment == 150;
    }));

    // A pay-later plan added from quick add's menu: its name takes the keys typed at once, a
    // space among them, and the menu stays shut.
    click("shell-quick-add");
    ASSERT_TRUE(waitFor([&] { return shown("quick-add-debt"); }));
    click("quick-add-debt");
    ASSERT_TRUE(waitFor([&] { return shown("debt-add") && !shown("quick-add-debt"); }));
    QObject *add = item("debt-add")->property("form").value<QObject *>();
    ASSERT_TRUE(add);
    for (const char key : std::string("Klarna sofa"))
        QTest::keyClick(window, key);
    EXPECT_EQ(add->property("name").toString(), QStringLiteral("Klarna sofa"));
    EXPECT_FALSE(shown("quick-add-debt")) << "a space does not open the menu again";
    add->setProperty("name", QStringLiteral("Klarna sofa"));
    QMetaObject::invokeMethod(add, "selectType", Q_ARG(QString, QStringLiteral("BNPL")));
    QMetaObject::invokeMethod(add, "setCurrentBalance", Q_ARG(QVariant, QVariant(600.0)));
    add->setProperty("originalBalanceText", QStringLiteral("800"));
    add->setProperty("interestRateText", QStringLiteral("0"));
    add->setProperty("minimumPaymentText", QStringLiteral("200"));
    render("running-app-debt-add.png");
    // Linked to a loan or card account, the balance is the account's, read-only; None again
    // brings the typed one back.
    auto *options = add->property("accountOptions").value<QAbstractItemModel *>();
    ASSERT_TRUE(options);
    const int keyRole = options->roleNames().key("key"), labelRole = options->roleNames().key("label");
    QString linkTo;
    for (int row = 0; row < options->rowCount(); ++row) {
        const QString label = options->index(row, 0).data(labelRole).toString();
        if (linkTo.isEmpty() && (label.endsWith(QStringLiteral("(Loan)")) || label.endsWith(QStringLiteral("(Credit Card)"))))
            linkTo = options->index(row, 0).data(keyRole).toString();
    }
    ASSERT_FALSE(linkTo.isEmpty()) << "a loan or card account free to link";
    QMetaObject::invokeMethod(add, "selectAccount", Q_ARG(QString, linkTo));
    ASSERT_TRUE(waitFor([&] { return shown("debt-add-read-only-balance") && !shown("debt-add-balance"); }));
    render("running-app-debt-add-linked.png");
    QMetaObject::invokeMethod(add, "selectAccount", Q_ARG(QString, QString()));
    ASSERT_TRUE(waitFor([&] { return shown("debt-add-balance"); }));
    QMetaObject::invokeMethod(add, "save");
    ASSERT_TRUE(closed());
    ASSERT_TRUE(waitFor([&] { return debtNamed("Klarna sofa").has_value(); }));
    EXPECT_EQ(debtNamed("Klarna sofa")->type, fenlark::debt::DebtType::Bnpl);

    // The car loan's rate changed, then a payment split as its statement prints it.
    const QString car = QString::fromStdString(debtNamed("Car Loan")->id.str());
    QMetaObject::invokeMethod(page, "openDebt", Q_ARG(QString, car));
    ASSERT_TRUE(waitFor([&] { return shown("debt-edit") && !shown("debt-edit-loading"); }));
    QObject *edit = item("debt-edit")->property("form").value<QObject *>();
    edit->setProperty("interestRateText", QStringLiteral("5.99"));
    QMetaObject::invokeMethod(edit, "save");
    ASSERT_TRUE(closed());
    ASSERT_TRUE(waitFor([&] { return debtNamed("Car Loan")->interestRate == 5.99; }));
    QMetaObject::invokeMethod(page, "openDebt", Q_ARG(QString, car));
    ASSERT_TRUE(waitFor([&] { return shown("debt-edit") && !shown("debt-edit-loading"); }));
    QMetaObject::invokeMethod(item("debt-edit")->property("form").value<QObject *>(), "openRecordPayment");
    ASSERT_TRUE(waitFor([&] { return shown("debt-record-payment"); }));
    QObject *payment = item("debt-record-payment")->property("form").value<QObject *>();
    ASSERT_TRUE(payment);
    QMetaObject::invokeMethod(payment, "setAmount", Q_ARG(QVariant, QVariant(412.0)));
    payment->setProperty("showAllocation", true);
    payment->setProperty("principalText", QStringLiteral("340"));
    payment->setProperty("interestText", QStringLiteral("72"));
    click("debt-payment-date");
    ASSERT_TRUE(waitFor([&] { return shown("debt-payment-calendar"); }));
    render("running-app-debt-payment.png");
    QMetaObject::invokeMethod(payment, "save");
    ASSERT_TRUE(closed());
    const auto carPayments = [&] {
        int count = 0;
        for (const auto &p : server->store().documents(QStringLiteral("debtPayments")))
            if (p.value(QStringLiteral("debtId")).toString() == car && p.value(QStringLiteral("principalPaid")).toDouble() == 340)
                ++count;
        return count;
    };
    EXPECT_TRUE(waitFor([&] { return carPayments() == 1; }));

    // The pay-later plan marked inactive leaves the plan.
    QMetaObject::invokeMethod(page, "openDebt", Q_ARG(QString, QString::fromStdString(debtNamed("Klarna sofa")->id.str())));
    ASSERT_TRUE(waitFor([&] { return shown("debt-edit") && !shown("debt-edit-loading"); }));
    QMetaObject::invokeMethod(item("debt-edit")->property("form").value<QObject *>(), "deactivate");
    ASSERT_TRUE(closed());
    ASSERT_TRUE(waitFor([&] { return !debtNamed("Klarna sofa") || !debtNamed("Klarna sofa")->isActive; }));

    // A next action opens the debt it is about.
    ASSERT_TRUE(waitFor([&] { return shown("debt-next-action"); }));
    click("debt-next-action");
    ASSERT_TRUE(waitFor([&] { return shell->slideOver()->hasRoute(); }));
    EXPECT_EQ(shell->slideOver()->route()->kindName(), QStringLiteral("editDebt"));
    shell->slideOver()->close();
    ASSERT_TRUE(closed());

    // And so does a debt row of the dashboard.
    click("sidebar-row-dashboard");
    QQuickItem *row = nullptr;
    ASSERT_TRUE(waitFor([&] { return (row = item("dashboard-debt-row")) != nullptr; }));
    // Where the row lies once laid out: a row just made sits at its section's top until the
    // next frame, and a loaded machine may not have drawn one yet. A grab lays the window out.
    ASSERT_FALSE(window->grabWindow().isNull());
    ASSERT_TRUE(waitFor([&] { return (row = item("dashboard-debt-row")) != nullptr; }));
    ASSERT_TRUE(fenlark::testing::waitForLayout(*window, row));
    if (row->mapToScene(QPointF(0, row->height())).y() < window->height())
        ASSERT_TRUE(fenlark::testing::clickWhenSettled(row));
    else
        QMetaObject::invokeMethod(row, "activated");
    ASSERT_TRUE(waitFor([&] { return shell->slideOver()->hasRoute(); }));
    EXPECT_EQ(shell->slideOver()->route()->kindName(), QStringLiteral("editDebt"));
    ASSERT_TRUE(waitFor([&] { return shown("debt-edit"); }));
    render("running-app-debt-from-dashboard.png");
}

// Every page of the demo household at the smallest window and at a wide one, light and dark,
// at its top and scrolled to its end: at the end nothing that reads or takes a click (a figure, a
// label, a switch, a button) lies under the assistant's launcher in the corner. The windows are rendered
// to be looked at.
TEST_F(RunningAppTest, AtEachPagesEndTheAssistantsLauncherCoversNothing)
{
    ASSERT_NO_FATAL_FAILURE(signUpToTheShell(QStringLiteral("Kai"), QStringLiteral("Lee"), QStringLiteral("kai@example.com")));
    fenlark::shell::AuthenticatedShell *shell = app->root()->shell();
    ASSERT_TRUE(shell);
    item("shell")->setProperty("animates", false);
    // Pictures of pages at rest, not on their way in.
    app->theme()->metrics().setInstantMotion(true);
    QQuickItem *launcher = nullptr;
    ASSERT_TRUE(waitFor([&] { return (launcher = item("shell-assistant-launcher")) != nullptr && launcher->opacity() == 1.0; }));

    // The page's shown texts and switches whose box meets the launcher's.
    const auto covered = [&](QQuickItem *page) {
        QStringList under;
        const QRectF corner = launcher->mapRectToScene(launcher->boundingRect());
        std::function<void(QQuickItem *)> visit = [&](QQuickItem *each) {
            if (!each->isVisible() || each->opacity() == 0)
                return;
            const bool reads = each->inherits("QQuickText") && !each->property("text").toString().trimmed().isEmpty();
            const bool takesClicks = (each->inherits("QQuickAbstractButton") || each->inherits("QQuickMouseArea")) && each->isEnabled();
            if (reads || takesClicks) {
                // Only what the page's scroll area still shows.
                QRectF box = each->mapRectToScene(each->boundingRect());
                for (QQuickItem *up = each->parentItem(); up; up = up->parentItem())
                    if (up->clip())
                        box &= up->mapRectToScene(up->boundingRect());
                if (box.isValid() && box.intersects(corner))
                    under << (each->objectName().isEmpty() ? QString::fromLatin1(each->metaObject()->className()) + u' ' + each->property("text").toString()
                                                           : each->objectName());
            }
            for (QQuickItem *child : each->childItems())
                visit(child);
        };
        visit(page);
        return under;
    };
    // Every vertical scroll area of the page at its top, or at its end with its bottom margin; a
    // list that makes its rows as they show learns its length as it goes, so it is moved until
    // its end stays put.
    const auto scroll = [&](QQuickItem *page, bool toEnd) {
        std::function<bool(QQuickItem *)> visit = [&](QQuickItem *each) {
            bool moved = false;
            if (each->isVisible() && each->inherits("QQuickFlickable") && each->property("flickableDirection").toInt() != 1) {
                // flickableDirection 1: a strip that only scrolls sideways.
                const qreal top = each->property("originY").toReal() - each->property("topMargin").toReal();
                const qreal end = each->property("originY").toReal() + each->property("contentHeight").toReal() +
                                  each->property("bottomMargin").toReal() - each->height();
                const qreal to = toEnd ? std::max(top, end) : top;
                if (std::abs(each->property("contentY").toReal() - to) > 0.5) {
                    each->setProperty("contentY", to);
                    moved = true;
                }
            }
            for (QQuickItem *child : each->childItems())
                moved = visit(child) || moved;
            return moved;
        };
        for (int pass = 0; pass < 20 && visit(page); ++pass)
            ASSERT_TRUE(fenlark::testing::waitForLayout(*window, page));
    };
    // Laid out once nothing on the page is still loading.
    const auto loaded = [&](const char *pageName) {
        QQuickItem *page = item(pageName);
        return page && !fenlark::testing::findItemWhere(
                           page, [](const QQuickItem &each) { return each.objectName().contains(QStringLiteral("skeleton")); },
                           ItemSearch::Shown);
    };
    const struct
    {
        const char *section;
        const char *page;
    } pages[] = {{"dashboard", "shell-dashboard-page"},       {"review", "shell-review-page"},
                 {"transactions", "shell-transactions-page"}, {"accounts", "shell-accounts-page"},
                 {"investments", "shell-investments-page"},   {"categories", "shell-categories-page"},
                 {"recurring", "shell-recurring-page"},       {"savings", "shell-savings-page"},
                 {"debt", "shell-debt-page"},                 {"analytics", "shell-analytics-page"},
                 {"cashFlow", "shell-cash-flow-page"}};
    const auto look = [&](const QString &name, const char *pageName) {
        for (const QSize size : {QSize(960, 640), QSize(1440, 900)}) {
            window->resize(size);
            ASSERT_TRUE(waitFor([&] { return item("shell")->width() == size.width(); }));
            ASSERT_TRUE(waitFor([&] { return loaded(pageName); })) << name.toStdString();
            QQuickItem *page = item(pageName);
            ASSERT_TRUE(fenlark::testing::waitForLayout(*window, page));
            EXPECT_FALSE(item("shell-title")->property("truncated").toBool()) << name.toStdString() << " " << size.width() << ": the title shows whole";
            for (const char *scheme : {"light", "dark"}) {
                app->theme()->setPreference(QString::fromLatin1(scheme));
                for (const bool atEnd : {false, true}) {
                    scroll(page, atEnd);
                    ASSERT_TRUE(fenlark::testing::waitForLayout(*window, page));
                    render(QStringLiteral("running-app-page-%1-%2-%3-%4x%5.png")
                               .arg(name, QLatin1String(atEnd ? "end" : "top"), QLatin1String(scheme))
                               .arg(size.width())
                               .arg(size.height())
                               .toLatin1()
                               .constData());
                }
                if (launcher->isVisible() && launcher->opacity() == 1.0) {
                    const QStringList under = covered(page);
                    EXPECT_TRUE(under.isEmpty()) << name.toStdString() << " " << scheme << " " << size.width() << ": "
                                                 << under.join(QStringLiteral(", ")).toStdString();
                }
            }
        }
        app->theme()->setPreference(QStringLiteral("light"));
    };
    for (const auto &p : pages) {
        click((std::string("sidebar-row-") + p.section).c_str());
        ASSERT_TRUE(waitFor([&] { return shown(p.page); })) << p.section;
        ASSERT_NO_FATAL_FAILURE(look(QString::fromLatin1(p.section), p.page));
    }
    // On another month than this one the header also offers the way back to it; the month's
    // steps stay at the smallest window.
    click("sidebar-row-analytics");
    ASSERT_TRUE(waitFor([&] { return shown("shell-analytics-page") && shown("desktop-month-prev"); }));
    click("desktop-month-prev");
    ASSERT_TRUE(waitFor([&] { return shown("desktop-month-current"); }));
    ASSERT_NO_FATAL_FAILURE(look(QStringLiteral("analytics-last-month"), "shell-analytics-page"));
    for (const QSize size : {QSize(960, 640), QSize(1440, 900)}) {
        window->resize(size);
        ASSERT_TRUE(waitFor([&] { return item("shell")->width() == size.width(); }));
        ASSERT_TRUE(fenlark::testing::waitForLayout(*window, item("shell-header")));
        EXPECT_TRUE(shown("desktop-month-prev") && shown("desktop-month-next") && shown("desktop-month-current")) << size.width();
    }
    shell->openSettings();
    ASSERT_TRUE(waitFor([&] { return shown("shell-settings-page"); }));
    QObject *settings = item("shell-settings-page")->property("model").value<QObject *>();
    ASSERT_TRUE(settings);
    for (const char *key : {"account", "preferences", "household", "data", "tags", "access", "deletion"}) {
        QMetaObject::invokeMethod(settings, "selectCategory", Q_ARG(QString, QString::fromLatin1(key)));
        ASSERT_TRUE(waitFor([&] { return shown((std::string("settings-") + key + "-category").c_str()); })) << key;
        ASSERT_NO_FATAL_FAILURE(look(QStringLiteral("settings-") + QLatin1String(key), "shell-settings-page"));
    }
}

// The savings envelopes as someone walks them in the window, on the demo household: the pills, a
// new goal that tracks an account, a weekly plan, money added and its entry edited and deleted
// in Activity, a goal archived and restored, the paycheck split over two goals split anew from
// its transaction, and a goal's detail opened from the dashboard; the panels at both window sizes.
TEST_F(RunningAppTest, SomeoneWalksTheirSavings)
{
    using fenlark::savings::SavingsGoal;
    ASSERT_NO_FATAL_FAILURE(signUpToTheShell(QStringLiteral("Sam"), QStringLiteral("Ortiz"), QStringLiteral("sam@example.com")));
    fenlark::shell::AuthenticatedShell *shell = app->root()->shell();
    ASSERT_TRUE(shell);
    item("shell")->setProperty("animates", false);
    const auto sized = [&](const QSize size) {
        window->resize(size);
        return waitFor([&] { return item("shell")->width() == size.width(); });
    };
    // The window as it stands at both sizes in both schemes, back at the wide one and light.
    const auto renderBoth = [&](const char *name) {
        for (const QSize size : {QSize(960, 640), QSize(1440, 900)}) {
            ASSERT_TRUE(sized(size));
            for (const char *scheme : {"dark", "light"}) {
                app->theme()->setPreference(QString::fromLatin1(scheme));
                ASSERT_NO_FATAL_FAILURE(settle());
                render(QStringLiteral("running-app-savings-%1-%2-%3x%4.png")
                           .arg(QLatin1String(name), QLatin1String(scheme))
                           .arg(size.width())
                           .arg(size.height())
                           .toLatin1()
                           .constData());
            }
        }
    };
    ASSERT_TRUE(sized(QSize(1440, 900)));

    click("sidebar-row-savings");
    auto *savings = shell->stores()->find<fenlark::savings::SavingsStore>();
    ASSERT_TRUE(savings);
    ASSERT_TRUE(waitFor([&] { return shown("savings.page") && savings->goals() && !savings->goals()->empty() && savings->contributions(); }));
    QObject *page = item("shell-savings-page")->property("model").value<QObject *>();
    ASSERT_TRUE(page);
    const auto goalNamed = [&](const char *name) -> std::optional<SavingsGoal> {
        if (savings->goals())
            for (const SavingsGoal &g : *savings->goals())
                if (g.name == name)
                    return g;
        return std::nullopt;
    };
    const auto closed = [&] { return waitFor([&] { return !shell->slideOver()->hasRoute(); }); };
    const auto accountNamed = [&](const char *name) {
        for (const auto &a : server->store().documents(QStringLiteral("accounts")))
            if (a.value(QStringLiteral("name")).toString() == QLatin1String(name))
                return a.value(QStringLiteral("_id")).toString();
        return QString();
    };
    renderBoth("page");

    // The pills switch the list under them.
    click("savings-pill-activity");
    ASSERT_TRUE(waitFor([&] { return shown("savings-contribution-row"); }));
    render("running-app-savings-activity.png");
    click("savings-pill-active");
    ASSERT_TRUE(waitFor([&] { return !shown("savings-contribution-row"); }));

    // A new goal that follows the checking account's balance.
    QMetaObject::invokeMethod(page, "newGoal");
    ASSERT_TRUE(waitFor([&] { return shown("savings-goal-form"); }));
    QObject *form = item("savings-goal-form")->property("form").value<QObject *>();
    ASSERT_TRUE(form);
    form->setProperty("name", QStringLiteral("New roof"));
    form->setProperty("targetAmountText", QStringLiteral("12000"));
    const QString checking = accountNamed("Everyday Checking");
    ASSERT_FALSE(checking.isEmpty());
    QMetaObject::invokeMethod(form, "chooseAccount", Q_ARG(QString, checking));
    ASSERT_TRUE(waitFor([&] { return form->property("showsTrackingSwitch").toBool(); }));
    form->setProperty("trackAccountBalance", true);
    renderBoth("new-tracking-goal");
    QMetaObject::invokeMethod(form, "save");
    ASSERT_TRUE(closed());
    ASSERT_TRUE(waitFor([&] { return goalNamed("New roof").has_value(); }));
    EXPECT_EQ(goalNamed("New roof")->fundingMode, std::optional<std::string>("accountBalance"));

    // A weekly plan of 50 on a goal of its own money.
    const std::optional<SavingsGoal> trip = goalNamed("Emergency fund");
    ASSERT_TRUE(trip);
    const QString tripId = QString::fromStdString(trip->id);
    QMetaObject::invokeMethod(page, "openGoal", Q_ARG(QString, tripId));
    ASSERT_TRUE(waitFor([&] { return shown("savings-goal-form"); }));
    form = item("savings-goal-form")->property("form").value<QObject *>();
    QObject *plan = form->property("plan").value<QObject *>();
    ASSERT_TRUE(plan);
    // Once the goal's plan has loaded (a draft before it saves nothing).
    ASSERT_TRUE(waitFor([&] { return plan->property("state").toInt() == 1; }));
    plan->setProperty("isEnabled", true);
    plan->setProperty("amountText", QStringLiteral("50"));
    QMetaObject::invokeMethod(plan, "togglePicker", Q_ARG(fenlark::savings::goalform::areas::Area, fenlark::savings::goalform::areas::Area::Cadence));
    renderBoth("plan-picker");
    QMetaObject::invokeMethod(plan, "choose", Q_ARG(QString, QStringLiteral("weekly")));
    EXPECT_EQ(plan->property("cadenceLabel").toString(), QStringLiteral("Weekly"));
    QMetaObject::invokeMethod(form, "save");
    ASSERT_TRUE(closed());
    const auto planOf = [&] {
        const auto stored = server->store().get(QStringLiteral("savingsGoals"), tripId);
        return stored ? stored->value(QStringLiteral("fundingTarget")).toObject() : QJsonObject();
    };
    EXPECT_TRUE(waitFor([&] { return planOf().value(QStringLiteral("cadence")).toString() == QLatin1String("weekly"); }));
    EXPECT_EQ(planOf().value(QStringLiteral("amount")).toDouble(), 50);

    // Money added, then its entry edited and deleted in Activity.
    QMetaObject::invokeMethod(page, "addMoney", Q_ARG(QString, tripId));
    ASSERT_TRUE(waitFor([&] { return shown("savings-contribution-form"); }));
    QObject *money = item("savings-contribution-form")->property("form").value<QObject *>();
    ASSERT_TRUE(money);
    money->setProperty("amountText", QStringLiteral("75"));
    money->setProperty("note", QStringLiteral("Bonus"));
    renderBoth("add-money");
    QMetaObject::invokeMethod(money, "save");
    ASSERT_TRUE(closed());
    const auto bonus = [&]() -> std::optional<fenlark::savings::SavingsContributionRecord> {
        if (savings->contributions())
            for (const auto &c : *savings->contributions())
                if (c.note == std::optional<std::string>("Bonus"))
                    return c;
        return std::nullopt;
    };
    ASSERT_TRUE(waitFor([&] { return bonus().has_value(); }));
    EXPECT_EQ(bonus()->amount, 75);
    click("savings-pill-activity");
    const QString bonusId = QString::fromStdString(bonus()->id);
    QMetaObject::invokeMethod(page, "editContribution", Q_ARG(QString, bonusId));
    ASSERT_TRUE(waitFor([&] { return shown("savings-contribution-form"); }));
    money = item("savings-contribution-form")->property("form").value<QObject *>();
    money->setProperty("amountText", QStringLiteral("80"));
    QMetaObject::invokeMethod(money, "save");
    ASSERT_TRUE(closed());
    ASSERT_TRUE(waitFor([&] { return bonus() && bonus()->amount == 80; }));
    QMetaObject::invokeMethod(page, "askToDeleteContribution", Q_ARG(QString, bonusId));
    ASSERT_TRUE(waitFor([&] { return shown("savings-delete-dialog-host"); }));
    QMetaObject::invokeMethod(page, "confirmDelete");
    ASSERT_TRUE(waitFor([&] { return !bonus() && shown("toast-title"); }));
    renderBoth("deleted");
    click("savings-pill-active");

    // The new goal archived, shown under Archived, and restored.
    const QString roofId = QString::fromStdString(goalNamed("New roof")->id);
    QMetaObject::invokeMethod(page, "openGoal", Q_ARG(QString, roofId));
    ASSERT_TRUE(waitFor([&] { return shown("savings-goal-form"); }));
    form = item("savings-goal-form")->property("form").value<QObject *>();
    QMetaObject::invokeMethod(form, "askToArchive");
    QMetaObject::invokeMethod(form, "confirmChosen");
    ASSERT_TRUE(waitFor([&] { return goalNamed("New roof") && !goalNamed("New roof")->isActive; }));
    if (shell->slideOver()->hasRoute())
        shell->slideOver()->close();
    ASSERT_TRUE(closed());
    click("savings-pill-archived");
    const QByteArray roofCard = ("savings-envelope-" + roofId).toLatin1();
    const bool listed = waitFor([&] { return shown(roofCard.constData()); });
    render("running-app-savings-archived.png");
    ASSERT_TRUE(listed);
    QMetaObject::invokeMethod(page, "openGoal", Q_ARG(QString, roofId));
    ASSERT_TRUE(waitFor([&] { return shown("savings-goal-form"); }));
    renderBoth("archived-goal");
    QMetaObject::invokeMethod(item("savings-goal-form")->property("form").value<QObject *>(), "restore");
    ASSERT_TRUE(waitFor([&] { return goalNamed("New roof") && goalNamed("New roof")->isActive; }));
    if (shell->slideOver()->hasRoute())
        shell->slideOver()->close();
    ASSERT_TRUE(closed());
    click("savings-pill-active");

    // The paycheck the demo split over two goals, split again from its transaction.
    const auto *editorPanels = shell->features().provided().get<fenlark::transactionforms::TransactionPanels>();
    ASSERT_TRUE(editorPanels);
    // The newest deposit split over two goals: this month's or, early in a month, last month's.
    QString depositId, depositDay;
    {
        std::map<QString, int> parts;
        for (const auto &c : server->store().documents(QStringLiteral("savingsContributions")))
            if (const QString t = c.value(QStringLiteral("transactionId")).toString(); !t.isEmpty())
                ++parts[t];
        for (const auto &[transaction, count] : parts)
            if (const auto t = server->store().get(QStringLiteral("transactions"), transaction);
                count == 2 && t && t->value(QStringLiteral("amount")).toDouble() > 500 && t->value(QStringLiteral("date")).toString() > depositDay) {
                depositId = transaction;
                depositDay = t->value(QStringLiteral("date")).toString();
            }
    }
    ASSERT_FALSE(depositId.isEmpty());
    std::optional<fenlark::records::BudgetTransaction> deposit;
    const auto fetched = app->services()->facade().fetchTransaction(depositId.toStdString()).subscribe([&](auto t) { deposit = t; });
    ASSERT_TRUE(waitFor([&] { return deposit.has_value(); }));
    const auto partsOf = [&] {
        std::multiset<double> amounts;
        for (const auto &c : server->store().documents(QStringLiteral("savingsContributions")))
            if (c.value(QStringLiteral("transactionId")).toString() == depositId)
                amounts.insert(c.value(QStringLiteral("amount")).toDouble());
        return amounts;
    };
    ASSERT_EQ(partsOf().size(), 2u);
    shell->slideOver()->present(editorPanels->edit(*deposit));
    ASSERT_TRUE(waitFor([&] { return shown("savings-allocation-section"); }));
    QObject *split = item("savings-allocation-section")->property("model").value<QObject *>();
    ASSERT_TRUE(split);
    auto *lines = split->property("lines").value<QAbstractItemModel *>();
    ASSERT_TRUE(lines);
    ASSERT_TRUE(waitFor([&] { return lines->rowCount() == 2; }));
    const auto lineKey = [&](int row) { return lines->data(lines->index(row, 0), lines->roleNames().key("key")).toString(); };
    QMetaObject::invokeMethod(split, "setLineAmount", Q_ARG(QString, lineKey(0)), Q_ARG(QString, QStringLiteral("300")));
    QMetaObject::invokeMethod(split, "setLineAmount", Q_ARG(QString, lineKey(1)), Q_ARG(QString, QStringLiteral("200")));
    ASSERT_TRUE(waitFor([&] { return split->property("canApply").toBool(); }));
    renderBoth("split");
    QMetaObject::invokeMethod(split, "apply");
    EXPECT_TRUE(waitFor([&] { return partsOf() == std::multiset<double>{200, 300}; }));
    shell->slideOver()->close();
    ASSERT_TRUE(closed());

    // A goal row of the dashboard opens its goal.
    click("sidebar-row-dashboard");
    QQuickItem *row = nullptr;
    ASSERT_TRUE(waitFor([&] { return (row = item("dashboard-goal-row")) != nullptr; }));
    // Where the row lies once laid out, as for the debt row above.
    ASSERT_TRUE(fenlark::testing::waitForLayout(*window, row));
    if (row->mapToScene(QPointF(0, row->height())).y() < window->height())
        ASSERT_TRUE(fenlark::testing::clickWhenSettled(row));
    else
        QMetaObject::invokeMethod(row, "activated");
    ASSERT_TRUE(waitFor([&] { return shell->slideOver()->hasRoute(); }));
    EXPECT_EQ(shell->slideOver()->route()->kindName(), QStringLiteral("savingsGoalDetail"));
    ASSERT_TRUE(waitFor([&] { return shown("savings-goal-detail"); }));
    renderBoth("detail-from-dashboard");
    // Narrowed by the panel, the hero keeps its figure and the share of the budget apart.
    ASSERT_TRUE(sized(QSize(960, 640)));
    const auto sceneRect = [&](const char *name) {
        QQuickItem *part = item(name);
        return part ? part->mapRectToScene(part->boundingRect()) : QRectF();
    };
    ASSERT_TRUE(waitFor([&] { return !sceneRect("heroCountUp").isEmpty() && !sceneRect("heroPercentUsed").isEmpty(); }));
    EXPECT_TRUE(waitFor([&] { return !sceneRect("heroCountUp").intersects(sceneRect("heroPercentUsed")); }))
        << "the hero's figure runs under its share of the budget";
}

} // namespace

// The investments page as someone walks it on the demo household: a range, the chart's
// read-out, the holdings by gain with the smaller ones shown, a holding, its account, a holding
// stacked on it and closed with Escape, the account's detail screen with its holdings and a
// position's sheet, an expired option reviewed, prices refreshed, a month's event marked seen,
// last month; the brokerage opened from Accounts and the page from Analytics.
class RunningAppOnItsOwnBackendTest : public RunningAppTest
{
protected:
    RunningAppOnItsOwnBackendTest() { ownBackend = true; }
};

TEST_F(RunningAppOnItsOwnBackendTest, SomeoneWalksTheirInvestments)
{
    using fenlark::investments::InvestmentsPageModel;
    ASSERT_NO_FATAL_FAILURE(signUpToTheShell(QStringLiteral("Kit"), QStringLiteral("Moreau"), QStringLiteral("kit@example.com")));
    fenlark::shell::AuthenticatedShell *shell = app->root()->shell();
    ASSERT_TRUE(shell);
    window->resize(1440, 900);
    ASSERT_TRUE(waitFor([&] { return item("shell")->width() == 1440; }));
    item("shell")->setProperty("animates", false);
    QQuickItem *root = window->contentItem();
    const auto scrollTo = [](QQuickItem *target) { scrollIntoView(target); };
    const auto press = [&](QQuickItem *target) {
        ASSERT_TRUE(target);
        scrollTo(target);
        ASSERT_TRUE(fenlark::testing::clickWhenSettled(target)) << target->objectName().toStdString();
    };
    const auto rowsOf = [](QObject *rows, const char *role) {
        QStringList out;
        auto *model = qobject_cast<QAbstractItemModel *>(rows);
        const int key = model ? model->roleNames().key(role, -1) : -1;
        for (int row = 0; model && row < model->rowCount(); ++row)
            out << model->index(row, 0).data(key).toString();
        return out;
    };

    click("sidebar-row-investments");
    ASSERT_TRUE(waitFor([&] { return shown("investments.page") && findPrefixed(root, QStringLiteral("investments.holding.")); }));
    auto *page = qobject_cast<InvestmentsPageModel *>(item("shell-investments-page")->property("model").value<QObject *>());
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([&] { return page->chart()->points().size() > 1 && shown("investments.history.chart"); }));
    render("running-app-investments.png");

    // One year of history, and the day under the pointer read out.
    press(findShown(item("investments.range"), "segment3"));
    ASSERT_TRUE(waitFor([&] { return page->rangeKey() == QStringLiteral("1Y"); }));
    QQuickItem *chart = item("investments.history.chart");
    scrollTo(chart);
    ASSERT_TRUE(fenlark::testing::waitForLayout(*window, chart));
    const QPoint middle = chart->mapToScene(QPointF(chart->width() / 2, chart->height() / 2)).toPoint();
    QTest::mouseMove(window, middle - QPoint(4, 0));
    QTest::mouseMove(window, middle);
    ASSERT_TRUE(waitFor([&] { return shown("investments.history.readout"); }));
    EXPECT_FALSE(page->chart()->hoverValues().title.isEmpty());
    render("running-app-investments-chart-hovered.png");
    QTest::mouseMove(window, QPoint(4, 4));
    EXPECT_TRUE(waitFor([&] { return !shown("investments.history.readout"); })) << "the read-out leaves with the pointer";

    // By gain, with the smaller holdings shown too.
    press(item("investments.sort.gain"));
    ASSERT_TRUE(waitFor([&] { return rowsOf(page->sortPills(), "isSelected").indexOf(QStringLiteral("true")) ==
                                     rowsOf(page->sortPills(), "key").indexOf(QStringLiteral("gain")); }));
    const int topRows = page->holdingRows()->rowCount();
    press(item("investments.holdings.more"));
    ASSERT_TRUE(waitFor([&] { return page->holdingRows()->rowCount() > topRows; }));
    render("running-app-investments-holdings.png");

    // A holding, one of its accounts, a holding of that account stacked on it and closed again.
    press(findPrefixed(root, QStringLiteral("investments.holding.")));
    ASSERT_TRUE(waitFor([&] { return shown("holding-detail-panel") && shown("investments.panel.value"); }));
    render("running-app-investments-holding.png");
    press(item("holding-placement"));
    ASSERT_TRUE(waitFor([&] { return shown("investment-account-panel"); }));
    ASSERT_TRUE(waitFor([&] { return shown("account-holding-row"); }));
    press(item("account-holding-row"));
    ASSERT_TRUE(waitFor([&] { return shown("investment-account-panel-holding"); }));
    render("running-app-investments-stacked.png");
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown("investment-account-panel-holding") && shown("investment-account-panel"); }));

    // The account's detail screen: its holdings and a position's sheet.
    press(item("investment-account-details"));
    ASSERT_TRUE(waitFor([&] { return shown("accounts-detail-screen") && shown("accountDetail.holdings.positions"); }));
    render("running-app-investments-detail.png");
    // One of its transactions opens the window's editor in the screen's own panel; Escape puts
    // the editor away and leaves the screen.
    ASSERT_TRUE(waitFor([&] { return findShown(item("accounts-detail-feed"), "transaction-feed-row"); }));
    press(findShown(item("accounts-detail-feed"), "transaction-feed-row"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *editor = item("accounts-detail-panel");
        const QQuickItem *title = editor ? findShown(editor, "editTransactionInvestmentTitle") : nullptr;
        return title && !title->property("text").toString().isEmpty();
    })) << "the editor shows the investment activity";
    render("running-app-investments-detail-transaction.png");
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown("accounts-detail-panel"); }));
    ASSERT_TRUE(shown("accounts-detail-screen")) << "Escape closes the editor first";
    // So it does the account's own form in the screen's panel.
    QObject *screenModel = item("accounts-detail-screen")->property("model").value<QObject *>();
    ASSERT_TRUE(screenModel);
    QMetaObject::invokeMethod(screenModel, "editAccount");
    ASSERT_TRUE(waitFor([&] { return shown("accounts-detail-panel"); }));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown("accounts-detail-panel"); }));
    ASSERT_TRUE(shown("accounts-detail-screen") && page->panel()->account()->values().detailAccountId.size() > 0)
        << "Escape closes the account's form first";
    // Where another position lies on the screen, under the sheet once it is open.
    const auto positions = [&] {
        std::vector<QQuickItem *> out;
        const QQuickItem *first = findPrefixed(item("accountDetail.holdings.positions"), QStringLiteral("accountDetail.holdings.position."));
        for (QQuickItem *each : first ? first->parentItem()->childItems() : QList<QQuickItem *>())
            if (each->isVisible() && each->objectName().startsWith(QStringLiteral("accountDetail.holdings.position.")))
                out.push_back(each);
        return out;
    };
    ASSERT_GE(positions().size(), 2u);
    press(positions().front());
    ASSERT_TRUE(waitFor([&] {
        const QQuickItem *sheet = item("accountDetail.holdings.positionPanel");
        return sheet && sheet->width() >= sheet->property("panelWidth").toReal() && shown("investments.position.value");
    }));
    EXPECT_TRUE(page->panel()->stackedHoldingId().isEmpty()) << "the account's panel under the screen took the click";
    render("running-app-investments-position.png");
    // A click on the sheet is the sheet's, not the screen's row under it.
    auto *holdings = qobject_cast<fenlark::investments::AccountHoldingsModel *>(item("accountDetail.holdings")->property("model").value<QObject *>());
    ASSERT_TRUE(holdings);
    const QString opened = holdings->sheet()->values().key;
    const QPoint under = fenlark::testing::centreInWindow(*positions()[1]);
    ASSERT_TRUE(QRect(QPoint(), window->size()).contains(under));
    QTest::mouseClick(window, Qt::LeftButton, {}, under);
    EXPECT_EQ(holdings->sheet()->values().key, opened) << "the screen's row under the sheet took the click";
    // Three panels stand over the page: Escape closes the sheet alone.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown("investments.position"); }));
    ASSERT_TRUE(shown("accounts-detail-screen") && page->panelId().startsWith(QStringLiteral("account:"))) << "one Escape, one panel";
    press(positions().front());
    ASSERT_TRUE(waitFor([&] { return shown("investments.position.value"); }));
    press(item("investments.position.close"));
    ASSERT_TRUE(waitFor([&] { return !shown("investments.position"); }));
    ASSERT_TRUE(shown("accounts-detail-screen")) << "the sheet closes alone";
    // Once the sheet has been and gone, Escape closes the screen, then the account's panel.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown("accounts-detail-side-panel"); })) << "Escape closes the detail screen";
    // The account's panel still wanted, not only on its way out.
    ASSERT_TRUE(shown("investment-account-panel") && page->panelId().startsWith(QStringLiteral("account:"))) << "one Escape, one panel";
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown("investment-account-panel") && page->panelId().isEmpty(); })) << "then the account's panel";

    // Worth a look: the expired option reviewed, the prices refreshed (the positions above the
    // retirement account's balance offer it too), a month's event opened and marked seen.
    press(item("investments.reviewPosition"));
    ASSERT_TRUE(waitFor([&] { return page->panelId().startsWith(QStringLiteral("security:")) && shown("holding-detail-panel"); }));
    EXPECT_TRUE(rowsOf(page->holdingRows(), "isHighlighted").contains(QStringLiteral("true"))) << "its row shown and lit";
    render("running-app-investments-review.png");
    page->closePanel();
    ASSERT_TRUE(waitFor([&] { return page->panelId().isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return shown("investments.check.positions_balance_mismatch") && shown("investments.refreshPrices"); }));
    // The mismatch's own refresh, asked of the page: its button shares the row with the text.
    page->refreshPrices(QStringLiteral("check:positions_balance_mismatch"));
    ASSERT_TRUE(waitFor([&] { return shown("investments.refreshMessage"); }));
    EXPECT_FALSE(page->worth()->values().refreshMessage.isEmpty());
    render("running-app-investments-refreshed.png");
    // An event's ledger row opens in the window's editor, as investment activity (once the
    // reviewed row's light is out: the page scrolls to it while lit).
    ASSERT_TRUE(waitFor([&] { return !rowsOf(page->holdingRows(), "isHighlighted").contains(QStringLiteral("true")); }));
    press(item("investments.worth.openTransaction"));
    ASSERT_TRUE(waitFor([&] {
        const QQuickItem *title = item("editTransactionInvestmentTitle");
        return title && !title->property("text").toString().isEmpty();
    })) << "the event's transaction in the editor";
    render("running-app-investments-event-transaction.png");
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown("editTransactionView"); }));
    // The month's new fee marked seen (asked of the page: the rows' links are found by key).
    QString event;
    for (const auto &row : page->worthRowList().rows())
        if (!row.eventKey.isEmpty() && !row.isSeen && event.isEmpty())
            event = row.eventKey;
    ASSERT_FALSE(event.isEmpty()) << "an unseen event";
    const auto seen = [&] {
        for (const auto &row : page->worthRowList().rows())
            if (row.eventKey == event)
                return row.isSeen;
        return false;
    };
    page->markEventSeen(event);
    ASSERT_TRUE(waitFor(seen)) << "the event is seen";

    // Last month's investing.
    page->chooseLastMonth(true);
    ASSERT_TRUE(waitFor([&] { return page->month()->values().isLastMonth; }));
    render("running-app-investments-last-month.png");

    // The Harbor brokerage shares its holdings: its panel's "Show holdings", the stand-in bank's
    // page in the link sheet (the link's own bank, its sandbox sign-in), and the positions arrive.
    const auto accountRow = [&](const QString &name) {
        return fenlark::testing::findItemWhere(
            root, [&](const QQuickItem &each) {
                return each.objectName() == QStringLiteral("investment-account-row") && each.property("accessibleName").toString().contains(name);
            },
            ItemSearch::Shown);
    };
    ASSERT_TRUE(waitFor([&] { return accountRow(QStringLiteral("Harbor Self-Directed")); }));
    press(accountRow(QStringLiteral("Harbor Self-Directed")));
    ASSERT_TRUE(waitFor([&] { return shown("investment-account-panel-show-holdings"); }));
    press(item("investment-account-panel-show-holdings"));
    ASSERT_TRUE(waitFor([&] { return shown("plaidLinkWebView"); })) << "the bank's page opens";
    // Each run takes the page's next step: the bank on the chooser, then the sign-in form.
    const QString step = QStringLiteral(
        "(function () { var b = Array.from(document.querySelectorAll('button')).find(function (b) { return b.textContent === 'Harbor Bank'; });"
        " if (b) { b.click(); return; } var f = document.querySelector('form'); if (!f || f.dataset.sent) return; f.dataset.sent = '1';"
        " f.querySelector('[name=username]').value = 'user_good'; f.querySelector('[type=password]').value = 'pass_good'; f.requestSubmit(); })()");
    // Until the positions arrive: the page is driven while it shows, then the backfill brings them.
    bool rendered = false;
    ASSERT_TRUE(waitFor([&] {
        if (QQuickItem *web = item("plaidLinkWebView")) {
            if (!rendered && web->property("loadProgress").toInt() == 100) {
                render("running-app-investments-bank-page.png");
                rendered = true;
            }
            QMetaObject::invokeMethod(web, "runJavaScript", Q_ARG(QString, step));
            // A step a tenth of a second, not one a turn: the page's own work runs in between.
            QTest::qWait(100);
        }
        return shown("account-holding-row");
    })) << "the positions arrive";
    EXPECT_TRUE(rendered) << "the bank's page loaded";
    render("running-app-investments-consented.png");
    page->closePanel();
    ASSERT_TRUE(waitFor([&] { return page->panelId().isEmpty(); }));

    // The brokerage's holdings from Accounts open its panel here.
    click("sidebar-row-accounts");
    ASSERT_TRUE(waitFor([&] { return shown("shell-accounts-page"); }));
    QObject *accounts = item("shell-accounts-page")->property("model").value<QObject *>();
    ASSERT_TRUE(accounts);
    QString brokerage;
    for (const auto &a : store().documents(QStringLiteral("accounts")))
        if (a.value(QStringLiteral("name")).toString() == QStringLiteral("Index Fund Brokerage"))
            brokerage = a.value(QStringLiteral("_id")).toString();
    ASSERT_FALSE(brokerage.isEmpty());
    QMetaObject::invokeMethod(accounts, "viewHoldings", Q_ARG(QString, brokerage));
    // The page as it is now: a visit may make its model anew.
    const auto currentPage = [&] {
        QQuickItem *shownPage = item("shell-investments-page");
        return shownPage ? qobject_cast<InvestmentsPageModel *>(shownPage->property("model").value<QObject *>()) : nullptr;
    };
    ASSERT_TRUE(waitFor([&] {
        return shown("investments.page") && currentPage() && currentPage()->panelId() == QStringLiteral("account:") + brokerage;
    }));
    ASSERT_TRUE(waitFor([&] {
        const QQuickItem *panel = item("investment-account-panel");
        return panel && panel->width() > 0 && shown("investment-account-panel-value");
    }));
    ASSERT_NO_FATAL_FAILURE(settle());
    render("running-app-investments-from-accounts.png");
    currentPage()->closePanel();
    ASSERT_TRUE(waitFor([&] { return currentPage()->panelId().isEmpty(); }));

    // And Analytics' "Investments" figure opens the page.
    click("sidebar-row-analytics");
    ASSERT_TRUE(waitFor([&] { return shown("trendInvestments"); }));
    press(item("trendInvestments"));
    ASSERT_TRUE(waitFor([&] { return shown("investments.page"); }));
    render("running-app-investments-from-analytics.png");
}

// Investments -> the investment account kept by hand -> its detail screen -> the month-close
// card: last month ($42.17 off) has its uncleared fee ticked, the statement corrected with the
// pencil to the cleared balance and is closed, and the card reads "Books are reconciled". A
// transaction of that month then refuses its edit with the reason, and its row keeps what it
// was. This month starts from its statement; the linked account its bank agrees with is checked
// automatically.
TEST_F(RunningAppTest, SomeoneClosesAMonthOfAnInvestmentAccount)
{
    ASSERT_NO_FATAL_FAILURE(signUpToTheShell(QStringLiteral("Noor"), QStringLiteral("Haddad"), QStringLiteral("noor@example.com")));
    window->resize(1440, 900);
    ASSERT_TRUE(waitFor([&] { return item("shell")->width() == 1440; }));
    item("shell")->setProperty("animates", false);
    QQuickItem *root = window->contentItem();
    const auto where = [&](const char *objectName, const char *property, const QString &value) {
        return fenlark::testing::findItemWhere(
            root, [&](const QQuickItem &each) { return each.objectName() == QLatin1String(objectName) && each.property(property).toString().contains(value); },
            ItemSearch::Shown);
    };
    const auto typeText = [&](const QString &text) {
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    };
    const auto openMonthClose = [&](const QString &account) {
        ASSERT_TRUE(waitFor([&] { return where("investment-account-row", "accessibleName", account); })) << account.toStdString();
        scrollIntoView(where("investment-account-row", "accessibleName", account));
        ASSERT_TRUE(fenlark::testing::clickWhenSettled([&] { return where("investment-account-row", "accessibleName", account); }));
        click("investment-account-details");
        ASSERT_TRUE(waitFor([&] { return shown("accounts-detail-screen") && shown("accounts-detail-month-close"); }));
        scrollIntoView(item("accounts-detail-month-close"));
        click("accounts-detail-month-close");
        ASSERT_TRUE(waitFor([&] { return shown("monthclose-panel"); }));
    };
    const auto cardTitle = [&] {
        QQuickItem *card = item("accounts-detail-month-close");
        const QQuickItem *title = card ? fenlark::testing::findItem(card, QStringLiteral("accounts-detail-status-title")) : nullptr;
        return title ? title->property("text").toString() : QString();
    };

    click("sidebar-row-investments");
    ASSERT_NO_FATAL_FAILURE(openMonthClose(QStringLiteral("Company Stock Plan")));
    ASSERT_TRUE(waitFor([&] { return shown("monthclose-detail") && shown("monthclose-close-button"); })) << "last month is open";
    EXPECT_FALSE(item("monthclose-close-button")->property("active").toBool()) << "it is off";
    render("running-app-month-close-open.png");
    app->theme()->setPreference(QStringLiteral("dark"));
    QCoreApplication::processEvents();
    render("running-app-month-close-open-dark.png");
    app->theme()->setPreference(QStringLiteral("light"));
    // The month's fee is not cleared yet: ticked, and kept once the backend has it.
    // A row of the month's own list, not of the earlier months' under it.
    const auto fee = [&] {
        const QQuickItem *list = item("monthclose-list");
        const auto *rows = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
        return fenlark::testing::findItemWhere(
            root, [&](const QQuickItem &each) {
                return each.parentItem() == rows && each.objectName().startsWith(QStringLiteral("monthclose-row-")) &&
                       each.property("description").toString() == QStringLiteral("Plan fee") && !each.property("locked").toBool();
            },
            ItemSearch::Shown);
    };
    ASSERT_TRUE(waitFor([&] { return fee() && !fee()->property("cleared").toBool(); })) << "last month's fee, not cleared";
    scrollIntoView(fee());
    ASSERT_TRUE(fenlark::testing::clickWhenSettled(fee));
    ASSERT_TRUE(waitFor([&] { return fee() && fee()->property("cleared").toBool() && !fee()->property("toggling").toBool(); }));
    // The statement corrected with the pencil to the cleared balance: "($1,234.56)" is "-1234.56".
    click("monthclose-pencil");
    ASSERT_TRUE(waitFor([&] { return shown("monthclose-statement-draft"); }));
    QString cleared;
    for (const QChar c : item("monthclose-cleared")->property("amount").toString())
        if (c.isDigit() || c == u'.')
            cleared += c;
        else if (c == u'-' || c == u'(' || c == QChar(0x2212))
            cleared.prepend(u'-');
    click("monthclose-statement-draft");
    typeText(cleared);
    click("monthclose-save");
    ASSERT_TRUE(waitFor([&] { return item("monthclose-close-button") && item("monthclose-close-button")->property("active").toBool(); }))
        << "the month balances at " << cleared.toStdString();
    click("monthclose-close-button");
    ASSERT_TRUE(waitFor([&] { return shown("monthclose-closed-badge"); })) << "the month closes";
    render("running-app-month-close-closed.png");
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown("monthclose-panel"); }));
    ASSERT_TRUE(waitFor([&] { return cardTitle() == QStringLiteral("Books are reconciled"); })) << cardTitle().toStdString();

    // The month's dividend, now reconciled, refuses to be counted in the budget, and stays as it was.
    QString dividendId;
    QJsonObject before;
    for (const auto &t : store().documents(QStringLiteral("transactions")))
        if (t.value(QStringLiteral("description")).toString() == QStringLiteral("Dividend") &&
            t.value(QStringLiteral("clearedStatus")).toString() == QStringLiteral("reconciled")) {
            dividendId = t.value(QStringLiteral("_id")).toString();
            before = t;
        }
    ASSERT_FALSE(dividendId.isEmpty()) << "the closed month's dividend is reconciled";
    ASSERT_TRUE(waitFor([&] { return where("transaction-feed-row", "title", QStringLiteral("Dividend")); }));
    scrollIntoView(where("transaction-feed-row", "title", QStringLiteral("Dividend")));
    ASSERT_TRUE(fenlark::testing::clickWhenSettled([&] { return where("transaction-feed-row", "title", QStringLiteral("Dividend")); }));
    ASSERT_TRUE(waitFor([&] { return shown("editTransactionCountInBudget"); })) << "the editor opens on it";
    click("editTransactionCountInBudget");
    ASSERT_TRUE(waitFor([&] { return shown("editTransactionError"); })) << "the edit is refused";
    EXPECT_EQ(item("editTransactionError")->property("message").toString(), QStringLiteral("This month is closed."));
    render("running-app-month-close-edit-refused.png");
    EXPECT_EQ(store().get(QStringLiteral("transactions"), dividendId), before) << "the row keeps what it was";
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown("editTransactionCountInBudget"); }));

    // This month asks for its statement and starts from it.
    scrollIntoView(item("accounts-detail-month-close"));
    click("accounts-detail-month-close");
    ASSERT_TRUE(waitFor([&] { return shown("monthclose-closed-badge"); }));
    click("monthclose-next");
    ASSERT_TRUE(waitFor([&] { return shown("monthclose-start-button"); }));
    click("monthclose-statement-input");
    typeText(QStringLiteral("7600"));
    click("monthclose-start-button");
    ASSERT_TRUE(waitFor([&] { return shown("monthclose-detail") && shown("monthclose-close-button"); })) << "this month starts";
    for (const char *panel : {"monthclose-panel", "accounts-detail-screen", "investment-account-panel"}) {
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !shown(panel); })) << panel;
    }

    // The linked account whose bank agrees.
    ASSERT_NO_FATAL_FAILURE(openMonthClose(QStringLiteral("Harbor College 529")));
    ASSERT_TRUE(waitFor([&] { return shown("monthclose-bank-agrees"); }));
    EXPECT_FALSE(shown("monthclose-start-button"));
    render("running-app-month-close-bank-agrees.png");
}

// A checking account's month closed from the accounts page, as its owner would: the account's
// panel, its detail screen, the month close of last month (the demo's open reconciliation, off
// by its uncleared rows), each uncleared row of the month ticked, the statement balance corrected
// to the cleared one, the month closed at a zero difference; then this month, which the bank
// check gives no verdict on, started from the statement's ending balance.
TEST_F(RunningAppTest, SomeoneClosesLastMonthOfTheirCheckingAccount)
{
    const fenlark::testing::ViewWarnings warnings;
    ASSERT_NO_FATAL_FAILURE(signUpToTheShell(QStringLiteral("Ines"), QStringLiteral("Alves"), QStringLiteral("ines@example.com")));
    window->resize(1440, 900);
    ASSERT_TRUE(waitFor([&] { return item("shell")->width() == 1440; }));
    item("shell")->setProperty("animates", false);
    QQuickItem *root = window->contentItem();
    const auto checkingRow = [&] {
        return fenlark::testing::findItemWhere(
            root, [](const QQuickItem &each) {
                return each.objectName() == u"account-row" && each.parentItem()
                    && each.parentItem()->property("name").toString() == u"Everyday Checking";
            },
            ItemSearch::Shown);
    };
    const auto badge = [&] { return checkingRow() ? checkingRow()->parentItem()->property("badgeLabel").toString() : QString(); };
    const auto text = [&](const char *objectName, const char *property) {
        QQuickItem *found = item(objectName);
        return found ? found->property(property).toString() : QString();
    };
    // A text below the item that says `words` among what it says.
    const auto saysIn = [&](const char *objectName, const QString &words) {
        QQuickItem *container = item(objectName);
        return container && fenlark::testing::findItemWhere(container, [&](const QQuickItem &each) {
                   return each.inherits("QQuickText") && each.property("text").toString().contains(words);
               }) != nullptr;
    };
    const auto typeText = [&](const QString &typed) {
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : typed)
            QTest::keyClick(window, c.toLatin1());
    };
    // Rows of the month's own list, not of the earlier months' under it.
    const auto monthRows = [&] {
        std::vector<QQuickItem *> rows;
        const QQuickItem *list = item("monthclose-list");
        const auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
        fenlark::testing::findItemWhere(
            root, [&](const QQuickItem &each) {
                if (each.parentItem() == content && each.objectName().startsWith(QStringLiteral("monthclose-row-")) && each.isVisible())
                    rows.push_back(const_cast<QQuickItem *>(&each));
                return false;
            });
        return rows;
    };
    // "($1,234.56)" as the number typed for it, "-1234.56".
    const auto typed = [](const QString &amount) {
        QString number;
        for (const QChar c : amount)
            if (c.isDigit() || c == u'.')
                number += c;
            else if (c == u'-' || c == u'(' || c == QChar(0x2212))
                number.prepend(u'-');
        return number;
    };

    click("sidebar-row-accounts");
    ASSERT_TRUE(waitFor([&] { return checkingRow() != nullptr; }));
    const QString reconciledBefore = badge();
    EXPECT_TRUE(reconciledBefore.startsWith(QStringLiteral("Reconciled"))) << reconciledBefore.toStdString();
    // The row's texts lie over its button: it is pressed as a click on them would.
    QMetaObject::invokeMethod(checkingRow(), "clicked");
    // Rendered once what slides or fades in has come to rest: two frames alike.
    const auto renderAtRest = [&](const QString &name) {
        QImage last;
        ASSERT_TRUE(waitFor([&] {
            const QImage now = window->grabWindow();
            const bool same = now == last;
            last = now;
            return same;
        }));
        if (fenlark::testing::keepsRenders()) {
            EXPECT_TRUE(fenlark::testing::saveRender(last, QDir(QStringLiteral(RENDER_OUT)).filePath(name)));
        }
    };
    // Light and dark, wide and at the smallest window.
    const auto renders = [&](const char *name) {
        for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
            window->resize(size);
            ASSERT_TRUE(waitFor([&] { return item("shell")->size() == QSizeF(size); }));
            for (const char *scheme : {"light", "dark"}) {
                app->theme()->setPreference(QString::fromLatin1(scheme));
                renderAtRest(QStringLiteral("running-app-checking-%1-%2-%3x%4.png")
                                 .arg(QLatin1String(name), QLatin1String(scheme))
                                 .arg(size.width())
                                 .arg(size.height()));
            }
        }
        app->theme()->setPreference(QStringLiteral("light"));
        window->resize(1440, 900);
        ASSERT_TRUE(waitFor([&] { return item("shell")->width() == 1440; }));
    };
    // A side panel in place: its right edge at the window's, its full width in.
    const auto inPlace = [&](const char *objectName) {
        QQuickItem *panel = item(objectName);
        const QRectF box = panel ? panel->mapRectToScene(panel->boundingRect()) : QRectF();
        return !box.isEmpty() && qAbs(box.right() - window->width()) < 0.5 && box.width() > 400;
    };
    ASSERT_TRUE(waitFor([&] { return inPlace("accounts-detail-panel") && shown("accounts-account-details"); }));
    ASSERT_NO_FATAL_FAILURE(renders("panel"));
    click("accounts-account-details");
    ASSERT_TRUE(waitFor([&] { return inPlace("accounts-detail-screen") && shown("accounts-detail-month-close"); }))
        << "the checking account's detail screen offers its month close";
    ASSERT_NO_FATAL_FAILURE(renders("detail"));
    scrollIntoView(item("accounts-detail-month-close"));
    click("accounts-detail-month-close");
    ASSERT_TRUE(waitFor([&] { return inPlace("monthclose-panel"); }));

    // Last month is open and off: its uncleared rows are ticked, each kept once the backend has it.
    ASSERT_TRUE(waitFor([&] { return shown("monthclose-detail") && shown("monthclose-close-button"); })) << "last month is open";
    EXPECT_FALSE(item("monthclose-close-button")->property("active").toBool()) << "it does not balance";
    ASSERT_NO_FATAL_FAILURE(renders("close-open"));
    int ticked = 0;
    for (;;) {
        QQuickItem *open = nullptr;
        for (QQuickItem *row : monthRows())
            if (!row->property("cleared").toBool() && !row->property("locked").toBool())
                open = row;
        if (!open)
            break;
        const QString name = open->objectName();
        scrollIntoView(open);
        ASSERT_TRUE(fenlark::testing::clickWhenSettled(open));
        ASSERT_TRUE(waitFor([&] {
            QQuickItem *again = item(name.toLatin1().constData());
            return again && again->property("cleared").toBool() && !again->property("toggling").toBool();
        })) << name.toStdString();
        ASSERT_LT(++ticked, 200);
    }
    EXPECT_GT(ticked, 0) << "the demo's month has uncleared rows";
    // The statement corrected with the pencil to the cleared balance: the difference is zero.
    // The summary heads the list, in its top margin above where its rows start.
    item("monthclose-list")->setProperty("contentY", -item("monthclose-list")->property("topMargin").toReal());
    click("monthclose-pencil");
    ASSERT_TRUE(waitFor([&] { return shown("monthclose-statement-draft"); }));
    const QString cleared = typed(text("monthclose-cleared", "amount"));
    click("monthclose-statement-draft");
    typeText(cleared);
    click("monthclose-save");
    ASSERT_TRUE(waitFor([&] { return item("monthclose-close-button") && item("monthclose-close-button")->property("active").toBool(); }))
        << "the month balances at " << cleared.toStdString();
    EXPECT_EQ(typed(text("monthclose-difference", "amount")), QStringLiteral("0.00"));
    click("monthclose-close-button");
    ASSERT_TRUE(waitFor([&] { return shown("monthclose-closed-badge"); })) << "the month closes";
    EXPECT_FALSE(shown("monthclose-close-button"));
    for (QQuickItem *row : monthRows())
        EXPECT_TRUE(row->property("locked").toBool()) << row->objectName().toStdString() << " is left open in a closed month";
    ASSERT_NO_FATAL_FAILURE(renders("close-closed"));

    // This month: the account has no bank to check it against, so its statement's ending balance
    // starts it.
    click("monthclose-next");
    ASSERT_TRUE(waitFor([&] { return shown("monthclose-start-button") && shown("monthclose-statement-input"); }));
    EXPECT_TRUE(saysIn("monthclose-start", QStringLiteral("This account isn't linked to a bank, so its balance can't be checked automatically.")))
        << "the bank check's word";
    ASSERT_NO_FATAL_FAILURE(renders("close-statement"));
    click("monthclose-statement-input");
    typeText(QStringLiteral("2500"));
    click("monthclose-start-button");
    ASSERT_TRUE(waitFor([&] { return shown("monthclose-detail") && shown("monthclose-close-button"); })) << "this month starts";
    EXPECT_TRUE(saysIn("monthclose-statement-row", QStringLiteral("$2,500.00"))) << "the statement it started from";

    // Back on the accounts page, the account is reconciled through the month closed.
    for (const char *panel : {"monthclose-panel", "accounts-detail-screen", "accounts-detail-panel"}) {
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !shown(panel); })) << panel;
    }
    ASSERT_TRUE(waitFor([&] { return badge() != reconciledBefore && badge().startsWith(QStringLiteral("Reconciled")); }))
        << badge().toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The household gate's screen in the window, loaded once someone signs in: a new person with an
// invitation waiting sees it there, with the gate's title and the invitation, and accepting it
// in the window opens the household.
TEST_F(RunningAppTest, AnInvitedPersonAcceptsTheInvitationOnTheGateScreen)
{
    server->server().write([&] { fenlark::testing::seedInvitation(server->store(), QStringLiteral("kai@example.com")); });
    ASSERT_TRUE(waitFor([&] { return !shown("launch-splash") && shown("welcome-create-account"); }));
    EXPECT_FALSE(shown("household-gate"));
    click("welcome-create-account");
    ASSERT_TRUE(waitFor([&] { return shown("hosted-sign-in-first-name"); }));
    fill("hosted-sign-in-first-name", QStringLiteral("Kai"));
    fill("hosted-sign-in-email", QStringLiteral("kai@example.com"));
    fill("hosted-sign-in-password", QStringLiteral("correct horse battery"));
    click("hosted-sign-in-continue");

    ASSERT_TRUE(waitFor([&] { return shown("household-gate-invitation") || shown("sign-in-failure-alert"); }));
    ASSERT_FALSE(shown("sign-in-failure-alert"));
    EXPECT_FALSE(shown("signed-in-world-content"));
    EXPECT_EQ(item("household-gate-invitation")->property("organizationName").toString(), QStringLiteral("Ash's household"));
    render("running-app-household-gate.png");

    click("household-gate-accept");
    ASSERT_TRUE(waitFor([&] { return shown("signed-in-world-content"); }));
    EXPECT_FALSE(shown("household-gate"));
}

// On the embedded backend a new person gives themselves a photo, which the sidebar's account
// button and the profile card show, and changes their password; the account rows say the data
// stays on this computer.
TEST_F(RunningAppOnItsOwnBackendTest, SomeoneSetsTheirPhotoAndChangesTheirPassword)
{
    const fenlark::testing::ViewWarnings warnings;
    ASSERT_NO_FATAL_FAILURE(signUpToTheShell(QStringLiteral("Noor"), QStringLiteral("Haddad"), QStringLiteral("noor@example.com")));
    window->resize(1440, 900);
    ASSERT_TRUE(waitFor([&] { return item("shell")->width() == 1440; }));
    item("shell")->setProperty("animates", false);
    click("sidebar-account");
    ASSERT_TRUE(waitFor([&] { return shown("account-menu-settings"); }));
    click("account-menu-settings");
    ASSERT_TRUE(waitFor([&] { return shown("settings-photo-row"); }));
    EXPECT_EQ(item("settings-sign-out-row")->property("description").toString(), QStringLiteral("Your data stays on this computer."));

    // The picked file, as the open dialog hands it to the sheet.
    QTemporaryDir pictures;
    const QString file = pictures.filePath(QStringLiteral("noor.jpg"));
    QImage picture(1200, 800, QImage::Format_RGB32);
    picture.fill(QColor(0x1d, 0x4e, 0x89));
    for (int y = 0; y < 800; ++y)
        for (int x = 500; x < 700; ++x)
            picture.setPixelColor(x, y, QColor(0xf4, 0xa2, 0x61));
    ASSERT_TRUE(picture.save(file));
    click("settings-photo-row");
    ASSERT_TRUE(waitFor([&] { return shown("settings-photo-choose"); }));
    // The sheet is a popup of the category, not an item of the window.
    QObject *sheet = item("settings-account-category")->findChild<QObject *>(QStringLiteral("settings-profile-sheet"));
    ASSERT_TRUE(sheet);
    QObject *account = sheet->property("model").value<QObject *>();
    ASSERT_TRUE(account);
    QMetaObject::invokeMethod(account, "choosePhoto", Q_ARG(QUrl, QUrl::fromLocalFile(file)));
    ASSERT_TRUE(waitFor([&] { return shown("settings-photo-remove"); })) << "the kept photo came back with the profile";
    // The account button draws its picture from a hidden image once that has loaded.
    QQuickItem *sidebarPicture = fenlark::testing::findItem(item("sidebar-account"), QStringLiteral("account-avatar-picture"));
    ASSERT_TRUE(sidebarPicture);
    EXPECT_TRUE(waitFor([&] { return sidebarPicture->property("status").toInt() == 1 /* Image.Ready */; }));
    const QString kept = store().find(QStringLiteral("users"), [](const QJsonObject &u) {
                                    return u.value(QStringLiteral("email")).toString() == QStringLiteral("noor@example.com");
                                }).first().value(QStringLiteral("profilePictureUrl")).toString();
    EXPECT_TRUE(kept.startsWith(QStringLiteral("data:image/jpeg;base64,")));
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(kept.section(QLatin1Char(','), 1).toLatin1())).size(), QSize(256, 256));
    for (const char *scheme : {"light", "dark"}) {
        app->theme()->setPreference(QString::fromLatin1(scheme));
        ASSERT_NO_FATAL_FAILURE(settle());
        render(QStringLiteral("running-app-profile-photo-%1.png").arg(QLatin1String(scheme)).toLatin1().constData());
    }
    app->theme()->setPreference(QStringLiteral("light"));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shown("settings-photo-choose"); }));

    click("settings-security-row");
    ASSERT_TRUE(waitFor([&] { return shown("settings-password-current-field"); }));
    fill("settings-password-current-field", QStringLiteral("correct horse battery"));
    fill("settings-password-new-field", QStringLiteral("battery staple horse"));
    fill("settings-password-confirm-field", QStringLiteral("battery staple horse"));
    click("settings-password-save");
    ASSERT_TRUE(waitFor([&] { return !shown("settings-password-current-field"); }));
    EXPECT_FALSE(sheet->property("visible").toBool()) << "the click on the sheet's button reached no row below it";
    ASSERT_NO_FATAL_FAILURE(settle());
    render("running-app-password-changed-light.png");
    std::optional<bool> oldOne;
    app->services()->auth().signIn(QStringLiteral("noor@example.com"), QStringLiteral("correct horse battery"),
                                   [&](fenlark::Expected<bool, fenlark::auth::AuthFailure> r) { oldOne = bool(r); });
    ASSERT_TRUE(waitFor([&] { return oldOne.has_value(); }));
    EXPECT_FALSE(*oldOne) << "the old password signs in no more";
}
