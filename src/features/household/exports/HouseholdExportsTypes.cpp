/*
 * Defines the destructors of HouseholdTeam and HouseholdSettings out of line, in one place.
 */
#include "features/household/exports/HouseholdSettings.h"
#include "features/household/exports/HouseholdTeam.h"

namespace fenlark::household {

HouseholdTeam::~HouseholdTeam() = default;
HouseholdSettings::~HouseholdSettings() = default;

} // namespace fenlark::household
