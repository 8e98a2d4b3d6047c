/*
 * Holds the selected month and the known months as text, and works out the picker's options from
 * them on each read, with nothing cached. Both setters also signal the options, because the list
 * depends on both values. Months are compared as strings, which agrees with calendar order only
 * for zero-padded "yyyy-MM" keys.
 */
#include "features/insights/store/InsightsPeriod.h"

#include "features/insights/rules/MonthKeys.h"
#include "features/insights/store/LocalDay.h"
#include "platform/core/Clock.h"

#include <algorithm>
#include <functional>
#include <set>

namespace fenlark::insights {

// m_now has to be initialised before m_month, whose initialiser calls the clock through
// todayMonth(); the declaration order of the members ensures it.
InsightsPeriod::InsightsPeriod(Clock now, QObject *parent)
    : QObject(parent)
    , m_now(now ? std::move(now) : Clock([] { return platform::systemClock()->timePoint(); }))
    , m_month(todayMonth())
{
}

InsightsPeriod::~InsightsPeriod() = default;

QString InsightsPeriod::todayMonth() const
{
    return QString::fromStdString(monthKeyOf(localDayOf(m_now())));
}

void InsightsPeriod::setMonth(const QString &month)
{
    if (month == m_month)
        return;
    m_month = month;
    Q_EMIT monthChanged();
    Q_EMIT monthOptionsChanged();
}

void InsightsPeriod::setKnownMonths(const QStringList &months)
{
    if (months == m_knownMonths)
        return;
    m_knownMonths = months;
    Q_EMIT knownMonthsChanged();
    Q_EMIT monthOptionsChanged();
}

void InsightsPeriod::selectMonth(const QString &month)
{
    if (month == m_month || month > todayMonth())
        return;
    setMonth(month);
}

QStringList InsightsPeriod::monthOptions() const
{
    const QDate today = localDayOf(m_now());
    const QString todayKey = QString::fromStdString(monthKeyOf(today));
    // The descending set puts the newest first and drops duplicates, such as a selected month that
    // is also known.
    std::set<QString, std::greater<>> options;
    for (const QString &known : m_knownMonths)
        if (known <= todayKey)
            options.insert(known);
    options.insert(todayKey);
    if (m_knownMonths.isEmpty()) {
        // With today in 2025-03 this adds 2025-02 back to 2024-10. addMonths shortens the day
        // where needed, so 31 March less one month still lands in February.
        for (int back = 1; back <= 5; ++back) {
            const QDate earlier = today.addMonths(-back);
            if (earlier.isValid())
                options.insert(QString::fromStdString(monthKeyOf(earlier)));
        }
    }
    options.insert(m_month);
    return QStringList(options.begin(), options.end());
}

} // namespace fenlark::insights
