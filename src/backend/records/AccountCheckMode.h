#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::records {

// Whether the household's account checks run automatically.
struct AccountCheckMode
{
    bool automatic = false;

    bool operator==(const AccountCheckMode &) const = default;

    template<class R = AccountCheckMode>
    static constexpr auto jsonFields() { return fieldList(required("automatic", &R::automatic)); }
};

} // namespace fenlark::records
