/*
 * Turns the dashboard's budgets, summary, upcoming page, transactions and spending into totals,
 * texts and display rows. A null pointer stands for a value that has not arrived, and the totals
 * pass it on as an empty optional instead of a zero. The row builders keep the order of their
 * input; DashboardPageModel relies on that when it maps a chosen row index back to the item behind
 * it. Icons and tones leave here as names, so the mapping from rule results to names is kept in
 * one place.
 */
#include "features/dashboard/page/DashboardPageFigures.h"

#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace fenlark::dashboard::DashboardPageFigures {

namespace {

// Shared by the upcoming and the recent list. The divider is worked out from the capped count, so
// the fifth row has none even when more items follow.
constexpr std::size_t maxRows = 5;

// The limit is half a cent: 0.005 is positive, while 0.004, zero and negative amounts stay in ink.
std::string moneyTone(double amount) { return amount >= 0.005 ? "positive" : "ink"; }

} // namespace

// Sums the amounts whose type is not exactly "Income". Budgets of 500 (Expense), 3000 (Income) and
// 200 without a known type give 700, because an unknown type counts as spending.
std::optional<double> budgetTotal(const std::vector<BudgetDoc> *budgets, const std::vector<records::BudgetCategory> &categories)
{
    // No budgets yet is different from an empty list, which gives a total of 0.
    if (!budgets)
        return std::nullopt;
    // Keys and values are views into `categories`, so the map must not outlive this call. For a
    // repeated id the first category's type stays, as try_emplace does not overwrite.
    std::unordered_map<std::string_view, std::string_view> typeById;
    for (const auto &c : categories)
        typeById.try_emplace(c.id.view(), c.type.view());
    double total = 0;
    for (const auto &b : *budgets) {
        std::optional<std::string_view> type;
        // The type stored with the budget wins over the type of its category.
        if (b.categoryType) {
            type = *b.categoryType;
        } else if (const auto it = typeById.find(b.categoryId); it != typeById.end()) {
            type = it->second;
        }
        if (!type || *type != "Income")
            total += b.amount;
    }
    return total;
}

// Net expenses are preferred when the summary has them. Otherwise the gross total is used without
// its sign, so -250 and 250 both read as 250 spent.
std::optional<double> spentAmount(const DashboardSummary *summary)
{
    if (!summary)
        return std::nullopt;
    return summary->netExpenses ? *summary->netExpenses : std::fabs(summary->totalExpenses);
}

// Uses the same choice as spentAmount, so that spent and net agree: an income of 4000 with net
// expenses of 2500 gives 1500. Without net expenses the summary's own net change is taken.
std::optional<double> netAmount(const DashboardSummary *summary)
{
    if (!summary)
        return std::nullopt;
    return summary->netExpenses ? summary->totalIncome - *summary->netExpenses : summary->netChange;
}

// The short word beside the amount. A figure that is not ready or is safe has none, and
// amountParts of the page model passes that on to the amount's formatting.
std::optional<std::string> heroSuffix(const HeroFigure &figure)
{
    if (!figure.isReady || figure.state == HeroFigure::State::safe)
        return std::nullopt;
    return std::string(figure.state == HeroFigure::State::over ? "over" : "short");
}

// The first half says how the month stands, the second how many days remain. Until the figure is
// ready its state is not read and the line says that bills are being checked.
std::string heroStatusLine(const HeroFigure &figure, const DashMonth &month)
{
    std::string status = "checking bills still due";
    if (figure.isReady) {
        switch (figure.state) {
        case HeroFigure::State::over:
            status = "over budget";
            break;
        case HeroFigure::State::short_:
            status = "after upcoming bills";
            break;
        case HeroFigure::State::safe:
            status = "remaining";
            break;
        }
    }
    // Today is not counted: day 10 of 31 leaves 21, and the last day of the month leaves 0.
    const int left = month.daysInMonth - month.day;
    // translate() fills %n and picks the plural form from `left`; %1 remains for arg() to fill
    // afterwards.
    return QCoreApplication::translate("Dashboard", "%1 \u00B7 %n day(s) left", nullptr, left)
        .arg(QString::fromStdString(status))
        .toStdString();
}

// A full sentence in place of the amount and suffix. The amount is read only after the readiness
// check, since it has no meaning before.
std::string heroAccessibleLabel(const HeroFigure &figure)
{
    if (!figure.isReady)
        return QCoreApplication::translate("Dashboard", "Loading this month's budget").toStdString();
    const QString amount = ui::MoneyText::full(figure.amount);
    switch (figure.state) {
    case HeroFigure::State::over:
        return QCoreApplication::translate("Dashboard", "%1 over budget").arg(amount).toStdString();
    case HeroFigure::State::short_:
        return QCoreApplication::translate("Dashboard", "%1 short after upcoming bills").arg(amount).toStdString();
    // Leaves the switch for the return below, which also ends the function for a value outside the
    // enum.
    case HeroFigure::State::safe:
        break;
    }
    return QCoreApplication::translate("Dashboard", "%1 remaining").arg(amount).toStdString();
}

