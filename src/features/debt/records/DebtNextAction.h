#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fenlark::debt {

// One suggested next step of the payoff plan.
struct DebtNextAction
{
    records::Text kind;
    std::int64_t priority = 0;
    records::Text headline;
    records::Text detail;
    std::optional<records::Text> debtId; // none for an action about the whole plan
    std::optional<records::Text> deepLink;
    // The day it speaks of ("yyyy-MM-dd": a payment's due day, a promotion's end) and the rate a
    // promotion gives way to, so that the detail is worded here.
    std::optional<records::Text> day;
    std::optional<double> rate;

    bool operator==(const DebtNextAction &) const = default;

    // Its identity in lists, computed: kind, debt (or "global"), priority and headline.
    std::string id() const
    {
        return kind + "-" + debtId.value_or("global") + "-" + std::to_string(priority) + "-" + headline;
    }

    template<class R = DebtNextAction>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("kind", &R::kind), required("priority", &R::priority), required("headline", &R::headline),
                         required("detail", &R::detail), optional("debtId", &R::debtId), optional("deepLink", &R::deepLink),
                         optional("day", &R::day), optional("rate", &R::rate));
    }
};

} // namespace fenlark::debt
