// The categories page's model over fake services and the store on a fake client: its states,
// pills and filters, the two columns, the hidden categories, a pending link and the deletion.
#include "../../../backend/facade/StoreHarness.h"
#include "FakeCategoriesServices.h"

#include "features/categories/page/CategoriesPageModel.h"
#include "features/categories/store/CategoriesStore.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::categories {
namespace {

using backend::testing::FacadeHarness;
using fenlark::testing::FakeTimers;
using testing::category;
using testing::FakeServices;
using testing::group;
using State = CategoriesPageModel::State;

// One row per situation: Food is over its budget (120 of 100), Fun is close to it (95 of 100), Gym
// spends 30 with no budget and Salary has no figures. The expenses therefore add up to 245 spent
// of 200 budgeted. The closing bracket must stay the last character, because a test cuts it off to
// append a row.
const std::string kRows = R"([{"categoryId":"food","scope":"joint","budgeted":100,"actual":120},)"
                          R"({"categoryId":"fun","scope":"joint","budgeted":100,"actual":95},)"
                          R"({"categoryId":"gym","scope":"joint","budgeted":0,"actual":30},)"
                          R"({"categoryId":"pay","scope":"joint","budgeted":0,"actual":0}])";

// Wires a real store and page model to fake services and hand-fired timers. Tests change the
// fake's members and then call servicesChanged, since the fake itself notifies nobody.
class CategoriesPageModelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    CategoriesPageModelTest()
    {
        // A model tester checks the row signals and indexes of its model on each change, and in
        // Fatal mode a breach aborts the run. They are attached before any data arrives, so the
        // first fill is checked too.
        for (QAbstractItemModel *m :
             {qobject_cast<QAbstractItemModel *>(page.pills()), qobject_cast<QAbstractItemModel *>(page.hiddenRows()),
              qobject_cast<QAbstractItemModel *>(static_cast<CategorySectionModel *>(page.income())->firstColumn()),
              qobject_cast<QAbstractItemModel *>(static_cast<CategorySectionModel *>(page.expenses())->firstColumn()),
              qobject_cast<QAbstractItemModel *>(static_cast<CategorySectionModel *>(page.expenses())->secondColumn()),
              qobject_cast<QAbstractItemModel *>(static_cast<CategorySectionModel *>(page.expenses())->lead())})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(m, QAbstractItemModelTester::FailureReportingMode::Fatal));
        // The page is already built at this point, so it meets these records only at its next
        // update.
        services.groups = {group("g", "Everyday", "Expense"), group("p", "Pay", "Income")};
        services.cats = {category("food", "Food", "g"), category("fun", "Fun", "g"), category("gym", "Gym", "g"),
                         category("pay", "Salary", "p", "Income")};
    }

    void load()
    {
        // The page is shown and the queue pumped before the three replies are sent, and
        // servicesChanged comes last so that the page reads the categories with the figures
        // already in the store.
        page.setShown(true);
        pump();
        send("analytics:getCurrentMonthBudgetBreakdown", kRows);
        send("budgets:getBudgetsForMonth", "[]");
        send("budgetRollovers:getMonthlySummary", "[]");
        page.servicesChanged();
    }
    std::vector<std::string> names(const CategoryListModel &model) const
    {
        // Group headers get a "# " prefix, so one list of strings checks both the order of the
        // rows and their kind.
        std::vector<std::string> out;
        for (const auto &item : model.rows())
            out.push_back((item.kind == CategoryListItem::Kind::GroupHeader ? "# " : "") + item.name.toStdString());
        return out;
    }
    const CategorySectionModel &expenses() const { return page.expenseSection(); }

    // The order of these members matters: the store and the page keep the addresses of the
    // services and timers, so those come first and are destroyed last. The testers come after the
    // page and are gone before its models.
    FakeServices services;
    FakeTimers timers;
    // The store and the page share the same fixed day, 15 March 2025, so no result depends on when
    // the test runs.
    CategoriesStore store{{h.facade.get(), &timers, [] { return FacadeHarness::day(2025, 3, 15); }}};
    CategoriesPageModel page{{&services, &store, &timers, [] { return FacadeHarness::day(2025, 3, 15); }}};
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(CategoriesPageModelTest, TheStatesBeforeTheSections)
{
    EXPECT_EQ(page.state(), State::Loading);
    // No categories and no connection would normally mean waiting for the timer; no timer is fired
    // here, so the state must come from the offline flag alone.
    services.cats.clear();
    services.connected = false;
    services.offline = true;
    page.servicesChanged();
    EXPECT_EQ(page.state(), State::Waiting) << "offline ends the wait at once";
    EXPECT_EQ(page.stateMessage().toStdString(), "You're offline. Categories will appear once you reconnect.");

    services.offline = false;
    services.connected = true;
    page.servicesChanged();
    page.setShown(true);
    EXPECT_EQ(page.state(), State::Loading);
    // Fires the wait by hand. Until then an empty list still counts as loading, because the
    // categories may be on their way.
    timers.fire(std::chrono::seconds(3));
    EXPECT_EQ(page.state(), State::Empty) << "an empty list settles 3 s after the connection";
    page.addCategory();
    EXPECT_EQ(services.adds, 1);
}

