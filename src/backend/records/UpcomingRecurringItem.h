/*
 * Describes one expected payment as a plain value and lists its members once, at compile time,
 * under their JSON names.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::records {

// One expected occurrence of a recurring series; identity `seriesId`.
struct UpcomingRecurringItem
{
    records::Text seriesId;
    records::Text displayName;
    records::Text kind;
    records::Text direction; // "outflow" or "inflow"
    double amount = 0;
    // In this form, comparing two dates as text also compares them by day.
    records::Text dueDate; // "yyyy-MM-dd"
    records::Text cadenceLabel;
    std::optional<records::Text> accountName;
    bool overdue = false;

    // Refers into this item, so the result must not outlive it.
    const records::Text &id() const { return seriesId; }

    // Compares every field: two items with the same id but different due dates are unequal.
    bool operator==(const UpcomingRecurringItem &) const = default;

    template<class R = UpcomingRecurringItem>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("seriesId", &R::seriesId), required("displayName", &R::displayName),
                         required("kind", &R::kind), required("direction", &R::direction), required("amount", &R::amount),
                         required("dueDate", &R::dueDate), required("cadenceLabel", &R::cadenceLabel),
                         optional("accountName", &R::accountName), required("overdue", &R::overdue));
    }
};

} // namespace fenlark::records
