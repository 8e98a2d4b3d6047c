// The categories page in a window over fake services and the store on a fake client: the
// placeholder, the empty state, a filter, two columns and the hidden categories open, light and
// dark, wide and narrow (PNGs left in the build folder to be looked at).
#include "../../../backend/facade/StoreHarness.h"
#include "../page/FakeCategoriesServices.h"

#include "features/categories/page/CategoriesPageModel.h"
#include "features/categories/store/CategoriesStore.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

namespace fenlark::categories {
namespace {

using backend::testing::FacadeHarness;
using fenlark::testing::FakeTimers;
using fenlark::testing::QuickViewEnvironment;
using testing::category;
using testing::FakeServices;
using testing::group;

// The rows cover the different relations of spending to budget: rent is exactly on it (1800 of
// 1800), food is over (712.4 of 600), dining is just under (231 of 250), gifts has spending with
// no budget, and salary has neither. The ids must match the categories built in the fixture.
const std::string kRows =
    R"([{"categoryId":"rent","scope":"joint","budgeted":1800,"actual":1800},)"
    R"({"categoryId":"food","scope":"joint","budgeted":600,"actual":712.4},)"
    R"({"categoryId":"dining","scope":"joint","budgeted":250,"actual":231},)"
    R"({"categoryId":"fuel","scope":"joint","budgeted":180,"actual":64.2},)"
    R"({"categoryId":"gifts","scope":"joint","budgeted":0,"actual":85},)"
    R"({"categoryId":"gym","scope":"joint","budgeted":60,"actual":20},)"
    R"({"categoryId":"salary","scope":"joint","budgeted":0,"actual":0}])";
// The figures agree with each other and with the fuel row above: 180 budgeted plus 40 carried in
// gives 220 available, and 220 less 64.2 spent leaves 155.8. Change one and the others have to
// follow.
const std::string kSummaries =
    R"([{"policyId":"p1","categoryId":"fuel","categoryName":"Fuel","scope":"joint","month":"2025-03","policyEnabled":true,)"
    R"("isEffective":true,"effectiveMonth":"2025-01","openingBalance":0,"baseBudget":180,"carryIn":40,"available":220,)"
    R"("actualExpense":64.2,"closingBalance":155.8,"lookbackMonths":2,"maxLookbackMonths":12}])";
const std::string kHidden = R"([{"_id":"old","name":"Old hobby","type":"Expense","isActive":false,"icon":"\uD83C\uDFA8"},)"
                            R"({"_id":"cable","name":"Cable TV","type":"Expense","isActive":false,"color":"#F59E0B"}])";

// The harness is a base class, so it is built before the members below and its facade exists when
// the store is given a pointer to it.
class CategoriesPageViewTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    CategoriesPageViewTest()
    {
        services.groups = {group("home", "Home", "Expense"), group("food", "Food & drink", "Expense"),
                           group("life", "Other", "Expense"), group("work", "Work", "Income")};
        services.cats = {category("rent", "Rent", "home"),      category("food", "Groceries", "food"),
                         category("dining", "Dining out", "food"), category("fuel", "Fuel", "life"),
                         category("gifts", "Gifts", "life"),     category("gym", "Gym", "life"),
                         category("salary", "Salary", "work", "Income")};
        // These lines go by position in the list above: index 1 is Groceries and index 3 is Fuel.
        // Reordering the categories would move the icon and the colour to other rows.
        services.cats[1].icon = records::Text("\U0001F6D2");
        services.cats[3].color = records::Text("0EA5E9");
        services.loads["rent"] = {"rent", 1800, 1};
    }

    // Brings the page to its loaded state. The page is shown and pumped before the replies are
    // handed over, and the services are announced last, once the store's data is in. Tests that
    // want the unloaded page leave this out.
    void load()
    {
        page.setShown(true);
        pump();
        send("analytics:getCurrentMonthBudgetBreakdown", kRows);
        send("budgets:getBudgetsForMonth", "[]");
        send("budgetRollovers:getMonthlySummary", kSummaries);
        send("categories:getCategories", kHidden);
        page.servicesChanged();
    }

    // The page at both sizes in both schemes, each render checked for `objectName` first.
    void renderAll(const char *scene, const char *objectName)
    {
        // Two schemes by two sizes make four windows per call, and each saves its own picture,
        // such as categories-sections-light-1440x900.png.
        for (const char *scheme : {"light", "dark"}) {
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                // The model is told the width by hand, before the window is built, so the first
                // layout already has the right one.
                page.setWindowWidth(size.width());
                fenlark::testing::QuickViewWindow view("import Fenlark.Categories\nCategoriesPage {}\n",
                                                       {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&page)}}, size,
                                                       QStringLiteral(CATEGORIES_RENDER_DIR));
                view.settle();
                EXPECT_TRUE(view.find(QString::fromLatin1(objectName))) << scene << " " << scheme;
                // The two-string arg() fills %1 and %2 together; the numbers then take %3 and %4.
                EXPECT_TRUE(view.save(QStringLiteral("categories-%1-%2-%3x%4.png")
                                          .arg(QString::fromLatin1(scene), QString::fromLatin1(scheme))
                                          .arg(size.width())
                                          .arg(size.height())));
            }
        }
    }

    // Declaration order matters: the store and the page take the addresses of the members before
    // them, so they are built after these and destroyed first. Both clocks are fixed at 15 March
    // 2025, the month the canned summary is for.
    FakeServices services;
    FakeTimers timers;
    CategoriesStore store{{h.facade.get(), &timers, [] { return FacadeHarness::day(2025, 3, 15); }}};
    CategoriesPageModel page{{&services, &store, &timers, [] { return FacadeHarness::day(2025, 3, 15); }}};
};

TEST_F(CategoriesPageViewTest, Placeholder)
{
    // The model is neither shown nor given any replies, so what gets drawn is its starting state.
    renderAll("skeleton", "categories-skeleton");
}

TEST_F(CategoriesPageViewTest, EmptyHousehold)
{
    // The categories are removed before the page is shown. Firing the three-second timer by hand
    // then brings the page to its empty state without a real wait.
    services.cats.clear();
    page.setShown(true);
    timers.fire(std::chrono::seconds(3));
    renderAll("empty", "categories-empty");
    // The windows of renderAll are local to its loop and already gone, so the click needs one of
    // its own.
    fenlark::testing::QuickViewWindow view("import Fenlark.Categories\nCategoriesPage {}\n",
                                           {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&page)}}, QSize(1440, 900),
                                           QStringLiteral(CATEGORIES_RENDER_DIR));
    view.settle();
    view.click(view.find(QStringLiteral("categories-add")));
    EXPECT_EQ(services.adds, 1) << "the empty state's button adds a category";
}

TEST_F(CategoriesPageViewTest, SectionsInOneOrTwoColumns)
{
    load();
    renderAll("sections", "categories-sections");
}

TEST_F(CategoriesPageViewTest, FilteredToWhatIsOver)
{
    load();
    // The filter is passed as an int, hence the cast. Groceries is over its budget by 112.4, so
    // its row has to survive the filter; its object name joins the category id and the scope. Rows
    // that should be filtered out are left to the pictures.
    page.setFilter(int(CategoryListFilter::Over));
    renderAll("filtered", "category-row-food-joint");
}

TEST_F(CategoriesPageViewTest, HiddenCategoriesOpen)
{
    load();
    // One toggle opens the list, which starts closed; the row looked for is the one with id "old"
    // from the hidden categories' reply.
    page.toggleHidden();
    renderAll("hidden", "hidden-category-row-old");
}

} // namespace
} // namespace fenlark::categories
