#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::notifications {

// What a bill's notice says, so that its body is worded here. Declared outside the item: clang
// reads a nested type's default member initialisers too late for the codec's optional of it.
struct NotificationBill
{
    records::Text name;
    double amount = 0;
    records::Text dueDay; // "yyyy-MM-dd"
    std::optional<records::Text> accountName; // the account it is taken from, as it is named now

    bool operator==(const NotificationBill &) const = default;

    template<class R = NotificationBill>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("name", &R::name), required("amount", &R::amount), required("dueDay", &R::dueDay),
                         optional("accountName", &R::accountName));
    }
};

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
    std::optional<NotificationBill> bill; // a bill's notice of this version; older ones have their body alone
    std::optional<records::Text> month;   // "yyyy-MM": the month a close notice is about

    bool isUnread() const { return !readAt.has_value(); }
    bool hasDeepLink() const { return deepLink && !deepLink->empty(); }

    bool operator==(const NotificationInboxItem &) const = default;

    template<class R = NotificationInboxItem>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("_id", &R::id), required("kind", &R::kind), required("severity", &R::severity),
                         required("title", &R::title), required("body", &R::body), optional("deepLink", &R::deepLink),
                         required("occurredAt", &R::occurredAt), optional("readAt", &R::readAt),
                         optional("bill", &R::bill), optional("month", &R::month));
    }
};

} // namespace fenlark::notifications
