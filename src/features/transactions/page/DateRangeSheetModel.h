#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace fenlark::transactions {

// The date range sheet over its presenter's filter dates: quick ranges and two single days that
// are added, changed and removed one by one. Every change is written at once (startDate and
// endDate announce it); there is no save step. Days travel as "yyyy-MM-dd", empty for none.
// Nothing keeps the start before the end: the filter takes them as chosen. Main thread only.
class DateRangeSheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString startDate READ startDateText WRITE setStartDateText NOTIFY startDateChanged FINAL)
    Q_PROPERTY(QString endDate READ endDateText WRITE setEndDateText NOTIFY endDateChanged FINAL)
    Q_PROPERTY(bool hasDateRange READ hasDateRange NOTIFY rangeChanged FINAL)
    // [{key, label}] in the order the chips show them.
    Q_PROPERTY(QVariantList presets READ presets CONSTANT FINAL)

public:
    using Today = std::function<QDate()>;

    explicit DateRangeSheetModel(QObject *parent = nullptr);
    DateRangeSheetModel(Today today, QObject *parent = nullptr);

    QDate startDate() const { return m_start; }
    QDate endDate() const { return m_end; }
    void setStartDate(QDate date);
    void setEndDate(QDate date);
    QString startDateText() const;
    QString endDateText() const;
    void setStartDateText(const QString &text);
    void setEndDateText(const QString &text);
    bool hasDateRange() const { return m_start.isValid() || m_end.isValid(); }
    static QVariantList presets();

    Q_INVOKABLE void applyPreset(const QString &key);
    Q_INVOKABLE void clearDates();
    // The add buttons: the other bound when it is set, else today.
    Q_INVOKABLE void addStartDate();
    Q_INVOKABLE void addEndDate();
    Q_INVOKABLE void clearStartDate() { setStartDate({}); }
    Q_INVOKABLE void clearEndDate() { setEndDate({}); }

Q_SIGNALS:
    void startDateChanged();
    void endDateChanged();
    void rangeChanged();

private:
    Today m_today;
    QDate m_start;
    QDate m_end;
};

} // namespace fenlark::transactions
