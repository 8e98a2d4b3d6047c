#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace fenlark::ui {

// The decisions of the date picker: which month its grid shows, which days may be chosen (none
// after an optional latest day) and the texts of the field and the month. Days travel as
// "yyyy-MM-dd", empty for none; months are 1-12. `revision` changes whenever any answer of
// dayState may have changed, so delegates that ask per day can depend on it. Made in a view, its
// today is its engine's.
class DatePickerModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString date READ dateText WRITE setDateText NOTIFY dateChanged FINAL)
    Q_PROPERTY(QString maximumDate READ maximumDateText WRITE setMaximumDateText NOTIFY maximumDateChanged FINAL)
    Q_PROPERTY(QString dateText READ fieldText NOTIFY dateChanged FINAL)
    Q_PROPERTY(int shownYear READ shownYear NOTIFY shownMonthChanged FINAL)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY shownMonthChanged FINAL)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY shownMonthChanged FINAL)
    Q_PROPERTY(QVariantList shownDays READ shownDays NOTIFY shownMonthChanged FINAL)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT FINAL)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY revisionChanged FINAL)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)

public:
    enum DayState { Selectable = 0x1, Selected = 0x2, InShownMonth = 0x4, IsToday = 0x8 };
    Q_ENUM(DayState)

    using Today = std::function<QDate()>;

    explicit DatePickerModel(QObject *parent = nullptr);
    DatePickerModel(Today today, QObject *parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(QDate date);
    QString dateText() const;
    void setDateText(const QString &text);
    QString maximumDateText() const;
    void setMaximumDateText(const QString &text);
    // "Jan 31, 2025", or "" with no date.
    QString fieldText() const;
    int shownYear() const { return m_shown.year(); }
    int shownMonth() const { return m_shown.month(); }
    // "January 2025"
    QString monthTitle() const;
    // The grid's 42 days, six weeks from the first day of the locale's week (Sunday in US
    // English) on or before the shown month's first day: maps of "year", "month" (1-12) and "day".
    QVariantList shownDays() const;
    // The grid's column heads in its order: "Sun", "Mon", ... in US English.
    QStringList weekdayNames() const;
    bool canShowNext() const;
    int revision() const { return m_revision; }

    // The grid's month: the chosen day's, else the latest allowed day's when that is before
    // today, else today's.
    Q_INVOKABLE void showChosenMonth();
    Q_INVOKABLE void showPrevious();
    Q_INVOKABLE void showNext();
    // DayState flags of one day of the grid; 0 for a day that does not exist.
    Q_INVOKABLE int dayState(int year, int month, int day) const;
    // Chooses the day when it may be chosen; announces `chosen`.
    Q_INVOKABLE bool choose(int year, int month, int day);

    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void dateChanged();
    void maximumDateChanged();
    void shownMonthChanged();
    void revisionChanged();
    void chosen(const QString &date);

private:
    void show(QDate month);
    void bump();

    Today m_today;
    QDate m_date;
    QDate m_maximum;
    QDate m_shown; // first day of the shown month
    int m_revision = 0;
};

} // namespace fenlark::ui
