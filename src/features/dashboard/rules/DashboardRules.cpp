/*
 * Turns records that are already loaded into what the dashboard shows: the headline figure, the
 * spending rows, the attention list, the debts and the chart's series. The functions keep no
 * changing state and get all they need as arguments. overBudgetLines and staleRecurring produce
 * the sorted lists that attentionItems takes, and it shows them in the order given. A null pointer
 * or empty optional means absent data and is kept apart from an empty list. Visible texts are
 * translated in the "Dashboard" context.
 */
#include "features/dashboard/rules/DashboardRules.h"

#include "backend/records/RecurringSeriesItem.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace fenlark::dashboard {

namespace {

// Rounds halves away from zero into a bounded whole number: a ratio beyond the range
// saturates instead of overflowing.
std::int64_t roundedWhole(double value)
{
    // NaN has to go first: std::clamp would pass it through, and converting it to an integer is
    // undefined.
    if (std::isnan(value))
        return 0;
    // Far inside the int64 range and still exact as a double, so the cast below can't overflow,
    // even for an infinite ratio.
    constexpr double limit = 1e15;
    return static_cast<std::int64_t>(std::round(std::clamp(value, -limit, limit)));
}

// A count as tr's plural number; a count beyond int is shown as the largest.
int countOf(std::int64_t n) { return int(std::clamp<std::int64_t>(n, 0, std::numeric_limits<int>::max())); }

} // namespace

