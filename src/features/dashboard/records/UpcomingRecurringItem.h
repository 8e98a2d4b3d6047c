/*
 * Holds one expected payment or receipt of a recurring series, with its due day and the account it
 * belongs to, if known.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::dashboard {

// One expected occurrence of a recurring series; identity `seriesId`.
struct UpcomingRecurringItem
{
    std::string seriesId;
    std::string displayName;
    std::string kind;
    std::string direction; // "outflow" or "inflow"
    double amount = 0;
    std::string dueDate; // "yyyy-MM-dd"
    std::string cadenceLabel;
    std::optional<std::string> accountName;
    bool overdue = false;

    // Returns a reference into this item, so it must not outlive the item. Two occurrences of one
    // series have the same id.
    const std::string &id() const { return seriesId; }

    bool operator==(const UpcomingRecurringItem &) const = default;

    static constexpr auto jsonFields()
    {
        using R = UpcomingRecurringItem;
        using namespace records;
        // Only accountName is optional; direction, not a missing field, tells outflow from inflow.
        return fieldList(required("seriesId", &R::seriesId), required("displayName", &R::displayName),
                         required("kind", &R::kind), required("direction", &R::direction), required("amount", &R::amount),
                         required("dueDate", &R::dueDate), required("cadenceLabel", &R::cadenceLabel),
                         optional("accountName", &R::accountName), required("overdue", &R::overdue));
    }
};

} // namespace fenlark::dashboard
