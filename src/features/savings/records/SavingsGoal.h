#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::savings {

// One savings goal (an envelope) of the household, active or archived.
struct SavingsGoal
{
    std::string id;
    double creationTime = 0; // only its order is used
    std::string clerkOrgId;
    std::string name;
    std::optional<std::string> description;
    double targetAmount = 0;
    double currentAmount = 0;
    std::optional<std::string> accountId;
    std::optional<std::string> accountName;
    std::optional<std::string> targetDate; // "yyyy-MM-dd"
    bool isActive = false;
    std::optional<std::string> color; // "#rrggbb"
    std::optional<std::string> icon;
    double percentComplete = 0; // 0 to 100
    std::int64_t contributionCount = 0;
    // "accountBalance": progress follows the linked account; anything else: contributions.
    std::optional<std::string> fundingMode;
    std::optional<double> baselineAmount;

    bool operator==(const SavingsGoal &) const = default;

    static constexpr auto jsonFields()
    {
        using R = SavingsGoal;
        using namespace records;
        return fieldList(required("_id", &R::id), required("_creationTime", &R::creationTime),
                         required("clerkOrgId", &R::clerkOrgId), required("name", &R::name),
                         optional("description", &R::description), required("targetAmount", &R::targetAmount),
                         required("currentAmount", &R::currentAmount), optional("accountId", &R::accountId),
                         optional("accountName", &R::accountName), optional("targetDate", &R::targetDate),
                         required("isActive", &R::isActive), optional("color", &R::color), optional("icon", &R::icon),
                         required("percentComplete", &R::percentComplete),
                         required("contributionCount", &R::contributionCount), optional("fundingMode", &R::fundingMode),
                         optional("baselineAmount", &R::baselineAmount));
    }
};

// Newest first by creation time; goals created at the same time keep their delivered order.
void sortSavingsGoalsNewestFirst(std::vector<SavingsGoal> &goals);

} // namespace fenlark::savings
