#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::settings {

// Settings and profile: the session's settings store (also the account button's), the links
// into settings (accounts among them), the settings page with the side panels other features
// fill (`SettingsPanels`) and, until the accounts page comes, the new account's
// panel with its quick-add entry.
void registerSettings(shell::FeatureRegistry &registry);

} // namespace fenlark::settings