// The switch has no default, so a compiler can warn when a new icon has no name; the return after
// it covers values outside the enum.
std::string attentionIconName(DashboardRules::AttentionIcon icon)
{
    using I = DashboardRules::AttentionIcon;
    switch (icon) {
    case I::over:
        return "alert-triangle";
    case I::debt:
        return "clock";
    case I::stale:
        return "calendar-clock";
    case I::draft:
        return "sparkles";
    case I::review:
        return "inbox";
    case I::sync:
        return "refresh-cw";
    }
    return "inbox";
}

std::string toneName(ui::PageTone tone)
{
    switch (tone) {
    case ui::PageTone::Muted:
        return "muted";
    case ui::PageTone::Positive:
        return "positive";
    case ui::PageTone::Negative:
        return "negative";
    case ui::PageTone::Warning:
        return "warning";
    }
    return "muted";
}

// Makes one row per item without skipping any, so row i is item i. openAttention of the page model
// depends on this when it looks up the target.
std::vector<AttentionRow> attentionRows(const std::vector<DashboardRules::AttentionItem> &items)
{
    std::vector<AttentionRow> rows;
    rows.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto &item = items[i];
        rows.push_back({item.id, attentionIconName(item.icon), toneName(item.tone), item.title, item.subtitle, i + 1 < items.size()});
    }
    return rows;
}

// Takes the first five items in page order and does not sort them. An overdue item shows a fixed
// text in place of its day and turns subtitle and badge to warning, while the badge still carries
// the due date.
std::vector<UpcomingRow> upcomingRows(const records::UpcomingRecurringPage &page)
{
    std::vector<UpcomingRow> rows;
    const std::size_t count = std::min(page.items.size(), maxRows);
    for (std::size_t i = 0; i < count; ++i) {
        const auto &item = page.items[i];
        const std::string due = item.overdue ? QCoreApplication::translate("Dashboard", "Expected \u2014 not seen yet").toStdString()
                                             : DashboardRules::shortDayText(item.dueDate);
        std::string subtitle = due + " \u00B7 " + item.cadenceLabel;
        if (item.accountName)
            subtitle += " \u00B7 " + *item.accountName;
        const auto badge = DashboardRules::dateBadge(item.dueDate);
        // An inflow is made positive whatever its stored sign; any other direction is negated, so
        // an outflow of 40 becomes -40 and gets the ink tone.
        const double signedAmount = item.direction == "inflow" ? std::fabs(item.amount) : -item.amount;
        rows.push_back({item.seriesId, item.displayName, subtitle, item.overdue ? "warning" : "tertiary", badge.month,
                        badge.day.value_or(std::string()), item.overdue ? "warning" : "", ui::MoneyText::full(signedAmount).toStdString(),
                        moneyTone(signedAmount), i + 1 < count});
    }
    return rows;
}

// Written as a negated comparison so that a NaN total gives an empty text too, like zero, a
// negative total or no page.
std::string upcomingTotalText(const records::UpcomingRecurringPage *page)
{
    if (!page || !(page->totalOutflow > 0))
        return {};
    return QCoreApplication::translate("Dashboard", "%1 out \u00B7 30d").arg(ui::MoneyText::full(page->totalOutflow)).toStdString();
}

// For a split transaction the names of its lines are joined in line order, as in "Food, Home";
// otherwise the transaction's own category is named.
std::string transactionCategoryText(const records::BudgetTransaction &transaction, const std::vector<records::BudgetCategory> &categories)
{
    std::string joined;
    if (transaction.isCategorySplit && !transaction.categoryLines.empty()) {
        for (const auto &line : transaction.categoryLines) {
            const records::Text *name = nullptr;
            // The transaction's own category is tried first, so its name is found even when the
            // category list is empty.
            if (line.categoryId == transaction.category->id) {
                name = &transaction.category->name;
            } else {
                const auto it = std::find_if(categories.begin(), categories.end(),
                                             [&](const records::BudgetCategory &c) { return c.id == line.categoryId; });
                if (it != categories.end())
                    name = &it->name;
            }
            // A line whose category is unknown is left out rather than shown as an id. When that
            // empties the whole text, the return below falls back to the transaction's own
            // category.
            if (!name)
                continue;
            if (!joined.empty())
                joined += ", ";
            joined += name->view();
        }
    } else {
        joined = transaction.category->name;
    }
    return joined.empty() ? transaction.category->name.str() : joined;
}

