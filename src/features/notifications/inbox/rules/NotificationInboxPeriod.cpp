/*
 * Sorts dates into the inbox's day sections and names those sections twice over: a fixed raw value
 * for keys and lookups, and a translated title for display. The two must stay separate, since row
 * keys are built from the raw value.
 */
#include "features/notifications/inbox/rules/NotificationInboxPeriod.h"

#include <QCoreApplication>

namespace fenlark::notifications {

QString notificationInboxPeriodRawValue(NotificationInboxPeriod period)
{
    switch (period) {
    case NotificationInboxPeriod::Today:
        return QStringLiteral("Today");
    case NotificationInboxPeriod::Yesterday:
        return QStringLiteral("Yesterday");
    case NotificationInboxPeriod::ThisWeek:
        return QStringLiteral("This week");
    case NotificationInboxPeriod::Earlier:
        break;
    }
    return QStringLiteral("Earlier");
}

QString notificationInboxPeriodTitle(NotificationInboxPeriod period)
{
    switch (period) {
    case NotificationInboxPeriod::Today:
        return QCoreApplication::translate("NotificationInbox", "Today");
    case NotificationInboxPeriod::Yesterday:
        return QCoreApplication::translate("NotificationInbox", "Yesterday");
    case NotificationInboxPeriod::ThisWeek:
        return QCoreApplication::translate("NotificationInbox", "This week");
    case NotificationInboxPeriod::Earlier:
        break;
    }
    return QCoreApplication::translate("NotificationInbox", "Earlier");
}

// The match is exact and case-sensitive against the raw values, not the translated titles; other
// text gives no section.
std::optional<NotificationInboxPeriod> notificationInboxPeriodFromRawValue(const QString &raw)
{
    for (const NotificationInboxPeriod period : kAllNotificationInboxPeriods)
        if (notificationInboxPeriodRawValue(period) == raw)
            return period;
    return std::nullopt;
}

NotificationInboxPeriod notificationInboxPeriod(const QDateTime &item, const QDateTime &now, int firstDayOfWeek)
{
    const QDate day = item.toLocalTime().date();
    const QDate today = now.toLocalTime().date();
    if (day == today)
        return NotificationInboxPeriod::Today;
    // Tested before the week, so on a Monday that starts the week, Sunday is still Yesterday.
    if (day == today.addDays(-1))
        return NotificationInboxPeriod::Yesterday;
    // Adding 7 keeps the remainder from going negative. With weeks starting on Sunday (7) and
    // today a Wednesday (3), (3 - 7 + 7) % 7 = 3, so the week began three days ago.
    const int sinceWeekStart = (today.dayOfWeek() - firstDayOfWeek + 7) % 7;
    const QDate weekStart = today.addDays(-sinceWeekStart);
    if (day >= weekStart && day <= weekStart.addDays(6))
        return NotificationInboxPeriod::ThisWeek;
    return NotificationInboxPeriod::Earlier;
}

} // namespace fenlark::notifications
