/*
 * Builds the catalogue entry through which the cash-flow store is created, started, recovered and
 * summarised for the sidebar. `create` makes the store from the captured dependencies; the other
 * callbacks get it back as a plain QObject and cast it, so an object of another type is left alone
 * and yields no status.
 */
#include "features/insights/store/CashFlowStoreDescriptor.h"

#include "features/insights/store/CashFlowStatusRule.h"
#include "features/insights/store/CashFlowStore.h"
#include "platform/core/Clock.h"

namespace fenlark::insights {

shell::PageStoreDescriptor cashFlowStoreDescriptor(InsightsPeriod &period, realtime::TimerSource *timers,
                                                   std::shared_ptr<const platform::Clock> clock)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("cashFlow");
    d.creationOrder = 6;
    d.warmUpOrder = 10;
    d.recoveryOrder = 5;
    // The period is captured by address, so it must outlive each call of this callback. The clock
    // is captured as a shared pointer, which keeps it alive here and in the store's own time
    // function.
    d.create = [period = &period, timers, clock](backend::BackendSession *backend) {
        return std::make_unique<CashFlowStore>(CashFlowStore::Dependencies{backend, timers, period, [clock] { return clock->timePoint(); }});
    };
    d.start = [](QObject &store, backend::BackendSession *) {
        if (auto *cashFlow = qobject_cast<CashFlowStore *>(&store))
            cashFlow->start();
    };
    d.recoverAfterReconnect = [](QObject &store) {
        auto *cashFlow = qobject_cast<CashFlowStore *>(&store);
        if (cashFlow && cashFlow->blockingLoadError())
            cashFlow->reload();
    };
    d.statusSection = navigation::AuthenticatedSection::CashFlow;
    d.status = [](QObject &store, backend::BackendSession *) -> std::optional<navigation::RailStatus> {
        auto *cashFlow = qobject_cast<CashFlowStore *>(&store);
        return cashFlow ? cashFlowStatus(CashFlowSummary::of(*cashFlow)) : std::nullopt;
    };
    return d;
}

} // namespace fenlark::insights
