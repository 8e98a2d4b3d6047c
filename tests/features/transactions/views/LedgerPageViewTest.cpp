/*
 * Draws the transactions page and its pieces in QML windows, saves pictures of them, and checks
 * what clicks and keys do to the models behind them. Scene stands in for the page's services: the
 * page model asks it to refresh, it runs the real builder over a fixed history and hands the
 * result to the list model that the window shows. The LedgerPageViewTest cases repeat for two
 * widths and two themes, while the funnel and viewer cases run once. Windows hold pointers to the
 * models, so a test declares its scene or model first and the window after it, which makes the
 * window go first.
 */
#include "features/transactions/LedgerRows.h"

#include "backend/records/BudgetTag.h"
#include "features/transactions/feed/page/TransactionsFeedBuilder.h"
#include "features/transactions/feed/page/TransactionsFeedModel.h"
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"
#include "features/transactions/page/FeedSelectionModel.h"
#include "features/transactions/page/FilterMenuModel.h"
#include "features/transactions/page/TransactionsPageModel.h"

#include "support/QuickViewWindow.h"
#include "support/ViewWarnings.h"
#include "support/WriteControls.h"
#include "ui/controls/DropdownPresenter.h"

#include <QAbstractItemModelTester>
#include <QQmlEngine>

#include <QTest>

#include <gtest/gtest.h>