TEST_F(CategoriesPageModelTest, SectionsPillsAndTheEffectiveFilter)
{
    // Below 1280 the section has a single column, so the first model holds the header and the rows
    // together.
    page.setWindowWidth(1000);
    load();
    ASSERT_EQ(page.state(), State::Sections);
    EXPECT_EQ(names(expenses().firstModel()), (std::vector<std::string>{"# EVERYDAY", "Food", "Fun", "Gym"}));
    // Spent is 120 + 95 + 30 and the budget 100 + 100 + 0; Salary belongs to the income section
    // and is left out.
    EXPECT_EQ(expenses().values().totalsText.toStdString(), "$245.00 / $200.00");
    EXPECT_EQ(page.heroModel().values().countText.toStdString(), "3 categories");
    ASSERT_EQ(page.pillModel().rows().size(), 4u);
    EXPECT_EQ(page.pillModel().rows()[1].label.toStdString(), "Over");
    // Only Food counts as over: Gym has spent 30, but with no budget there is nothing to exceed.
    EXPECT_EQ(page.pillModel().rows()[1].count, 1);

    // Any section left under a narrowing filter has to show its matches, so Expenses is held open
    // and cannot be toggled, and the income section goes.
    page.setFilter(int(CategoryListFilter::Near));
    EXPECT_EQ(names(expenses().firstModel()), (std::vector<std::string>{"# EVERYDAY", "Fun"}));
    EXPECT_FALSE(page.showsIncome());
    EXPECT_FALSE(expenses().values().canToggle);
    EXPECT_TRUE(expenses().values().isExpanded);

    // The search ignores the outer spaces and the case, leaving Food. Food is over rather than
    // near, so the chosen filter would give an empty page.
    page.setSearchText(QStringLiteral("  FOO "));
    EXPECT_EQ(page.effectiveFilter(), CategoryListFilter::All) << "nothing near is left: the page shows all";
    EXPECT_EQ(names(expenses().firstModel()), (std::vector<std::string>{"# EVERYDAY", "Food"}));
    EXPECT_TRUE(page.showsIncome());
    // The effective filter is derived and never written back, so the pill for all stays unselected
    // even though the page shows all.
    EXPECT_TRUE(page.pillModel().rows()[0].isSelected == false) << "the chosen filter stays chosen";

    page.setSearchText(QStringLiteral("zzz"));
    EXPECT_EQ(page.noResultsText().toStdString(), "No categories match your search.");
    EXPECT_FALSE(page.hasPills());
}

