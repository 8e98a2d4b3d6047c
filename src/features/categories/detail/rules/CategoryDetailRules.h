#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "backend/records/CategoryMonthlyTrend.h"

#include "ui/MoneyText.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <vector>

// What the category panel's sections read of one another: the month's trend, budget and amount
// left, whether the category takes a budget, the chart's scale, colours and jump target, and the
// budget editor's texts and month choices. Pure, so each is tested on its own.
namespace fenlark::categories::detail {

using Trends = std::vector<records::CategoryMonthlyTrend>;
using Summary = records::BudgetRolloverMonthlySummary;

// The category as the household last published it, else as the panel was opened with it.
const records::BudgetCategory &currentCategory(const records::BudgetCategory &opened,
                                               const std::vector<records::BudgetCategory> &published);

// The trend of `month` (the picked month, else the current one); none before the trends load.
std::optional<records::CategoryMonthlyTrend> selectedTrend(const std::optional<Trends> &trends, const std::string &month);

// An effective carry-over's closing balance, else the month's budget less its spending; none
// when the month has no budget (nothing can be left of it, or gone over it).
std::optional<double> amountLeft(const std::optional<Summary> &summary, const std::optional<records::CategoryMonthlyTrend> &trend);

// Expense categories that are not the system's and have no active child category.
bool supportsBudget(const records::BudgetCategory &current, const std::vector<records::BudgetCategory> &published);

// The budget shown for the month: a loaded summary's base budget, whatever its policy, else
// the month's trend budget, else 0. The month has a budget when this is above 0.
double monthBudget(const std::optional<Summary> &summary, const std::optional<records::CategoryMonthlyTrend> &trend);

// The chart's budget line: the summary's base budget, else the month's, else the latest
// positive budget of the trends, else 0.
double chartBudgetLineValue(const std::optional<Summary> &summary, const std::optional<records::CategoryMonthlyTrend> &trend,
                            const std::optional<Trends> &trends);

// What Save sends for the field: an empty, zero or negative amount clears the budget.
double budgetAmountToSend(std::optional<double> draft);

// The carry-over's first-month choices: 23 months before `selectedMonth` to 12 after, with the
// draft and the stored month always offered, ascending.
std::vector<std::string> effectiveMonthOptions(const std::string &selectedMonth, const std::string &draft,
                                               const std::optional<std::string> &storedEffectiveMonth);

// "Mar" and "March 2025" for "2025-03"; a key that does not parse comes back unchanged.
QString shortMonthLabel(const std::string &monthKey);
QString monthYearLabel(const std::string &monthKey);

// "Budget", or "Budget (Mar 2025)" once a month is picked in the chart.
QString budgetSectionTitle(const std::optional<std::string> &pickedMonth);
QString budgetCaption(bool editing, bool hasBudget, const std::string &selectedMonth);
// The budget amount button as it is spoken: "Budget $150.00" or "No budget set", and what a
// click on it does for the month.
struct BudgetAmountSpeech
{
    QString label;
    QString hint;
};
BudgetAmountSpeech budgetAmountSpeech(bool hasBudget, const QString &amountText, const std::string &selectedMonth);
// The opening balance as typed: the amount field's reading, negative behind a leading minus sign
// or inside parentheses (as negative amounts are shown); none when it does not read.
std::optional<double> parseSignedAmountInput(QStringView text, const QLocale &locale = QLocale());

// The two lines under the header: "Spent in Mar $12.00" and "$3.00 left" or "$3.00 over
// budget"; placeholders until the first trends arrive.
struct SpendingLines
{
    QString spent;
    QString left;
    bool placeholder = false;
};
SpendingLines spendingSummary(bool trendsLoaded, const std::string &selectedMonth,
                              const std::optional<records::CategoryMonthlyTrend> &trend, std::optional<double> left,
                              const ui::MoneyFormatter &money = ui::MoneyText::sharedFormatter());

// An effective carry-over's five figure rows; signed rows show a plus before a positive amount.
struct SummaryRow
{
    QString label;
    bool emphasized = false;
    QString amount;
};
std::vector<SummaryRow> rolloverSummaryRows(const Summary &summary,
                                            const ui::MoneyFormatter &money = ui::MoneyText::sharedFormatter());
// "Rollover starts July 2025." for a carry-over not yet in effect.
QString rolloverStartsText(const std::string &effectiveMonth);

// What a finished rename sends: the draft trimmed, unless blank or the stored name.
std::optional<QString> renameToSend(const QString &draft, const std::string &storedName);
// The group a move sends: none for no choice or the group the category is in.
std::optional<std::string> groupMoveToSend(const std::string &groupId, const records::BudgetCategory &current);
// The stored colour as the colour picker reads it: "#" taken off both ends.
QString colorPickerSelection(const std::optional<records::Text> &color);

// The deletion's confirmation: how many transactions move to which category, once the impact
// is known (`transactionCount` is read by its whole part), then that the category is only hidden.
QString deletionMessage(const std::string &name, std::optional<double> transactionCount, const std::string &fallbackName);

// The chart: its top value, a bar's height, a month's tone, the year labels and where the jump
// to the current month lands.
inline constexpr double kBarAreaHeight = 160;
inline constexpr double kMinimumBarHeight = 2;
// The month and year labels under the bars.
inline constexpr double kChartLabelHeight = 34;
enum class BarTone { Empty, Over, Near, Within };
double chartScaleMax(const Trends &data, double budgetLineValue);
double barHeight(double spent, double scale, double areaHeight = kBarAreaHeight);
BarTone barTone(double spent, double budget);
bool showsYearLabel(const Trends &data, std::size_t index);
std::string jumpTarget(const Trends &data, const std::string &monthKey);
// Where the jump lands among `data`; none for no data.
std::optional<std::size_t> jumpTargetIndex(const Trends &data, const std::string &monthKey);
// How far the budget line sits above the chart's bottom edge: its pill's middle about level
// with the top of a bar of that amount.
double budgetLineRise(double value, double scale, double areaHeight = kBarAreaHeight, double labelHeight = kChartLabelHeight);
// "March: $12.00", what a column reads out.
QString barAccessibilityLabel(const records::CategoryMonthlyTrend &month,
                              const ui::MoneyFormatter &money = ui::MoneyText::sharedFormatter());

} // namespace fenlark::categories::detail
