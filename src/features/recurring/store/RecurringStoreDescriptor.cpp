/*
 * Describes the recurring store to the shell as a set of callbacks that create, start, recover and
 * summarise it. The store arrives as a plain QObject, so each callback that gets one casts it
 * first and does nothing, or gives no status, for another type. One clock serves both the
 * calendar's first month and the status line's day.
 */
#include "features/recurring/store/RecurringStoreDescriptor.h"

#include "backend/facade/BackendSession.h"
#include "backend/records/PosixDateFormatter.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/recurring/store/RecurringStore.h"
#include "features/recurring/rules/RecurringStatusRules.h"
#include "platform/core/Clock.h"
#include "shell/ServiceDirectory.h"

#include <chrono>

namespace fenlark::recurring {

shell::PageStoreDescriptor recurringStoreDescriptor(const shell::ServiceDirectory &provided,
                                                    std::shared_ptr<const platform::Clock> clock)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("recurring");
    d.creationOrder = 4;
    d.warmUpOrder = 8;
    d.recoveryOrder = 2;
    // Captures the directory's address, so the directory must still exist when create runs; the
    // access is looked up only then. The clock is shared by ownership.
    d.create = [provided = &provided, clock](backend::BackendSession *backend) {
        return std::make_unique<RecurringStore>(RecurringStore::Dependencies{
            backend::callsOf(backend), [clock] { return clock->timePoint(); }, provided->get<household::HouseholdAccess>()});
    };
    d.start = [](QObject &store, backend::BackendSession *) {
        if (auto *recurring = qobject_cast<RecurringStore *>(&store))
            recurring->start();
    };
    d.recoverAfterReconnect = [](QObject &store) {
        auto *recurring = qobject_cast<RecurringStore *>(&store);
        if (!recurring)
            return;
        if (recurring->loadErrorMessage())
            recurring->reload();
        // Needed even after a reload, which leaves failed months as they are.
        recurring->calendar()->retryFailedMonths();
    };
    d.statusSection = navigation::AuthenticatedSection::Recurring;
    d.status = [clock](QObject &store, backend::BackendSession *) -> std::optional<navigation::RailStatus> {
        auto *recurring = qobject_cast<RecurringStore *>(&store);
        if (!recurring)
            return std::nullopt;
        // Worked out at each call, so staleness is judged against the current day.
        const std::string today = records::dayKeyFormatter().format(clock->timePoint());
        return recurringStatus(recurring->loadErrorMessage().has_value(), recurring->series(), QString::fromStdString(today));
    };
    return d;
}

} // namespace fenlark::recurring
