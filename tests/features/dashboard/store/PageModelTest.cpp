/*
 * Drives the dashboard page model over a harness with a settable clock, hand-fired timers and JSON
 * replies sent by query name. The fixture builds the summary and insight stores, hands both to the
 * page, and fill() brings the page to one known March state that most tests start from. From there
 * a test sends another reply, swaps in a fake store or moves the clock, then reads rows, texts and
 * signals back from the page. The page must be shown before replies are sent, since showing it is
 * what starts the queries. A separate test checks the pure figure helpers without any page.
 */
#include "DashboardHarness.h"

#include "features/categories/exports/CategoryBudgets.h"
#include "features/dashboard/insights/store/DashboardIntelStore.h"
#include "features/dashboard/page/DashboardPageFigures.h"
#include "features/dashboard/budgetdraft/page/BudgetDraftSheetModel.h"
#include "features/dashboard/page/DashboardPageModel.h"
#include "features/dashboard/store/DashboardStore.h"
#include "features/recurring/exports/RecurringSeriesList.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::dashboard::testing {
namespace {

// These names pick the query that a reply goes to or that a test looks up, so they have to match
// what the stores subscribe to.
const char *kPageSummary = "transactions:getTransactionSummary";
const char *kPageUpcoming = "insights:getUpcomingRecurring";
const char *kPageInsights = "insights:getDashboardInsights";
const char *kPageDaily = "analytics:getDailyCumulativeSpend";
const char *kPageDraft = "budgetDerivation:getBudgetDraft";

// The stores are passed to the page as plain pointers, so the fixture owns them and keeps them
// alive for as long as the page.
class PageModelTest : public ::testing::Test
{
protected:
    // Members are already built when this body runs, so the testers attach to empty models and
    // watch each row change that a test causes afterwards.
    PageModelTest()
    {
        // Fatal mode aborts the run on a broken model contract, such as rows changed without the
        // begin and end calls. A plain expectation on the row contents would not notice that.
        for (QAbstractItemModel *model : {qobject_cast<QAbstractItemModel *>(page.attention()),
                                          qobject_cast<QAbstractItemModel *>(page.upcoming()),
                                          qobject_cast<QAbstractItemModel *>(page.recent()),
                                          qobject_cast<QAbstractItemModel *>(page.spending())})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    // Leaves the page on 15 March with a budget of 1000, spending of 600 and one bill of 150 still
    // due. Recent transactions, insights and the draft stay unanswered, so tests can send those
    // themselves or check the loading state.
    void fill()
    {
        page.setShown(true);
        d.pump();
        DashboardPageModel::OtherStores other;
        // The three kinds cover the budget rule: an expense counts, a budget without a kind counts
        // too, and income does not. So 600 + 400 = 1000, and the 5000 salary stays out.
        other.budgets = std::vector<BudgetDoc>{{"food", 600, std::string("Expense")}, {"rent", 400, std::nullopt},
                                                  {"salary", 5000, std::string("Income")}};
        other.isCategoriesLoaded = true;
        page.setOtherStores(other);
        // Category amounts are negative here while netExpenses is positive; the page is expected
        // to show both as positive money.
        d.send(kPageSummary, R"({"totalIncome":5000,"totalExpenses":-600,"netChange":4400,"netExpenses":600,"transactionCount":3,)"
                         R"("expensesByCategory":[{"categoryId":"food","categoryName":"Food","amount":-450},)"
                         R"({"categoryId":"gift","categoryName":"Gifts","amount":-150}]})");
        // The second item has no account name and is marked overdue although its due date lies
        // ahead, which exercises the shorter subtitle and the "not seen yet" wording.
        d.send(kPageUpcoming, R"({"items":[)"
                          R"({"seriesId":"s1","displayName":"Gym","kind":"bill","direction":"outflow","amount":150,)"
                          R"("dueDate":"2025-03-20","cadenceLabel":"Monthly","accountName":"Checking","overdue":false},)"
                          R"({"seriesId":"s2","displayName":"Pay","kind":"income","direction":"inflow","amount":2000,)"
                          R"("dueDate":"2025-03-28","cadenceLabel":"Biweekly","overdue":true}],"totalOutflow":150,"totalInflow":2000})");
        // Only two days are given, and the last total is 500 rather than the summary's 600. The
        // chart has to fill the gaps and take today's value from the summary.
        d.send(kPageDaily, R"([{"date":"2025-03-01","spent":100,"cumulative":100},{"date":"2025-03-10","spent":400,"cumulative":500}])");
    }

    // Declaration order matters: the harness comes first, then the stores built on it, then the
    // page that points at them, then the testers on the page's models. Destruction runs the other
    // way, so nothing is left pointing at a destroyed member.
    DashboardHarness d;
    DashboardStore summary{{d.h.facade.get(), d.clock()}};
    DashboardIntelStore intel{{d.h.facade.get(), d.h.timers, d.clock()}};
    DashboardPageModel page{d.h.facade.get(), &summary, &intel, d.h.timers, d.clock()};
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(PageModelTest, DerivesTheHeroChartAndRowsFromTheStores)
{
    EXPECT_FALSE(page.isLoaded());
    EXPECT_EQ(page.heroState(), DashboardPageModel::HeroState::HeroLoading);
    // The day count needs only the clock, so it is there before any reply: 31 - 15 = 16.
    EXPECT_EQ(page.heroStatusLine(), "checking bills still due \u00B7 16 days left");
    // The sections say they are loading by flag, not by their message's wording.
    EXPECT_TRUE(page.isUpcomingLoading());
    EXPECT_FALSE(page.isSpendingLoaded());
    fill();
    ASSERT_TRUE(page.isLoaded());
    // Budget 1000 (income left out), spent 600, bills due this month 150: 250 left.
    EXPECT_EQ(page.heroState(), DashboardPageModel::HeroState::HeroSafe);
    // 1000 - 600 - 150 = 250. The expected inflow of 2000 is not added to what remains.
    EXPECT_DOUBLE_EQ(page.heroAmount(), 250);
    EXPECT_EQ(page.heroAccessibleLabel(), "$250.00 remaining");
    EXPECT_EQ(page.heroStatusLine(), "remaining \u00B7 16 days left");
    EXPECT_EQ(page.monthBudgetLabel(), "March budget");
    // 600 of 1000 is 60%; the bill still due lowers the amount left but not this percentage.
    EXPECT_EQ(page.percentUsedText(), "60%");
    EXPECT_EQ(page.budgetUsedText(), "of $1,000 used");
    // The fraction keeps its decimal point, so the two parts can be joined as they are: "$1,234"
    // and ".50".
    EXPECT_EQ(page.amountParts(1234.5).value("whole").toString(), "$1,234");
    EXPECT_EQ(page.amountParts(1234.5).value("fraction").toString(), ".50");

    ASSERT_TRUE(page.hasChart());
    // One point for each day from the 1st through today, the 15th, with none for days to come.
    ASSERT_EQ(page.burnDown().size(), 15u);
    // Index 8 is day 9. No spending was sent for it, so it carries forward the 100 reached on day
    // 1.
    EXPECT_EQ(page.burnDown()[8], (std::pair<int, double>{9, 100}));
    EXPECT_EQ(page.burnDown()[14], (std::pair<int, double>{15, 600})) << "today carries the live spend";

    const auto &upcoming = page.upcomingModel().rows();
    ASSERT_EQ(upcoming.size(), 2u);
    EXPECT_EQ(upcoming[0].subtitle, "Mar 20 \u00B7 Monthly \u00B7 Checking");
    EXPECT_EQ(upcoming[0].amountText, "($150.00)");
    EXPECT_EQ(upcoming[0].amountTone, "ink");
    // Being overdue replaces the date in the subtitle, while the badge below still shows the due
    // date, 28 March.
    EXPECT_EQ(upcoming[1].subtitle, "Expected \u2014 not seen yet \u00B7 Biweekly");
    EXPECT_EQ(upcoming[1].badgeMonth, "MAR");
    EXPECT_EQ(upcoming[1].badgeDay, "28");
    EXPECT_EQ(upcoming[1].amountTone, "positive");
    // Only the outflow is totalled here; the income of 2000 does not offset it.
    EXPECT_EQ(page.upcomingTotalText(), "$150.00 out \u00B7 30d");

    const auto &spending = page.spendingModel().rows();
    ASSERT_EQ(spending.size(), 2u);
    EXPECT_EQ(spending[0].title, "Food");
    // The category amount of -450 is shown without its sign.
    EXPECT_EQ(spending[0].accessibilityLabel, "Food: $450.00, no budget set");
    EXPECT_EQ(spending[1].barLabel, "Gifts share of top spending");
    EXPECT_EQ(page.recentMessage(), "Loading\u2026");
    EXPECT_TRUE(page.isRecentLoading()) << "the summary counts transactions the recent list has not brought yet";
    EXPECT_FALSE(page.isUpcomingLoading());
    EXPECT_TRUE(page.isSpendingLoaded());
}

TEST_F(PageModelTest, AttentionRowsNavigate)
{
    fill();
    // Both spies are in place before any row is opened, so a row that sent the wrong signal would
    // change one of the counts.
    QSignalSpy drafts(&page, &DashboardPageModel::budgetDraftRequested);
    QSignalSpy sections(&page, &DashboardPageModel::sectionRequested);
    d.send(kPageInsights, R"([{"id":"review-backlog","kind":"k","severity":"info","title":"12 to review","body":"Catch up"}])");
    d.send(kPageDraft, R"({"_id":"d1","targetMonth":"2025-04","proposedTotal":1,"conservativeMonthlyIncome":1,"isProposer":true,"lines":[]})");
    EXPECT_EQ(page.attentionTitle(), "Needs attention \u00B7 2");
    const auto &rows = page.attentionModel().rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].iconName, "inbox");
    // The divider sits between rows, so the last row has none.
    EXPECT_TRUE(rows[0].showsDivider);
    EXPECT_FALSE(rows[1].showsDivider);
    // The page hands out a new sheet that the caller owns; the smart pointer deletes it at the end
    // of the test.
    std::unique_ptr<QObject> sheet(page.newBudgetDraftSheet());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->property("state").value<BudgetDraftSheetModel::State>(), BudgetDraftSheetModel::State::Draft);
    page.openAttention(0);
    page.openAttention(1);
    // Two rows were opened and each spy counted one signal, so the draft row asks for its sheet
    // and does not also navigate to a section.
    ASSERT_EQ(sections.count(), 1);
    EXPECT_EQ(sections.at(0).at(0).toString(), "review");
    EXPECT_EQ(drafts.count(), 1);