namespace fenlark::transactions {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using transactions::testing::category;
using transactions::testing::row;
using transactions::testing::tag;

// Six rows, newest first, on three dates: t1 to t3 on 17 December, t4 and t5 on the 15th, t6 on 30
// November. The keyboard test walks the ids in this order and the bulk test counts six selected
// rows, so adding or reordering a row changes what those tests must expect.
std::vector<records::BudgetTransaction> sampleHistory()
{
    auto tagged = row("t1", "2026-12-17", -84.12);
    tagged.description = "Whole Foods Market";
    tagged.tags = {tag("family", "Family"), tag("weekly", "Weekly shop"), tag("bulk", "Bulk"), tag("kids", "Kids")};
    auto pending = row("t2", "2026-12-17", -4.5);
    pending.description = "Coffee Shop";
    pending.isPending = true;
    auto pay = row("t3", "2026-12-17", 2400, "Income");
    pay.description = "Payroll";
    pay.category = category("cat_salary", "Salary", "#2563EB");
    auto split = row("t4", "2026-12-15", -212.4);
    split.description = "Costco";
    split.isCategorySplit = true;
    // The elements must exist before the indexed writes below. The two amounts add up to the row's
    // own: -150 and -62.4 make -212.4.
    split.categoryLines.resize(2);
    split.categoryLines[0].categoryId = "cat_food";
    split.categoryLines[0].amount = -150;
    split.categoryLines[1].categoryId = "cat_home";
    split.categoryLines[1].amount = -62.4;
    auto transfer = row("t5", "2026-12-15", -500, "Transfer");
    transfer.description = "Transfer to Savings";
    // This category travels on the row alone; the category list given to the builder in
    // refreshFeed has no cat_transfer.
    transfer.category = category("cat_transfer", "Transfer", "#64748B");
    auto rent = row("t6", "2026-11-30", -1850);
    rent.description = "Rent";
    rent.category = category("cat_home", "Home", "#EA580C");
    return {tagged, pending, pay, split, transfer, rent};
}

// A page over a history held here, built by the real feed builder and list model.
struct Scene : LedgerPageServices
{
    // Members are initialised in the order they are declared, so builder exists before feedModel
    // is given its address. The page model is made in the body, once everything it is pointed at
    // is ready.
    Scene(std::vector<records::BudgetTransaction> rows, TransactionsPageModel::Surround around)
        : history(std::move(rows))
        , around(around)
        , feedModel(&builder)
    {
        // The model is handed the addresses of this scene and of its feedModel, so a Scene has to
        // stay where it was built for as long as the model is used.
        model = std::make_unique<TransactionsPageModel>(TransactionsPageModel::Dependencies{&feedModel, this, nullptr});
        // Attached before the first refresh, so that filling the list is checked as well. In Fatal
        // mode a breach of the item model rules, such as rows inserted without notice, ends the
        // run at once instead of failing one test.
        tester = std::make_unique<QAbstractItemModelTester>(model->feed(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The theme is read once, here. The fixture's SetUp has chosen it by then, so a theme
        // changed later would not reach this scene's model by itself.
        model->setDark(QuickViewEnvironment::get().theme.dark());
        model->refreshFeed();
    }

    // Rebuilds the feed for the page model and returns its totals. Of the narrowing, just the
    // search text is passed on; a category or date filter set on the page leaves the rows as they
    // were.
    FeedFacts refreshFeed(const LedgerNarrowing &narrowing) override
    {
        TransactionsFeedInput input;
        // A copy, because the input is moved into the builder below and the next refresh needs the
        // same rows again.
        input.history = history;
        // Both revisions can stay at 1 because no test changes history once the scene is built.
        input.historyRevision = 1;
        input.historyRewriteRevision = 1;
        input.categories = {category("cat_food", "Groceries", "#16A34A"), category("cat_home", "Home", "#EA580C"),
                            category("cat_salary", "Salary", "#2563EB")};
        // Trimmed and lowered before it reaches the builder, so " Co " and "co" give the same
        // query.
        input.query.search = narrowing.searchText.trimmed().toLower().toStdString();
        // The same day as today() below, which makes t1, t2 and t3 today's rows.
        input.today = "2026-12-17";
        // The builder's refresh finishes before apply runs, so the list model, which points at the
        // builder, finds the new rows there. The feed read next is that same refreshed state.
        feedModel.apply(builder.refresh(std::move(input)));
        const TransactionsFeed &feed = builder.feed();
        return FeedFacts{feed.rows.size(), feed.visibleTotal, feed.selectableCount, feed.tailIds};
    }
    // Looks the id up in the feed as last built, so a row the search has hidden gives nullopt just
    // like an unknown id. The category is a fixed cat_food for each row, so t3, which carries
    // cat_salary, reports cat_food here too.
    std::optional<RowFacts> rowFacts(const std::string &id) const override
    {
        const auto index = builder.rowOf(id);
        if (!index)
            return std::nullopt;
        const FeedRow &feedRow = builder.feed().rows[*index];
        return RowFacts{builder.transaction(feedRow).type.str(), "cat_food", feedRow.isTransfer, feedRow.isLinked, false, true};
    }
    std::vector<std::string> selectableIds() const override { return builder.selectableIds(); }
    void prepareSearch() override {}
    void setDark(bool dark) override { feedModel.setDark(dark); }
    // The callback is dropped, so an export begun from the page gets no answer in these tests.
    void exportTransactions(const LedgerNarrowing &, std::function<void(LedgerExport)>) override {}
    // Returned from the member at each call, so a test can change around after construction and
    // the model sees it the next time it asks.
    LedgerSurround surround() const override { return around; }
    std::vector<records::BudgetCategory> categories() const override { return {}; }
    std::vector<records::BudgetCategoryGroup> categoryGroups() const override { return {}; }
    std::vector<records::BudgetAccount> accounts() const override { return {}; }
    // No list at all, which differs from an empty one. The filter menu test has a host of its own
    // that does supply tags.
    std::optional<std::vector<records::BudgetTag>> tags() const override { return std::nullopt; }
    std::vector<TransactionTypeScope> availableTypes() const override { return {TransactionTypeScope::All}; }
    QDate today() const override { return QDate(2026, 12, 17); }
    void searchChanged(const QString &) override {}
    void filterChanged(const TransactionsFilterState &) override {}
    void sentinelVisible(bool) override {}
    void rowShown(const std::string &, const std::vector<std::string> &) override {}
    void retryPaging() override {}
    // Ids are kept in the order they were opened. Tests compare the whole vector, so an extra
    // opening fails them as surely as a missing one.
    void openTransaction(const std::string &id) override { opened.push_back(id); }
    void openAddTransaction() override {}

    std::vector<std::string> opened;
    std::vector<records::BudgetTransaction> history;
    TransactionsPageModel::Surround around;
    // The order of these four matters: feedModel points at builder, model points at feedModel, and
    // tester watches the feed of model. Destruction runs the other way, so each goes before what
    // it points at.
    TransactionsFeedBuilder builder;
    TransactionsFeedModel feedModel;
    std::unique_ptr<TransactionsPageModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// A surround whose history is not empty, with the rest left at its defaults. Given together with
// no rows, it describes a ledger that has transactions but shows none, which is how the empty
// scene gets its no-results view.
TransactionsPageModel::Surround loadedSurround()
{
    TransactionsPageModel::Surround s;
    s.historyIsEmpty = false;
    return s;
}

// The parameter is a window width and a theme name. The theme is set in SetUp, ahead of the test
// body, because Scene reads it while being constructed.
class LedgerPageViewTest : public ::testing::TestWithParam<std::tuple<int, const char *>>
{
protected:
    void SetUp() override { QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(std::get<1>(GetParam()))); }
    // The environment is shared between tests, so the theme goes back to light for those that do
    // not set one.
    void TearDown() override { QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light")); }

    // Width and theme are part of the name so that runs do not overwrite each other's pictures:
    // "feed" at 640 in dark gives transactions-page-feed-640-dark.png.
    QString name(const char *scene) const
    {
        return QStringLiteral("transactions-page-%1-%2-%3.png")
            .arg(QString::fromLatin1(scene))
            .arg(std::get<0>(GetParam()))
            .arg(QString::fromLatin1(std::get<1>(GetParam())));
    }
    // The window gets a pointer to the model, not a copy, so the model must outlive what is
    // returned. The width comes from the parameter and the height is fixed.
    std::unique_ptr<QuickViewWindow> show(TransactionsPageModel &model)
    {
        const int width = std::get<0>(GetParam());
        return std::make_unique<QuickViewWindow>("import Fenlark.Transactions\nTransactionsPage {}\n",
                                                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue(&model)}},
                                                 QSize(width, 820), QStringLiteral(TRANSACTIONS_RENDER_DIR));
    }
};

// In bulk mode a click on a row's title selects it and brings up the bar; the bar's toggle
// selects every row the feed offers.
TEST_P(LedgerPageViewTest, FeedAndBulkBar)
{
    Scene scene(sampleHistory(), loadedSurround());
    auto window = show(*scene.model);
    QuickViewWindow::settle();
    EXPECT_TRUE(window->save(name("feed")));

    // With the ledger holding the keyboard, Down puts a ring on the first row.
    EXPECT_FALSE(window->find(QStringLiteral("transactionRowKeyboardRing")));
    // Key clicks go to the window's focused item, so the list has to hold the focus before Down
    // can reach it.
    window->find(QStringLiteral("transactionsFeed"))->forceActiveFocus();
    QTest::keyClick(&window->window, Qt::Key_Down);
    QuickViewWindow::settle();
    EXPECT_TRUE(window->find(QStringLiteral("transactionRowKeyboardRing")));
    EXPECT_EQ(scene.model->keyboardRowId(), QStringLiteral("t1"));
    EXPECT_TRUE(window->save(name("keyboard")));
    // Down and Up step over the day and month headers and stop at the ends; Enter opens the row.
    const struct
    {
        // The walk starts on t1, where the Down above left it. The step from t3 to t4 goes from 17
        // to 15 December, past a day header, and the last Up stays on t1 because no row lies above
        // it.
        Qt::Key key;
        const char *row;
    } steps[] = {{Qt::Key_Down, "t2"}, {Qt::Key_Down, "t3"}, {Qt::Key_Down, "t4"}, {Qt::Key_Up, "t3"},
                 {Qt::Key_Up, "t2"}, {Qt::Key_Up, "t1"}, {Qt::Key_Up, "t1"}};
    for (const auto &step : steps) {
        QTest::keyClick(&window->window, step.key);
        EXPECT_EQ(scene.model->keyboardRowId(), QString::fromLatin1(step.row));
    }
    // Five presses take t1 to t6; the other three show that Down stays on the last row.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(&window->window, Qt::Key_Down);
    EXPECT_EQ(scene.model->keyboardRowId(), QStringLiteral("t6"));
    QTest::keyClick(&window->window, Qt::Key_Return);
    // Holding t6 alone also shows that none of the earlier arrow keys opened a row.
    EXPECT_EQ(scene.opened, std::vector<std::string>{"t6"});

    scene.model->toggleBulkMode();
    scene.model->titleClicked(QStringLiteral("t1"));
    QuickViewWindow::settle();
    // The bar is looked up anew on each try because it may not exist yet. Waiting for full opacity
    // keeps a half-faded bar out of the picture.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem *bar = window->find(QStringLiteral("transactionsBulkBar"));
        return bar && bar->opacity() == 1;
    }));
    // One row chosen: the other rows' empty circles must be found by eye too.
    EXPECT_TRUE(window->save(name("bulk-one")));
    // However narrow the page, the bar's buttons stay inside it.
    QQuickItem *bar = window->find(QStringLiteral("transactionsBulkBar"));
    QQuickItem *mark = window->find(QStringLiteral("bulkBarMark"));
    // The right edge of the mark button, translated into the bar's own coordinates, must not pass
    // the bar's width. This matters most in the runs at 640.
    EXPECT_LE(mark->mapToItem(bar, QPointF(mark->width(), 0)).x(), bar->width());
    window->click(window->find(QStringLiteral("bulkBarToggleVisible")));
    // t1 was selected already, so the toggle adds the other five, with the pending, split and
    // transfer rows among them.
    EXPECT_EQ(scene.model->selectedIds().size(), 6u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->find(QStringLiteral("bulkBarToggleVisible"))->property("text") == QStringLiteral("Unselect Visible"); }));
    EXPECT_TRUE(window->save(name("bulk")));
}

