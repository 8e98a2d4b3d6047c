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
// The automatic-downloads row's description; a framework that installs nothing leaves it to the
// system's package manager.
QString automaticDownloadsDescription(bool isConfigured, bool allowsAutomaticUpdates, bool installsUpdates = true);
// The sheet that shows what a check found: its title and its message (an update's notes first).
QString updateNoticeTitle(const updates::UpdateNotice &notice);
QString updateNoticeMessage(const updates::UpdateNotice &notice, const QString &runningLabel);
// "Updates aren't set up in this build."
QString updatesNotSetUpText();

} // namespace fenlark::support
