#pragma once

#include "features/notifications/records/NotificationInboxItem.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace fenlark::notifications {

// What one inbox row shows for its item: icon, colour tone, destination button and times.
namespace inboxrow {

enum class Tone { Accent, Warning, Critical };

// The symbol name of the item's kind ("bell" for kinds not listed) and the Lucide icon that draws it.
QString iconName(const std::string &kind);
QString lucideIconName(const QString &symbolName);
// The body: a bill's notice and a month's close notice worded here from their fields, naming the
// day or month in the user's locale; any other (or one stored without them) as the backend wrote it.
QString bodyText(const NotificationInboxItem &item);
// The destination button's label; none without a non-empty deep link.
std::optional<QString> destinationLabel(const NotificationInboxItem &item);
Tone tone(const std::string &severity);
// "Just now" within a minute either way, else abbreviated ("2 hr. ago", "in 5 min.").
QString relativeTimeText(const NotificationInboxItem &item, const QDateTime &now);
QString abbreviatedRelativeText(qint64 secondsFromNow);
QDateTime occurredDate(const NotificationInboxItem &item);

} // namespace inboxrow

} // namespace fenlark::notifications
