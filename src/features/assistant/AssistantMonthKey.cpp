#include "features/assistant/AssistantMonthKey.h"

#include "ui/DateText.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <cstdlib>

namespace fenlark::assistant {

QString assistantUTCMonthKey(const QDateTime &instant)
{
    const QDate date = instant.toUTC().date();
    const int year = date.isValid() ? date.year() : 1970;
    const int month = date.isValid() ? date.month() : 1;
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

QString assistantDayText(const QDateTime &instant, const QTimeZone &zone)
{
    // A system zone nothing can read (TZ naming no zone) is UTC, as the C library takes it.
    const QDate date = instant.toTimeZone(zone.isValid() ? zone : QTimeZone::utc()).date();
    const bool valid = date.isValid();
    return QStringLiteral("%1-%2-%3")
        .arg(valid ? date.year() : 1970, 4, 10, QLatin1Char('0'))
        .arg(valid ? date.month() : 1, 2, 10, QLatin1Char('0'))
        .arg(valid ? date.day() : 1, 2, 10, QLatin1Char('0'));
}

QString intelligenceZoneId(const QTimeZone &zone, const QDateTime &instant)
{
    const QByteArray id = zone.id();
    const bool plainName = !id.isEmpty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '_' || c == '-'
            || c == '+' || c == ':';
    });
    if (plainName && QTimeZone(id).isValid())
        return QString::fromLatin1(id);
    const int offset = zone.isValid() ? zone.offsetFromUtc(instant) : 0;
    if (offset == 0)
        return QStringLiteral("UTC");
    const int minutes = std::abs(offset) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString assistantFocusLabel(const QString &title, const std::optional<QString> &date)
{
    QString shown = title.trimmed();
    if (shown.isEmpty())
        shown = QCoreApplication::translate("AssistantFocus", "This item");
    if (!date)
        return shown;
    QList<int> numbers;
    for (const QString &piece : date->split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = piece.toInt(&ok, 10);
        if (ok)
            numbers.append(n);
    }
    if (numbers.size() != 3)
        return shown;
    // Only the month and the day show, so the year is not read: any day of the year stands, 29 February too.
    const QDate day(2000, numbers[1], numbers[2]);
    if (!day.isValid())
        return shown;
    //: A transaction's title and its day, as "Coffee Shop · Mar 7".
    return QCoreApplication::translate("AssistantFocus", "%1 \u00B7 %2").arg(shown, ui::DateText::day(day));
}

} // namespace fenlark::assistant
