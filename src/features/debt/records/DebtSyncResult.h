#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::debt {

// What the credit-card debt sync answers. Both counts travel as numbers; never encoded.
struct DebtSyncResult
{
    double created = 0;
    double updated = 0;

    template<class R = DebtSyncResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("created", &R::created), required("updated", &R::updated));
    }
};

} // namespace fenlark::debt
