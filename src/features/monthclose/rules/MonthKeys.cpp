/*
 * Reads, shifts and names the text keys that stand for months and days. Keys are split at their
 * dashes and each piece is checked as a plain number; a key that fails is handed back as it came,
 * so callers get a text and no error. Dates are written as keys through one padded format, which
 * shiftedMonth and previousMonthKey share.
 */
#include "features/monthclose/rules/MonthKeys.h"

#include "features/monthclose/rules/MonthCloseText.h"
#include "ui/DateText.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace fenlark::monthclose::monthkeys {

namespace {

// The pieces of a key split at "-", empty ones dropped.
QStringList piecesOf(const QString &key) { return key.split(u'-', Qt::SkipEmptyParts); }

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // toInt alone would accept "+5" or " 5"; the digit test refuses them.
    if (!ok || text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return n;
}

} // namespace

QString monthKey(const QDate &date)
{
    return QStringLiteral("%1-%2").arg(date.year(), 4, 10, QLatin1Char('0')).arg(date.month(), 2, 10, QLatin1Char('0'));
}

QString previousMonthKey(const QDate &today)
{
    // For 15 January 2025 this steps from 1 January to 1 December and gives "2024-12".
    return monthKey(QDate(today.year(), today.month(), 1).addMonths(-1));
}

QString shiftedMonth(const QString &key, int months)
{
    const QStringList pieces = piecesOf(key);
    if (pieces.size() != 2)
        return key;
    const auto year = wholeNumber(pieces[0]), month = wholeNumber(pieces[1]);
    if (!year || !month)
        return key;
    // Whole months from year 0, so any month number carries into the year.
    const qint64 index = qint64(*year) * 12 + (*month - 1) + months;
    // Rounds down for negative indexes too, so the month below stays within 1 to 12. "2025-01"
    // moved by -1 has index 24299, which gives year 2024 and remainder 11, so "2024-12".
    const qint64 y = index >= 0 ? index / 12 : (index - 11) / 12;
    const QDate first(int(y), int(index - y * 12) + 1, 1);
    // QDate has no year 0, so a shift landing there returns the key unchanged.
    return first.isValid() ? monthKey(first) : key;
}

QString monthTitle(const QString &key)
{
    const QStringList pieces = piecesOf(key);
    const auto month = pieces.size() == 2 ? wholeNumber(pieces[1]) : std::nullopt;
    if (!month || *month < 1 || *month > 12)
        return key;
    // The date only carries the month number to the name lookup; the year shown is the key's own
    // piece.
    return MonthCloseTr::tr("%1 %2", "a month's name, then its year as written").arg(ui::DateText::monthName(QDate(2000, *month, 1)), pieces[0]);
}

QString dayLabel(const QString &date)
{
    const QStringList pieces = piecesOf(date);
    if (pieces.size() != 3)
        return date;
    const auto month = wholeNumber(pieces[1]), day = wholeNumber(pieces[2]);
    if (!month || !day || *month < 1 || *month > 12)
        return date;
    // Going through a number drops the leading zero, so "05" reads as 5.
    return MonthCloseTr::tr("%1 %2", "a month's short name, then the day of the month").arg(ui::DateText::shortMonthName(QDate(2000, *month, 1)), QString::number(*day));
}

QString todayKey(const QDateTime &now)
{
    // Near midnight this can differ from the local day: 20:00 on 31 March at UTC-5 gives 1 April.
    return now.toUTC().date().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace fenlark::monthclose::monthkeys
