#pragma once

#include <QString>

#include <optional>

namespace fenlark::navigation {

// Where in settings a request leads: bank management (with a bank link whose new accounts still
// need setting up), the settings page itself, or the household and members part.
struct SettingsDestination
{
    enum class Kind { ManageBanks, Root, Team };

    Kind kind = Kind::Root;
    std::optional<QString> setupItemId; // ManageBanks only

    static SettingsDestination manageBanks(std::optional<QString> setupItemId)
    {
        return {Kind::ManageBanks, std::move(setupItemId)};
    }
    static SettingsDestination root() { return {Kind::Root, std::nullopt}; }
    static SettingsDestination team() { return {Kind::Team, std::nullopt}; }

    bool operator==(const SettingsDestination &) const = default;
};

} // namespace fenlark::navigation