// The page lists no line for the system's Uncategorized category: while it holds spending, the
// hero's figure is named for what it counts.
TEST_F(CategoriesPageModelTest, TheHeroSaysItCountsCategorizedSpendingWhileSomeHasNoCategory)
{
    auto none = category("none", "Uncategorized", "g");
    // The system flag is what marks this category, which otherwise sits in group g like the
    // others.
    none.isSystem = true;
    services.cats.push_back(none);
    page.setShown(true);
    pump();
    // Drops the final bracket of the shared rows and adds a fifth row. Its 46.99 must stay out of
    // the 245.00 and change only the label.
    send("analytics:getCurrentMonthBudgetBreakdown", kRows.substr(0, kRows.size() - 1) + R"(,{"categoryId":"none","scope":"joint","budgeted":0,"actual":46.99}])");
    send("budgets:getBudgetsForMonth", "[]");
    send("budgetRollovers:getMonthlySummary", "[]");
    page.servicesChanged();
    ASSERT_EQ(page.state(), State::Sections);
    EXPECT_EQ(page.heroModel().values().spentText.toStdString(), "$245.00") << "the listed categories";
    EXPECT_EQ(page.heroModel().values().spentLabel.toStdString(), "Categorized spend");

    // The new reply reaches the hero straight from the store, without a call to servicesChanged.
    send("analytics:getCurrentMonthBudgetBreakdown", kRows);
    EXPECT_EQ(page.heroModel().values().spentLabel.toStdString(), "Current spend") << "every dollar has a category";
}

TEST_F(CategoriesPageModelTest, TwoColumnsOnAWideWindowWithoutPanels)
{
    load();
    EXPECT_TRUE(expenses().values().isTwoColumns) << "the window starts 1280 wide";
    // One step either side of the limit: 1280 itself already gives two columns.
    page.setWindowWidth(1279);
    EXPECT_FALSE(expenses().values().isTwoColumns);
    page.setWindowWidth(1280);
    EXPECT_TRUE(expenses().values().isTwoColumns);
    // The group's header spans both columns, so it moves to the lead model and the columns hold
    // only category rows.
    EXPECT_EQ(names(expenses().leadModel()), (std::vector<std::string>{"# EVERYDAY"}));
    // Estimated 75, 75 and 64 high: the first row alone is the most even split.
    EXPECT_EQ(names(expenses().firstModel()), (std::vector<std::string>{"Food"}));
    // Splitting after Food gives 75 against 139, a gap of 64; splitting after Fun gives 150
    // against 64, a gap of 86.
    EXPECT_EQ(names(expenses().secondModel()), (std::vector<std::string>{"Fun", "Gym"}));
    EXPECT_TRUE(expenses().firstModel().rows().back().showsDivider) << "the first column's last row keeps its divider";
    EXPECT_FALSE(expenses().secondModel().rows().back().showsDivider);

    // The window is still 1280 wide, so the open panel alone brings back the single column.
    services.panelOpen = true;
    services.shown = QStringLiteral("fun");
    page.servicesChanged();
    EXPECT_FALSE(expenses().values().isTwoColumns);
    // The header is back in the first model, so Fun sits at index 2, after the header and Food.
    EXPECT_TRUE(expenses().firstModel().rows()[2].isSelected);
}

TEST_F(CategoriesPageModelTest, ALinkOpensItsCategoryOnceCategoriesArrive)
{
    // Both settings would hide Salary, the link's target, so following the link has to clear them.
    page.setSearchText(QStringLiteral("gym"));
    page.setFilter(int(CategoryListFilter::Over));
    services.link = CategoriesPageServices::PendingLink{QStringLiteral("pay"), std::nullopt};
    // Keeps a copy, as the list is emptied to play the time before the categories arrive.
    const auto categories = services.cats;
    services.cats.clear();
    page.setShown(true);
    EXPECT_TRUE(services.link) << "kept until categories arrive";

    services.cats = categories;
    QSignalSpy scroll(&page, &CategoriesPageModel::scrollRequested);
    page.servicesChanged();
    EXPECT_FALSE(services.link);
    EXPECT_EQ(services.opened, (std::vector<std::string>{"pay"}));
    EXPECT_TRUE(page.searchText().isEmpty());
    EXPECT_EQ(page.filter(), CategoryListFilter::All);
    EXPECT_TRUE(page.isSectionExpanded(true));
    // The category opens at once, but the scroll waits for a 450 ms timer.
    EXPECT_EQ(scroll.count(), 0);
    timers.fire(std::chrono::milliseconds(450));
    ASSERT_EQ(scroll.count(), 1);
    // The row's id joins category and scope. The link names no scope and no breakdown was sent, so
    // the scope falls back to joint.
    EXPECT_EQ(scroll.at(0).at(0).toString(), "pay-joint");
}

