#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::settings {

// The reply of the theme and cancel-deletion calls.
struct SettingsMutationReceipt
{
    bool success = false;

    bool operator==(const SettingsMutationReceipt &) const = default;

    static constexpr auto jsonFields()
    {
        using R = SettingsMutationReceipt;
        return records::fieldList(records::required("success", &R::success));
    }
};

} // namespace fenlark::settings
