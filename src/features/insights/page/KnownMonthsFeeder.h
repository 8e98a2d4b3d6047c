#pragma once

#include "features/insights/store/AnalyticsStore.h"
#include "features/insights/store/InsightsPeriod.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace fenlark::insights {

// Keeps the shared period's known months equal to the analytics store's, copied when it starts
// and whenever the store publishes a different list, so the navigator and the picker offer
// exactly the months with data. It leaves the last list behind when it goes. Main thread only.
class KnownMonthsFeeder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenlark::insights::AnalyticsStore *store READ store WRITE setStore NOTIFY storeChanged FINAL)
    Q_PROPERTY(fenlark::insights::InsightsPeriod *period READ period WRITE setPeriod NOTIFY periodChanged FINAL)

public:
    explicit KnownMonthsFeeder(QObject *parent = nullptr);
    ~KnownMonthsFeeder() override;

    AnalyticsStore *store() const { return m_store; }
    void setStore(AnalyticsStore *store);
    InsightsPeriod *period() const { return m_period; }
    void setPeriod(InsightsPeriod *period);

Q_SIGNALS:
    void storeChanged();
    void periodChanged();

private:
    void copy();

    QPointer<AnalyticsStore> m_store;
    QPointer<InsightsPeriod> m_period;
    QList<QMetaObject::Connection> m_storeConnections;
};

} // namespace fenlark::insights
