#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::notifications {

// One entry of the member's notification inbox. Times are milliseconds since 1970 (UTC).
struct NotificationInboxItem
{
    records::Text id;
    records::Text kind;     // machine name of the alert type
    records::Text severity; // "critical", "warning", or anything else
    records::Text title;
    records::Text body;
    std::optional<records::Text> deepLink; // in-app path
    double occurredAt = 0;
    std::optional<double> readAt; // absent while unread; 0 counts as read

    bool isUnread() const { return !readAt.has_value(); }
    bool hasDeepLink() const { return deepLink && !deepLink->empty(); }

    bool operator==(const NotificationInboxItem &) const = default;

    template<class R = NotificationInboxItem>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("_id", &R::id), required("kind", &R::kind), required("severity", &R::severity),
                         required("title", &R::title), required("body", &R::body), optional("deepLink", &R::deepLink),
                         required("occurredAt", &R::occurredAt), optional("readAt", &R::readAt));
    }
};

} // namespace fenlark::notifications