namespace DashboardRules {

// Picks one of the headline states, in order: loading without a budget total or a spent figure,
// over when the spending has passed the budget, and otherwise safe or short after the month's
// remaining bills.
HeroFigure heroFigure(std::optional<double> budgetTotal, std::optional<double> spent, std::optional<double> net,
                         const std::vector<records::UpcomingRecurringItem> *upcoming, const std::string &monthEndKey)
{
    if (!budgetTotal || !spent)
        return HeroFigure::loading();
    // Refunds can make the spending negative; it then counts as 0 and does not enlarge the budget.
    const double s = std::max(*spent, 0.0);
    const double budget = *budgetTotal;
    // Checked before the upcoming list, so an overrun shows even while the bills are absent.
    // Budget 500 and spent 620 give over with 120; spent exactly 500 is not over.
    if (budget > 0 && s - budget > 0)
        return HeroFigure::ready(HeroFigure::State::over, s - budget);
    // An empty list is enough to go on and means no bills; a null one is not. Without a budget the
    // net figure has to be there, which is what makes the *net below valid.
    if (upcoming && (budget > 0 || net)) {
        double bills = 0;
        // Dates in "yyyy-MM-dd" form compare correctly as text. There is no lower bound, so bills
        // due earlier that are still in the list count too. The absolute value makes the sign of
        // the amount irrelevant.
        for (const auto &item : *upcoming)
            if (item.direction == "outflow" && item.dueDate <= monthEndKey)
                bills += std::fabs(item.amount);
        const double base = budget > 0 ? budget - s : *net;
        const double left = base - bills;
        // With budget 500, spent 300 and bills of 150, 50 is left and the state is safe; bills of
        // 250 leave -50, shown as short by 50. Exactly 0 is still safe.
        if (left >= 0)
            return HeroFigure::ready(HeroFigure::State::safe, left);
        return HeroFigure::ready(HeroFigure::State::short_, -left);
    }
    return HeroFigure::loading();
}

// Collects the category lines whose spending is above their budget, one per scope, with the
// largest overrun in money first. attentionItems relies on that order when it shows only the first
// ones.
std::vector<OverBudgetLine> overBudgetLines(const std::vector<records::BudgetCategory> &categories, const BudgetLines &lines,
                                            const std::map<std::string, records::CategoryAnnualBill> &annualBills)
{
    std::vector<OverBudgetLine> out;
    for (const auto &category : categories) {
        // This comparison is case-sensitive, unlike the one in spendingRows, which lowers the type
        // first.
        if (category.type != "Expense" || !category.isActive)
            continue;
        const auto bill = annualBills.find(category.id);
        // A reserve counts only with a positive lump amount and an active accrual; one without the
        // other doesn't excuse an overrun.
        const bool reserveCovers = bill != annualBills.end() && bill->second.lumpAmount > 0 && bill->second.hasActiveAccrual;
        for (const auto &scoped : scopedLines(category.id, lines)) {
            if (!scoped.line)
                continue;
            const double budgeted = scoped.line->budget;
            const double actual = scoped.line->spent;
            // Written as a negated condition so that NaN figures are skipped too. Lines without a
            // positive budget never get through, which keeps the later division by budgeted valid.
            if (!(budgeted > 0 && actual > budgeted))
                continue;
            // The overrun is excused if the budget covers what remains without the annual bill.
            // With budget 100 and a lump of 600, spending of 700 leaves 100 and is skipped, while
            // 750 leaves 150 and is listed.
            if (reserveCovers && budgeted >= actual - bill->second.lumpAmount)
                continue;
            out.push_back({category.id, category.name, scoped.scope, budgeted, actual});
        }
    }
    // Sorts by money, not by percentage: 80 over a budget of 1000 comes before 50 over a budget of
    // 20. Ties keep the order of the categories.
    std::stable_sort(out.begin(), out.end(), [](const OverBudgetLine &a, const OverBudgetLine &b) {
        return a.actual - a.budgeted > b.actual - b.budgeted;
    });
    return out;
}

// Merges the summary's rows with the budget breakdown into at most five rows, largest spending
// first. Expense categories known to the breakdown take their amounts from it; other rows keep the
// summary's amount and are not budgetable.
std::vector<SpendingRow> spendingRows(const std::vector<DashboardSummary::CategoryRow> &expensesByCategory,
                                      const std::vector<records::CategoryBudgetBreakdownItem> &breakdown, const BudgetLines &lines)
{
    struct Sums
    {
        // Points into the caller's breakdown, which isn't changed during this call; it must not be
        // kept beyond it.
        const records::CategoryBudgetBreakdownItem *first = nullptr;
        double budgeted = 0;
        double actual = 0;
    };
    std::unordered_map<std::string, Sums> byId;
    // The map has no stable order, so the ids are also kept in the order they first appear. That
    // makes ties in the final sort come out the same every time.
    std::vector<std::string> order;
    byId.reserve(breakdown.size());
    for (const auto &item : breakdown) {
        auto [it, inserted] = byId.try_emplace(item.categoryId);
        if (inserted) {
            it->second.first = &item;
            order.push_back(item.categoryId);
        }
        // A category can have several breakdown items, for instance one per scope; they add up
        // here, while name, colour, icon and type come from the first.
        it->second.budgeted += item.budgeted;
        it->second.actual += item.actual;
    }
    // The month's budget lines win over the breakdown as soon as either scope has one: joint 200
    // and personal 50 give 250, and a lone joint line gives 200. The breakdown's sum is used only
    // if neither exists.
    const auto budgetedOf = [&](const std::string &id) {
        const auto joint = lines.joint.find(id);
        const auto personal = lines.personal.find(id);
        if (joint != lines.joint.end() || personal != lines.personal.end())
            return (joint != lines.joint.end() ? joint->second.budget : 0.0)
                + (personal != lines.personal.end() ? personal->second.budget : 0.0);
        const auto it = byId.find(id);
        return it == byId.end() ? 0.0 : it->second.budgeted;
    };
    // False for a category the breakdown doesn't know. It therefore also guards budgetableRow,
    // whose byId.at would throw for an unknown id.
    const auto isExpense = [&](const std::string &id) {
        const auto it = byId.find(id);
        if (it == byId.end())
            return false;
        std::string type = it->second.first->categoryType;
        std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return type == "expense";
    };
    const auto budgetableRow = [&](const std::string &id, const DashboardSummary::CategoryRow *row) {
        const Sums &sums = byId.at(id);
        SpendingRow out;
        out.categoryId = id;
        out.categoryName = sums.first->categoryName;
        // The breakdown's colour comes first, then the summary row's; with no row, as in the
        // second pass below, it can stay empty. The icon follows the same rule.
        out.categoryColor = sums.first->categoryColor ? sums.first->categoryColor : (row ? row->color : std::nullopt);
        out.categoryIcon = sums.first->categoryIcon ? sums.first->categoryIcon : (row ? row->icon : std::nullopt);
        out.actual = sums.actual;
        out.budgeted = budgetedOf(id);
        out.budgetable = true;
        return out;
    };

    std::vector<SpendingRow> rows;
    std::unordered_map<std::string, bool> used;
    for (const auto &row : expensesByCategory) {
        // The first row of a category wins and later duplicates are dropped. The same map keeps
        // the second pass from adding a category again.
        if (!used.try_emplace(row.categoryId, true).second)
            continue;
        if (isExpense(row.categoryId)) {
            rows.push_back(budgetableRow(row.categoryId, &row));
            continue;
        }
        // Spending is negative in the summary, so -45 becomes 45. A positive amount becomes 0 and
        // is removed below.
        rows.push_back({row.categoryId, row.categoryName, row.color, row.icon, row.amount <= 0 ? -row.amount : 0.0, 0.0, false});
    }
    // Second pass: expense categories that appear in the breakdown but had no summary row.
    for (const auto &id : order)
        if (isExpense(id) && used.try_emplace(id, true).second)
            rows.push_back(budgetableRow(id, nullptr));
    // Removes rows with no spending, and NaN as well, which would otherwise break the ordering
    // that the sort needs.
    std::erase_if(rows, [](const SpendingRow &row) { return !(row.actual > 0); });
    std::stable_sort(rows.begin(), rows.end(), [](const SpendingRow &a, const SpendingRow &b) { return a.actual > b.actual; });
    // Six rows or more are cut to five; five or fewer stay whole. This has to follow the sort, so
    // that the smallest are the ones to go.
    if (rows.size() >= 6)
        rows.resize(5);
    return rows;
}

// Keeps the series that records::isStaleRecurring accepts for the given day, with the earliest
// expected date first. The dates compare as "yyyy-MM-dd" text.
std::vector<RecurringSeriesItem> staleRecurring(const std::vector<RecurringSeriesItem> &series, const std::string &today)
{
    std::vector<RecurringSeriesItem> out;
    for (const auto &item : series)
        if (records::isStaleRecurring(item.status, item.nextExpectedDate, item.hasLifecycle, today))
            out.push_back(item);
    std::stable_sort(out.begin(), out.end(), [](const RecurringSeriesItem &a, const RecurringSeriesItem &b) {
        return a.nextExpectedDate < b.nextExpectedDate;
    });
    return out;
}

// Tells whether a debt's payoff rests on absent or estimated figures: the rate or the minimum
// payment is listed as missing or estimated, or the payment is not above 0. Other field names in
// the lists don't matter.
bool debtNeedsInputs(const DebtItem &debt)
{
    // Stands in for an absent list so that both references bind without a copy; being static, it
    // outlives them.
    static const std::vector<std::string> none;
    const auto &missing = debt.missingFields ? *debt.missingFields : none;
    const auto &estimated = debt.estimatedFields ? *debt.estimatedFields : none;
    const auto has = [](const std::vector<std::string> &fields, const char *name) {
        return std::find(fields.begin(), fields.end(), name) != fields.end();
    };
    return has(missing, "interestRate") || has(estimated, "interestRate") || has(missing, "minimumPayment")
        || debt.minimumPayment <= 0 || has(estimated, "minimumPayment");
}

// Builds the attention list from top to bottom in the order of the blocks below: bank connections,
// budgets, debts, recurring, insights, draft. Each block adds nothing if its input is absent or
// empty, so the list itself can be empty.
std::vector<AttentionItem> attentionItems(const std::vector<OverBudgetLine> &overBudget, const std::vector<DebtItem> *debts,
                                          const std::vector<RecurringSeriesItem> &stale,
                                          const std::vector<DashboardInsight> &insights, const BudgetDraft *draft,
                                          int brokenBankConnections)
{
    using Kind = AttentionTarget::Kind;
    std::vector<AttentionItem> items;
    if (brokenBankConnections >= 1)
        items.push_back({"bank-sync", AttentionIcon::sync, ui::PageTone::Negative,
                         QCoreApplication::translate("Dashboard", "%n bank connection(s) need attention", nullptr,
                                                     countOf(brokenBankConnections))
                             .toStdString(),
                         QCoreApplication::translate("Dashboard", "Reconnect so new transactions keep syncing").toStdString(), AttentionTarget::of(Kind::settingsData)});

    // Up to three overruns are shown one by one. From four on, only the first two are, and one
    // summary item stands for the rest, so this block never adds more than three items: five
    // overruns give 2 + 1.
    const std::size_t shown = overBudget.size() >= 4 ? 2 : overBudget.size();
    for (std::size_t i = 0; i < shown; ++i) {
        const auto &line = overBudget[i];
        // The scope becomes part of the id, since one category can be over in both scopes and the
        // two items need different ids.
        std::string id = "over-" + line.categoryId;
        if (line.scope)
            id += "-" + *line.scope;
        const bool personal = line.scope == "personal";
        // Percent above the budget: 230 of 200 gives 15. An overrun of 200.50 on 200 is 0.25%,
        // rounds to 0 and gets the "less than 1%" wording instead of "0% over".
        const std::int64_t over = roundedWhole((line.actual - line.budgeted) / line.budgeted * 100.0);
        const QString name = QString::fromStdString(line.categoryName);
        const QString title = over <= 0
            ? (personal ? QCoreApplication::translate("Dashboard", "%1 (personal) is less than 1% over")
                        : QCoreApplication::translate("Dashboard", "%1 is less than 1% over"))
                  .arg(name)
            : (personal ? QCoreApplication::translate("Dashboard", "%1 (personal) is %2% over")
                        : QCoreApplication::translate("Dashboard", "%1 is %2% over"))
                  .arg(name)
                  .arg(over);
        items.push_back({std::move(id), AttentionIcon::over, ui::PageTone::Negative, title.toStdString(),
                         QCoreApplication::translate("Dashboard", "%1 of %2")
                             .arg(ui::MoneyText::full(line.actual), ui::MoneyText::full(line.budgeted))
                             .toStdString(),
                         AttentionTarget::category(line.categoryId)});
    }
    if (overBudget.size() > shown) {
        // At least 2 whenever this block runs, because it is reached only from four overruns on.
        const auto left = std::int64_t(overBudget.size() - shown);
        std::vector<std::string> names;
        for (std::size_t i = shown; i < overBudget.size(); ++i)
            names.push_back(overBudget[i].categoryName);
        items.push_back({"over-more", AttentionIcon::over, ui::PageTone::Negative,
                         QCoreApplication::translate("Dashboard", "%n more categories over budget", nullptr, countOf(left))
                             .toStdString(),
                         nameList(names, 3), AttentionTarget::of(Kind::categories)});
    }

    if (debts) {
        // Counts the debts, not the missing figures: one lacking both rate and payment counts
        // once.
        const auto m = std::int64_t(std::count_if(debts->begin(), debts->end(), debtNeedsInputs));
        if (m >= 1)
            items.push_back({"debt-inputs", AttentionIcon::debt, ui::PageTone::Warning, QCoreApplication::translate("Dashboard", "Debt payoff date is a guess").toStdString(),
                             QCoreApplication::translate("Dashboard", "%n debt(s) missing a real APR or payment", nullptr,
                                                         countOf(m))
                                 .toStdString(),
                             AttentionTarget::of(Kind::debt)});
    }

    if (!stale.empty()) {
        const auto r = std::int64_t(stale.size());
        // A single series is named with its dates; several are counted, with up to three names.
        if (r == 1) {
            const auto &s = stale.front();
            items.push_back({"recurring-stale", AttentionIcon::stale, ui::PageTone::Warning,
                             QCoreApplication::translate("Dashboard", "%1 hasn't posted")
                                 .arg(QString::fromStdString(s.displayName))
                                 .toStdString(),
                             QCoreApplication::translate("Dashboard", "Last seen %1 \u00B7 expected %2")
                                 .arg(QString::fromStdString(shortDayText(s.lastSeenDate)),
                                      QString::fromStdString(shortDayText(s.nextExpectedDate)))
                                 .toStdString(),
                             AttentionTarget::of(Kind::recurring)});
        } else {
            std::vector<std::string> names;
            for (const auto &s : stale)
                names.push_back(s.displayName);
            items.push_back({"recurring-stale", AttentionIcon::stale, ui::PageTone::Warning,
                             QCoreApplication::translate("Dashboard", "%n recurring date(s) are stale", nullptr, countOf(r))
                                 .toStdString(),
                             nameList(names, 3),
                             AttentionTarget::of(Kind::recurring)});
        }
    }

    // Only these three insights are shown, in this order and not in the order they arrive. Of
    // several with the same id the first is taken, and its title and body are used as they come.
    for (const char *insightId : {"anomalies", "review-backlog", "uncategorized"}) {
        const auto it = std::find_if(insights.begin(), insights.end(), [&](const DashboardInsight &i) { return i.id == insightId; });
        if (it == insights.end())
            continue;
        items.push_back({std::string("insight-") + insightId, AttentionIcon::review,
                         std::string_view(insightId) == "anomalies" ? ui::PageTone::Warning : ui::PageTone::Muted, it->title,
                         it->body, AttentionTarget::of(Kind::review)});
    }

    if (draft) {
        // Counts every line of the draft, including those the user has skipped.
        const auto p = std::int64_t(draft->lines.size());
        // An absent kind compares unequal, so such a draft gets the wording for a new budget.
        const bool adjustment = draft->kind == "adjustment";
        items.push_back({"budget-draft", AttentionIcon::draft, ui::PageTone::Muted,
                         adjustment ? QCoreApplication::translate("Dashboard", "Spending shifted \u2014 review suggested adjustments").toStdString()
                                    : QCoreApplication::translate("Dashboard", "We drafted your %1 budget")
                                          .arg(QString::fromStdString(monthText(draft->targetMonth)))
                                          .toStdString(),
                         adjustment ? QCoreApplication::translate("Dashboard", "%n budget(s) drifted from your recent spending",
                                                                  nullptr, countOf(p))
                                          .toStdString()
                                    : QCoreApplication::translate(
                                          "Dashboard", "%n proposed line(s) \u2014 review each before anything applies",
                                          nullptr, countOf(p))
                                          .toStdString(),
                         AttentionTarget::of(Kind::budgetDraft)});
    }
    return items;
}

// Gives the name of the category the pace insight is about. Without that insight, or if its name
// is absent or empty, the result is nullopt, so a returned name is never empty.
std::optional<std::string> paceOutlierCategory(const std::vector<DashboardInsight> &insights)
{
    const auto it = std::find_if(insights.begin(), insights.end(),
                                 [](const DashboardInsight &i) { return i.id == "category-pace-outlier"; });
    if (it == insights.end() || !it->categoryName || it->categoryName->empty())
        return std::nullopt;
    return it->categoryName->str();
}

// Decides what the savings part can show while the goals and their summary may arrive separately.
// Either one is enough for ready if it proves that goals exist, and the two flags tell which parts
// are there.
SavingsState savingsState(const std::vector<SavingsGoal> *goals, const SavingsGoalSummary *summary)
{
    const std::size_t g = goals ? goals->size() : 0;
    const bool hasTotals = summary && summary->totalGoals > 0;
    const SavingsState ready{SavingsState::Kind::ready, summary != nullptr, goals != nullptr};
    // Empty is claimed only when both have arrived and neither shows a goal. With one still
    // absent, the last return gives the default state instead, since the other may yet bring
    // goals.
    if (goals && summary)
        return g > 0 || hasTotals ? ready : SavingsState{SavingsState::Kind::empty, false, false};
    return g > 0 || hasTotals ? ready : SavingsState{};
}

// The three largest debts that still have a balance. Debts at 0 or in credit are left out, and
// equal balances keep their order. isActive isn't looked at.
std::vector<DebtItem> topDebts(const std::vector<DebtItem> &debts)
{
    std::vector<DebtItem> out;
    for (const auto &d : debts)
        if (d.currentBalance > 0)
            out.push_back(d);
    std::stable_sort(out.begin(), out.end(), [](const DebtItem &a, const DebtItem &b) { return a.currentBalance > b.currentBalance; });
    if (out.size() > 3)
        out.resize(3);
    return out;
}

// Uses the same rounding as the titles in attentionItems, so both show the same percentage: 230 of
// 200 is "15% over". It expects a budget above 0, as overBudgetLines delivers.
std::string overPercentText(double actual, double budgeted)
{
    const std::int64_t p = roundedWhole((actual - budgeted) / budgeted * 100.0);
    if (p <= 0)
        return QCoreApplication::translate("Dashboard", "less than 1% over").toStdString();
    return QCoreApplication::translate("Dashboard", "%1% over").arg(p).toStdString();
}

// Joins names with commas up to the cap and counts the rest: five names with a cap of 3 give "A,
// B, C +2 more". With no more names than the cap, the plain list comes back.
std::string nameList(const std::vector<std::string> &names, std::size_t cap)
{
    const std::size_t shown = std::min(names.size(), cap);
    std::string out;
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0)
            out += ", ";
        out += names[i];
    }
    if (names.size() > cap) {
        const int more = countOf(std::int64_t(names.size() - cap));
        // translate fills in %n before the names are inserted, so a name that contains "%n" stays
        // as it is.
        return QCoreApplication::translate("Dashboard", "%1 +%n more", nullptr, more).arg(QString::fromStdString(out)).toStdString();
    }
    return out;
}

