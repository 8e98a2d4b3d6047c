#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::settings {

// The reply of a deletion request. A reply without the date is no reply: the call failed.
struct SettingsDeletionReceipt
{
    bool success = false;
    double scheduledDeletionDate = 0; // milliseconds since 1970-01-01 UTC

    bool operator==(const SettingsDeletionReceipt &) const = default;

    template<class R = SettingsDeletionReceipt>
    static constexpr auto jsonFields()
    {
        using records::required;
        return records::fieldList(required("success", &R::success),
                                  required("scheduledDeletionDate", &R::scheduledDeletionDate));
    }
};

} // namespace fenlark::settings
