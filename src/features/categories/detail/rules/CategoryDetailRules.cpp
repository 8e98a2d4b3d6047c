/*
 * Turns a category's record, monthly trends and rollover summary into the figures, wording and
 * choices of its detail panel, keeping no state between calls. Month keys go through one parser
 * and one label helper, so an unreadable key is shown as it stands instead of failing. monthBudget
 * settles whether the month has a budget, amountLeft builds on it, and spendingSummary words an
 * amount left. For the chart, chartScaleMax takes in both the spending and the budget line, so
 * that barHeight and budgetLineRise can share one scale.
 */
#include "features/categories/detail/rules/CategoryDetailRules.h"

#include "backend/records/QtText.h"
#include "ui/DateText.h"
#include "ui/controls/AmountFieldLogic.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace fenlark::categories::detail {

namespace {

// Gives these free functions a tr() of their own. The context "CategoryDetail" is part of each
// text's lookup key, so changing it loses the existing translations.
struct DetailTr
{
    Q_DECLARE_TR_FUNCTIONS(CategoryDetail)
};

// Non-finite figures from the backend count as nothing.
double finite(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

QDate parseMonthKey(const std::string &key)
{
    return ui::DateText::monthOfKey(key);
}

// The zero-padded month makes text order equal calendar order, which effectiveMonthOptions relies
// on for sorting. An invalid date would give an empty key, so callers check first.
QString monthKeyOf(QDate date)
{
    return date.toString(u"yyyy-MM");
}

// The month of `key` in one of DateText's forms; a key that does not read, as it is.
QString label(const std::string &key, QString (*form)(const QDate &))
{
    const QDate date = parseMonthKey(key);
    return date.isValid() ? form(date) : QString::fromStdString(key);
}

} // namespace

// Returns a reference into one of the two arguments, not a copy: it must not outlive them, nor a
// change to `published` that moves its elements.
const records::BudgetCategory &currentCategory(const records::BudgetCategory &opened,
                                               const std::vector<records::BudgetCategory> &published)
{
    const auto found = std::find_if(published.begin(), published.end(), [&](const auto &c) { return c.id == opened.id; });
    return found != published.end() ? *found : opened;
}

std::optional<records::CategoryMonthlyTrend> selectedTrend(const std::optional<Trends> &trends, const std::string &month)
{
    if (!trends)
        return std::nullopt;
    const auto found = std::find_if(trends->begin(), trends->end(), [&](const auto &t) { return t.month == month; });
    return found != trends->end() ? std::optional(*found) : std::nullopt;
}

std::optional<double> amountLeft(const std::optional<Summary> &summary, const std::optional<records::CategoryMonthlyTrend> &trend)
{
    // Tested before the budget, so an effective rollover reports its balance even when the base
    // budget is 0, and the balance may be negative.
    if (summary && summary->policyEnabled && summary->isEffective)
        return finite(summary->closingBalance);
    if (!(monthBudget(summary, trend) > 0))
        return std::nullopt;
    // A trend with budget 150 and spending 180 gives -30, which spendingSummary words as 30 over
    // budget. With a budget from the summary but no trend, the result is 0, not none.
    return trend ? finite(trend->budget) - finite(trend->spent) : 0.0;
}

bool supportsBudget(const records::BudgetCategory &current, const std::vector<records::BudgetCategory> &published)
{
    // The type is matched with its exact capitals. An unset isSystem counts as not the system's.
    if (current.type != "Expense" || current.isSystem.value_or(false))
        return false;
    // An inactive child does not block the parent's budget, and an empty list blocks nothing.
    return std::none_of(published.begin(), published.end(),
                        [&](const auto &c) { return c.isActive && c.parentCategoryId && *c.parentCategoryId == current.id; });
}

double monthBudget(const std::optional<Summary> &summary, const std::optional<records::CategoryMonthlyTrend> &trend)
{
    // A loaded summary settles it even at 0; the trend is not consulted then.
    if (summary)
        return finite(summary->baseBudget);
    return trend ? finite(trend->budget) : 0.0;
}

double chartBudgetLineValue(const std::optional<Summary> &summary, const std::optional<records::CategoryMonthlyTrend> &trend,
                            const std::optional<Trends> &trends)
{
    if (summary) {
        // The check goes through finite, so the raw value returned below is known to be a finite
        // positive number.
        if (finite(summary->baseBudget) > 0)
            return summary->baseBudget;
    } else if (trend && finite(trend->budget) > 0) {
        return trend->budget;
    }
    // Also reached when a summary is present with no positive base budget. The walk runs from the
    // back, so the newest month must come last: budgets of 100, 120 and 0 give 120.
    if (trends)
        for (auto it = trends->rbegin(); it != trends->rend(); ++it)
            if (finite(it->budget) > 0)
                return it->budget;
    return 0;
}

double budgetAmountToSend(std::optional<double> draft)
{
    // Infinity and NaN clear the budget as well, so neither is ever sent as an amount.
    return draft && std::isfinite(*draft) && *draft > 0 ? *draft : 0.0;
}

std::vector<std::string> effectiveMonthOptions(const std::string &selectedMonth, const std::string &draft,
                                               const std::optional<std::string> &storedEffectiveMonth)
{
    // The set both sorts and removes duplicates, so a draft or stored month already within the
    // range appears once.
    std::set<std::string> keys;
    const QDate selected = parseMonthKey(selectedMonth);
    // Both ends are included, 36 months in all: "2025-03" gives "2023-04" to "2026-03". If the
    // selected month does not read, each pass inserts the same raw key and one entry remains.
    for (int offset = -23; offset <= 12; ++offset)
        keys.insert(selected.isValid() ? monthKeyOf(selected.addMonths(offset)).toStdString() : selectedMonth);
    // Inserted without a check, so an empty or unreadable draft becomes a choice too, placed by
    // its text.
    keys.insert(draft);
    if (storedEffectiveMonth)
        keys.insert(*storedEffectiveMonth);
    return {keys.begin(), keys.end()};
}

QString shortMonthLabel(const std::string &monthKey)
{
    return label(monthKey, ui::DateText::shortMonthName);
}

QString monthYearLabel(const std::string &monthKey)
{
    return label(monthKey, ui::DateText::month);
}

QString budgetSectionTitle(const std::optional<std::string> &pickedMonth)
{
    if (!pickedMonth)
        return DetailTr::tr("Budget");
    return DetailTr::tr("Budget (%1)").arg(label(*pickedMonth, ui::DateText::shortMonth));
}

QString budgetCaption(bool editing, bool hasBudget, const std::string &selectedMonth)
{
    // Editing is tested first, so the caption names the month and how to clear it whether or not a
    // budget exists yet.
    if (editing)
        return DetailTr::tr("Monthly budget for %1. Leave empty to clear it.").arg(label(selectedMonth, ui::DateText::shortMonth));
    return hasBudget ? DetailTr::tr("Monthly budget · Click to edit") : DetailTr::tr("Click to set a monthly budget");
}

BudgetAmountSpeech budgetAmountSpeech(bool hasBudget, const QString &amountText, const std::string &selectedMonth)
{
    return {hasBudget ? DetailTr::tr("Budget %1").arg(amountText) : DetailTr::tr("No budget set"),
            DetailTr::tr("Click to set the budget for %1").arg(shortMonthLabel(selectedMonth))};
}

std::optional<double> parseSignedAmountInput(QStringView text, const QLocale &locale)
{
    QStringView body = text.trimmed();
    bool negative = false;
    // The size check keeps a lone parenthesis from matching as both ends. "(12.50)" leaves "12.50"
    // and gives -12.5.
    if (body.size() >= 2 && body.front() == u'(' && body.back() == u')') {
        body = body.mid(1, body.size() - 2);
        // Accepts the typographic minus as well as the hyphen. One marker is taken off here; a
        // second one, as in "(-5)", is left for the amount field's parser to judge.
        negative = true;
    } else if (body.startsWith(u'-') || body.startsWith(u'\u2212')) {
        body = body.mid(1);
        negative = true;
    }
    const auto magnitude = ui::AmountFieldLogic::parse(body, locale);
    if (!magnitude)
        return std::nullopt;
    // Zero is returned without negation, so "-0" gives plain 0 and not a negative zero.
    return negative && *magnitude != 0 ? -*magnitude : *magnitude;
}

SpendingLines spendingSummary(bool trendsLoaded, const std::string &selectedMonth,
                              const std::optional<records::CategoryMonthlyTrend> &trend, std::optional<double> left,
                              const ui::MoneyFormatter &money)
{
    const QString monthName = shortMonthLabel(selectedMonth);
    // Before the trends load, `trend` and `left` are ignored: both lines carry a zero amount and
    // the flag tells the view not to present them as real figures.
    if (!trendsLoaded)
        return {DetailTr::tr("Spent in %1 %2").arg(monthName, ui::MoneyText::full(0, money)),
                DetailTr::tr("%1 left").arg(ui::MoneyText::full(0, money)), true};
    // Once loaded, a month missing from the trends counts as nothing spent.
    const double spent = trend ? finite(trend->spent) : 0.0;
    const QString spentLine = DetailTr::tr("Spent in %1 %2").arg(monthName, ui::MoneyText::full(spent, money));
    // Without a budget nothing is over it: the line says so, as the category list does.
    if (!left)
        return {spentLine, DetailTr::tr("No budget set"), false};
    // The wording carries the sign, so the amount is formatted without one: -3 reads as 3 over
    // budget. Exactly 0 reads as left, not over.
    const double amount = finite(*left);
    const QString magnitude = ui::MoneyText::full(std::abs(amount), money);
    return {spentLine, amount >= 0 ? DetailTr::tr("%1 left").arg(magnitude) : DetailTr::tr("%1 over budget").arg(magnitude), false};
}

std::vector<SummaryRow> rolloverSummaryRows(const Summary &summary, const ui::MoneyFormatter &money)
{
    // Only the plus is added here; a negative amount keeps whatever form the formatter gives it,
    // and zero gets no sign.
    const auto amount = [&](double value, bool isSigned) {
        value = finite(value);
        const QString text = ui::MoneyText::full(value, money);
        return isSigned && value > 0 ? QLatin1Char('+') + text : text;
    };
    // Each row is filled by position as label, emphasis, amount, so reordering SummaryRow's fields
    // means changing these rows too.
    return {{DetailTr::tr("Base budget"), false, amount(summary.baseBudget, false)},
            {DetailTr::tr("Rollover carry-in"), false, amount(summary.carryIn, true)},
            {DetailTr::tr("Available"), true, amount(summary.available, false)},
            {DetailTr::tr("Actual"), false, amount(summary.actualExpense, false)},
            {DetailTr::tr("Closing balance"), true, amount(summary.closingBalance, true)}};
}

QString rolloverStartsText(const std::string &effectiveMonth)
{
    return DetailTr::tr("Rollover starts %1.").arg(monthYearLabel(effectiveMonth));
}

std::optional<QString> renameToSend(const QString &draft, const std::string &storedName)
{
    const QString trimmed = draft.trimmed();
    // Only the draft is trimmed. A stored name with outer spaces therefore differs from its
    // trimmed form and is sent, as is a change of capitals alone.
    if (trimmed.isEmpty() || trimmed == QString::fromStdString(storedName))
        return std::nullopt;
    return trimmed;
}

std::optional<std::string> groupMoveToSend(const std::string &groupId, const records::BudgetCategory &current)
{
    // A category without a group has nothing to compare with, so a non-empty choice counts as a
    // move.
    if (groupId.empty() || (current.categoryGroupId && *current.categoryGroupId == groupId))
        return std::nullopt;
    return groupId;
}

QString colorPickerSelection(const std::optional<records::Text> &color)
{
    QString text = color ? QString::fromUtf8(color->data(), qsizetype(color->size())) : QString();
    // Loops because the mark may be repeated: "##3B82F6#" becomes "3B82F6". No stored colour gives
    // an empty text.
    while (text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('#')))
        text.chop(1);
    return text;
}

