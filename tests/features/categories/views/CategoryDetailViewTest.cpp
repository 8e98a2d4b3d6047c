// The whole category panel over its model on fake services, at the panel's width and the
// window's heights, light and dark: loaded with the budget editor open and the chart, every
// section's load failed, and a transaction's editor over it. Driven: Escape closes what lies
// over the panel before the panel, a deletion shuts the panel's input until it fails, and the
// deletion is asked for and sent. No QML warning.
#include "support/ViewWarnings.h"
#include "../detail/FakeCategoryDetailServices.h"

#include "features/categories/detail/page/CategoryDetailModel.h"
#include "shell/EscapeStack.h"
#include "shell/SlideOverPresenter.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"
#include "support/QuickItemSearch.h"
#include "support/WriteControls.h"
#include "ui/controls/DropdownPresenter.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QTest>

#include <functional>
#include <memory>

namespace fenlark::categories::detail {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using Calls = std::vector<std::string>;

// The root object is the panel view itself, so show() sets model and escapeStack on it by name,
// and the Escape test reads panelEscapes straight off the window's root.
const QByteArray kPanelScene = R"(
import QtQuick
import Fenlark.Shell
import Fenlark.Categories

CategoryDetailView {
    id: view

    property int panelEscapes: 0

    // The app-wide panel's own Escape, older than anything the view adds.
    EscapeHandler {
        stack: view.escapeStack
        onEscaped: view.panelEscapes += 1
    }
}
)";

records::BudgetCategoryGroup panelGroup(const char *id, const char *name)
{
    records::BudgetCategoryGroup g;
    g.id = id;
    g.name = name;
    g.type = "Expense";
    g.isActive = true;
    return g;
}

// Fifteen months on a flat budget of 500, with months over it (530, 610), months under it and one
// that spends nothing, January 2025 at index 12.
std::vector<records::CategoryMonthlyTrend> panelTrends()
{
    std::vector<records::CategoryMonthlyTrend> trends;
    const double spent[] = {410, 388, 455, 530, 402, 610, 380, 445, 520, 472, 498, 431, 0, 466, 512};
    for (int i = 0; i < 15; ++i) {
        // January 2024 to March 2025, this month last.
        const int month = i % 12 + 1;
        // Index 12 goes back to month 1 and moves on a year: 12 % 12 + 1 is 1, and 2024 + 12 / 12
        // is 2025.
        const int year = 2024 + i / 12;
        records::CategoryMonthlyTrend t;
        // The month is padded to two digits, so index 14 gives "2025-03", the month that
        // panelSummary() and panelPage() use too.
        t.month = QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0')).toStdString();
        // The locale is named so that the month's name does not change with the machine's
        // language.
        t.monthName = QLocale(QLocale::English).monthName(month).toStdString();
        t.spent = spent[i];
        t.budget = 500;
        trends.push_back(t);
    }
    return trends;
}

records::BudgetRolloverMonthlySummary panelSummary()
{
    records::BudgetRolloverMonthlySummary s;
    s.policyId = "p1";
    s.categoryId = "c1";
    s.categoryName = "Groceries";
    s.scope = "joint";
    s.month = "2025-03";
    s.effectiveMonth = "2025-01";
    s.policyEnabled = true;
    s.isEffective = true;
    s.baseBudget = 500;
    s.carryIn = 42.5;
    s.available = 542.5;
    s.actualExpense = 466;
    s.closingBalance = 76.5;
    return s;
}

records::CategoryTransactionsPage panelPage()
{
    records::CategoryTransactionsPage page;
    const char *payees[] = {"Green Basket Market", "Corner Bakery", "Harbor Fresh Foods", "Green Basket Market",
                            "Sunday Farmers Market", "Corner Bakery"};
    for (int i = 0; i < 6; ++i) {
        records::BudgetTransaction t;
        // Ids count from 1, so the "t2" that the editor scene opens is the row at index 1.
        t.id = "t" + std::to_string(i + 1);
        // Dates step back two days a row, newest first, from the 14th to the 4th, so the last row
        // is "2025-03-04".
        t.date = QStringLiteral("2025-03-%1").arg(14 - 2 * i, 2, 10, QLatin1Char('0')).toStdString();
        t.month = "2025-03";
        t.type = "Expense";
        // Spending is negative. The rows spend 23.40, 40.40, 57.40, 74.40, 91.40 and 108.40, which
        // add up to 395.40.
        t.amount = -(23.4 + 17 * i);
        t.description = payees[i];
        t.category = testing::groceries();
        page.page.push_back(t);
    }
    // Not done and with a cursor: the feed still has a page to ask for.
    page.isDone = false;
    page.continueCursor = "p2";
    return page;
}

