#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::savings {

// One goal with its contributions, as the goal detail panel shows it.
struct SavingsGoalDetail
{
    // The goal's own fields, without its count, funding mode and baseline.
    struct Goal
    {
        std::string id;
        double creationTime = 0;
        std::string clerkOrgId;
        std::string name;
        std::optional<std::string> description;
        double targetAmount = 0;
        double currentAmount = 0;
        std::optional<std::string> accountId;
        std::optional<std::string> accountName;
        std::optional<std::string> targetDate;
        bool isActive = false;
        std::optional<std::string> color;
        std::optional<std::string> icon;
        double percentComplete = 0;

        static constexpr auto jsonFields()
        {
            using R = Goal;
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

    struct Contribution
    {
        std::string id;
        double creationTime = 0;
        double amount = 0;
        std::string type;
        std::optional<std::string> transactionId;
        std::string date;
        std::optional<std::string> note;

        bool isManual() const { return type == "manual"; }

        static constexpr auto jsonFields()
        {
            using R = Contribution;
            using namespace records;
            return fieldList(required("_id", &R::id), required("_creationTime", &R::creationTime),
                             required("amount", &R::amount), required("type", &R::type),
                             optional("transactionId", &R::transactionId), required("date", &R::date),
                             optional("note", &R::note));
        }
    };

    Goal goal;
    std::vector<Contribution> contributions; // in the backend's order

    static constexpr auto jsonFields()
    {
        using R = SavingsGoalDetail;
        using namespace records;
        return fieldList(required("goal", &R::goal), required("contributions", &R::contributions));
    }
};

} // namespace fenlark::savings
