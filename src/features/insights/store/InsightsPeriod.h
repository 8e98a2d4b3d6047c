#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <string>

namespace fenlark::insights {

// The one month the insights pages show, and the months the household has data for, which the
// month picker offers beside it. Made once by the feature's registration; it is neither saved
// nor reset on sign-out, so the selection lives as long as the app. Main thread only.
class InsightsPeriod : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the insights feature")
    Q_PROPERTY(QString month READ month WRITE setMonth NOTIFY monthChanged FINAL)
    Q_PROPERTY(QStringList knownMonths READ knownMonths WRITE setKnownMonths NOTIFY knownMonthsChanged FINAL)
    Q_PROPERTY(QStringList monthOptions READ monthOptions NOTIFY monthOptionsChanged FINAL)

public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Starts on today's month with no known months; no clock: the system clock.
    explicit InsightsPeriod(Clock now = {}, QObject *parent = nullptr);
    ~InsightsPeriod() override;

    // "yyyy-MM". Set directly, any text is taken; `selectMonth` refuses the future.
    QString month() const { return m_month; }
    std::string monthKey() const { return m_month.toStdString(); }
    void setMonth(const QString &month);
    // In the order their writer gave them, neither sorted nor de-duplicated.
    QStringList knownMonths() const { return m_knownMonths; }
    void setKnownMonths(const QStringList &months);

    // Selects the month unless it lies after today's month.
    Q_INVOKABLE void selectMonth(const QString &month);
    // The picker's months, newest first: the known months up to today's, today's, the five
    // before it while none is known, and the selected month whatever it is.
    QStringList monthOptions() const;

    // Today's month key by the period's clock.
    QString todayMonth() const;

Q_SIGNALS:
    void monthChanged();
    void knownMonthsChanged();
    void monthOptionsChanged();

private:
    Clock m_now;
    QString m_month;
    QStringList m_knownMonths;
};

} // namespace fenlark::insights
