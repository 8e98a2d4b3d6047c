/*
 * Words the sheet and its rows from plain records, keeping no state of its own. currentAmount
 * feeds both the row details and keptChange, which comparisonText puts into words. A null budgets
 * pointer travels through as an empty optional, whereas a loaded list without a match gives zero,
 * and the texts differ for the two. Counts held as doubles are clamped before they become
 * integers, because converting a value out of range is undefined in C++.
 */
#include "features/dashboard/budgetdraft/rules/BudgetDraftTexts.h"

#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <climits>
#include <cmath>

namespace fenlark::dashboard::BudgetDraftTexts {

namespace {

// The tolerance for cents: a current budget up to this size counts as none, and an amount this
// close to a whole dollar is written without cents.
constexpr double halfCent = 0.005;

// Text of nothing but spaces and tabs gives an empty string. Line breaks are not trimmed.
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
    return ui::MoneyText::wholeMagnitude(amount).toStdString();
}

std::string draftMoney(double amount)
{
    return ui::MoneyText::full(amount).toStdString();
}

} // namespace

std::string draftMonthLabel(const std::string &monthKey)
{
    const QDate month = ui::DateText::monthOfKey(monthKey);
    return month.isValid() ? ui::DateText::month(month).toStdString() : monthKey;
}

std::optional<double> currentAmount(const BudgetDraftLine &line, const std::vector<CurrentDraftBudget> *budgets)
{
    if (!budgets)
        return std::nullopt;
    // Stays 0 when no budget matches, which the row words as having no budget yet. Budgets of 100
    // and 50 for the same category and scope give 150.
    double sum = 0;
    for (const auto &budget : *budgets)
        if (budget.categoryId == line.categoryId && budget.scope.value_or("joint") == line.scope)
            sum += budget.amount;
    return sum;
}

std::optional<double> keptChange(const BudgetDraft &draft, const std::vector<CurrentDraftBudget> *budgets)
{
    if (!budgets)
        return std::nullopt;
    // With a proposed total of 500 and kept lines now at 200 and 180, the change is 120. The
    // dereference below relies on the null check above, since currentAmount is empty only for a
    // null pointer.
    double kept = 0;
    for (const auto &line : draft.lines)
        if (!line.isSkipped() && !line.isLumpy())
            kept += *currentAmount(line, budgets);
    return draft.proposedTotal - kept;
}

std::string comparisonText(const BudgetDraft &draft, const std::vector<CurrentDraftBudget> *budgets, bool loadFailed)
{
    // A failure is reported first, even if budgets from an earlier answer are still held.
    if (loadFailed)
        return QCoreApplication::translate("Dashboard", "Couldn't load current budgets").toStdString();
    const auto change = keptChange(draft, budgets);
    if (!change)
        return QCoreApplication::translate("Dashboard", "Checking current budgets\u2026").toStdString();
    // Differences that would round to zero dollars count as none: 0.4 reads as the same, 12 is
    // shown with its sign.
    if (std::fabs(*change) < 0.5)
        return QCoreApplication::translate("Dashboard", "Same as now").toStdString();
    return QCoreApplication::translate("Dashboard", "%1 vs. now").arg(ui::MoneyText::signedWhole(*change)).toStdString();
}

std::string basisText(const BudgetDraft &draft)
{
    // The longest observed period among the lines sets the wording: 3, 6 and a line without a
    // value give six months. Values that are not finite are passed over.
    double largest = 0;
    bool any = false;
    for (const auto &line : draft.lines)
        if (line.monthsObserved && std::isfinite(*line.monthsObserved)) {
            largest = any ? std::max(largest, *line.monthsObserved) : *line.monthsObserved;
            any = true;
        }
    // Fractions are cut, so 1.9 reads as last month and 0.8 falls to the recent spending text. The
    // bounds fit a 64-bit integer; the second clamp below is for the int that the plural form
    // takes.
    const auto months = std::int64_t(std::trunc(std::clamp(largest, -1e15, 1e15)));
    if (months == 1)
        return QCoreApplication::translate("Dashboard", "Based on last month").toStdString();
    if (months == 0)
        return QCoreApplication::translate("Dashboard", "Based on your recent spending").toStdString();
    const int n = int(std::clamp<std::int64_t>(months, INT_MIN, INT_MAX));
    return QCoreApplication::translate("Dashboard", "Based on your last %n month(s)", nullptr, n).toStdString();
}

