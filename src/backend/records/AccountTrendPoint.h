/*
 * Carries one labelled balance as an element of the `points` list in AccountTrend, with a JSON
 * mapping in which bucketKey, label and balance are all required.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::records {

// One balance bucket of an account's history.
struct AccountTrendPoint
{
    Text bucketKey;
    Text label;
    double balance = 0;

    bool operator==(const AccountTrendPoint &) const = default;

    template<class R = AccountTrendPoint>
    static constexpr auto jsonFields()
    {
        return fieldList(required("bucketKey", &R::bucketKey), required("label", &R::label), required("balance", &R::balance));
    }
};

} // namespace fenlark::records