// Three states of the page, each with its own scene and window: a search still in progress, a feed
// without rows, and a history still loading.
TEST_P(LedgerPageViewTest, SearchEmptyAndSkeleton)
{
    Scene search(sampleHistory(), loadedSurround());
    // Set before the search text, so that whatever the model asks for while it handles the search
    // already includes these matches.
    search.around.searchInProgress = true;
    // One match has an icon and the other an empty one, so the picture shows both ways a match can
    // be drawn.
    search.around.matchedCategories = {{QStringLiteral("cat_food"), QStringLiteral("Groceries"), QStringLiteral("🛒")},
                                         {QStringLiteral("cat_home"), QStringLiteral("Home"), {}}};
    search.model->setSearchText(QStringLiteral("co"));
    // Puts the category filter into its chosen state for the picture. The rows answer to "co"
    // alone, since refreshFeed passes no category on.
    search.model->toggleCategoryFilter(QStringLiteral("cat_food"));
    auto searchWindow = show(*search.model);
    QuickViewWindow::settle();
    EXPECT_TRUE(searchWindow->save(name("search")));

    Scene empty({}, loadedSurround());
    auto emptyWindow = show(*empty.model);
    QuickViewWindow::settle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return emptyWindow->find(QStringLiteral("transactionsNoResults")) != nullptr; }));
    EXPECT_TRUE(emptyWindow->save(name("empty")));

    TransactionsPageModel::Surround loading;
    loading.historyIsLoading = true;
    Scene skeleton({}, loading);
    auto skeletonWindow = show(*skeleton.model);
    QuickViewWindow::settle();
    EXPECT_TRUE(skeletonWindow->save(name("skeleton")));
}

