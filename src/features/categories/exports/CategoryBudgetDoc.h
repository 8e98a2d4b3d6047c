#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::categories {

// One budget document of a month; identity `id`.
struct CategoryBudgetDoc
{
    records::Text id; // empty from a backend that sends no ids
    records::Text categoryId;
    std::optional<records::Text> scope; // none counts as "joint"
    double amount = 0;
    std::optional<records::Text> categoryType;

    bool operator==(const CategoryBudgetDoc &) const = default;

    template<class R = CategoryBudgetDoc>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(defaulted("_id", &R::id), required("categoryId", &R::categoryId), optional("scope", &R::scope),
                         required("amount", &R::amount), optional("categoryType", &R::categoryType));
    }
};

} // namespace fenlark::categories
