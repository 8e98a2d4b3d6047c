#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::notifications {

// The channels through which the backend can reach this member.
struct NotificationDeliveryCapabilities
{
    bool email = false;
    bool browser = false;
    bool push = false;

    bool operator==(const NotificationDeliveryCapabilities &) const = default;

    template<class R = NotificationDeliveryCapabilities>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("email", &R::email), required("browser", &R::browser), required("push", &R::push));
    }
};

} // namespace fenlark::notifications