// The panel's model over fake services, with the Escape stack its view uses. A test makes a Panel,
// shows its window, then answers the requests with load(), loadUnbudgetedWithASplit() or fail().
// The window is given plain pointers to the model and the stack, so the Panel has to be declared
// before it and outlive it.
struct Panel
{
    Panel()
    {
        // The lists are filled before the model is built over the services, so they are in place
        // whenever it reads them.
        services.categoryList = {testing::groceries()};
        services.groupList = {panelGroup("g1", "Food"), panelGroup("g2", "Household")};
        model = std::make_unique<CategoryDetailModel>(services, testing::groceries());
    }

    QuickViewWindow show(QSize size) const
    {
        return QuickViewWindow(kPanelScene,
                               {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())},
                                {QStringLiteral("escapeStack"), QVariant::fromValue<QObject *>(&escapes)}},
                               size, QStringLiteral(CATEGORIES_RENDER_DIR));
    }

    // What the panel asked for on appearing, answered.
    void load()
    {
        // back() is the newest request of its kind and needs one to exist, so the window has to be
        // shown before this runs.
        services.trends.back().succeed(panelTrends());
        services.pages.back().succeed(panelPage());
        services.summaries.back().succeed(panelSummary());
        // Emptying the call log here lets a test compare later calls exactly, without those made
        // on appearing.
        services.takeCalls();
    }

    // A month without a budget or a carry-over, one of its rows split with another category.
    void loadUnbudgetedWithASplit()
    {
        std::vector<records::CategoryMonthlyTrend> trends = panelTrends();
        for (auto &t : trends)
            t.budget = 0;
        records::CategoryTransactionsPage page = panelPage();
        records::BudgetTransaction &split = page.page[1];
        split.isCategorySplit = true;
        // The two lines add up to the row's amount: -10.00 goes to c1, the panel's category, and
        // -40.40 + 10.00 = -30.40 to c2.
        split.categoryLines = {{records::SharedText("c1"), -10.0}, {records::SharedText("c2"), split.amount + 10.0}};
        services.trends.back().succeed(trends);
        services.pages.back().succeed(page);
        // An empty optional is a successful answer that there is no carry-over, unlike the failed
        // request in fail().
        services.summaries.back().succeed(std::nullopt);
        services.takeCalls();
    }

    // Fails the three first requests with different messages, so each section has its own error.
    // Like load(), it needs the window shown first.
    void fail()
    {
        services.trends.back().fail(realtime::ClientError::serverError("The trend is not available right now."));
        services.pages.back().fail(realtime::ClientError::serverError("Transactions could not be loaded."));
        services.summaries.back().fail(realtime::ClientError::serverError("The carry-over could not be loaded."));
        services.takeCalls();
    }

    // Members are destroyed in reverse order, so the model goes before the services it was built
    // over.
    FakeCategoryDetailServices services;
    std::unique_ptr<CategoryDetailModel> model;
    // Mutable because show() is const and yet hands the view a non-const pointer to the stack.
    mutable shell::EscapeStack escapes;
};

// The key goes through the window, not the model, and the event pass lets the checks that follow
// see its effect.
void pressEscape(QuickViewWindow &view)
{
    QTest::keyClick(&view.window, Qt::Key_Escape);
    QuickViewWindow::settle();
}

// Five scenes in two themes at two heights make twenty windows, each over a new Panel so that no
// open editor or error carries over.
TEST(CategoryDetailView, RendersLoadedFailedAndWithTheEditorOverIt)
{
    fenlark::testing::ViewWarnings warnings;
    struct Scene
    {
        const char *name;
        // Runs once the window is shown, because the requests it answers are made on appearing.
        std::function<void(Panel &)> reach;
        const char *shown;
    };
    const Scene scenes[] = {
        {"loaded", [](Panel &p) { p.load(); }, "category-trend-chart"},
        {"editing", [](Panel &p) { p.load(); p.model->beginBudgetEdit(); p.model->setRolloverEnabledDraft(true); },
         "category-budget-field"},
        {"failed", [](Panel &p) { p.fail(); }, "category-transactions-error"},
        {"editor", [](Panel &p) { p.load(); p.model->openTransaction(QStringLiteral("t2")); }, "category-transaction-editor"},
        {"unbudgeted", [](Panel &p) { p.loadUnbudgetedWithASplit(); }, "category-trend-chart"},
    };
    for (const Scene &scene : scenes)
        for (const char *theme : {"light", "dark"})
            for (const QSize size : {QSize(550, 900), QSize(550, 640)}) {
                QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
                Panel p;
                QuickViewWindow view = p.show(size);
                scene.reach(p);
                QuickViewWindow::settle();
                EXPECT_TRUE(view.find(QString::fromLatin1(scene.shown))) << scene.name << " " << theme;
                // The height is part of the name, as in "category-panel-loaded-light-900.png", or
                // the lower window's image would replace the taller one's.
                EXPECT_TRUE(view.save(QStringLiteral("category-panel-%1-%2-%3.png")
                                          .arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))
                                          .arg(size.height())));
            }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Without a budget the summary says so; the month's header adds the category's line of a split
