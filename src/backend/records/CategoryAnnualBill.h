#pragma once

#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::records {

// The planned annual or quarterly bill of one category in a month.
struct CategoryAnnualBill
{
    Text categoryId;
    double lumpAmount = 0; // the part of the month's spending that is such a bill
    bool hasActiveAccrual = false; // a monthly reserve is being built for it

    bool operator==(const CategoryAnnualBill &) const = default;

    template<class R = CategoryAnnualBill>
    static constexpr auto jsonFields()
    {
        return fieldList(required("categoryId", &R::categoryId), required("lumpAmount", &R::lumpAmount),
                         required("hasActiveAccrual", &R::hasActiveAccrual));
    }
};

} // namespace fenlark::records