TEST_P(LedgerPageViewTest, CategoryPicker)
{
    // Builds an active expense category. Without an icon argument the field stays as constructed,
    // and the null pointer is not assigned to it.
    auto pickable = [](const char *id, const char *name, const char *color, const char *icon = nullptr) {
        records::BudgetCategory c;
        c.id = id;
        c.name = name;
        c.type = "Expense";
        c.isActive = true;
        c.color = color;
        if (icon)
            c.icon = icon;
        return c;
    };
    // Two groups, with one category current in the options and Rent given a color that names none,
    // so the picture shows what is drawn for such a value. The 256 in the options equals the
    // window's width below.
    CategoryPickerModel picker({{"food", QStringLiteral("Food"),
                                 {pickable("groceries", "Groceries", "#16a34a", "🛒"), pickable("dining", "Dining out", "#ea580c")}},
                                {"home", QStringLiteral("Home"), {pickable("rent", "Rent", "nope")}}},
                               {256, QStringLiteral("groceries"), QStringLiteral("rent"), true});
    QuickViewWindow window("import Fenlark.LedgerKit\nTransactionCategoryPicker {}\n",
                           QVariantMap{{QStringLiteral("model"), QVariant::fromValue(&picker)}}, QSize(256, 320),
                           QStringLiteral(TRANSACTIONS_RENDER_DIR));
    QuickViewWindow::settle();
    EXPECT_TRUE(window.save(name("picker")));
    // None of the category or group names contains "pets", which brings up the picker's empty
    // state.
    picker.setSearch(QStringLiteral("pets"));
    QuickViewWindow::settle();
    EXPECT_TRUE(window.save(name("picker-empty")));

    // Return in the search with one match picks it.
    std::optional<std::string> picked;
    // An optional tells no pick at all from a pick with an empty id. The lambda writes to it by
    // reference during the Return key below.
    QObject::connect(&picker, &CategoryPickerModel::categorySelected, [&](const QString &id) { picked = id.toStdString(); });
    // Of Groceries, Dining out and Rent, just Dining out contains "din", which gives Return its
    // single match.
    picker.setSearch(QStringLiteral("din"));
    QQuickItem *search = window.find(QStringLiteral("categoryPickerSearch"));
    ASSERT_TRUE(search);
    // Until the search has the focus, Return would go to some other item and nothing would be
    // picked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return search->property("isFocused").toBool(); }, 2000));
    QTest::keyClick(&window.window, Qt::Key_Return);
    EXPECT_EQ(picked, std::optional<std::string>("dining"));
}