    // Bank links that need the person come first and lead to the data section of Settings.
    QSignalSpy settings(&page, &DashboardPageModel::settingsRequested);
    page.setBrokenBankConnections(2);
    EXPECT_EQ(page.attentionTitle(), "Needs attention \u00B7 3");
    ASSERT_EQ(page.attentionModel().rows().size(), 3u);
    EXPECT_EQ(page.attentionModel().rows()[0].title, "2 bank connections need attention");
    EXPECT_EQ(page.attentionModel().rows()[0].iconName, "refresh-cw");
    page.openAttention(0);
    ASSERT_EQ(settings.count(), 1);
    EXPECT_EQ(settings.at(0), (QVariantList{"data", "root"}));
    // Going back to zero removes the row altogether, and the count returns from 3 to 2.
    page.setBrokenBankConnections(0);
    EXPECT_EQ(page.attentionTitle(), "Needs attention \u00B7 2");
}

TEST_F(PageModelTest, OneSecondAfterMidnightTheStoresCatchUp)
{
    fill();
    ASSERT_EQ(d.h.timers->pending().size(), 1u);
    // The clock stands at noon: 12 hours to midnight plus one second is 43,201 seconds, so the
    // timer fires when the new date has surely begun.
    EXPECT_EQ(d.h.timers->pending().front(), std::chrono::milliseconds((12 * 3600 + 1) * 1000));

    // The last day of March turns into April.
    d.h.now = FacadeHarness::day(2025, 4, 1);
    d.h.timers->fire();
    d.pump();
    EXPECT_EQ(page.month().monthLong, "April");
    EXPECT_FALSE(page.isLoaded()) << "the skeleton shows until April's summary arrives";
    EXPECT_EQ(d.h.live(kPageSummary)->args, R"({"month":"2025-04"})");
    EXPECT_EQ(d.h.live(kPageDaily)->args, R"({"month":"2025-04"})");
    EXPECT_TRUE(intel.dailySpend().empty()) << "March's points are not April's chart";
    EXPECT_EQ(d.h.timers->pending().size(), 1u) << "the next midnight is armed";

    // Hiding the page cancels the armed timer, so a hidden page does not wake at midnight.
    page.setShown(false);
    EXPECT_TRUE(d.h.timers->pending().empty());
}

