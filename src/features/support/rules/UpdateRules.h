#pragma once

#include "platform/updates/UpdateFramework.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace fenlark::support {

enum class CheckOutcome { ReachedFeed, Failed, Other };

// How a cycle counts: one that loaded the feed reached it, whatever came after; an ordinary end
// (cancelled, nothing new, an installation cancelled or postponed) or no error is neither.
CheckOutcome classifyCycle(bool feedLoaded, const std::optional<updates::CycleError> &error);

// The version row's description.
QString updateStatusText(bool isConfigured, const QDateTime &lastSuccess, const QDateTime &lastFailure);
// The automatic-downloads row's description.
QString automaticDownloadsDescription(bool isConfigured, bool allowsAutomaticUpdates);
// "Updates aren't set up in this build."
QString updatesNotSetUpText();

} // namespace fenlark::support
