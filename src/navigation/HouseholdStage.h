#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace fenlark::navigation {

// The groups under which the sidebar lists the sections, in this order.
enum class HouseholdStage { Home, Review, Accounts, Plan, Insights };

QList<HouseholdStage> allHouseholdStages();
// "home", "review", "accounts", "plan", "insights".
QString rawValue(HouseholdStage stage);
// The stage's heading in the sidebar.
QString heading(HouseholdStage stage);
// Exactly one of the stages' raw values, case-sensitive; anything else gives none.
std::optional<HouseholdStage> householdStageFromRawValue(QStringView raw);

} // namespace fenlark::navigation
