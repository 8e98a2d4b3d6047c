#include "features/household/exports/HouseholdAccess.h"

#include <QCoreApplication>

namespace fenlark::household {

HouseholdAccess::HouseholdAccess(QObject *parent)
    : QObject(parent)
{
}

HouseholdAccess::~HouseholdAccess() = default;

realtime::ClientError HouseholdAccess::refusal()
{
    // Its data reads as the backend's own refusal, so that callers map it by its code.
    return realtime::ClientError::functionError(
        QCoreApplication::translate("HouseholdAccess", "Your role can't change this household.").toStdString(),
        R"({"code":"FORBIDDEN","message":"Your role can't change this household."})");
}

} // namespace fenlark::household
