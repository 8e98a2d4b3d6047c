/*
 * Maps a notification's kind, severity and time to what its row shows. A kind is looked up in one
 * table for a symbol and a destination label, and a second table turns the symbol into an icon
 * name. Unknown values fall back to a general entry, the bell icon or the accent tone, so a new
 * kind or severity still gives a usable row.
 */
#include "features/notifications/inbox/NotificationInboxRowRules.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimeZone>

#include <cmath>
#include <cstdlib>

namespace fenlark::notifications::inboxrow {

namespace {

struct KindInfo
{
    const char *kind;
    const char *symbol;
    const char *destination;
};

// A symbol added here also needs an entry in lucideIconName(), or its row shows the bell.
constexpr KindInfo kKinds[] = {
    {"upcoming_bill", "calendar.badge.clock", "View payment"},
    {"budget_risk", "chart.line.downtrend.xyaxis", "View budget"},
    {"sync_issue", "arrow.triangle.2.circlepath", "View accounts"},
    {"price_change", "tag", "View recurring"},
    {"household_close", "calendar.badge.checkmark", "Review month"},
    {"household_question", "questionmark.bubble", "View transaction"},
    {"income_arrived", "banknote", "View deposit"},
};
// Kept out of the table because it is returned only when no kind matches; its own kind text is not
// compared.
constexpr KindInfo kOther{"other", "bell", "View details"};

const KindInfo &infoOf(const std::string &kind)
{
    for (const KindInfo &info : kKinds)
        if (kind == info.kind)
            return info;
    return kOther;
}

// Free functions have no QObject::tr, so this gives them one with a fixed translation context.
QString tr(const char *text)
{
    return QCoreApplication::translate("NotificationInboxRow", text);
}

} // namespace

QString iconName(const std::string &kind)
{
    return QString::fromLatin1(infoOf(kind).symbol);
}

QString lucideIconName(const QString &symbolName)
{
    static const QHash<QString, QString> icons{
        {QStringLiteral("calendar.badge.clock"), QStringLiteral("calendar-clock")},
        {QStringLiteral("chart.line.downtrend.xyaxis"), QStringLiteral("trending-down")},
        {QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("refresh-cw")},
        {QStringLiteral("tag"), QStringLiteral("tag")},
        {QStringLiteral("calendar.badge.checkmark"), QStringLiteral("calendar-check")},
        {QStringLiteral("questionmark.bubble"), QStringLiteral("message-circle-question")},
        {QStringLiteral("banknote"), QStringLiteral("banknote")},
        {QStringLiteral("checkmark.seal"), QStringLiteral("badge-check")},
    };
    return icons.value(symbolName, QStringLiteral("bell"));
}

// A label exists only together with a link, so callers can use its presence to tell whether the
// row leads anywhere.
std::optional<QString> destinationLabel(const NotificationInboxItem &item)
{
    if (!item.hasDeepLink())
        return std::nullopt;
    return tr(infoOf(item.kind).destination);
}

Tone tone(const std::string &severity)
{
    if (severity == "critical")
        return Tone::Critical;
    if (severity == "warning")
        return Tone::Warning;
    return Tone::Accent;
}

QDateTime occurredDate(const NotificationInboxItem &item)
{
    // The time is a fractional count of milliseconds since the epoch, rounded to the nearest:
    // 1500.6 becomes 1501.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(item.occurredAt)), Qt::UTC);
}

QString relativeTimeText(const NotificationInboxItem &item, const QDateTime &now)
{
    // Negative for the past, positive for the future. Anything less than a minute away on either
    // side reads "Just now".
    const double seconds = item.occurredAt / 1000.0 - double(now.toMSecsSinceEpoch()) / 1000.0;
    if (std::fabs(seconds) < 60)
        return tr("Just now");
    // Cut toward zero: 119.7 seconds ago becomes -119, which reads "1 min. ago".
    return abbreviatedRelativeText(qint64(std::trunc(seconds)));
}

QString abbreviatedRelativeText(qint64 secondsFromNow)
{
    const qint64 magnitude = std::llabs(secondsFromNow);
    // Months count as 30 days and years as 365, so 364 days gives "12 mo." and 365 days "1 yr.".
    constexpr qint64 minute = 60, hour = 60 * minute, day = 24 * hour, week = 7 * day, month = 30 * day, year = 365 * day;
    QString amount;
    // Each step divides whole and drops the rest: 7199 seconds is "1 hr." and 13 days "1 wk.". The
    // seconds step serves direct callers, as relativeTimeText() handles less than a minute itself.
    if (magnitude < minute)
        amount = tr("%1 sec.").arg(magnitude);
    else if (magnitude < hour)
        amount = tr("%1 min.").arg(magnitude / minute);
    else if (magnitude < day)
        amount = tr("%1 hr.").arg(magnitude / hour);
    else if (magnitude < week)
        amount = magnitude / day == 1 ? tr("1 day") : tr("%1 days").arg(magnitude / day);
    else if (magnitude < month)
        amount = tr("%1 wk.").arg(magnitude / week);
    else if (magnitude < year)
        amount = tr("%1 mo.").arg(magnitude / month);
    else
        amount = tr("%1 yr.").arg(magnitude / year);
    // Zero counts as the future and gives "in 0 sec.".
    return secondsFromNow < 0 ? tr("%1 ago").arg(amount) : tr("in %1").arg(amount);
}

} // namespace fenlark::notifications::inboxrow
