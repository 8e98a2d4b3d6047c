/*
 * Groups a list of items with two totals under one compile-time JSON field list; the totals are
 * not checked against the items.
 */
#pragma once

#include "backend/records/UpcomingRecurringItem.h"

#include <vector>

namespace fenlark::records {

// The recurring items expected soon, with their totals.
struct UpcomingRecurringPage
{
    std::vector<UpcomingRecurringItem> items;
    double totalOutflow = 0;
    double totalInflow = 0;

    // Items are compared in order, so the same items rearranged make the pages unequal.
    bool operator==(const UpcomingRecurringPage &) const = default;

    template<class R = UpcomingRecurringPage>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("items", &R::items), required("totalOutflow", &R::totalOutflow),
                         required("totalInflow", &R::totalInflow));
    }
};

} // namespace fenlark::records