TEST_F(CategoriesPageModelTest, DeletingAsksFirstAndShowsAFailure)
{
    load();
    QSignalSpy changed(&page, &CategoriesPageModel::deleteChanged);
    page.requestDelete(QStringLiteral("fun"));
    ASSERT_TRUE(page.isDeleteDialogShown());
    EXPECT_EQ(page.deleteMessage().toStdString(), "Delete \"Fun\"? Transactions using it will be reassigned. The category is "
                                                  "hidden, not erased \u2014 it can be restored from Hidden categories.");
    // The sheet closes before it runs its action, as a click on "Delete" does.
    page.deleteDialogClosed();
    // This works only because closing the dialog does not forget the category at once; if it did,
    // the confirmation would find nothing to delete.
    page.confirmDelete();
    EXPECT_FALSE(page.isDeleteDialogShown());
    EXPECT_EQ(services.deleted, (std::vector<std::string>{"fun"}));
    // The fake kept the page's callback, so calling it plays the server's answer.
    services.pendingDone(QString());
    EXPECT_EQ(page.errorMessage().toStdString(), "Try again.");
    page.clearError();
    EXPECT_TRUE(page.errorMessage().isEmpty());

    // Closed without a choice (Escape): the dialog goes a turn later and nothing is deleted.
    page.requestDelete(QStringLiteral("fun"));
    page.deleteDialogClosed();
    // Runs the queued turn in which the page drops the dialog.
    QCoreApplication::processEvents();
    EXPECT_FALSE(page.isDeleteDialogShown());
    // Still the one deletion confirmed earlier.
    EXPECT_EQ(services.deleted.size(), 1u);

    services.readOnly = true;
    page.requestDelete(QStringLiteral("fun"));
    EXPECT_FALSE(page.isDeleteDialogShown()) << "a viewer gets no deletion";
}

TEST_F(CategoriesPageModelTest, HiddenCategoriesByNameAndSearch)
{
    load();
    // Hidden categories come from the store's own query, not from the services' list, which is why
    // these two are unknown to the fake. Zoo is sent first, and a plain byte comparison would keep
    // it there, so the test proves that the order ignores case.
    send("categories:getCategories",
         R"([{"_id":"z","name":"Zoo","type":"Expense","isActive":false},{"_id":"a","name":"arcade","type":"Expense","isActive":false}])");
    ASSERT_TRUE(page.showsHidden());
    EXPECT_EQ(page.hiddenHeaderText().toStdString(), "2 hidden categories");
    ASSERT_EQ(page.hiddenModel().rows().size(), 2u);
    EXPECT_EQ(page.hiddenModel().rows()[0].name.toStdString(), "arcade");
    EXPECT_TRUE(page.hiddenModel().rows()[0].showsDivider);
    page.setSearchText(QStringLiteral("zo"));
    EXPECT_EQ(page.hiddenHeaderText().toStdString(), "1 hidden category");
    EXPECT_EQ(page.hiddenAccessibleName().toStdString(), "1 hidden category, collapsed");
    // Editing has to find a category that exists only among the hidden ones.
    page.editCategory(QStringLiteral("z"));
    EXPECT_EQ(services.edited, (std::vector<std::string>{"z"}));
}

TEST(CategoriesSearchFieldTest, ItsWidthFollowsThePage)
{
    // Built with empty dependencies: the width is worked out from the page width alone.
    CategoriesPageModel page{{}};
    const struct
    {
        // Pages of 400 and 40 both give 160 and a page of 1200 gives 300, the two ends; 700 falls
        // between them.
        qreal page;
        qreal field;
    } cases[] = {{700, 234.72}, {400, 160}, {1200, 300}, {40, 160}};
    for (const auto &c : cases) {
        page.setPageWidth(c.page);
        EXPECT_NEAR(page.searchFieldWidth(), c.field, 1e-9) << c.page;
    }
}

} // namespace
} // namespace fenlark::categories