// row, not the row's whole amount (the six rows spend 395.40; the split one gives 10.00 of its 40.40).
TEST(CategoryDetailView, AMonthWithoutABudgetAndASplitRow)
{
    Panel p;
    QuickViewWindow view = p.show({550, 900});
    p.loadUnbudgetedWithASplit();
    QuickViewWindow::settle();
    ASSERT_TRUE(view.find(QStringLiteral("category-summary-left")));
    EXPECT_EQ(view.find(QStringLiteral("category-summary-left"))->property("text").toString(), QStringLiteral("No budget set"));
    QQuickItem *month = view.find(QStringLiteral("transaction-feed-month"));
    ASSERT_TRUE(month);
    QString total;
    // The total is told from the header's other texts by its opening parenthesis. If no child
    // matches, the string stays empty and the comparison below fails.
    for (QQuickItem *child : month->childItems())
        if (child->property("text").toString().startsWith(u'('))
            total = child->property("text").toString();
    // 395.40 less the split row's 40.40 is 355.00, and its line for c1 adds 10.00 back.
    EXPECT_EQ(total, QStringLiteral("($365.00)"));
}

TEST(CategoryDetailView, EscapeClosesWhatLiesOverThePanelFirst)
{
    Panel p;
    QuickViewWindow view = p.show({550, 900});
    p.load();
    QuickViewWindow::settle();

    p.model->showPicker(CategoryDetailModel::Picker::Icon);
    QuickViewWindow::settle();
    ASSERT_TRUE(view.find(QStringLiteral("category-icon-picker")));
    // find() passes over what is not showing, so the chart's absence here and its return after
    // Escape prove that the picker covered it.
    EXPECT_FALSE(view.find(QStringLiteral("category-trend-chart"))) << "the panel lies under the picker";
    pressEscape(view);
    EXPECT_EQ(p.model->picker(), CategoryDetailModel::Picker::None);
    EXPECT_TRUE(view.find(QStringLiteral("category-trend-chart")));

    p.model->openTransaction(QStringLiteral("t1"));
    QuickViewWindow::settle();
    ASSERT_TRUE(view.find(QStringLiteral("category-transaction-editor")));
    pressEscape(view);
    EXPECT_FALSE(p.model->transactionPresenter()->hasRoute());
    // The count covers both presses so far: neither the picker's Escape nor the editor's went on
    // to the panel.
    EXPECT_EQ(view.root()->property("panelEscapes").toInt(), 0);

    // Nothing lies over the panel now, so the third press reaches the scene's own handler.
    pressEscape(view);
    EXPECT_EQ(view.root()->property("panelEscapes").toInt(), 1) << "then the panel's own";
}

