/*
 * Holds the two optional days of a date filter and announces each change as it is made. Text
 * input, presets, and the add and clear actions all end in setStartDate() and setEndDate(), which
 * drop repeats and emit the signals. Today comes from a function handed in, or from the system
 * clock by default.
 */
#include "features/transactions/page/DateRangeSheetModel.h"

#include "features/transactions/rules/DateRangePreset.h"
#include "platform/core/Clock.h"
#include "ui/DateText.h"

#include <QVariantMap>

namespace fenlark::transactions {

namespace {

QDate dayFromText(const QString &text)
{
    return ui::DateText::dayOfKey(text);
}

QString textOfDay(QDate date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

} // namespace

DateRangeSheetModel::DateRangeSheetModel(QObject *parent)
    : DateRangeSheetModel([] { return platform::systemClock()->today(); }, parent)
{
}

DateRangeSheetModel::DateRangeSheetModel(Today today, QObject *parent)
    : QObject(parent)
    , m_today(std::move(today))
{
}

void DateRangeSheetModel::setStartDate(QDate date)
{
    // Brings any invalid date to the null date, so clearing a bound that is already clear compares
    // equal and emits nothing.
    if (!date.isValid())
        date = {};
    if (date == m_start)
        return;
    m_start = date;
    Q_EMIT startDateChanged();
    Q_EMIT rangeChanged();
}

void DateRangeSheetModel::setEndDate(QDate date)
{
    if (!date.isValid())
        date = {};
    if (date == m_end)
        return;
    m_end = date;
    Q_EMIT endDateChanged();
    Q_EMIT rangeChanged();
}

QString DateRangeSheetModel::startDateText() const
{
    return textOfDay(m_start);
}

QString DateRangeSheetModel::endDateText() const
{
    return textOfDay(m_end);
}

void DateRangeSheetModel::setStartDateText(const QString &text)
{
    setStartDate(dayFromText(text));
}

void DateRangeSheetModel::setEndDateText(const QString &text)
{
    setEndDate(dayFromText(text));
}

QVariantList DateRangeSheetModel::presets()
{
    QVariantList list;
    for (DateRangePreset preset : kDateRangePresets)
        list.append(QVariantMap{{QStringLiteral("key"), presetKey(preset)}, {QStringLiteral("label"), presetLabel(preset)}});
    return list;
}

void DateRangeSheetModel::applyPreset(const QString &key)
{
    const std::optional<DateRangePreset> preset = presetFromKey(key);
    // An unknown key leaves both days as they were.
    if (!preset)
        return;
    // Today is asked for at each use, so a sheet left open past midnight applies the new day.
    const DayRange range = presetRange(*preset, m_today());
    // The bounds change one after the other: a listener to the first rangeChanged can see the new
    // start with the old end.
    setStartDate(range.start);
    setEndDate(range.end);
}

void DateRangeSheetModel::clearDates()
{
    setStartDate({});
    setEndDate({});
}

void DateRangeSheetModel::addStartDate()
{
    // With the end at 2025-03-10 the start becomes that day too, giving a one-day range.
    setStartDate(m_end.isValid() ? m_end : m_today());
}

void DateRangeSheetModel::addEndDate()
{
    setEndDate(m_start.isValid() ? m_start : m_today());
}

} // namespace fenlark::transactions
