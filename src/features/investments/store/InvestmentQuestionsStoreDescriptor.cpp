/*
 * Builds the catalog entry through which the session creates, starts and recovers the investment
 * questions store. The store is made without a backend and receives one in `start`; after a
 * reconnect it is resubscribed only when its feed is not open.
 */
#include "features/investments/store/InvestmentQuestionsStoreDescriptor.h"

#include "backend/facade/BackendCalls.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/investments/store/InvestmentQuestionsStore.h"
#include "shell/ServiceDirectory.h"

namespace fenlark::investments {

shell::PageStoreDescriptor investmentQuestionsStoreDescriptor(realtime::TimerSource *timers, const shell::ServiceDirectory &provided)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("investmentQuestions");
    d.creationOrder = 14;
    d.warmUpOrder = 14;
    d.recoveryOrder = 14;
    // `provided` is captured by address, so the directory must outlive the descriptor; the
    // household access is looked up when the store is made, not when the descriptor is.
    d.create = [timers, provided = &provided](backend::BackendSession *) {
        return std::make_unique<InvestmentQuestionsStore>(
            InvestmentQuestionsStore::Dependencies{timers, household::HouseholdWrites(provided->get<household::HouseholdAccess>())});
    };
    d.start = [](QObject &store, backend::BackendSession *backend) {
        if (auto *questions = qobject_cast<InvestmentQuestionsStore *>(&store))
            questions->start(backend::callsOf(backend));
    };
    // A feed that failed while offline reopens at once rather than at its next retry.
    d.recoverAfterReconnect = [](QObject &store) {
        auto *questions = qobject_cast<InvestmentQuestionsStore *>(&store);
        if (questions && !questions->isSubscribed())
            questions->subscribe();
    };
    return d;
}

} // namespace fenlark::investments