// Follows one deletion through its steps: the request asks for the impact, the answer fills the
// dialog, the confirm button sends the write, and the write's failure opens the panel again.
TEST(CategoryDetailView, ADeletionIsAskedForSentAndShutsThePanelUntilItFails)
{
    Panel p;
    QuickViewWindow view = p.show({550, 900});
    p.load();
    QuickViewWindow::settle();

    p.model->requestDeletion();
    QuickViewWindow::settle();
    QQuickItem *dialog = view.findAny(QStringLiteral("category-delete-dialog"));
    ASSERT_TRUE(view.find(QStringLiteral("category-delete-dialog-host")) || dialog);
    // The exact comparison also shows that opening the dialog has sent no deletion yet.
    EXPECT_EQ(p.services.takeCalls(), Calls{"impact c1"});
    p.services.impacts.back().succeed(CategoryDeletionImpact{12, "Uncategorized"});
    QuickViewWindow::settle();
    EXPECT_TRUE(p.model->deletionMessage().startsWith(QStringLiteral("12 transactions will be reassigned to \"Uncategorized\".")));

    // The sheet closes first, then runs the action, as a person's click does.
    view.click(view.find(QStringLiteral("confirmAction")));
    QuickViewWindow::settle();
    // The closed dialog goes by a deferred delete, which a plain event pass leaves queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(view.findAny(QStringLiteral("category-delete-dialog-host")));
    EXPECT_EQ(p.services.takeCalls(), Calls{"delete c1"});
    // In Qt Quick a disabled item disables its children, so the check is on the scroller's parent,
    // which shuts the scroller's controls while the write is unanswered.
    EXPECT_FALSE(view.findAny(QStringLiteral("category-detail-scroller"))->parentItem()->isEnabled());
    // A failed write has to give the input back and show its error, or the panel would stay shut
    // over a category that still exists.
    p.services.writes.back().fail(realtime::ClientError::serverError("You can't delete this category."));
    QuickViewWindow::settle();
    EXPECT_TRUE(view.findAny(QStringLiteral("category-detail-scroller"))->parentItem()->isEnabled());
    EXPECT_TRUE(view.find(QStringLiteral("category-mutation-error")));
}

// Each control of the panel that writes, found by its name, as a member who writes and as a
// viewer: the viewer is offered none (the menu's items too), a click on one asks nothing of the
// backend, and the budget's editor does not open for the viewer to save from.
TEST(CategoryDetailView, AViewerIsOfferedNoWriteAndAsksNothingOnAClick)
{
    QQmlEngine *engine = QuickViewEnvironment::get().engine; // made before warnings are watched
    const fenlark::testing::ViewWarnings warnings;
    // The menu opens in this engine-wide singleton, not inside the view, so its items are searched
    // for through the presenter's panel.
    auto *presenter = engine->singletonInstance<ui::DropdownPresenter *>(qmlTypeId("Fenlark.Ui", 1, 0, "DropdownPresenter"));
    ASSERT_TRUE(presenter);
    const char *const header[] = {"category-detail-title", "category-detail-icon-button", "category-group-picker",
                                  "category-budget-editor"};
    const char *const menuItems[] = {"category-detail-change-color", "category-detail-delete"};
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "a viewer" : "a member who writes");
        Panel p;
        p.services.readOnly = readOnly;
        // Panel's constructor built the model before readOnly was set, so the model is refreshed
        // to take the flag in.
        p.model->refresh();
        QuickViewWindow view = p.show({550, 900});
        p.load();
        QuickViewWindow::settle();
        for (const char *control : header) {
            QQuickItem *item = view.find(QString::fromLatin1(control));
            EXPECT_EQ(fenlark::testing::offersWrite(item), !readOnly) << control;
            // A viewer's control may be missing altogether. One that is there gets a click, and
            // the log, emptied by load(), must stay empty.
            if (readOnly && item) {
                view.click(item);
                QuickViewWindow::settle();
                EXPECT_EQ(p.services.takeCalls(), Calls{}) << control;
            }
        }
        // The menu's items are drawn in the app's dropdown.
        view.click(view.find(QStringLiteral("category-detail-menu")));
        // The dropdown opens in its own time, so the test waits for it, and stops here if it does
        // not come, since panel() is dereferenced below.
        ASSERT_TRUE(QTest::qWaitFor([&] { return presenter->panel() && presenter->panel()->isVisible(); }));
        for (const char *control : menuItems) {
            QQuickItem *item = fenlark::testing::findItem(presenter->panel()->contentItem(), QString::fromLatin1(control),
                                                          fenlark::testing::ItemSearch::Shown);
            EXPECT_EQ(fenlark::testing::offersWrite(item), !readOnly) << control;
        }
        // Both turns of the loop share the presenter, so this menu has to be gone before the next
        // turn opens its own.
        presenter->dismiss();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !presenter->openAnchor(); }));
        p.model->beginBudgetEdit();
        QuickViewWindow::settle();
        EXPECT_EQ(p.model->isEditingBudget(), !readOnly);
        EXPECT_EQ(fenlark::testing::offersWrite(view.find(QStringLiteral("category-budget-save"))), !readOnly);
        // Opening the menu and the budget's editor asks nothing of the backend, for a member who
        // writes as for a viewer.
        EXPECT_EQ(p.services.takeCalls(), Calls{});
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::categories::detail
