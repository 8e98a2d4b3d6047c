/*
 * Holds one savings goal with its target, its progress and its look. DashboardRules::savingsState
 * looks only at how many goals there are, not at their fields.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::dashboard {

// One savings goal of the household, with the fields the dashboard reads.
struct SavingsGoal
{
    std::string id;
    std::string name;
    double targetAmount = 0;
    double currentAmount = 0;
    std::optional<std::string> targetDate; // "yyyy-MM-dd"
    bool isActive = false;
    std::optional<std::string> color;
    std::optional<std::string> icon;
    // Read from its own key and not computed from currentAmount and targetAmount here, so changing
    // either amount leaves it as it was.
    double percentComplete = 0; // 0 to 100

    bool operator==(const SavingsGoal &) const = default;

    static constexpr auto jsonFields()
    {
        using R = SavingsGoal;
        using namespace records;
        // The key for id is "_id"; the other keys match their members.
        return fieldList(required("_id", &R::id), required("name", &R::name), required("targetAmount", &R::targetAmount),
                         required("currentAmount", &R::currentAmount), optional("targetDate", &R::targetDate),
                         required("isActive", &R::isActive), optional("color", &R::color), optional("icon", &R::icon),
                         required("percentComplete", &R::percentComplete));
    }
};

} // namespace fenlark::dashboard
