/*
 * Models a history row as a plain value with its account and category nested inside. The outer
 * field list names those two like any other member, and their own jsonFields() take over for the
 * nested objects. Both directions of the JSON coding come from these lists, so a changed key
 * affects reading and writing alike.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::records {

// One transaction linked to a recurring series, as "recurring:listSeriesHistory" lists it.
// Identity: `id`.
struct RecurringHistoryItem
{
    // Has no type, unlike the account inside RecurringSeriesItem, which requires that key.
    struct AccountSummary
    {
        Text id;
        Text name;
        Text last4;

        bool operator==(const AccountSummary &) const = default;

        template<class R = AccountSummary>
        static constexpr auto jsonFields()
        {
            return fieldList(required("_id", &R::id), required("name", &R::name), required("last4", &R::last4));
        }
    };

    struct CategorySummary
    {
        Text id;
        Text name;
        std::optional<Text> color; // a hex colour text
        std::optional<Text> icon;  // an emoji

        bool operator==(const CategorySummary &) const = default;

        template<class R = CategorySummary>
        static constexpr auto jsonFields()
        {
            return fieldList(required("_id", &R::id), required("name", &R::name), optional("color", &R::color),
                             optional("icon", &R::icon));
        }
    };

    Text id;
    Text date; // "yyyy-MM-dd"
    double amount = 0; // signed, currency units
    Text description;
    std::optional<Text> merchantName;
    AccountSummary account;
    CategorySummary category;

    // Compares nested summaries too, so two rows with the same id but a different category name
    // are unequal.
    bool operator==(const RecurringHistoryItem &) const = default;

    template<class R = RecurringHistoryItem>
    static constexpr auto jsonFields()
    {
        // Reordering these entries changes the order of the written keys.
        return fieldList(required("_id", &R::id), required("date", &R::date), required("amount", &R::amount),
                         required("description", &R::description), optional("merchantName", &R::merchantName),
                         required("account", &R::account), required("category", &R::category));
    }
};

} // namespace fenlark::records
