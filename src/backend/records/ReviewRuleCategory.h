#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::records {

// The category a rule files its matches under; `id` is a plain field, not an identity.
struct ReviewRuleCategory
{
    Text id;
    Text name;
    Text type;
    std::optional<Text> color;
    std::optional<Text> icon;

    bool operator==(const ReviewRuleCategory &) const = default;

    template<class R = ReviewRuleCategory>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id), required("name", &R::name), required("type", &R::type),
                         optional("color", &R::color), optional("icon", &R::icon));
    }
};

} // namespace fenlark::records
