/*
 * Formats instants as zero-padded month and day text, and builds the label of an item from its
 * title and optional date. The two instant formatters fall back to the start of 1970 for an
 * invalid date, while the label simply leaves out a date it can't use.
 */
#include "features/assistant/IntelligenceMonthKey.h"

#include <QCoreApplication>
#include <QList>

namespace fenlark::assistant {

QString intelligenceUTCMonthKey(const QDateTime &instant)
{
    // Converting before taking the date decides the month: 23:30 on January 31 at UTC-5 is already
    // February 1 in UTC, so the key ends in "-02".
    const QDate date = instant.toUTC().date();
    const int year = date.isValid() ? date.year() : 1970;
    const int month = date.isValid() ? date.month() : 1;
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

// The day is the one on the calendar of the given zone, so the same instant can give different
// text in two zones.
QString intelligenceDayText(const QDateTime &instant, const QTimeZone &zone)
{
    const QDate date = instant.toTimeZone(zone).date();
    const bool valid = date.isValid();
    return QStringLiteral("%1-%2-%3")
        .arg(valid ? date.year() : 1970, 4, 10, QLatin1Char('0'))
        .arg(valid ? date.month() : 1, 2, 10, QLatin1Char('0'))
        .arg(valid ? date.day() : 1, 2, 10, QLatin1Char('0'));
}

QString intelligenceFocusLabel(const QString &title, const std::optional<QString> &date)
{
    QString shown = title.trimmed();
    if (shown.isEmpty())
        shown = QCoreApplication::translate("IntelligenceFocus", "This item");
    if (!date)
        return shown;
    // "2024-03-05" becomes {2024, 3, 5} and appends "Mar 5" after the dot; the year is required
    // but not shown. Pieces that aren't numbers are dropped, so "2024-03-xx" leaves two numbers
    // and only the title is returned.
    QList<int> numbers;
    for (const QString &piece : date->split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = piece.toInt(&ok, 10);
        if (ok)
            numbers.append(n);
    }
    // The month check also keeps the index into the twelve names below within 0 to 11.
    if (numbers.size() != 3 || numbers[1] < 1 || numbers[1] > 12 || numbers[2] < 1)
        return shown;
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return shown + QStringLiteral(" \u00B7 ") + QLatin1String(months[numbers[1] - 1]) + QLatin1Char(' ')
        + QString::number(numbers[2]);
}

} // namespace fenlark::assistant
