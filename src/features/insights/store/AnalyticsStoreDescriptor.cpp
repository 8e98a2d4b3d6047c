/*
 * Fills in the record through which the shell creates, starts, recovers and reports on the
 * analytics store. The callbacks get the store back as a plain QObject, so each one casts it and
 * does nothing, or gives no status, when the cast fails.
 */
#include "features/insights/store/AnalyticsStoreDescriptor.h"

#include "features/insights/store/AnalyticsStatusRule.h"
#include "features/insights/store/AnalyticsStore.h"
#include "platform/core/Clock.h"

namespace fenlark::insights {

shell::PageStoreDescriptor analyticsStoreDescriptor(InsightsPeriod &period, realtime::TimerSource *timers,
                                                   std::shared_ptr<const platform::Clock> clock)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("analytics");
    d.creationOrder = 5;
    d.warmUpOrder = 9;
    d.recoveryOrder = 4;
    // The period is held by address, so it must outlive every call of this callback; the clock is
    // shared, and the copy inside the store's `now` keeps it alive.
    d.create = [period = &period, timers, clock](backend::BackendSession *backend) {
        return std::make_unique<AnalyticsStore>(AnalyticsStore::Dependencies{backend, timers, period, [clock] { return clock->timePoint(); }});
    };
    d.start = [](QObject &store, backend::BackendSession *) {
        if (auto *analytics = qobject_cast<AnalyticsStore *>(&store))
            analytics->load();
    };
    d.recoverAfterReconnect = [](QObject &store) {
        auto *analytics = qobject_cast<AnalyticsStore *>(&store);
        // A store without a failure is left alone, since a reload would forget the months it
        // holds.
        if (analytics && analytics->hasError())
            analytics->reload();
    };
    d.statusSection = navigation::AuthenticatedSection::Analytics;
    d.status = [](QObject &store, backend::BackendSession *) -> std::optional<navigation::RailStatus> {
        auto *analytics = qobject_cast<AnalyticsStore *>(&store);
        return analytics ? analyticsStatus(AnalyticsView::of(*analytics)) : std::nullopt;
    };
    return d;
}

} // namespace fenlark::insights
