#include "features/household/exports/HouseholdAccess.h"

namespace fenlark::household {

HouseholdAccess::HouseholdAccess(QObject *parent)
    : QObject(parent)
{
}

HouseholdAccess::~HouseholdAccess() = default;

} // namespace fenlark::household
