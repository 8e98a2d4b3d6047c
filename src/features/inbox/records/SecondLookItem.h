#pragma once

#include <string>
#include <variant>

namespace fenlark::inbox {

// One entry of the inbox's second look: an income series whose deposits include refunds, or a
// large charge in a category without a budget. `id` is unique in the list and is what the
// kept-id memory stores.
struct SecondLookItem
{
    struct InflowSeries
    {
        std::string id; // "series:" + the series id
        std::string seriesId;
        std::string name;
        double amount = 0; // the latest amount's magnitude, else the expected amount's
        std::string lastSeenDate; // "yyyy-MM-dd", as delivered
        std::string cadenceLabel;
        int refundCount = 0; // refunds in the pool linked to the series, at least 1

        bool operator==(const InflowSeries &) const = default;
    };
    struct UnbudgetedCharge
    {
        std::string id; // "charge:" + the transaction id
        std::string transactionId;
        std::string name;
        double amount = 0; // signed, negative
        std::string date;  // "yyyy-MM-dd"
        std::string categoryId;
        std::string categoryName; // as delivered

        bool operator==(const UnbudgetedCharge &) const = default;
    };

    std::variant<InflowSeries, UnbudgetedCharge> payload;

    const std::string &id() const
    {
        return std::visit([](const auto &item) -> const std::string & { return item.id; }, payload);
    }

    bool operator==(const SecondLookItem &) const = default;
};

} // namespace fenlark::inbox
