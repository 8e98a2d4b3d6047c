#include "features/insights/page/KnownMonthsFeeder.h"

#include "features/insights/store/AnalyticsStore.h"
#include "features/insights/store/InsightsPeriod.h"

namespace fenlark::insights {

KnownMonthsFeeder::KnownMonthsFeeder(QObject *parent)
    : QObject(parent)
{
}

KnownMonthsFeeder::~KnownMonthsFeeder() = default;

void KnownMonthsFeeder::setStore(AnalyticsStore *store)
{
    if (store == m_store)
        return;
    for (const QMetaObject::Connection &c : std::as_const(m_storeConnections))
        disconnect(c);
    m_storeConnections.clear();
    m_store = store;
    // The known months follow the payloads; any publish may bring new ones.
    if (store) {
        m_storeConnections = {
            connect(store, &AnalyticsStore::presentationChanged, this, &KnownMonthsFeeder::copy),
            connect(store, &AnalyticsStore::errorMessageChanged, this, &KnownMonthsFeeder::copy),
        };
    }
    Q_EMIT storeChanged();
    copy();
}

void KnownMonthsFeeder::setPeriod(InsightsPeriod *period)
{
    if (period == m_period)
        return;
    m_period = period;
    Q_EMIT periodChanged();
    copy();
}

void KnownMonthsFeeder::copy()
{
    if (!m_store || !m_period)
        return;
    // The period compares before it stores, so an equal list notifies no one.
    m_period->setKnownMonths(m_store->knownMonthList());
}

} // namespace fenlark::insights
