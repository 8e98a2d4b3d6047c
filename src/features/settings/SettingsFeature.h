#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::settings {

// Settings and profile: the session's settings store and the links into settings.
void registerSettings(shell::FeatureRegistry &registry);

} // namespace fenlark::settings
