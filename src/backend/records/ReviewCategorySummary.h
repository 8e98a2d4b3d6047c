#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::records {

// The current or suggested category of a review item; identity `id`.
struct ReviewCategorySummary
{
    std::string id;
    std::string name;
    std::string type;
    std::optional<std::string> color;
    std::optional<std::string> icon;

    bool operator==(const ReviewCategorySummary &) const = default;

    static constexpr auto jsonFields()
    {
        using R = ReviewCategorySummary;
        return fieldList(required("_id", &R::id), required("name", &R::name), required("type", &R::type),
                         optional("color", &R::color), optional("icon", &R::icon));
    }
};

} // namespace fenlark::records