// The filter dropdown's first level beside its date and tag submenus, as they are drawn in the
// dropdown's panels, with a date preset and a tag chosen.
TEST_P(LedgerPageViewTest, FilterMenu)
{
    TransactionsFilterState filter;
    filter.tagIds = {"t1"};
    // The first and last day of the month that the host's today() falls in.
    filter.startDate = QDate(2026, 12, 1);
    filter.endDate = QDate(2026, 12, 31);
    // Keeps the filter in memory: the menu reads narrowing through filter() and writes it back
    // whole through setFilter(), so the test can read the outcome of a key press straight from
    // host.narrowing.
    struct Host : FilterMenuHost
    {
        TransactionsFilterState filter() const override { return narrowing; }
        void setFilter(const TransactionsFilterState &f) override { narrowing = f; }
        TransactionTypeScope type() const override { return TransactionTypeScope::All; }
        void setType(TransactionTypeScope) override {}
        // Fixed to true, which lets the test expect the reset entry without working out whether
        // the filter narrows anything.
        bool hasActiveFilters() const override { return true; }
        void reset() override {}
        void showDateSheet() override {}
        std::vector<records::BudgetAccount> accounts() const override { return {}; }
        std::vector<records::BudgetCategory> categories() const override { return {}; }
        std::optional<std::vector<records::BudgetTag>> tags() const override
        {
            return std::vector<records::BudgetTag>{tag("t1", "Family"), tag("t2", "Trips"), tag("t3", "Work")};
        }
        std::vector<TransactionTypeScope> availableTypes() const override
        {
            return {TransactionTypeScope::All, TransactionTypeScope::Income};
        }
        QDate today() const override { return QDate(2026, 12, 17); }
        TransactionsFilterState narrowing;
    } host;
    // Set before the menu is built, so the menu starts out with the dates and the Family tag
    // chosen. The host is declared ahead of the menu that refers to it and so outlives it.
    host.narrowing = filter;
    FilterMenuModel menu(host);
    FilterChecklistModel *tags = menu.checklist(QStringLiteral("tags"), &menu);
    // The root menu's submenus get empty items as content, because the date menu and the tag
    // checklist are drawn beside it in the same row.
    QuickViewWindow window(
        "import QtQuick\nimport Fenlark.Transactions\n"
        "Row { id: scene; required property FilterMenuModel menu; required property FilterChecklistModel tags; spacing: 16; padding: 16\n"
        "  FilterMenuRoot { menu: scene.menu; accountsContent: Component { Item {} } categoriesContent: Component { Item {} }\n"
        "    tagsContent: Component { Item {} } dateContent: Component { Item {} } typeContent: Component { Item {} } }\n"
        "  FilterDateMenu { menu: scene.menu }\n"
        "  FilterChecklist { list: scene.tags } }\n",
        QVariantMap{{QStringLiteral("menu"), QVariant::fromValue(&menu)}, {QStringLiteral("tags"), QVariant::fromValue(tags)}},
        QSize(800, 480), QStringLiteral(TRANSACTIONS_RENDER_DIR));
    QuickViewWindow::settle();
    EXPECT_TRUE(window.find(QStringLiteral("filterResetAll")));
    EXPECT_TRUE(window.save(name("filter-menu")));

    // A checklist opens with the keyboard in its search; Return there checks the one option it
    // matches, and with more than one checks none.
    QQuickItem *search = window.find(QStringLiteral("filterChecklistSearch"));
    ASSERT_TRUE(search);
    EXPECT_TRUE(QTest::qWaitFor([&] { return search->property("isFocused").toBool(); }, 2000)) << "the search takes the keyboard";
    // Typing r leaves Trips and Work, since Family has no r in it. With two matches, Return must
    // leave the chosen tags at t1.
    QTest::keyClick(&window.window, Qt::Key_R);
    QuickViewWindow::settle();
    ASSERT_EQ(tags->rowCount(), 2); // Trips, Work
    QTest::keyClick(&window.window, Qt::Key_Return);
    EXPECT_EQ(host.narrowing.tagIds, (std::set<std::string>{"t1"}));
    // The search now reads "ri", which Trips alone contains, so the next Return adds t2 to the t1
    // already chosen.
    QTest::keyClick(&window.window, Qt::Key_I);
    QuickViewWindow::settle();
    ASSERT_EQ(tags->rowCount(), 1); // Trips
    QTest::keyClick(&window.window, Qt::Key_Return);
    EXPECT_EQ(host.narrowing.tagIds, (std::set<std::string>{"t1", "t2"}));
    QTest::keyClick(&window.window, Qt::Key_Return);
    EXPECT_EQ(host.narrowing.tagIds, (std::set<std::string>{"t1", "t2"})) << "Return picks, it does not take back";
}

