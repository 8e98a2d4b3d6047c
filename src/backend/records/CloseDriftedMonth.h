#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {

// One sentence of why a sealed month drifted, as fields. `kind`: "deleted" (the account `name`
// went), "rows" (its transactions in the month: `wasRows` coming to `was`, now `isRows` coming
// to `is`), "end" (its balance at the month's end, `was` and `is`), "arrived" (an account the
// close did not hold: `rows` coming to `is` when it has some, ending at `end`), "goal", "debt",
// "budget" (the month's contributions, payments or budget of `name`, `was` and `is`).
struct CloseDriftChange
{
    Text kind;
    Text name;
    std::optional<double> wasRows;
    std::optional<double> isRows;
    std::optional<double> rows;
    std::optional<double> was;
    std::optional<double> is;
    std::optional<double> end;

    bool operator==(const CloseDriftChange &) const = default;

    template<class R = CloseDriftChange>
    static constexpr auto jsonFields()
    {
        return fieldList(required("kind", &R::kind), required("name", &R::name), optional("wasRows", &R::wasRows),
                         optional("isRows", &R::isRows), optional("rows", &R::rows), optional("was", &R::was),
                         optional("is", &R::is), optional("end", &R::end));
    }
};

// A sealed month whose figures changed afterwards; identity `month`.
struct CloseDriftedMonth
{
    Text month;
    Text monthLabel;
    double driftedAt = 0; // kept as sent
    std::optional<Text> driftReason;    // the backend's English sentences
    std::vector<CloseDriftChange> changes; // the same as fields; none from a backend that sends none

    const Text &id() const { return month; }

    bool operator==(const CloseDriftedMonth &) const = default;

    template<class R = CloseDriftedMonth>
    static constexpr auto jsonFields()
    {
        return fieldList(required("month", &R::month), required("monthLabel", &R::monthLabel), required("driftedAt", &R::driftedAt),
                         optional("driftReason", &R::driftReason), defaulted("changes", &R::changes));
    }
};

} // namespace fenlark::records
