#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {

// The reply of linking a transaction to a recurring series.
struct RecurringLinkTransactionResult
{
    std::int64_t linkedCount = 0;
    std::vector<Text> linkedTransactionIds; // every transaction now linked to the series
    std::optional<Text> categoryId;
    std::optional<std::vector<Text>> categorizedTransactionIds; // whose category the backend changed

    bool operator==(const RecurringLinkTransactionResult &) const = default;

    template<class R = RecurringLinkTransactionResult>
    static constexpr auto jsonFields()
    {
        return fieldList(required("linkedCount", &R::linkedCount), required("linkedTransactionIds", &R::linkedTransactionIds),
                         optional("categoryId", &R::categoryId),
                         optional("categorizedTransactionIds", &R::categorizedTransactionIds));
    }
};

} // namespace fenlark::records
