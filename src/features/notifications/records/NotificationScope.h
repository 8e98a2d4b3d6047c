#pragma once

#include <optional>
#include <string>

namespace fenlark::notifications {

// The signed-in user and active household a store or the push service is bound to.
struct NotificationScope
{
    std::optional<std::string> userId;
    std::optional<std::string> organizationId;

    bool isComplete() const { return userId && organizationId; }
    bool operator==(const NotificationScope &) const = default;
};

} // namespace fenlark::notifications
