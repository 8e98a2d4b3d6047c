#pragma once

#include <optional>
#include <string>

namespace fenlark::transactionforms {

// What the new-category form sends: the name trimmed, the type's label, and the group, colour
// and icon when not empty.
struct CategoryDraft
{
    std::string name;
    std::string type;
    std::optional<std::string> categoryGroupId;
    std::optional<std::string> color;
    std::optional<std::string> icon;
    bool operator==(const CategoryDraft &) const = default;
};

} // namespace fenlark::transactionforms
