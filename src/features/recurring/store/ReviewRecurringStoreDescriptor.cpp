/*
 * Describes the suggestions store to the page store catalog through a set of hooks: create, start,
 * recover and report a status. The hooks after `create` get the store as a plain QObject and cast
 * it back, doing nothing when the cast fails.
 */
#include "features/recurring/store/ReviewRecurringStoreDescriptor.h"

#include "backend/facade/BackendSession.h"
#include "backend/facade/ReviewQueueModel.h"
#include "features/recurring/store/ReviewRecurringStore.h"
#include "features/recurring/rules/RecurringStatusRules.h"

namespace fenlark::recurring {

shell::PageStoreDescriptor reviewRecurringStoreDescriptor(realtime::TimerSource *timers)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("reviewRecurring");
    d.creationOrder = 3;
    d.warmUpOrder = 6;
    d.recoveryOrder = 1;
    // Captured as a bare pointer, so `timers` must outlive the descriptor and the stores made from
    // it.
    d.create = [timers](backend::BackendSession *backend) {
        return std::make_unique<ReviewRecurringStore>(ReviewRecurringStore::Dependencies{backend::callsOf(backend), timers});
    };
    d.start = [](QObject &store, backend::BackendSession *) {
        if (auto *suggestions = qobject_cast<ReviewRecurringStore *>(&store))
            suggestions->subscribe();
    };
    d.recoverAfterReconnect = [](QObject &store) {
        auto *suggestions = qobject_cast<ReviewRecurringStore *>(&store);
        // This also revives a feed whose retries are used up, since `reload` resets their count.
        if (suggestions && suggestions->hasFailed())
            suggestions->reload();
    };
    d.statusSection = navigation::AuthenticatedSection::Review;
    d.status = [](QObject &store, backend::BackendSession *backend) -> std::optional<navigation::RailStatus> {
        auto *suggestions = qobject_cast<ReviewRecurringStore *>(&store);
        // Without a session there are no review counts to combine, so the line gets no status.
        if (!suggestions || !backend)
            return std::nullopt;
        return reviewStatus(backend->review().reviewCounts(), suggestions->suggestionCount());
    };
    return d;
}

} // namespace fenlark::recurring
