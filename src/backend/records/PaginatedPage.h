#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {

// One page of a paginated query: its items, whether it is the last, and the cursor of the
// next page; no equality.
template<class Item>
struct PaginatedPage
{
    std::vector<Item> page;
    bool isDone = false;
    Text continueCursor; // present (as text) on the last page too

    // The cursor to ask for the next page with; none when the page sent an empty one.
    std::optional<std::string> nextCursor() const
    {
        return continueCursor.empty() ? std::nullopt : std::optional<std::string>(continueCursor);
    }

    template<class R = PaginatedPage>
    static constexpr auto jsonFields()
    {
        return fieldList(required("page", &R::page), required("isDone", &R::isDone),
                         required("continueCursor", &R::continueCursor));
    }
};

} // namespace fenlark::records
