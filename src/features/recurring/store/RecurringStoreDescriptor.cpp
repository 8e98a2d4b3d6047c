#include "features/recurring/store/RecurringStoreDescriptor.h"

#include "backend/facade/BackendSession.h"
#include "backend/records/PosixDateFormatter.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/recurring/store/RecurringStore.h"
#include "features/recurring/rules/RecurringStatusRules.h"
#include "shell/ServiceDirectory.h"

#include <chrono>

namespace fenlark::recurring {

shell::PageStoreDescriptor recurringStoreDescriptor(const shell::ServiceDirectory &provided)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("recurring");
    d.creationOrder = 4;
    d.warmUpOrder = 8;
    d.recoveryOrder = 2;
    d.create = [provided = &provided](backend::BackendSession *backend) {
        return std::make_unique<RecurringStore>(
            RecurringStore::Dependencies{backend::callsOf(backend), {}, provided->get<household::HouseholdAccess>()});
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
        recurring->calendar()->retryFailedMonths();
    };
    d.statusSection = navigation::AuthenticatedSection::Recurring;
    d.status = [](QObject &store, backend::BackendSession *) -> std::optional<navigation::RailStatus> {
        auto *recurring = qobject_cast<RecurringStore *>(&store);
        if (!recurring)
            return std::nullopt;
        const std::string today = records::dayKeyFormatter().format(std::chrono::system_clock::now());
        return recurringStatus(recurring->loadErrorMessage().has_value(), recurring->series(), QString::fromStdString(today));
    };
    return d;
}

} // namespace fenlark::recurring
