#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::assistant {

// The conversations with replies the user has not read yet. Read leniently: every field falls
// back to what the thread ids imply, so only a value that is not an object fails.
struct AssistantUnread
{
    std::int64_t count = 0;
    std::optional<std::string> latestThreadId;
    std::vector<std::string> threadIds;

    // Nothing unread: what views show until the first value arrives.
    static const AssistantUnread &empty();

    bool operator==(const AssistantUnread &) const = default;
};

} // namespace fenlark::assistant