std::string accessibilityLabel(const BudgetDraft &draft, const std::string &comparison)
{
    // Passing the four texts in one call fills the places in a single pass, so a percent sign and
    // digit inside one of them is not taken for a place.
    return QCoreApplication::translate("Dashboard", "Proposed budget for %1, %2. %3. %4.")
        .arg(QString::fromStdString(draftMonthLabel(draft.targetMonth)), QString::fromStdString(draftMoney(draft.proposedTotal)),
             QString::fromStdString(basisText(draft)), QString::fromStdString(comparison))
        .toStdString();
}

std::string countText(std::size_t lines)
{
    const int n = int(std::min<std::size_t>(lines, INT_MAX));
    return QCoreApplication::translate("Dashboard", "%n category(s)", nullptr, n).toStdString();
}

// Collects the parts that apply and joins them with dots: a personal line with a budget of 200 and
// a median of 180 reads "Personal · Now $200 · typical $180/mo". A lumpy line shows neither of
// those amounts, only its derived amount or the reserve text.
std::string lineDetailText(const BudgetDraftLine &line, std::optional<double> current)
{
    std::vector<std::string> parts;
    const bool personal = line.scope == "personal";
    if (personal)
        parts.push_back(QCoreApplication::translate("Dashboard", "Personal").toStdString());
    if (line.isLumpy()) {
        if (line.derivedAmount && *line.derivedAmount > 0)
            parts.push_back(QCoreApplication::translate("Dashboard", "Irregular \u00B7 ~%1 when it hits")
                                .arg(QString::fromStdString(wholeDollars(*line.derivedAmount)))
                                .toStdString());
        else
            parts.push_back(QCoreApplication::translate("Dashboard", "Irregular \u00B7 kept as a reserve").toStdString());
    } else {
        // Left out while the budgets are unknown, so a row does not claim there is no budget
        // before they load.
        if (current)
            parts.push_back(*current > halfCent
                                ? QCoreApplication::translate("Dashboard", "Now %1").arg(QString::fromStdString(wholeDollars(*current))).toStdString()
                                : QCoreApplication::translate("Dashboard", "No budget yet").toStdString());
        if (line.medianSpend)
            parts.push_back(QCoreApplication::translate("Dashboard", "typical %1/mo")
                                .arg(QString::fromStdString(wholeDollars(std::max(*line.medianSpend, 0.0))))
                                .toStdString());
    }
    // The reason is a last resort, used when no part beyond the scope was found. It is cut at the
    // first parenthesis: "Steady (6 months)" becomes "Steady".
    if (parts.empty() || (parts.size() == 1 && personal)) {
        const auto paren = line.reason.find('(');
        parts.push_back(paren == records::Text::npos ? line.reason.str() : trimmedSpacesAndTabs(line.reason.substr(0, paren)));
    }
    return joined(parts, " \u00B7 ");
}

std::string lineAmountText(const BudgetDraftLine &line)
{
    // The user's own amount wins over the proposal. 200.004 is written as whole dollars, 200.25
    // with its cents.
    const double amount = line.userEditedAmount.value_or(line.proposedAmount);
    if (std::fabs(amount - std::round(amount)) < halfCent)
        return wholeDollars(amount);
    return draftMoney(amount);
}

// Only skipped lines that are not lumpy are dimmed; a lumpy line keeps full opacity either way.
double lineOpacity(const BudgetDraftLine &line) { return line.isSkipped() && !line.isLumpy() ? 0.55 : 1.0; }

std::string appliedText(const BudgetDraftApplyResult &result)
{
    // The finite check comes first because clamp lets NaN through to the integer conversion. A
    // count of 4.9 becomes 4, and a negative one ends as 0 below.
    const double count = std::isfinite(result.appliedCount) ? std::trunc(std::clamp(result.appliedCount, -1e15, 1e15)) : 0;
    const auto whole = std::int64_t(count);
    const int n = int(std::clamp<std::int64_t>(whole, 0, INT_MAX));
    return QCoreApplication::translate("Dashboard", "%n category(s) budgeted at %1 for %2.", nullptr, n)
        .arg(QString::fromStdString(draftMoney(result.appliedTotal)), QString::fromStdString(draftMonthLabel(result.targetMonth)))
        .toStdString();
}

} // namespace fenlark::dashboard::BudgetDraftTexts
