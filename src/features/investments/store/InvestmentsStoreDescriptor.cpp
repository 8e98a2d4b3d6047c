/*
 * Builds the catalog entry for the investments store: how it is made, started with its history,
 * retried after a reconnect and summed up as a status. The callbacks receive the store as a plain
 * QObject and cast it back unchecked, so they may only be given an object that this entry's
 * `create` made.
 */
#include "features/investments/store/InvestmentsStoreDescriptor.h"

#include "backend/facade/BackendCalls.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/investments/rules/InvestmentsStatusRule.h"
#include "features/investments/store/InvestmentsStore.h"
#include "platform/core/Clock.h"
#include "shell/ServiceDirectory.h"

namespace fenlark::investments {

shell::PageStoreDescriptor investmentsStoreDescriptor(realtime::TimerSource *timers, std::shared_ptr<const platform::Clock> clock,
                                                      const shell::ServiceDirectory &provided)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("investments");
    d.creationOrder = 11;
    d.warmUpOrder = 7;
    d.recoveryOrder = 9;
    d.create = [timers, clock, provided = &provided](backend::BackendSession *) {
        return std::make_unique<InvestmentsStore>(InvestmentsStore::Dependencies{
            timers, [clock] { return clock->now(); }, household::HouseholdWrites(provided->get<household::HouseholdAccess>())});
    };
    d.start = [](QObject &store, backend::BackendSession *backend) {
        static_cast<InvestmentsStore &>(store).start(backend::callsOf(backend), true);
    };
    d.recoverAfterReconnect = [](QObject &object) {
        auto &store = static_cast<InvestmentsStore &>(object);
        // Looks at the overview's error alone: a history that failed by itself is left to its own
        // retry, while a failed overview reopens both.
        if (store.loadError())
            store.retry();
    };
    d.statusSection = navigation::AuthenticatedSection::Investments;
    d.status = [](QObject &object, backend::BackendSession *) {
        const auto &store = static_cast<const InvestmentsStore &>(object);
        std::optional<InvestmentsStatusFigures> figures;
        // Without an overview `figures` stays empty and the rule still gives a status; with one,
        // the store's own clock supplies the time.
        if (const auto &overview = store.overview())
            figures = InvestmentsStatusFigures::of(*overview, store.now());
        return investmentsStatus(figures);
    };
    return d;
}

} // namespace fenlark::investments