TEST_F(PageModelTest, TheCountUpPlaysOncePerLaunch)
{
    // A second page over the same stores. It is never told that the count-up played, so it can
    // only know through state that the pages share.
    DashboardPageModel shownAgain(d.h.facade.get(), &summary, &intel, d.h.timers, d.clock());
    QSignalSpy played(&page, &DashboardPageModel::countUpPlayed);
    page.markCountUpPlayed();
    page.markCountUpPlayed();
    EXPECT_EQ(played.count(), 1);
    EXPECT_TRUE(shownAgain.hasPlayedCountUp()) << "a page shown again shows its figure at once";
}

TEST(DashboardPageFiguresTest, TopSavingsGoals)
{
    // Active is the default, so only the goal that tests the inactive case has to say so.
    const auto goal = [](const char *id, double current, double target, double percent, bool active = true) {
        SavingsGoal g;
        g.id = id;
        g.currentAmount = current;
        g.targetAmount = target;
        g.percentComplete = percent;
        g.isActive = active;
        return g;
    };
    const auto ids = [](const std::vector<SavingsGoal> &goals) {
        std::vector<std::string> out;
        for (const auto &g : goals)
            out.push_back(g.id);
        return out;
    };
    // Goals that are reached or inactive drop out, even at 90%. The rest rank by percentage and
    // are cut to three: d at 70, b at 50, then a, which ties with c at 10 and comes first as it
    // does in the input.
    const std::vector<SavingsGoal> goals = {goal("reached", 100, 100, 100), goal("inactive", 1, 100, 90, false), goal("a", 10, 100, 10),
                                            goal("b", 50, 100, 50), goal("c", 10, 100, 10), goal("d", 70, 100, 70)};
    EXPECT_EQ(ids(DashboardPageFigures::topSavingsGoals(goals)), (std::vector<std::string>{"d", "b", "a"}));
    EXPECT_EQ(ids(DashboardPageFigures::topSavingsGoals({goals[2], goals[4], goals[3]})), (std::vector<std::string>{"b", "a", "c"}));

    const auto category = [](const char *id, const char *name) {
        records::BudgetCategory c;
        c.id = id;
        c.name = name;
        return c;
    };
    records::BudgetTransaction split;
    split.category = category("c1", "Food");
    split.isCategorySplit = true;
    // The lines hold a repeated category and an id that no category has. The list of categories in
    // turn lacks c1 and has c2 twice.
    split.categoryLines = {{"c1", -5}, {"gone", -1}, {"c2", -3}, {"c1", -1}};
    const std::vector<records::BudgetCategory> categories = {category("c2", "Home"), category("c2", "Later")};
    // c1 gets its name from the transaction's own category, the unknown id is skipped, c2 takes
    // the first match, and the repeated c1 is named again rather than merged.
    EXPECT_EQ(DashboardPageFigures::transactionCategoryText(split, categories), "Food, Home, Food");
    // With no line that can be named, the text falls back to the transaction's own category
    // instead of being empty.
    split.categoryLines = {{"gone", -1}};
    EXPECT_EQ(DashboardPageFigures::transactionCategoryText(split, categories), "Food");
}

