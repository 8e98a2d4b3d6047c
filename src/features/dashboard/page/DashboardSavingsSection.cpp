#include "features/dashboard/page/DashboardSavingsSection.h"

#include "backend/records/PosixDateFormatter.h"
#include "features/dashboard/page/DashboardPageFigures.h"
#include "features/savings/exports/SavingsGoalColor.h"
#include "ui/MoneyText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace fenlark::dashboard::DashboardSavingsSection {

namespace {

std::string savingsMoney(double amount) { return ui::MoneyText::full(amount).toStdString(); }

// The backend sends 0 to 100; anything outside is drawn at the nearer end.
double shownPercent(double percent)
{
    if (std::isnan(percent))
        return 0;
    return std::clamp(percent, 0.0, 100.0);
}

} // namespace

std::string goalsReachedText(const SavingsGoalSummary *summary)
{
    if (!summary || summary->totalGoals < 1)
        return {};
    return std::to_string(summary->goalsReached) + "/" + std::to_string(summary->totalGoals) + " reached";
}

std::optional<long long> daysUntil(const std::optional<std::string> &day, TimePoint now)
{
    if (!day)
        return std::nullopt;
    const auto midnight = records::dayKeyFormatter().parse(*day);
    if (!midnight)
        return std::nullopt;
    const double seconds = std::chrono::duration<double>(*midnight - now).count();
    const double days = std::ceil(seconds / 86400.0);
    return days < 0 ? 0 : static_cast<long long>(days);
}

std::string goalSubtitle(const SavingsGoal &goal, TimePoint now)
{
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.0f", shownPercent(goal.percentComplete));
    std::string text = std::string(percent) + "% funded";
    if (const auto days = daysUntil(goal.targetDate, now)) {
        if (*days < 1)
            text += " \u00B7 target date passed";
        else
            text += " \u00B7 " + std::to_string(*days) + " days left";
    }
    return text;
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
    row.accessibilityLabel = goal.name + ": " + current + " of " + target + ". Open goal";
    row.icon = goal.icon.value_or(std::string());
    if (const auto color = savings::savingsGoalColor(goal.color))
        row.color = color->name(QColor::HexRgb).toStdString();
    row.currentText = current;
    row.targetText = " / " + target;
    row.barValue = goal.currentAmount;
    row.barMax = goal.targetAmount;
    row.barLabel = goal.name + " goal";
    row.barValueText = current + " of " + target;
    row.showsDivider = showsDivider;
    return row;
}

View build(const std::vector<SavingsGoal> *goals, const SavingsGoalSummary *summary, TimePoint now,
           const std::optional<std::string> &selectedGoalId)
{
    std::optional<std::vector<SavingsGoal>> active;
    if (goals) {
        active.emplace();
        std::copy_if(goals->begin(), goals->end(), std::back_inserter(*active), [](const SavingsGoal &g) { return g.isActive; });
    }
    View view;
    view.state = DashboardRules::savingsState(active ? &*active : nullptr, summary);
    view.reachedText = goalsReachedText(summary);
    if (view.state.kind != DashboardRules::SavingsState::Kind::ready)
        return view;

    const auto top = active ? DashboardPageFigures::topSavingsGoals(*active) : std::vector<SavingsGoal>();
    if (!summary) {
        view.totals.kind = Totals::Kind::loading;
        view.totals.showsDivider = true;
    } else if (summary->totalGoals >= 1) {
        view.totals.kind = Totals::Kind::ready;
        view.totals.subtitle = "of " + savingsMoney(summary->totalTarget) + " target";
        view.totals.savedText = savingsMoney(summary->totalSaved);
        view.totals.barValue = summary->totalSaved;
        view.totals.barMax = summary->totalTarget;
        view.totals.barValueText = savingsMoney(summary->totalSaved) + " of " + savingsMoney(summary->totalTarget);
        view.totals.showsDivider = !active || !top.empty();
    }
    if (!active) {
        view.goalsMessage = "Loading goals\u2026";
        return view;
    }
    for (std::size_t i = 0; i < top.size(); ++i)
        view.goals.push_back(goalRow(top[i], i + 1 < top.size(), selectedGoalId && *selectedGoalId == top[i].id, now));
    return view;
}

} // namespace fenlark::dashboard::DashboardSavingsSection
