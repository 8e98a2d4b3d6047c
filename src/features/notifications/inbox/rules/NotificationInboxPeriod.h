#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace fenlark::notifications {

// The inbox's day sections, in display order.
enum class NotificationInboxPeriod { Today, Yesterday, ThisWeek, Earlier };

inline constexpr std::array<NotificationInboxPeriod, 4> kAllNotificationInboxPeriods{
    NotificationInboxPeriod::Today, NotificationInboxPeriod::Yesterday, NotificationInboxPeriod::ThisWeek,
    NotificationInboxPeriod::Earlier};

// "Today", "Yesterday", "This week", "Earlier": the keys of the sections.
QString notificationInboxPeriodRawValue(NotificationInboxPeriod period);
std::optional<NotificationInboxPeriod> notificationInboxPeriodFromRawValue(const QString &raw);
// The section's title in the user's language ("Today" …).
QString notificationInboxPeriodTitle(NotificationInboxPeriod period);

// The section of an item dated `item`, seen at `now`, in local time with weeks starting on
// `firstDayOfWeek` (1 Monday … 7 Sunday). Yesterday wins over this week; the rest of the current
// week (later days included) is this week; everything else is earlier.
NotificationInboxPeriod notificationInboxPeriod(const QDateTime &item, const QDateTime &now, int firstDayOfWeek);

} // namespace fenlark::notifications
