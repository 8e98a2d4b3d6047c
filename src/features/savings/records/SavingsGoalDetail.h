#pragma once

#include "backend/records/RecordFields.h"
#include "features/savings/exports/SavingsGoal.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::savings {

// One goal with its contributions, as the goal detail panel shows it.
struct SavingsGoalDetail
{
    // The goal's own fields, without its count, funding mode and baseline.
    using Goal = SavingsGoalFields;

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

        template<class R = Contribution>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return fieldList(required("_id", &R::id), required("_creationTime", &R::creationTime),
                             required("amount", &R::amount), required("type", &R::type),
                             optional("transactionId", &R::transactionId), required("date", &R::date),
                             optional("note", &R::note));
        }
    };

    Goal goal;
    std::vector<Contribution> contributions; // in the backend's order

    template<class R = SavingsGoalDetail>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("goal", &R::goal), required("contributions", &R::contributions));
    }
};

} // namespace fenlark::savings
