#pragma once

#include "backend/records/AccountTrendPoint.h"
#include "backend/records/RecordFields.h"

#include <vector>

namespace fenlark::records {

// The balance history of one account over a range; no equality.
struct AccountTrend
{
    std::vector<AccountTrendPoint> points;
    double deltaPercent = 0;

    template<class R = AccountTrend>
    static constexpr auto jsonFields()
    {
        return fieldList(required("points", &R::points), required("deltaPercent", &R::deltaPercent));
    }
};

} // namespace fenlark::records
