#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::records {

// The current or suggested category of a review item; identity `id`.
struct ReviewCategorySummary
{
    Text id;
    Text name;
    Text type;
    std::optional<Text> color;
    std::optional<Text> icon;

    bool operator==(const ReviewCategorySummary &) const = default;

    template<class R = ReviewCategorySummary>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id), required("name", &R::name), required("type", &R::type),
                         optional("color", &R::color), optional("icon", &R::icon));
    }
};

} // namespace fenlark::records