QString deletionMessage(const std::string &name, std::optional<double> transactionCount, const std::string &fallbackName)
{
    const QString category = QString::fromStdString(name);
    const QString fallback = QString::fromStdString(fallbackName);
    // An unknown count gets a text without a number, so the dialog never claims that nothing is
    // affected before the impact is known.
    if (!transactionCount || !std::isfinite(*transactionCount))
        return DetailTr::tr("Transactions using \"%1\" will be reassigned. The category is hidden, not erased \u2014 it can be "
                            "restored anytime.")
            .arg(category);
    // A count past what %n holds is no real one; it reads as the nearest it can.
    const int count = int(std::clamp(std::trunc(*transactionCount), double(std::numeric_limits<int>::min()),
                                     double(std::numeric_limits<int>::max())));
    // Tested after truncation: 0.6 counts as none, while 12.9 goes on as 12. The clamp before the
    // cast matters because converting an out-of-range double to int is undefined.
    if (count == 0)
        return DetailTr::tr("No transactions currently use \"%1\". The category is hidden, not erased \u2014 it can be restored "
                            "anytime.")
            .arg(category);
    // The count fills %n and picks the plural form. %1 is the receiving category here, but the
    // deleted one in the two texts above.
    return DetailTr::tr("%n transaction(s) will be reassigned to \"%1\". The category is hidden, not erased \u2014 it can be "
                        "restored anytime.",
                        nullptr, count)
        .arg(fallback);
}

