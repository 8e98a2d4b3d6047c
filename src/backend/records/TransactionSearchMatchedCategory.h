/*
 * Pairs a plain value struct with a compile-time field list that ties its members to JSON names;
 * `id` is taken from `_id`.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::records {

// A category a search matched; decode only; identity `id`.
struct TransactionSearchMatchedCategory
{
    Text id;
    Text name;
    std::optional<Text> icon;

    // Compares all three fields, so two matches with the same id but different names are unequal.
    bool operator==(const TransactionSearchMatchedCategory &) const = default;

    template<class R = TransactionSearchMatchedCategory>
    static constexpr auto jsonFields()
    {
        return decodeOnlyFieldList(required("_id", &R::id), required("name", &R::name), optional("icon", &R::icon));
    }
};

} // namespace fenlark::records
