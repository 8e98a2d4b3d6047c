/*
 * Builds the wording for a proposed monthly budget: the month, the comparison with current
 * budgets, the basis of the proposal, each line's detail and amount, and the result after
 * applying. The functions keep no state and work from the draft and an optional list of current
 * budgets. A null list means the budgets aren't known yet, while an empty one means there are
 * none, and the texts differ accordingly. Numbers are clamped before they are converted to
 * integers.
 */
#include "features/dashboard/budgetdraft/BudgetDraftTexts.h"

#include "backend/records/PosixDateFormatter.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <climits>
#include <cmath>

namespace fenlark::dashboard::BudgetDraftTexts {

namespace {

constexpr double halfCent = 0.005;

std::string trimmedSpacesAndTabs(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string joined(const std::vector<std::string> &parts, const char *separator)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += parts[i];
    }
    return out;
}

// "$" and round(|x|) grouped in the user's locale, never a sign.
std::string wholeDollars(double amount)
{
    return ui::MoneyText::wholeMagnitude(amount, ui::MoneyText::appLocaleId()).toStdString();
}

std::string draftMoney(double amount)
{
    return ui::MoneyText::full(amount).toStdString();
}

} // namespace

// A key that can't be parsed is returned unchanged, so the caller still has something to show.
std::string draftMonthLabel(const std::string &monthKey)
{
    const auto date = records::monthKeyFormatter().parse(monthKey);
    if (!date)
        return monthKey;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(date->time_since_epoch()).count();
    const QDate day = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::systemTimeZone()).date();
    return QLocale().toString(day, QStringLiteral("MMMM yyyy")).toStdString();
}

// Sums every budget with the line's category and scope, so several entries add up; a budget
// without a scope counts as joint. No match gives 0, which is a known amount, unlike nullopt.
std::optional<double> currentAmount(const BudgetDraftLine &line, const std::vector<CurrentDraftBudget> *budgets)
{
    if (!budgets)
        return std::nullopt;
    double sum = 0;
    for (const auto &budget : *budgets)
        if (budget.categoryId == line.categoryId && budget.scope.value_or("joint") == line.scope)
            sum += budget.amount;
    return sum;
}

// Compares the proposed total with what the counted lines have today. Skipped and irregular lines
// are left out of today's side. With a proposed total of 500 and two counted lines now at 200 and
// 250, the change is +50.
std::optional<double> keptChange(const BudgetDraft &draft, const std::vector<CurrentDraftBudget> *budgets)
{
    if (!budgets)
        return std::nullopt;
    double kept = 0;
    for (const auto &line : draft.lines)
        if (!line.isSkipped() && !line.isLumpy())
            kept += *currentAmount(line, budgets);
    return draft.proposedTotal - kept;
}

std::string comparisonText(const BudgetDraft &draft, const std::vector<CurrentDraftBudget> *budgets, bool loadFailed)
{
    // Tested first, so a failed load is reported even if a list is passed along with it.
    if (loadFailed)
        return "Couldn't load current budgets";
    const auto change = keptChange(draft, budgets);
    if (!change)
        return "Checking current budgets\u2026";
    // Under half a dollar the change would round to zero whole dollars, so it is called the same.
    if (std::fabs(*change) < 0.5)
        return "Same as now";
    return ui::MoneyText::signedWhole(*change, ui::MoneyText::appLocaleId()).toStdString() + " vs. now";
}

std::string basisText(const BudgetDraft &draft)
{
    double largest = 0;
    bool any = false;
    for (const auto &line : draft.lines)
        if (line.monthsObserved && std::isfinite(*line.monthsObserved)) {
            // The first finite value replaces the initial 0 instead of being compared with it.
            // Lines without a finite month count are passed over.
            largest = any ? std::max(largest, *line.monthsObserved) : *line.monthsObserved;
            any = true;
        }
    // Fractions are cut, not rounded: 2.7 becomes 2 months, and 0.9 becomes 0, which reads as
    // recent spending, as does a draft with no observations. The clamp keeps the conversion within
    // the integer's range, where it would otherwise be undefined.
    const auto months = std::int64_t(std::trunc(std::clamp(largest, -1e15, 1e15)));
    if (months == 1)
        return "Based on last month";
    if (months == 0)
        return "Based on your recent spending";
    return "Based on your last " + std::to_string(months) + " months";
}