// Words a day relative to the local date of `now`, which is passed in so that the result doesn't
// depend on a hidden clock. A key that is no valid day comes back unchanged.
std::string dayLabel(const std::string &dayKey, std::chrono::system_clock::time_point now)
{
    const QDate date = ui::DateText::dayOfKey(dayKey);
    if (!date.isValid())
        return dayKey;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return ui::DateText::dayInYear(date, QDateTime::fromMSecsSinceEpoch(ms).date()).toStdString();
}

std::string shortDayText(const std::string &dayKey)
{
    const QDate date = ui::DateText::dayOfKey(dayKey);
    // An unreadable or empty key is shown as it is, so an item's text is never lost.
    return date.isValid() ? ui::DateText::day(date).toStdString() : dayKey;
}

std::string monthText(const std::string &monthKey)
{
    const QDate month = ui::DateText::monthOfKey(monthKey);
    // The same fallback as for days: a key that can't be read as a month is returned as is.
    return month.isValid() ? ui::DateText::monthName(month).toStdString() : monthKey;
}

// Splits a day key into the badge's month and day. "2025-03-07" gives the short name of March in
// capitals and "7"; "2025-03" gives the month alone. Parts that can't be read stay at their
// defaults.
DateBadge dateBadge(const std::string &dayKey)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= dayKey.size()) {
        // At the last piece find returns npos, which min turns into the text's length; start then
        // passes the end and the loop stops. Empty pieces, as between two hyphens, are skipped.
        const std::size_t end = std::min(dayKey.find('-', start), dayKey.size());
        if (end > start)
            pieces.push_back(dayKey.substr(start, end - start));
        start = end + 1;
    }
    if (pieces.size() < 2)
        return {};
    const auto wholeNumber = [](const std::string &text) -> std::optional<long long> {
        // At most nine digits and nothing else, so std::stoll can neither throw nor overflow.
        if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
            return std::nullopt;
        return std::stoll(text);
    };
    DateBadge badge;
    // The range check keeps the QDate valid. Year 2000 and day 1 only carry the month number.
    if (const auto m = wholeNumber(pieces[1]); m && *m >= 1 && *m <= 12)
        badge.month = ui::DateText::shortMonthName(QDate(2000, int(*m), 1)).toUpper().toStdString();
    if (pieces.size() >= 3)
        if (const auto d = wholeNumber(pieces[2]); d && *d >= 1)
            badge.day = std::to_string(*d);
    // The day went through a number, so "07" has lost its leading zero.
    return badge;
}

} // namespace DashboardRules

