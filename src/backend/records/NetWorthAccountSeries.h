#pragma once

#include "backend/records/AccountTrendPoint.h"
#include "backend/records/RecordFields.h"

#include <string>
#include <vector>

namespace fenlark::records {

// One account's balance per bucket of a net-worth history; no equality.
struct NetWorthAccountSeries
{
    Text accountId;
    std::vector<AccountTrendPoint> points;

    template<class R = NetWorthAccountSeries>
    static constexpr auto jsonFields()
    {
        return fieldList(required("accountId", &R::accountId), required("points", &R::points));
    }
};

} // namespace fenlark::records