std::string accessibilityLabel(const BudgetDraft &draft, const std::string &comparison)
{
    return "Proposed budget for " + draftMonthLabel(draft.targetMonth) + ", " + draftMoney(draft.proposedTotal) + ". "
        + basisText(draft) + ". " + comparison + ".";
}

std::string countText(std::size_t lines)
{
    // Qt's plural form takes an int, so a larger size is capped instead of wrapping round.
    const int n = int(std::min<std::size_t>(lines, INT_MAX));
    return QCoreApplication::translate("Dashboard", "%n category(s)", nullptr, n).toStdString();
}

std::string lineDetailText(const BudgetDraftLine &line, std::optional<double> current)
{
    std::vector<std::string> parts;
    if (line.scope == "personal")
        parts.emplace_back("Personal");
    if (line.isLumpy()) {
        if (line.derivedAmount && *line.derivedAmount > 0)
            parts.push_back("Irregular \u00B7 ~" + wholeDollars(*line.derivedAmount) + " when it hits");
        else
            parts.emplace_back("Irregular \u00B7 kept as a reserve");
    } else {
        if (current)
            parts.push_back(*current > halfCent ? "Now " + wholeDollars(*current) : std::string("No budget yet"));
        if (line.medianSpend)
            parts.push_back("typical " + wholeDollars(std::max(*line.medianSpend, 0.0)) + "/mo");
    }
    // Reached by regular lines with neither a current amount nor a median, since an irregular line
    // has already added its own part. The reason is then cut at its first parenthesis: "Steady
    // spending (3 months)" gives "Steady spending".
    if (parts.empty() || (parts.size() == 1 && parts.front() == "Personal")) {
        const auto paren = line.reason.find('(');
        parts.push_back(paren == records::Text::npos ? line.reason.str() : trimmedSpacesAndTabs(line.reason.substr(0, paren)));
    }
    return joined(parts, " \u00B7 ");
}

std::string lineAmountText(const BudgetDraftLine &line)
{
    // An amount the user typed wins over the proposal, even when it is 0.
    const double amount = line.userEditedAmount.value_or(line.proposedAmount);
    // Cents appear only when they matter: 120.004 is shown in whole dollars, 120.5 in full.
    if (std::fabs(amount - std::round(amount)) < halfCent)
        return wholeDollars(amount);
    return draftMoney(amount);
}

// Dims a skipped line, except an irregular one, which stays fully opaque.
double lineOpacity(const BudgetDraftLine &line) { return line.isSkipped() && !line.isLumpy() ? 0.55 : 1.0; }

std::string appliedText(const BudgetDraftApplyResult &result)
{
    // NaN and infinities become 0 before the conversion, as clamping wouldn't remove a NaN. A
    // negative count then ends up as 0 in the plural number below.
    const double count = std::isfinite(result.appliedCount) ? std::trunc(std::clamp(result.appliedCount, -1e15, 1e15)) : 0;
    const auto whole = std::int64_t(count);
    const int n = int(std::clamp<std::int64_t>(whole, 0, INT_MAX));
    return QCoreApplication::translate("Dashboard", "%n category(s) budgeted at %1 for %2.", nullptr, n)
        .arg(QString::fromStdString(draftMoney(result.appliedTotal)), QString::fromStdString(draftMonthLabel(result.targetMonth)))
        .toStdString();
}

} // namespace fenlark::dashboard::BudgetDraftTexts