// The header's funnel opens the filter dropdown in the app's dropdown panel; its first level
// offers "Reset all" once a search narrows the page, and a second click closes it.
TEST(LedgerHeaderViewTest, TheFunnelOpensAndClosesTheFilterDropdown)
{
    Scene scene(sampleHistory(), loadedSurround());
    FilterMenuModel *menu = scene.model->filterMenu();
    scene.model->setSearchText(QStringLiteral("co"));
    // Refreshed by hand after the search is set, so the first level is worked out for the narrowed
    // page before the funnel opens it.
    menu->refresh();

    QuickViewWindow window("import Fenlark.Transactions\nTransactionsHeaderControls {}\n",
                           {{QStringLiteral("model"), QVariant::fromValue(scene.model.get())}}, QSize(720, 80),
                           QStringLiteral(TRANSACTIONS_RENDER_DIR));
    QQmlEngine *engine = fenlark::testing::QuickViewEnvironment::get().engine;
    // Taken from the shared engine and not built here, so the test watches the same dropdown that
    // the header's funnel opens.
    auto *presenter = engine->singletonInstance<ui::DropdownPresenter *>(
        qmlTypeId("Fenlark.Ui", 1, 0, "DropdownPresenter"));
    ASSERT_TRUE(presenter);
    QQuickItem *funnel = window.find(QStringLiteral("transactionsFilterButton"));
    window.click(funnel);
    // There may be no panel before the first opening, hence the null check ahead of isVisible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return presenter->panel() && presenter->panel()->isVisible(); }));
    // The panel has a content item of its own, so the entry is searched for there and not through
    // the window's find.
    QQuickItem *resetAll = fenlark::testing::findItem(presenter->panel()->contentItem(), QStringLiteral("filterResetAll"),
                                                      fenlark::testing::ItemSearch::Shown);
    EXPECT_TRUE(resetAll);
    window.click(funnel);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !presenter->openAnchor(); }));
}