// The month's budgets as a categories store holds them.
class FakeCategoryBudgets : public categories::CategoryBudgets
{
public:
    // Loaded means that the list exists, even if empty. Setting docs alone tells no one; a test
    // must also emit budgetsChanged.
    bool isLoaded() const override { return docs.has_value(); }
    categories::BudgetLines budgetLines() const override { return lines; }
    const std::optional<std::vector<categories::CategoryBudgetDoc>> &budgets() const override { return docs; }
    void start() override { ++starts; }

    std::optional<std::vector<categories::CategoryBudgetDoc>> docs;
    categories::BudgetLines lines;
    int starts = 0;
};

TEST_F(PageModelTest, TheCategoriesStoreStandsForTheMonthsBudgets)
{
    fill();
    FakeCategoryBudgets store;
    page.setCategoryStore(&store);
    EXPECT_EQ(page.budgetUsedText(), "") << "the store has not loaded, whatever was handed over before";
    page.startStores();
    EXPECT_EQ(store.starts, 1);

    // Income is left out here as well, so only the 700 for food counts.
    store.docs = std::vector<categories::CategoryBudgetDoc>{{"b1", "food", std::nullopt, 700, records::Text("Expense")},
                                                            {"b2", "salary", std::nullopt, 5000, records::Text("Income")}};
    Q_EMIT store.budgetsChanged();
    EXPECT_EQ(page.budgetUsedText(), "of $700 used");
}