double chartScaleMax(const Trends &data, double budgetLineValue)
{
    // Starting at 0 keeps months with negative spending from lowering the scale.
    double top = 0;
    for (const auto &month : data)
        top = std::max(top, finite(month.spent));
    top = std::max(top, finite(budgetLineValue));
    // Leaves a tenth of headroom: a top of 200 gives 220, so that bar fills about 145 of 160. With
    // no figures at all the result is still positive, so it can be divided by.
    return top > 0 ? top * 1.1 : 1.1;
}

double barHeight(double spent, double scale, double areaHeight)
{
    spent = finite(spent);
    // Zero or negative spending still draws a sliver, so the column stays visible. The negated
    // test also catches a scale that is NaN.
    if (spent <= 0 || !(scale > 0))
        return kMinimumBarHeight;
    // Capped at the full area and raised to the minimum: 1 on a scale of 220 would be about 0.7
    // high and becomes 2.
    return std::max(kMinimumBarHeight, areaHeight * std::min(spent / scale, 1.0));
}

BarTone barTone(double spent, double budget)
{
    spent = finite(spent);
    budget = finite(budget);
    if (spent == 0 && budget == 0)
        return BarTone::Empty;
    // Over must be tested before Near, since overspending also passes the 80% test. With a budget
    // of 100, 79 is Within, 80 and 100 are Near, and 101 is Over. Spending without a budget is
    // Within.
    if (budget > 0 && spent > budget)
        return BarTone::Over;
    if (budget > 0 && spent >= 0.8 * budget)
        return BarTone::Near;
    return BarTone::Within;
}

