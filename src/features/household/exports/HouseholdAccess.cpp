#include "features/household/exports/HouseholdAccess.h"

namespace fenlark::household {

HouseholdAccess::HouseholdAccess(QObject *parent)
    : QObject(parent)
{
}

HouseholdAccess::~HouseholdAccess() = default;

realtime::ClientError HouseholdAccess::refusal()
{
    return realtime::ClientError::functionError("Your role can't change this household.",
                                                R"({"code":"FORBIDDEN","message":"Your role can't change this household."})");
}

} // namespace fenlark::household