// The share of the budget that is spent, in whole percent and not capped at 100: 150 of 200 gives
// 75, 240 gives 120. Without a positive budget it is 0, and so it is for negative spending.
std::int64_t heroPercentUsed(double spent, double budget)
{
    if (!(budget > 0))
        return 0;
    return roundedWhole(std::max(spent, 0.0) / budget * 100.0);
}

// Makes one running total for each day from 1 to lastDay, filling days without a point from the
// day before. The points should all be of one month, since only the day digits of their dates are
// read.
std::vector<std::pair<int, double>> burnDownSeries(const std::vector<DailySpendPoint> &points, int lastDay,
                                                   std::optional<double> liveSpend)
{
    std::vector<std::pair<int, double>> series;
    // The size below and series.back() at the end both need at least one day.
    if (lastDay < 1)
        return series;
    // All points or none: one point without a net figure switches the whole series to the gross
    // one, so that the line never mixes the two.
    const bool useNet = std::all_of(points.begin(), points.end(), [](const DailySpendPoint &p) { return p.netCumulative.has_value(); });
    // One slot more than there are days, so that a day is its own index; slot 0 stays unused.
    std::vector<std::optional<double>> byDay(std::size_t(lastDay) + 1);
    for (const auto &point : points) {
        if (point.date.size() < 2)
            continue;
        const std::string tail = point.date.substr(point.date.size() - 2);
        // Checked before std::stoi, which throws on text without digits; such a point is skipped.
        if (!std::all_of(tail.begin(), tail.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        const int day = std::stoi(tail);
        // Points after lastDay are ignored, and of two points for the same day the later one in
        // the list wins.
        if (day >= 1 && day <= lastDay)
            byDay[std::size_t(day)] = useNet ? *point.netCumulative : point.cumulative;
    }
    series.reserve(std::size_t(lastDay));
    double carried = 0;
    // With totals of 10 on day 2 and 35 on day 4, five days come out as 0, 10, 10, 35, 35.
    // Negative totals are drawn as 0, while carried keeps the real value.
    for (int day = 1; day <= lastDay; ++day) {
        if (byDay[std::size_t(day)])
            carried = *byDay[std::size_t(day)];
        series.emplace_back(day, std::max(carried, 0.0));
    }
    // The live figure replaces the last day's total, so the line ends at the current spending. It
    // is held at 0 or more and rounded to cents: 12.346 becomes 12.35. A value that isn't finite
    // is ignored.
    if (liveSpend && std::isfinite(*liveSpend))
        series.back().second = std::round(std::max(*liveSpend, 0.0) * 100.0) / 100.0;
    return series;
}

} // namespace fenlark::dashboard