bool showsYearLabel(const Trends &data, std::size_t index)
{
    // The first column is labelled whenever there is data; an index past the end is not. This also
    // guards the read of the previous month below.
    if (index == 0 || index >= data.size())
        return index == 0 && !data.empty();
    // Compares the year part of neighbouring keys: "2025-01" after "2024-12" gets a label,
    // "2025-02" after "2025-01" does not.
    return data[index].month.substr(0, 4) != data[index - 1].month.substr(0, 4);
}

std::string jumpTarget(const Trends &data, const std::string &monthKey)
{
    // The key comes back although no column has it; jumpTargetIndex then finds no match and
    // returns none.
    if (data.empty())
        return monthKey;
    for (const auto &month : data)
        if (month.month == monthKey)
            return monthKey;
    // Takes the latest month not after the key, which needs ascending data: with "2025-01" and
    // "2025-03", the key "2025-02" lands on "2025-01". A key earlier than all the data falls
    // through to the last month.
    for (auto it = data.rbegin(); it != data.rend(); ++it)
        if (std::string(it->month) <= monthKey)
            return it->month;
    return data.back().month;
}

std::optional<std::size_t> jumpTargetIndex(const Trends &data, const std::string &monthKey)
{
    const std::string target = jumpTarget(data, monthKey);
    const auto found = std::find_if(data.begin(), data.end(), [&](const auto &m) { return m.month == target; });
    return found != data.end() ? std::optional(std::size_t(found - data.begin())) : std::nullopt;
}

double budgetLineRise(double value, double scale, double areaHeight, double labelHeight)
{
    // The line's row is as high as its pill: starting 10 below the label area's top puts the
    // pill's middle about level with the top of a bar of that amount.
    constexpr double kPillDrop = 10;
    value = finite(value);
    // A value of 100 on a scale of 200 takes half the area: 80 + 34 - 10 = 104 with the default
    // sizes. A value above the scale stops at the area's top.
    const double share = value > 0 && scale > 0 ? std::min(value / scale, 1.0) : 0.0;
    return areaHeight * share + labelHeight - kPillDrop;
}

QString barAccessibilityLabel(const records::CategoryMonthlyTrend &month, const ui::MoneyFormatter &money)
{
    // Named in full from the key, for a screen reader: the backend's own month name is English
    // whatever the reader's language.
    const QString name = ui::DateText::monthName(ui::DateText::monthOfKey(month.month.view()));
    // Both values go in through one arg call, so a percent sign inside the first is not taken for
    // a placeholder of the second.
    return DetailTr::tr("%1: %2").arg(name.isEmpty() ? records::qstr(month.monthName.view()) : name,
                                      ui::MoneyText::full(finite(month.spent), money));
}

} // namespace fenlark::categories::detail
