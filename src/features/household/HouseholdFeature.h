#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::household {

class HouseholdAccessGate;

// The household's parts of the signed-in window. The gate itself stands before the window and
// is made by the root view for each signed-in user.
void registerHousehold(shell::FeatureRegistry &registry);

// Hands the household settings the signed-in user's gate, each time the root view makes one, so
// that a switch from the window runs the gate's own opening of a household.
void attachHouseholdGate(const shell::FeatureRegistry &registry, HouseholdAccessGate *gate);

} // namespace fenlark::household
