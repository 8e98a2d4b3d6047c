/*
 * Parses and words price dates and decides when prices are too old to show without a warning.
 * Formatting and the staleness test both go through the one parser, whose results sit in a
 * process-wide cache guarded by a mutex. The overview check applies the staleness test account by
 * account and stops at the first hit.
 */
#include "features/investments/rules/InvestmentDates.h"

#include "features/investments/records/InvestmentsOverview.h"
#include "ui/DateText.h"

#include <QCache>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

namespace fenlark::investments {

namespace {

constexpr int kParsedDays = 4096;
constexpr qint64 kStaleSeconds = 8 * 86400;
constexpr int kStaleWorkingDays = 4;

struct ParsedDays
{
    QMutex mutex;
    QCache<QString, QDate> days{kParsedDays};
};

ParsedDays &parsedDays()
{
    static ParsedDays cache;
    return cache;
}

} // namespace

std::optional<QDate> parseInvestmentDate(std::string_view text)
{
    const QString key = QString::fromUtf8(text.data(), qsizetype(text.size()));
    ParsedDays &cache = parsedDays();
    {
        QMutexLocker lock(&cache.mutex);
        // Copied out while the lock is held, because another thread's insert may evict and delete
        // the entry.
        if (const QDate *day = cache.days.object(key))
            return *day;
    }
    const QDate day = ui::DateText::dayOfKey(text);
    if (!day.isValid())
        return std::nullopt;
    QMutexLocker lock(&cache.mutex);
    // The cache takes ownership of the new date. Unreadable texts return before this and are
    // parsed again each time.
    cache.days.insert(key, new QDate(day));
    return day;
}

QString formatPriceDate(std::string_view text)
{
    const auto day = parseInvestmentDate(text);
    if (!day)
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    return ui::DateText::dayWithYear(*day);
}

bool isPriceDateStale(std::optional<std::string_view> priceDate, const QDateTime &now)
{
    if (!priceDate)
        return false;
    const auto priceDay = parseInvestmentDate(*priceDate);
    if (!priceDay)
        return false;
    const QDate today = now.date();
    // This check also keeps the day-by-day loop below short for very old dates.
    if (priceDay->startOfDay().secsTo(today.startOfDay()) > kStaleSeconds)
        return true;
    const QList<Qt::DayOfWeek> workingDays = QLocale().weekdays();
    int count = 0;
    // Stepping before counting leaves out the price day and includes today. With a Monday to
    // Friday week, a Thursday price counts Friday, Monday, Tuesday and Wednesday, so it turns
    // stale on Wednesday. A future date never enters the loop.
    for (QDate cursor = *priceDay; cursor < today;) {
        cursor = cursor.addDays(1);
        if (!cursor.isValid())
            return false;
        if (workingDays.contains(Qt::DayOfWeek(cursor.dayOfWeek())) && ++count >= kStaleWorkingDays)
            return true;
    }
    return false;
}

bool hasStalePrices(const InvestmentsOverview &overview, const QDateTime &now)
{
    for (const InvestmentAccountSummary &account : overview.accounts) {
        if (account.holdingsStatus() != InvestmentAccountStatus::Ready)
            continue;
        const std::optional<std::string_view> pricesAsOf =
            account.pricesAsOf ? std::optional<std::string_view>(account.pricesAsOf->view()) : std::nullopt;
        if (isPriceDateStale(pricesAsOf, now))
            return true;
    }
    return false;
}

} // namespace fenlark::investments
