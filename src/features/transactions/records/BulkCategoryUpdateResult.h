#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <optional>

namespace fenlark::transactions {

// What a bulk category change answers: how many rows took the category, and how many the
// backend left alone because their month is sealed. Decoded only.
struct BulkCategoryUpdateResult
{
    std::int64_t updatedCount = 0;
    std::optional<std::int64_t> skippedSealed;

    template<class R = BulkCategoryUpdateResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("updatedCount", &R::updatedCount), optional("skippedSealed", &R::skippedSealed));
    }
};

} // namespace fenlark::transactions
