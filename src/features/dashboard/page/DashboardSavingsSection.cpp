/*
 * Turns the savings goals and their totals into finished texts and bar values. The path runs
 * through build: it keeps the active goals, asks the dashboard rules for the section's state, and
 * stops early unless that state is ready; then it fills the totals row and one row for each top
 * goal. Goals and totals can be present independently, and a null pointer for either has its own
 * loading display. Deadlines are counted from the time the caller passes in.
 */
#include "features/dashboard/page/DashboardSavingsSection.h"

#include "backend/records/PosixDateFormatter.h"
#include "features/dashboard/page/DashboardPageFigures.h"
#include "features/savings/exports/SavingsGoalColor.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace fenlark::dashboard::DashboardSavingsSection {

namespace {

std::string savingsMoney(double amount) { return ui::MoneyText::full(amount).toStdString(); }

// The backend sends 0 to 100; anything outside is drawn at the nearer end.
double shownPercent(double percent)
{
    // NaN must be caught first, because std::clamp would hand it back unchanged. Otherwise -5
    // becomes 0 and 130 becomes 100.
    if (std::isnan(percent))
        return 0;
    return std::clamp(percent, 0.0, 100.0);
}

} // namespace

std::string goalsReachedText(const SavingsGoalSummary *summary)
{
    if (!summary || summary->totalGoals < 1)
        return {};
    return QCoreApplication::translate("Dashboard", "%1/%2 reached").arg(summary->goalsReached).arg(summary->totalGoals).toStdString();
}

std::optional<long long> daysUntil(const std::optional<std::string> &day, TimePoint now)
{
    if (!day)
        return std::nullopt;
    const auto midnight = records::dayKeyFormatter().parse(*day);
    if (!midnight)
        return std::nullopt;
    const double seconds = std::chrono::duration<double>(*midnight - now).count();
    // Part of a day counts as a whole one: 36 hours ahead is 1.5 days and gives 2. Once the
    // midnight has passed the result is 0, whether by 12 hours or by 12 days.
    const double days = std::ceil(seconds / 86400.0);
    return days < 0 ? 0 : static_cast<long long>(days);
}

std::string goalSubtitle(const SavingsGoal &goal, TimePoint now)
{
    char percent[32];
    // Rounds to a whole number, so 39.6 reads "40". The value was clamped, so the longest text is
    // "100" and fits the buffer easily.
    std::snprintf(percent, sizeof percent, "%.0f", shownPercent(goal.percentComplete));
    const QString funded = QString::fromLatin1(percent);
    const auto days = daysUntil(goal.targetDate, now);
    if (!days)
        return QCoreApplication::translate("Dashboard", "%1% funded").arg(funded).toStdString();
    // daysUntil never returns less than 0, so this branch takes exactly the zero case.
    if (*days < 1)
        return QCoreApplication::translate("Dashboard", "%1% funded \u00B7 target date passed").arg(funded).toStdString();
    // The plural count is an int, so a very distant date is capped instead of overflowing in the
    // conversion.
    const int left = int(std::min<long long>(*days, INT_MAX));
    // translate replaces %n with the count itself and leaves %1 for arg to fill.
    return QCoreApplication::translate("Dashboard", "%1% funded \u00B7 %n day(s) left", nullptr, left).arg(funded).toStdString();
}

SavingsGoalRow goalRow(const SavingsGoal &goal, bool showsDivider, bool isSelected, TimePoint now)
{
    const std::string current = savingsMoney(goal.currentAmount);
    const std::string target = savingsMoney(goal.targetAmount);
    SavingsGoalRow row;
    row.id = goal.id;
    row.title = goal.name;
    row.subtitle = goalSubtitle(goal, now);
    row.isSelected = isSelected;
    // Passing all the texts to one arg call replaces the markers in a single pass, so a goal named
    // "%2" is shown as written; chained calls would substitute inside the name.
    row.accessibilityLabel = QCoreApplication::translate("Dashboard", "%1: %2 of %3. Open goal").arg(QString::fromStdString(goal.name), QString::fromStdString(current), QString::fromStdString(target)).toStdString();
    row.icon = goal.icon.value_or(std::string());
    // Without a usable colour the row's colour stays empty.
    if (const auto color = savings::savingsGoalColor(goal.color))
        row.color = color->name(QColor::HexRgb).toStdString();
    row.currentText = current;
    row.targetText = " / " + target;
    // The bar gets the raw amounts, so 3,500 saved towards 3,200 passes a value above the maximum,
    // while the subtitle's percentage stops at 100.
    row.barValue = goal.currentAmount;
    row.barMax = goal.targetAmount;
    row.barLabel = QCoreApplication::translate("Dashboard", "%1 goal").arg(QString::fromStdString(goal.name)).toStdString();
    row.barValueText = QCoreApplication::translate("Dashboard", "%1 of %2").arg(QString::fromStdString(current), QString::fromStdString(target)).toStdString();
    row.showsDivider = showsDivider;
    return row;
}

View build(const std::vector<SavingsGoal> *goals, const SavingsGoalSummary *summary, TimePoint now,
           const std::optional<std::string> &selectedGoalId)
{
    // Stays unset while the goals are not loaded, which the code below keeps apart from a loaded
    // list with no active goal in it.
    std::optional<std::vector<SavingsGoal>> active;
    if (goals) {
        active.emplace();
        std::copy_if(goals->begin(), goals->end(), std::back_inserter(*active), [](const SavingsGoal &g) { return g.isActive; });
    }
    View view;
    view.state = DashboardRules::savingsState(active ? &*active : nullptr, summary);
    view.reachedText = goalsReachedText(summary);
    // The reached text is already set here, so a view that is not ready still carries it.
    if (view.state.kind != DashboardRules::SavingsState::Kind::ready)
        return view;

    const auto top = active ? DashboardPageFigures::topSavingsGoals(*active) : std::vector<SavingsGoal>();
    // Missing totals show the loading row. Totals that count no goals match neither branch, so the
    // row keeps its starting kind, none.
    if (!summary) {
        view.totals.kind = Totals::Kind::loading;
        view.totals.showsDivider = true;
    } else if (summary->totalGoals >= 1) {
        view.totals.kind = Totals::Kind::ready;
        view.totals.subtitle = QCoreApplication::translate("Dashboard", "of %1 target").arg(QString::fromStdString(savingsMoney(summary->totalTarget))).toStdString();
        view.totals.savedText = savingsMoney(summary->totalSaved);
        view.totals.barValue = summary->totalSaved;
        view.totals.barMax = summary->totalTarget;
        view.totals.barValueText = QCoreApplication::translate("Dashboard", "%1 of %2")
                                       .arg(QString::fromStdString(savingsMoney(summary->totalSaved)), QString::fromStdString(savingsMoney(summary->totalTarget)))
                                       .toStdString();
        // The divider is drawn when something follows the row: goal rows, or the loading message
        // while the goals are missing.
        view.totals.showsDivider = !active || !top.empty();
    }
    if (!active) {
        view.goalsMessage = "Loading goals\u2026";
        return view;
    }
    // The last row gets no divider: with three goals, rows 0 and 1 have one and row 2 does not.
    for (std::size_t i = 0; i < top.size(); ++i)
        view.goals.push_back(goalRow(top[i], i + 1 < top.size(), selectedGoalId && *selectedGoalId == top[i].id, now));
    return view;
}

} // namespace fenlark::dashboard::DashboardSavingsSection