// Shows the first five transactions in the order given. `now` decides how the day is worded.
std::vector<RecentRow> recentRows(const std::vector<records::BudgetTransaction> &transactions,
                                  const std::vector<records::BudgetCategory> &categories, std::chrono::system_clock::time_point now)
{
    std::vector<RecentRow> rows;
    const std::size_t count = std::min(transactions.size(), maxRows);
    for (std::size_t i = 0; i < count; ++i) {
        const auto &t = transactions[i];
        rows.push_back({t.id, t.description,
                        DashboardRules::dayLabel(t.date, now) + " \u00B7 " + transactionCategoryText(t, categories),
                        ui::MoneyText::full(t.amount).toStdString(), moneyTone(t.amount), i + 1 < count});
    }
    return rows;
}

// Builds one display row per spending row, in the same order. A row with a budget measures its bar
// against that budget; a row without one measures it against the largest spending.
std::vector<SpendingDisplayRow> spendingRows(const std::vector<DashboardRules::SpendingRow> &rows,
                                             const std::optional<std::string> &paceOutlier,
                                             const std::map<std::string, records::CategoryAnnualBill> &annualBills)
{
    std::vector<SpendingDisplayRow> out;
    // The first row is taken as the largest, so the rows must arrive with the highest actual
    // first.
    const double largest = rows.empty() ? 0 : rows.front().actual;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto &row = rows[i];
        // The outlier is matched by category name, not by id.
        const bool isOutlier = paceOutlier && *paceOutlier == row.categoryName;
        const auto bill = annualBills.find(row.categoryId);
        const bool overBudget = row.budgeted > 0 && row.actual > row.budgeted;
        const bool activeBill = bill != annualBills.end() && bill->second.lumpAmount > 0 && bill->second.hasActiveAccrual;
        // Overspending that a yearly bill explains is not an overrun. With a budget of 100 and a
        // bill of 500, an actual of 600 is covered (600 - 500 = 100), while 601 is over. The
        // earlier conditions also keep `bill` from being read when it is the end iterator.
        const bool covered = overBudget && activeBill && row.budgeted >= row.actual - bill->second.lumpAmount;
        const bool over = overBudget && !covered;
        const std::string actual = ui::MoneyText::full(row.actual).toStdString();
        SpendingDisplayRow display;
        display.id = row.categoryId;
        display.title = row.categoryName;
        display.icon = row.categoryIcon.value_or(std::string());
        display.color = row.categoryColor.value_or(std::string());
        display.actualText = actual;
        // The outlier warning takes precedence over the overrun's negative tone.
        display.amountTone = isOutlier ? "warning" : over ? "negative" : "ink";
        display.hasBudget = row.budgeted > 0;
        display.showsSetBudget = row.budgeted <= 0 && row.budgetable;
        display.barValue = row.actual;
        if (display.hasBudget) {
            const std::string budget = ui::MoneyText::wholeMagnitude(row.budgeted).toStdString();
            // The three texts go into one arg() call, which replaces the places in a single pass;
            // chained calls would also replace a "%2" that is part of a category's name.
            display.accessibilityLabel = QCoreApplication::translate("Dashboard", "%1: %2 of %3").arg(QString::fromStdString(row.categoryName), QString::fromStdString(actual), QString::fromStdString(budget)).toStdString();
            display.budgetText = " / " + budget;
            display.barMax = row.budgeted;
            display.barTone = covered ? "positive" : "";
            display.barLabel = QCoreApplication::translate("Dashboard", "%1 budget").arg(QString::fromStdString(row.categoryName)).toStdString();
            display.barValueText = QCoreApplication::translate("Dashboard", "%1 of %2").arg(QString::fromStdString(actual), QString::fromStdString(budget)).toStdString();
        } else {
            display.accessibilityLabel = QCoreApplication::translate("Dashboard", "%1: %2, no budget set").arg(QString::fromStdString(row.categoryName), QString::fromStdString(actual)).toStdString();
            display.barMax = largest;
            display.barTone = "muted";
            display.barLabel = QCoreApplication::translate("Dashboard", "%1 share of top spending").arg(QString::fromStdString(row.categoryName)).toStdString();
            display.barValueText = QCoreApplication::translate("Dashboard", "%1, no budget set").arg(QString::fromStdString(actual)).toStdString();
        }
        display.showsDivider = i + 1 < rows.size();
        out.push_back(std::move(display));
    }
    return out;
}

std::vector<SavingsGoal> topSavingsGoals(const std::vector<SavingsGoal> &goals)
{
    std::vector<SavingsGoal> out;
    for (const auto &g : goals)
        if (g.isActive && g.currentAmount < g.targetAmount)
            out.push_back(g);
    // The sort is stable, so goals with equal progress keep the order they came in.
    std::stable_sort(out.begin(), out.end(), [](const SavingsGoal &a, const SavingsGoal &b) { return a.percentComplete > b.percentComplete; });
    // Four or more are cut to three; shorter lists stay as they are.
    if (out.size() >= 4)
        out.resize(3);
    return out;
}

} // namespace fenlark::dashboard::DashboardPageFigures
