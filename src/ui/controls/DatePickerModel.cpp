/*
 * Keeps the chosen day, an optional latest day and the first day of the shown month, and derives
 * the grid, texts and day flags from them on request. Changes go through the setters or show,
 * which ignore values that change nothing, store the new one, emit its own signal and then bump
 * the revision. That last step tells delegates to ask dayState again. Today comes from a
 * replaceable function, which classBegin can switch to the engine's clock.
 */
#include "DatePickerModel.h"

#include "ui/DateText.h"
#include "ui/UiQml.h"
#include "platform/core/Clock.h"
#include "platform/core/DayClock.h"

#include <QQmlEngine>

namespace fenlark::ui {

namespace {

QDate firstOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

// The first day of the week that holds `date`, in the locale's weeks.
QDate startOfWeek(QDate date)
{
    // Steps back by the distance from the week's first day; adding 7 keeps the remainder from
    // going negative. With weeks from Sunday (7), a Wednesday (3) gives (3 - 7 + 7) % 7 = 3 days
    // back, and a Sunday gives 0.
    return date.addDays(-((date.dayOfWeek() - DateText::firstDayOfWeek() + 7) % 7));
}

} // namespace

DatePickerModel::DatePickerModel(QObject *parent)
    : DatePickerModel([clock = platform::systemClock()] { return clock->today(); }, parent)
{
}

// m_shown is computed by calling m_today, since the parameter has been moved from. This relies on
// m_today being declared before m_shown.
DatePickerModel::DatePickerModel(Today today, QObject *parent)
    : QObject(parent)
    , m_today(std::move(today))
    , m_shown(firstOfMonth(m_today()))
{
}

// QML calls this before it assigns the element's properties, so the shown month is reset before a
// date is set. Without an engine clock the constructor's source stays.
void DatePickerModel::classBegin()
{
    if (platform::DayClock *clock = engineDayClock(qmlEngine(this))) {
        m_today = [clock] { return clock->today(); };
        m_shown = firstOfMonth(m_today());
    }
}

void DatePickerModel::setDate(QDate date)
{
    // Invalid dates become the null date, so clearing twice compares equal and emits nothing.
    if (!date.isValid())
        date = {};
    if (date == m_date)
        return;
    m_date = date;
    Q_EMIT dateChanged();
    bump();
}

QString DatePickerModel::dateText() const
{
    return m_date.isValid() ? m_date.toString(Qt::ISODate) : QString();
}

void DatePickerModel::setDateText(const QString &text)
{
    setDate(DateText::dayOfKey(text));
}

QString DatePickerModel::maximumDateText() const
{
    return m_maximum.isValid() ? m_maximum.toString(Qt::ISODate) : QString();
}

void DatePickerModel::setMaximumDateText(const QString &text)
{
    QDate maximum = DateText::dayOfKey(text);
    if (!maximum.isValid())
        maximum = {};
    if (maximum == m_maximum)
        return;
    m_maximum = maximum;
    Q_EMIT maximumDateChanged();
    bump();
}

QString DatePickerModel::fieldText() const
{
    return DateText::dayWithYear(m_date);
}

QString DatePickerModel::monthTitle() const
{
    return DateText::month(m_shown);
}

bool DatePickerModel::canShowNext() const
{
    // m_shown is the first of its month, so the next month is reachable once its first day is
    // allowed. With January shown, a maximum of February 1 permits it and January 31 does not.
    return !m_maximum.isValid() || m_shown.addMonths(1) <= m_maximum;
}

void DatePickerModel::showChosenMonth()
{
    const QDate today = m_today();
    if (m_date.isValid())
        show(m_date);
    else if (m_maximum.isValid() && m_maximum < today)
        show(m_maximum);
    else
        show(today);
}

void DatePickerModel::showPrevious()
{
    show(m_shown.addMonths(-1));
}

void DatePickerModel::showNext()
{
    if (canShowNext())
        show(m_shown.addMonths(1));
}

int DatePickerModel::dayState(int year, int month, int day) const
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return 0;
    int state = 0;
    if (!m_maximum.isValid() || date <= m_maximum)
        state |= Selectable;
    if (date == m_date)
        state |= Selected;
    if (year == m_shown.year() && month == m_shown.month())
        state |= InShownMonth;
    if (date == m_today())
        state |= IsToday;
    return state;
}

bool DatePickerModel::choose(int year, int month, int day)
{
    // dayState is 0 for a day that does not exist, so this test refuses those as well as days past
    // the maximum.
    if (!(dayState(year, month, day) & Selectable))
        return false;
    setDate(QDate(year, month, day));
    // Emitted even when the day was already chosen, a case in which setDate emits nothing.
    Q_EMIT chosen(dateText());
    return true;
}

QVariantList DatePickerModel::shownDays() const
{
    QVariantList days;
    QDate day = startOfWeek(m_shown);
    // Six full weeks fit any month: at most 6 leading days plus 31 make 37 cells.
    for (int i = 0; i < 42; ++i, day = day.addDays(1))
        days.append(QVariantMap{{QStringLiteral("year"), day.year()},
                                {QStringLiteral("month"), day.month()},
                                {QStringLiteral("day"), day.day()}});
    return days;
}

QStringList DatePickerModel::weekdayNames() const
{
    QStringList names;
    QDate day = startOfWeek(m_shown);
    for (int i = 0; i < 7; ++i, day = day.addDays(1))
        names.append(DateText::shortWeekdayName(day));
    return names;
}

void DatePickerModel::show(QDate month)
{
    const QDate first = firstOfMonth(month);
    if (!first.isValid() || first == m_shown)
        return;
    m_shown = first;
    Q_EMIT shownMonthChanged();
    bump();
}

void DatePickerModel::bump()
{
    ++m_revision;
    Q_EMIT revisionChanged();
}

} // namespace fenlark::ui
