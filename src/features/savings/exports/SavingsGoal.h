#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace fenlark::savings {

// A savings goal's own fields, as every read of a goal has them.
struct SavingsGoalFields
{
    records::Text id;
    double creationTime = 0; // only its order is used
    records::Text clerkOrgId;
    records::Text name;
    std::optional<records::Text> description;
    double targetAmount = 0;
    double currentAmount = 0;
    std::optional<records::Text> accountId;
    std::optional<records::Text> accountName;
    std::optional<records::Text> targetDate; // "yyyy-MM-dd"
    bool isActive = false;
    std::optional<records::Text> color; // "#rrggbb"
    std::optional<records::Text> icon;
    double percentComplete = 0; // 0 to 100

    bool operator==(const SavingsGoalFields &) const = default;

    template<class R = SavingsGoalFields>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("_id", &R::id), required("_creationTime", &R::creationTime),
                         required("clerkOrgId", &R::clerkOrgId), required("name", &R::name),
                         optional("description", &R::description), required("targetAmount", &R::targetAmount),
                         required("currentAmount", &R::currentAmount), optional("accountId", &R::accountId),
                         optional("accountName", &R::accountName), optional("targetDate", &R::targetDate),
                         required("isActive", &R::isActive), optional("color", &R::color), optional("icon", &R::icon),
                         required("percentComplete", &R::percentComplete));
    }
};

// One savings goal (an envelope) of the household, active or archived, as the goal list has it.
struct SavingsGoal : SavingsGoalFields
{
    std::int64_t contributionCount = 0;
    // "accountBalance": progress follows the linked account; anything else: contributions.
    std::optional<records::Text> fundingMode;
    std::optional<double> baselineAmount;

    bool operator==(const SavingsGoal &) const = default;

    template<class R = SavingsGoal>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return std::apply(
            [](auto... fields) {
                return fieldList(fields..., required("contributionCount", &R::contributionCount),
                                 optional("fundingMode", &R::fundingMode), optional("baselineAmount", &R::baselineAmount));
            },
            SavingsGoalFields::jsonFields().fields);
    }
};

// Newest first by creation time; goals created at the same time keep their delivered order.
void sortSavingsGoalsNewestFirst(std::vector<SavingsGoal> &goals);

} // namespace fenlark::savings
