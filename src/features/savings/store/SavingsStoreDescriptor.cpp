/*
 * Builds the set of callbacks through which the shell creates, starts, recovers and reports on the
 * savings store. Building it touches no store: each lambda waits until it is called, and the later
 * ones get the store back as a plain QObject.
 */
#include "features/savings/store/SavingsStoreDescriptor.h"

#include "features/household/exports/HouseholdAccess.h"
#include "features/savings/store/SavingsStore.h"
#include "shell/ServiceDirectory.h"
#include "features/savings/rules/SavingsStatusRule.h"

namespace fenlark::savings {

shell::PageStoreDescriptor savingsStoreDescriptor(const shell::ServiceDirectory &provided)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("savings");
    d.creationOrder = 7;
    d.warmUpOrder = 11;
    d.recoveryOrder = 5;
    // The directory is captured by address and asked for HouseholdAccess when the store is made,
    // so it has to live at least as long as this callback may run.
    d.create = [provided = &provided](backend::BackendSession *backend) -> std::unique_ptr<QObject> {
        return std::make_unique<SavingsStore>(SavingsStore::Dependencies{
            backend::callsOf(backend), household::HouseholdWrites(provided->get<household::HouseholdAccess>())});
    };
    // The cast is unchecked: the object handed in must be the one `create` returned.
    d.start = [](QObject &store, backend::BackendSession *) { static_cast<SavingsStore &>(store).start(); };
    d.recoverAfterReconnect = [](QObject &object) {
        auto &store = static_cast<SavingsStore &>(object);
        // A store without a load error keeps its data across a reconnect.
        if (store.loadErrorMessage())
            store.reload();
    };
    d.statusSection = navigation::AuthenticatedSection::Savings;
    d.status = [](QObject &object, backend::BackendSession *) {
        const auto &store = static_cast<const SavingsStore &>(object);
        // Stays empty while the store has no summary; whether goals are loaded is passed on
        // separately.
        std::optional<status::SavingsSummary> summary;
        if (const auto &s = store.summary())
            summary = status::SavingsSummary{double(s->activeGoals), s->totalSaved, s->totalTarget};
        return status::savingsStatus(store.goals().has_value(), summary);
    };
    return d;
}

} // namespace fenlark::savings
