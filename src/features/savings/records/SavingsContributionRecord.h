#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::savings {

// One contribution of the household-wide list of recent contributions. The sign of `amount`
// is its direction: positive adds to the goal, negative takes from it.
struct SavingsContributionRecord
{
    std::string id;
    double creationTime = 0;
    double amount = 0;
    std::string type; // "manual" when entered by hand; anything else comes from a transaction
    std::optional<std::string> transactionId;
    std::string date; // "yyyy-MM-dd"
    std::optional<std::string> note;
    std::string goalId;
    std::string goalName;
    std::optional<std::string> goalColor;

    bool isManual() const { return type == "manual"; }
    bool operator==(const SavingsContributionRecord &) const = default;

    static constexpr auto jsonFields()
    {
        using R = SavingsContributionRecord;
        using namespace records;
        return fieldList(required("_id", &R::id), required("_creationTime", &R::creationTime), required("amount", &R::amount),
                         required("type", &R::type), optional("transactionId", &R::transactionId),
                         required("date", &R::date), optional("note", &R::note), required("goalId", &R::goalId),
                         required("goalName", &R::goalName), optional("goalColor", &R::goalColor));
    }
};

} // namespace fenlark::savings
