#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::savings {

// One contribution of the household-wide list of recent contributions. The sign of `amount`
// is its direction: positive adds to the goal, negative takes from it.
struct SavingsContributionRecord
{
    records::Text id;
    double creationTime = 0;
    double amount = 0;
    records::Text type; // "manual" when entered by hand; anything else comes from a transaction
    std::optional<records::Text> transactionId;
    records::Text date; // "yyyy-MM-dd"
    std::optional<records::Text> note;
    records::Text goalId;
    records::Text goalName;
    std::optional<records::Text> goalColor;

    bool isManual() const { return type == "manual"; }
    bool operator==(const SavingsContributionRecord &) const = default;

    template<class R = SavingsContributionRecord>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("_id", &R::id), required("_creationTime", &R::creationTime), required("amount", &R::amount),
                         required("type", &R::type), optional("transactionId", &R::transactionId),
                         required("date", &R::date), optional("note", &R::note), required("goalId", &R::goalId),
                         required("goalName", &R::goalName), optional("goalColor", &R::goalColor));
    }
};

} // namespace fenlark::savings
