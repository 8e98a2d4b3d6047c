#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::household {

// The household's parts of the signed-in window. The gate itself stands before the window and
// is made by the root view for each signed-in user.
void registerHousehold(shell::FeatureRegistry &registry);

} // namespace fenlark::household
