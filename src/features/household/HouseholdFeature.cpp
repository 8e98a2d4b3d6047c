#include "features/household/HouseholdFeature.h"

#include "shell/FeatureRegistry.h"

namespace fenlark::household {

void registerHousehold(shell::FeatureRegistry &)
{
    // The team settings and the transaction questions register here as they arrive.
}

} // namespace fenlark::household