// Both list and error start unset, which stands for a store that has not answered. Tests fill the
// list and then emit seriesChanged by hand.
class FakeRecurringSeries : public recurring::RecurringSeriesList
{
public:
    const std::optional<std::vector<records::RecurringSeriesItem>> &series() const override { return list; }
    const std::optional<std::string> &loadErrorMessage() const override { return error; }
    void start() override { ++starts; }

    std::optional<std::vector<records::RecurringSeriesItem>> list;
    std::optional<std::string> error;
    int starts = 0;
};

TEST_F(PageModelTest, TheRecurringStoreStandsForTheStaleSeries)
{
    fill();
    const auto titles = [this] {
        std::vector<std::string> out;
        for (const auto &row : page.attentionModel().rows())
            out.push_back(row.title);
        return out;
    };
    DashboardPageModel::OtherStores other;
    other.recurringSeries = std::vector<RecurringSeriesItem>{{"Old gym", "missed", "2025-01-02", "2025-02-02"}};
    page.setOtherStores(other);
    EXPECT_EQ(titles(), std::vector<std::string>{"Old gym hasn't posted"});

    FakeRecurringSeries store;
    page.setRecurringStore(&store);
    EXPECT_TRUE(titles().empty()) << "the store has no list yet, whatever was handed over before";
    page.startStores();
    EXPECT_EQ(store.starts, 1);

    records::RecurringSeriesItem rent;
    rent.displayName = "Rent";
    rent.status = "confirmed";
    rent.lastSeenDate = "2025-02-01";
    rent.nextExpectedDate = "2025-03-01"; // before today, the 15th
    records::RecurringSeriesItem phone = rent;
    // Phone differs from rent only in being due today. A series counts as stale only when its
    // expected date is strictly before today, so just rent gets a row.
    phone.displayName = "Phone";
    phone.nextExpectedDate = "2025-03-15";
    store.list = std::vector{rent, phone};
    Q_EMIT store.seriesChanged();
    EXPECT_EQ(titles(), std::vector<std::string>{"Rent hasn't posted"});
}

} // namespace
} // namespace fenlark::dashboard::testing
