/*
 * Maps focus kinds to their wire names and back through one table, so both directions agree.
 */
#include "features/assistant/records/AssistantFocus.h"

#include <array>

namespace fenlark::assistant {

namespace {
// Indexed by the numeric value of Kind, so the order must match the enum: "account" sits at 2, as
// Kind::Account does.
constexpr std::array<std::string_view, 5> kNames{"transaction", "category", "account", "recurring", "goal"};
}

std::string_view AssistantFocus::wireName(Kind kind)
{
    return kNames[static_cast<std::size_t>(kind)];
}

std::optional<AssistantFocus::Kind> AssistantFocus::kindNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<Kind>(i);
    return std::nullopt;
}

} // namespace fenlark::assistant
