/*
 * Times the figures behind one dashboard redraw, then the burn-down series and the transactions'
 * category texts on their own. Each benchmark builds a const Year before its timed loop, so
 * generating the data is not measured. In the redraw, transactions are summed per category into a
 * summary, DashboardRules turns that and the budget lines into figures, and DashboardPageFigures
 * turns most of those into rows.
 */
#include "features/dashboard/page/DashboardPageFigures.h"
#include "features/dashboard/rules/DashboardRules.h"

#include <benchmark/benchmark.h>

#include <QDate>

#include <random>

using namespace fenlark;
using namespace fenlark::dashboard;

namespace {

// A household's year: a daily point per day, 2,000 transactions over 40 categories, the
// month's budget lines, insights, upcoming bills and a draft.
struct Year
{
    std::vector<DailySpendPoint> points;
    std::vector<records::BudgetTransaction> transactions;
    std::vector<records::BudgetCategory> categories;
    std::vector<records::CategoryBudgetBreakdownItem> breakdown;
    DashboardRules::BudgetLines lines;
    std::map<std::string, records::CategoryAnnualBill> bills;
    std::vector<DashboardInsight> insights;
    records::UpcomingRecurringPage upcoming;
    BudgetDraft draft;

    Year()
    {
        // The fixed seed repeats the same amounts on every run with one standard library. Points
        // and transactions draw from the same generator, so an extra draw in the first loop shifts
        // all the transaction amounts.
        std::mt19937_64 dice(7);
        std::uniform_real_distribution<double> amount(5, 250);
        double cumulative = 0;
        const QDate first(2025, 1, 1);
        for (int i = 0; i < 365; ++i) {
            const double spent = amount(dice);
            // The running total starts again on the first of each month: 1 February holds that
            // day's spending alone.
            cumulative = first.addDays(i).day() == 1 ? spent : cumulative + spent;
            points.push_back({first.addDays(i).toString(QStringLiteral("yyyy-MM-dd")).toStdString(), spent, cumulative, cumulative - 3});
        }
        for (int c = 0; c < 40; ++c) {
            records::BudgetCategory category;
            category.id = "cat_" + std::to_string(c);
            category.name = "Category " + std::to_string(c);
            // The first four categories are Income. Code below relies on that by starting at index
            // 4 to reach the 36 Expense ones.
            category.type = c < 4 ? "Income" : "Expense";
            category.isActive = true;
            categories.push_back(category);
        }
        for (int t = 0; t < 2000; ++t) {
            records::BudgetTransaction txn;
            txn.id = "txn_" + std::to_string(t);
            txn.description = "Merchant " + std::to_string(t % 97);
            txn.amount = -amount(dice);
            // Dates come from the points, which must be filled first. 2,000 transactions go round
            // the year five times with 175 left over, so the first 175 days have six each and the
            // rest five. They are not in date order as a whole.
            txn.date = points[std::size_t(t % 365)].date;
            txn.category = categories[std::size_t(4 + t % 36)];
            // Every eleventh transaction is split, 182 in all. Its halves add up to the full
            // amount, and the second category lies five places on, wrapping within the Expense
            // ones, so the two always differ: t = 33 gives cat_37 and cat_6.
            if (t % 11 == 0) {
                txn.isCategorySplit = true;
                txn.categoryLines = {{txn.category->id, txn.amount / 2}, {categories[std::size_t(4 + (t + 5) % 36)].id, txn.amount / 2}};
            }
            transactions.push_back(std::move(txn));
        }
        for (int c = 4; c < 40; ++c) {
            const auto &id = categories[std::size_t(c)].id;
            // The last value overtakes the first from c = 6: both are 150 at c = 5, then 162
            // against 160. The lines therefore fall on both sides of that mark.
            lines.joint[id] = {100.0 + c * 10, 100.0 + c * 10, 0, 90.0 + c * 12};
            // Each Expense category has an entry, but only the seven multiples of 5 carry 50; the
            // flag is set for 10, 20 and 30.
            bills[id] = {id, c % 5 == 0 ? 50.0 : 0.0, c % 10 == 0};
        }
        insights = {{"anomalies", "k", "warn", "Odd", "Check", {}, {}, {}}, {"review-backlog", "k", "info", "12 to review", "Go", {}, {}, {}}};
        // Days run from 10 to 21, on both sides of the 15 March used below. Starting under 10
        // would lose the two-digit day that the date text needs.
        for (int i = 0; i < 12; ++i)
            upcoming.items.push_back({"s" + std::to_string(i), "Bill", "bill", "outflow", 40.0 + i, "2025-03-" + std::to_string(10 + i),
                                      "Monthly", std::nullopt, false});
        draft.targetMonth = "2025-04";
        draft.lines.resize(20);
    }
};

// Everything the page derives on one redraw, from the month's summary rows built out of the
// transactions to the rows of every section.
void BM_DashboardDerivedFigures(benchmark::State &state)
{
    const Year year;
    const auto month = DashMonth::from(QDate(2025, 3, 15));
    for (auto _ : state) {
        // The month's spending per category, as the summary carries it.
        std::unordered_map<std::string, double> spent;
        // 186 transactions match: March is days 59 to 89 of the year, with six each. A split one
        // counts in full under its main category, and the sums are negative because the amounts
        // are.
        for (const auto &t : year.transactions)
            if (t.date.view().compare(0, 7, "2025-03") == 0)
                spent[t.category->id] += t.amount;
        DashboardSummary summary;
        // Walking the categories instead of the hash map gives the summary a fixed order. Those
        // without spending drop out, here the four Income ones.
        for (const auto &c : year.categories)
            if (const auto it = spent.find(c.id); it != spent.end())
                summary.expensesByCategory.push_back({c.id, c.name, it->second, std::nullopt, std::nullopt});
        std::vector<records::CategoryBudgetBreakdownItem> breakdown;
        for (const auto &[id, line] : year.lines.joint) {
            records::CategoryBudgetBreakdownItem item;
            item.categoryId = id;
            item.categoryName = id;
            item.categoryType = "expense";
            item.budgeted = line.budget;
            item.actual = line.spent;
            breakdown.push_back(std::move(item));
        }

        const auto hero = DashboardRules::heroFigure(3000.0, 1800.0, 2500.0, &year.upcoming.items, month.monthEndKey);
        // Order matters from here: these lines feed attentionItems, and the results of both rule
        // calls feed the page rows further down.
        const auto over = DashboardRules::overBudgetLines(year.categories, year.lines, year.bills);
        const auto attention = DashboardRules::attentionItems(over, nullptr, {}, year.insights, &year.draft, 1);
        const auto rows = DashboardRules::spendingRows(summary.expensesByCategory, breakdown, year.lines);
        const auto series = burnDownSeries(year.points, month.day, 1800.0);
        const auto attentionRows = DashboardPageFigures::attentionRows(attention);
        const auto spendingRows = DashboardPageFigures::spendingRows(rows, std::nullopt, year.bills);
        const auto recent = DashboardPageFigures::recentRows(year.transactions, year.categories, {});
        const auto upcoming = DashboardPageFigures::upcomingRows(year.upcoming);
        benchmark::DoNotOptimize(hero);
        // Handing over the data pointers keeps the compiler from discarding vectors that nothing
        // else reads.
        benchmark::DoNotOptimize(attentionRows.data());
        benchmark::DoNotOptimize(spendingRows.data());
        benchmark::DoNotOptimize(series.data());
        benchmark::DoNotOptimize(recent.data());
        benchmark::DoNotOptimize(upcoming.data());
    }
}
BENCHMARK(BM_DashboardDerivedFigures)->Unit(benchmark::kMicrosecond);

// The chart's series from a year of points: the points of other months fall outside the days.
void BM_BurnDownSeriesFromAYear(benchmark::State &state)
{
    const Year year;
    for (auto _ : state) {
        auto series = burnDownSeries(year.points, 31, 1234.5);
        benchmark::DoNotOptimize(series.data());
    }
}
BENCHMARK(BM_BurnDownSeriesFromAYear)->Unit(benchmark::kMicrosecond);

// The category text of every one of the 2,000 transactions (split ones name each line).
void BM_TransactionCategoryTexts(benchmark::State &state)
{
    const Year year;
    for (auto _ : state)
        for (const auto &t : year.transactions)
            benchmark::DoNotOptimize(DashboardPageFigures::transactionCategoryText(t, year.categories));
}
// One iteration covers all 2,000 transactions, so divide the reported time by 2,000 for a single
// text.
BENCHMARK(BM_TransactionCategoryTexts)->Unit(benchmark::kMicrosecond);

} // namespace
