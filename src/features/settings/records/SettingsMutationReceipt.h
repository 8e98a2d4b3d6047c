#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::settings {

// The reply of the theme and cancel-deletion calls.
struct SettingsMutationReceipt
{
    bool success = false;

    bool operator==(const SettingsMutationReceipt &) const = default;

    template<class R = SettingsMutationReceipt>
    static constexpr auto jsonFields()
    {
        return records::fieldList(records::required("success", &R::success));
    }
};

} // namespace fenlark::settings
