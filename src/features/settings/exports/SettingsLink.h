#pragma once

#include "navigation/LinkPath.h"
#include "navigation/PendingLink.h"

#include <QString>

#include <optional>

namespace fenlark::settings {

// A pending link into settings, as other features ask for it and the settings page reads it:
// values "place" ("root", "team" or "manageBanks"), "anchor" (the category to show), "section"
// (a part of that category to bring into view: "banks") and "setupItemId" (a bank link whose new
// accounts still need setting up).
namespace settingsLink {

navigation::PendingLink root(std::optional<QString> anchor = std::nullopt);
navigation::PendingLink team(std::optional<QString> anchor = std::nullopt);
navigation::PendingLink manageBanks(std::optional<QString> setupItemId);
// The data category scrolled to its connected banks.
navigation::PendingLink banks();

// The settings links among the in-app paths: "/settings", "/profile", "/household", "/team",
// and "/accounts" with a bank link to set up.
std::optional<navigation::PendingLink> route(const navigation::LinkPath &link);

} // namespace settingsLink

} // namespace fenlark::settings
