#pragma once

#include "features/insights/store/InsightsPeriod.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::insights {

// The insights header's month navigator over the shared period: whether the previous and next
// months with data can be reached, whether the Current button shows, and the picker button's
// label, look and accessibility text. Today's month is read from the period each time. Main
// thread only.
class MonthNavigatorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenlark::insights::InsightsPeriod *period READ period WRITE setPeriod NOTIFY periodChanged FINAL)
    // The header's density, as HeaderDensity numbers it.
    Q_PROPERTY(int density READ density WRITE setDensity NOTIFY densityChanged FINAL)

    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showsCurrent READ showsCurrent NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isCurrentMonth READ isCurrentMonth NOTIFY stateChanged FINAL)
    // The way back to this month in words, or as its icon alone (tight).
    Q_PROPERTY(bool currentShowsTitle READ currentShowsTitle NOTIFY densityChanged FINAL)
    Q_PROPERTY(QString pickerLabel READ pickerLabel NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString pickerAccessibilityLabel READ pickerAccessibilityLabel NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString previousLabel READ previousLabel CONSTANT FINAL)
    Q_PROPERTY(QString nextLabel READ nextLabel CONSTANT FINAL)
    Q_PROPERTY(QString currentText READ currentText CONSTANT FINAL)

public:
    explicit MonthNavigatorModel(QObject *parent = nullptr);
    ~MonthNavigatorModel() override;

    InsightsPeriod *period() const { return m_period; }
    void setPeriod(InsightsPeriod *period);
    int density() const { return m_density; }
    void setDensity(int density);

    bool canGoPrevious() const;
    bool canGoNext() const;
    bool showsCurrent() const { return !isCurrentMonth(); }
    bool isCurrentMonth() const;
    bool currentShowsTitle() const;
    QString pickerLabel() const;
    QString pickerAccessibilityLabel() const;
    QString previousLabel() const;
    QString nextLabel() const;
    QString currentText() const;

    // Steps to the next older or newer month with data; today's month.
    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    Q_INVOKABLE void current();

Q_SIGNALS:
    void periodChanged();
    void densityChanged();
    void stateChanged();

private:
    QString selected() const;

    QPointer<InsightsPeriod> m_period;
    QMetaObject::Connection m_optionsConnection;
    int m_density = 0;
};

} // namespace fenlark::insights