// The page under the header's controls, as the window's header shows them beside it.
const QByteArray kPageUnderItsHeader = R"(
import QtQuick
import Fenlark.Transactions

Item {
    id: root

    required property TransactionsPageModel model

    TransactionsHeaderControls {
        id: header

        model: root.model
    }

    TransactionsPage {
        y: header.height
        width: root.width
        height: root.height - header.height
        model: root.model
    }
}
)";

// Each control of the ledger's bulk writes, found by its name, for a member who writes, a viewer,
// and a member who becomes a viewer while the bar is up: only the first is offered any. The
// viewer's bulk mode does not start, and a member's ends when the role turns.
TEST(LedgerBulkBarView, AViewerIsOfferedNoBulkWrite)
{
    // Called for its effect alone: the shared environment is there before the warnings object
    // below is made.
    QuickViewEnvironment::get();
    // Lives outside the loop and is read after it, so it covers all three rounds, including the
    // closing of their windows.
    const fenlark::testing::ViewWarnings warnings;
    const char *const controls[] = {"transactionsBulkToggle", "bulkBarCategory", "bulkBarMark"};
    enum class Member { Writes, Views, TurnsViewer };
    for (const Member member : {Member::Writes, Member::Views, Member::TurnsViewer}) {
        const bool writes = member == Member::Writes;
        SCOPED_TRACE(writes ? "a member who writes" : member == Member::Views ? "a viewer" : "a member turned viewer");
        auto around = loadedSurround();
        around.isReadOnly = member == Member::Views;
        Scene scene(sampleHistory(), around);
        QuickViewWindow window(kPageUnderItsHeader, {{QStringLiteral("model"), QVariant::fromValue(scene.model.get())}}, QSize(1200, 860),
                               QStringLiteral(TRANSACTIONS_RENDER_DIR));
        // The same two calls are made for each member. For the viewer they must leave the bar
        // hidden, which is checked below.
        scene.model->toggleBulkMode();
        scene.model->titleClicked(QStringLiteral("t1"));
        if (member == Member::TurnsViewer) {
            // Without this check the round could pass with a bar that had not come up in the first
            // place.
            ASSERT_TRUE(scene.model->showsBulkBar());
            scene.around.isReadOnly = true;
            // Changing around is not enough: the model has to read the surround again to learn of
            // the new role.
            scene.model->refreshSurround();
        }
        QuickViewWindow::settle();
        EXPECT_EQ(scene.model->showsBulkBar(), writes);
        // The bar fades in and out; once it has, it is drawn fully or not at all.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QQuickItem *bar = window.find(QStringLiteral("transactionsBulkBar"));
            // For those who may not write, the wait ends when the bar can no longer be found, so a
            // bar still fading out is not taken for one on offer.
            return writes ? bar && bar->opacity() == 1 : !bar;
        }));
        for (const char *control : controls)
            EXPECT_EQ(fenlark::testing::offersWrite(window.find(QString::fromLatin1(control))), writes) << control;
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Two widths by two themes make four runs of each LedgerPageViewTest case. The picker and filter
// menu windows have fixed sizes, so for them the width changes just the picture's file name.
INSTANTIATE_TEST_SUITE_P(Widths, LedgerPageViewTest,
                         ::testing::Combine(::testing::Values(640, 1200), ::testing::Values("light", "dark")));

} // namespace
} // namespace fenlark::transactions
