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
        records::Text id;
        double creationTime = 0;
        records::Text clerkOrgId;
        records::Text name;
        std::optional<records::Text> description;
        double targetAmount = 0;
        double currentAmount = 0;
        std::optional<records::Text> accountId;
        std::optional<records::Text> accountName;
        std::optional<records::Text> targetDate;
        bool isActive = false;
        std::optional<records::Text> color;
        std::optional<records::Text> icon;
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
        records::Text id;
        double creationTime = 0;
        double amount = 0;
        records::Text type;
        std::optional<records::Text> transactionId;
        records::Text date;
        std::optional<records::Text> note;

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
